// The pictures themselves come in through the resource compiler; this unit only
// gives the library a body of its own.
namespace quintara_arte_detalle {
int version() { return 1; }
}  // namespace quintara_arte_detalle

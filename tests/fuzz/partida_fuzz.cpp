// The fuzzer's bytes are the players: every byte picks the next action (or a
// die's draw), and any broken invariant stops the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "partida_aleatoria.h"

namespace {

class Bytes {
  public:
    Bytes(const std::uint8_t* datos, std::size_t tamano) : datos_(datos), tamano_(tamano) {}
    std::uint32_t Siguiente() { return posicion_ < tamano_ ? datos_[posicion_++] : 0; }
    bool Quedan() const { return posicion_ < tamano_; }

  private:
    const std::uint8_t* datos_;
    std::size_t tamano_;
    std::size_t posicion_ = 0;
};

// Dice drawn from the same bytes, so the fuzzer steers the throws too.
class AzarDeBytes : public quintara::Azar {
  public:
    explicit AzarDeBytes(Bytes& bytes) : bytes_(bytes) {}
    void Resembrar() override {}
    int Extraer(int n) override { return static_cast<int>(bytes_.Siguiente() % n); }

  private:
    Bytes& bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    Bytes bytes(datos, tamano);
    AzarDeBytes azar(bytes);
    // Two bytes an action, so the rare actions (one in hundreds) can be reached.
    quintara::prueba::PartidaAleatoria partida(
        [&] { return bytes.Siguiente() << 8 | bytes.Siguiente(); }, azar);
    while (bytes.Quedan()) {
        const auto fallo = partida.Paso();
        if (!fallo.empty()) {
            std::fprintf(stderr, "broken invariant: %s\n", fallo.c_str());
            std::abort();
        }
    }
    return 0;
}

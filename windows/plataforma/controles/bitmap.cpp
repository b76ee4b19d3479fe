/*
 * Reads bitmap files and embedded PNG pictures for the platform's controls. CargarBitmap checks
 * the raw bytes with ComprobarCompleto before Qt decodes them, so a short file raises
 * ErrorBitmapNoValido instead of loading partly. LeerRecurso first asks the ahead-decoding store
 * for a picture and otherwise falls back on DecodificarRecurso, which reads through LectorPng.
 * RutaDoble and CargarDoble find and check the 2x counterpart of a file. ConClaveTransparente
 * turns a keyed colour into alpha.
 */
#include "plataforma/controles/bitmap.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>

#include "errores.h"
#include "manifiesto.h"
#include "plataforma/controles/anticipo.h"
#include "plataforma/controles/dobles.h"

namespace plataforma {

namespace {

constexpr qsizetype kCabeceraArchivo = 14;

// Reads little-endian at byte offset `en` with no bounds check, so callers must first confirm the
// array is long enough.
std::uint32_t Leer32(const QByteArray& datos, qsizetype en) {
    return qFromLittleEndian<std::uint32_t>(datos.constData() + en);
}
std::uint16_t Leer16(const QByteArray& datos, qsizetype en) {
    return qFromLittleEndian<std::uint16_t>(datos.constData() + en);
}

// Bytes the pixel rows of an uncompressed bitmap take; 0 when the header does
// not say (compressed data is left to the decoder).
std::uint64_t BytesDePixeles(const QByteArray& datos) {
    // The info header's size sits right after the 14-byte file header and selects which layout is
    // read. ComprobarCompleto has already ensured at least 18 bytes exist.
    const std::uint32_t tamCabecera = Leer32(datos, kCabeceraArchivo);
    std::int64_t ancho = 0, alto = 0;
    std::uint32_t bits = 0, compresion = 0;
    if (tamCabecera == 12 && datos.size() >= kCabeceraArchivo + 12) {
        ancho = Leer16(datos, 18);
        alto = Leer16(datos, 20);
        bits = Leer16(datos, 24);
    } else if (tamCabecera >= 40 && datos.size() >= kCabeceraArchivo + 40) {
        // The 32-bit fields are read as signed, so a negative height (rows stored top-down) is
        // kept and then made positive by abs below.
        ancho = static_cast<std::int32_t>(Leer32(datos, 18));
        alto = static_cast<std::int32_t>(Leer32(datos, 22));
        bits = Leer16(datos, 28);
        compresion = Leer32(datos, 30);
    } else {
        throw quintara::ErrorBitmapNoValido();
    }
    // Only these compression codes get a computed size. Any other code yields 0 and is left to
    // Qt's decoder.
    const bool sinComprimir = compresion == 0 || compresion == 3 || compresion == 6;
    if (!sinComprimir) return 0;
    // Each row is padded to a multiple of 4 bytes. For example, width 10 at 24 bits gives
    // (240+31)/32 = 8 words, which is 32 bytes. A height of -5 then gives 160 bytes.
    const std::uint64_t fila = ((std::abs(ancho) * bits + 31) / 32) * 4;
    return fila * static_cast<std::uint64_t>(std::abs(alto));
}

void ComprobarCompleto(const QByteArray& datos) {
    // The length check must come first, because the reads below assume at least 18 bytes.
    if (datos.size() < kCabeceraArchivo + 4 || !datos.startsWith("BM"))
        throw quintara::ErrorBitmapNoValido();
    const auto tam = static_cast<std::uint64_t>(datos.size());
    const std::uint32_t declarado = Leer32(datos, 2);
    const std::uint32_t inicioPixeles = Leer32(datos, 10);
    // The sum is done in 64 bits, so a large pixel offset plus a large pixel size cannot wrap
    // around and slip past the comparison.
    if (declarado > tam || inicioPixeles > tam || inicioPixeles + BytesDePixeles(datos) > tam)
        throw quintara::ErrorBitmapNoValido();
}

}  // namespace

QImage CargarBitmap(const std::string& ruta) {
    const QString nombre = QString::fromStdString(ruta);
    QFile archivo(nombre);
    // QFile on a directory may open without failing, so directories are rejected explicitly and
    // raise the same error as an unopenable file.
    if (QFileInfo(nombre).isDir() || !archivo.open(QIODevice::ReadOnly))
        throw quintara::ErrorArchivoNoAbre(ruta);
    const QByteArray datos = archivo.readAll();
    ComprobarCompleto(datos);
    QImage imagen;
    if (!imagen.loadFromData(datos, "BMP")) throw quintara::ErrorBitmapNoValido();
    return imagen;
}

QPixmap ConClaveTransparente(const QImage& imagen) {
    // A null image returns before pixel(0, height-1) is reached, which would read row -1.
    if (imagen.isNull() || imagen.hasAlphaChannel()) return QPixmap::fromImage(imagen);
    // After conversion every pixel is one QRgb with alpha 255, so comparing whole words against
    // the key is exact.
    QImage conAlfa = imagen.convertToFormat(QImage::Format_ARGB32);
    const QRgb clave = conAlfa.pixel(0, conAlfa.height() - 1);
    for (int y = 0; y < conAlfa.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(conAlfa.scanLine(y));
        for (int x = 0; x < conAlfa.width(); ++x)
            if (fila[x] == clave) fila[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(conAlfa);
}

QString RutaRecurso(const char* nombre) {
    return QStringLiteral(":/arte/%1.png").arg(QLatin1String(nombre));
}

namespace {

// Given the format and told not to guess, Qt 6.4 goes straight to its own PNG
// reader; otherwise it first loads every image plugin installed to ask each.
bool Opaca(const QImage& imagen) {
    // Returns false at the first pixel that is not fully opaque. An empty image counts as opaque.
    for (int y = 0; y < imagen.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(fila[x]) != 255) return false;
    }
    return true;
}

struct LectorPng : QImageReader {
    explicit LectorPng(const QString& ruta) : QImageReader(ruta, "png") {
        // With auto-detection off, the reader uses only the PNG handler.
        setAutoDetectImageFormat(false);
    }
};

}  // namespace

QImage LeerRecurso(const QString& ruta) {
    if (DecodificacionAnticipada* anticipo = DecodificacionAnticipada::Actual()) {
        QImage imagen = anticipo->Tomar(ruta);
        // A null result means the store did not hold this path, so the picture is decoded here.
        if (!imagen.isNull()) return imagen;
    }
    return DecodificarRecurso(ruta);
}

QImage DecodificarRecurso(const QString& ruta) {
    // 2x pictures live in a resource that is registered separately, so it must be registered
    // before the reader looks the path up.
    if (ruta.contains(
            QLatin1String(arte::kSufijoDoble.data(), qsizetype(arte::kSufijoDoble.size()))))
        RegistrarDobles();
    QImage imagen = LectorPng(ruta).read();
    // An opaque picture in the format Qt paints opaque pictures in: a pixmap
    // made from it then shares its pixels instead of keeping a copy.
    if (imagen.format() == QImage::Format_ARGB32 && Opaca(imagen))
        imagen.reinterpretAsFormat(QImage::Format_RGB32);
    return imagen;
}

// QImageReader::size reads only the header, so no pixels are decoded. A missing file gives an
// invalid size.
QSize TamanoRecurso(const QString& ruta) { return LectorPng(ruta).size(); }

// For example, a ratio of 1.5 gives 2 and a ratio of 1.0 gives 1.
int EscalaPara(const QWidget* control) { return control->devicePixelRatioF() > 1.0 ? 2 : 1; }

QString RutaDoble(const QString& ruta) {
    const qsizetype punto = ruta.lastIndexOf(QLatin1Char('.'));
    const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
    // A dot counts only after the last slash. For example, "a.b/c" has its dot at 1 and its slash
    // at 3, so the suffix is appended at the end.
    const qsizetype en = punto > barra ? punto : ruta.size();
    return QString(ruta).insert(
        en, QLatin1String(arte::kSufijoDoble.data(), qsizetype(arte::kSufijoDoble.size())));
}

QImage CargarDoble(const QString& ruta, QSize sencilla) {
    const QString doble = RutaDoble(ruta);
    if (!QFileInfo(doble).isFile()) return {};
    try {
        QImage imagen = CargarBitmap(doble.toStdString());
        // The check is for exactly twice the size in both directions. A 2x file of any other size
        // is ignored.
        if (imagen.size() != sencilla * 2) return {};
        // With a device pixel ratio of 2, Qt draws the image at the 1x picture's logical size.
        imagen.setDevicePixelRatio(2);
        return imagen;
    } catch (const quintara::ErrorPlataforma&) {
        return {};
    }
}

}  // namespace plataforma

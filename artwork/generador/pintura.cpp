/*
 * Shared drawing tools for the generator: a process-wide scale, fonts, seeded noise, colour
 * blending, a box blur for soft shadows, arrow and mask shapes, and Salida, which writes the
 * files. fijarEscala must be called before a set of pictures is drawn. lienzo sizes each image and
 * sets its pixel ratio from that scale, and escribir refuses any image whose ratio differs from
 * it. Salida adds an @Nx suffix to file names when the scale is above 1 and records every name it
 * writes in one set shared by its subfolders.
 */
#include "pintura.h"

#include <QDir>
#include <QFontInfo>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace arte {

namespace {
// The one value read by lienzo, desenfocar's callers and escribir alike.
int escalaActual = 1;
}

void fijarEscala(int e) { escalaActual = e; }
int escala() { return escalaActual; }

// The pixel count is the logical size times the scale, and the pixel ratio is set to match, so a
// 32 by 32 canvas at scale 2 has 64 by 64 pixels but is painted in 32-unit coordinates.
QImage lienzo(int ancho, int alto, QColor fondo) {
    QImage imagen(ancho * escalaActual, alto * escalaActual, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(escalaActual);
    imagen.fill(fondo);
    return imagen;
}

// A transparent layer with the same pixel size and ratio as the painter's device, so it can be
// drawn back at the origin with no transform.
QImage lienzoComo(const QPainter& p) {
    const QPaintDevice* d = p.device();
    QImage imagen(d->width(), d->height(), QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(d->devicePixelRatio());
    imagen.fill(Qt::transparent);
    return imagen;
}

// QFontInfo reports the family actually chosen; any mismatch other than letter case throws, so a
// missing font stops the run instead of silently changing the pictures.
QFont fuente(const QString& familia, int px, bool negrita) {
    QFont f(familia);
    f.setPixelSize(px);
    f.setBold(negrita);
    const QString resuelta = QFontInfo(f).family();
    if (resuelta.compare(familia, Qt::CaseInsensitive) != 0)
        throw std::runtime_error("font family \"" + familia.toStdString() + "\" resolves to \"" +
                                 resuelta.toStdString() + "\"; install it (tools/dependencias.sh)");
    return f;
}

void suavizar(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

namespace {

// Integer hash: alternating xor-shifts and multiplications spread the input bits across the word.
std::uint32_t mezclar(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// A fixed value in [0, 1] for each lattice point and seed, taken from the low 24 bits of the hash.
double valorRejilla(int x, int y, std::uint32_t semilla) {
    std::uint32_t h = mezclar(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                              mezclar(static_cast<std::uint32_t>(y) + semilla * 0x85EBCA77U));
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Smoothstep: it is 0 and 1 at the ends with zero slope there, so the noise shows no creases along
// lattice lines.
double suave(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

// Value noise: the four corner values around (x, y) are blended with smoothstepped fractions.
// floor keeps negative coordinates in the correct cell, and the result stays in [0, 1].
double ruido(double x, double y, std::uint32_t semilla) {
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = suave(x - x0);
    const double fy = suave(y - y0);
    const double a = valorRejilla(x0, y0, semilla);
    const double b = valorRejilla(x0 + 1, y0, semilla);
    const double c = valorRejilla(x0, y0 + 1, semilla);
    const double d = valorRejilla(x0 + 1, y0 + 1, semilla);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Each octave has 2.03 times the frequency and half the weight of the one before, and its own
// seed. The sum is divided by the total weight so the result stays in [0, 1]; with 3 octaves the
// weights are 0.5, 0.25 and 0.125.
double fbm(double x, double y, std::uint32_t semilla, int octavas) {
    double suma = 0, peso = 0.5, total = 0;
    for (int i = 0; i < octavas; ++i) {
        suma += peso * ruido(x, y, semilla + 101U * i);
        total += peso;
        x *= 2.03;
        y *= 2.03;
        peso *= 0.5;
    }
    return suma / total;
}

// One value in [0, 1) per seed and index, with no smoothing between neighbours, for per-pixel
// specks; dividing by 2^24 keeps 1 itself out of range.
double azar(std::uint32_t semilla, std::uint32_t indice) {
    return (mezclar(mezclar(indice + 0x632BE5ABU) ^ (semilla * 0x9E3779B1U)) & 0xFFFFFF) /
           double(0x1000000);
}

// All four channels are blended linearly, and t is clamped, so a t outside 0..1 gives an end
// colour.
QColor mezcla(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

namespace {

// One horizontal box pass over the four channels; run on rows, then on the
// transposed picture, three times, it approximates a gaussian.
void cajaFilas(std::vector<float>& px, int w, int h, int r) {
    // Sliding sum over a window of 2r + 1 pixels, with the edge pixels repeated beyond the row's
    // ends. Results go to a scratch row so that every read sees the unblurred values.
    std::vector<float> fila(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        float* f = &px[static_cast<size_t>(y) * w * 4];
        for (int c = 0; c < 4; ++c) {
            float suma = 0;
            for (int i = -r; i <= r; ++i) suma += f[std::clamp(i, 0, w - 1) * 4 + c];
            for (int x = 0; x < w; ++x) {
                fila[x * 4 + c] = suma / (2 * r + 1);
                // Adds the pixel entering the window and drops the one leaving it, so a row costs
                // the same whatever r is.
                suma += f[std::min(x + r + 1, w - 1) * 4 + c] - f[std::max(x - r, 0) * 4 + c];
            }
        }
        std::copy(fila.begin(), fila.end(), f);
    }
}

// Swaps rows and columns so the vertical passes can reuse the row code.
std::vector<float> transponer(const std::vector<float>& px, int w, int h) {
    std::vector<float> t(px.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                t[(static_cast<size_t>(x) * h + y) * 4 + c] =
                    px[(static_cast<size_t>(y) * w + x) * 4 + c];
    return t;
}

}  // namespace

// The radius is given in logical units and multiplied by the pixel ratio, and a result of zero
// returns the input untouched. Each box gets half that radius, at least 1: at scale 2, radio 5
// becomes 10, so each box spans 11 pixels.
QImage desenfocar(const QImage& imagen, int radio) {
    radio = int(radio * imagen.devicePixelRatio());
    if (radio <= 0) return imagen;
    QImage src = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width(), h = src.height();
    std::vector<float> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const QRgb* linea = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float* d = &px[(static_cast<size_t>(y) * w + x) * 4];
            d[0] = qRed(linea[x]);
            d[1] = qGreen(linea[x]);
            d[2] = qBlue(linea[x]);
            d[3] = qAlpha(linea[x]);
        }
    }
    const int r = std::max(1, radio / 2);
    for (int i = 0; i < 3; ++i) cajaFilas(px, w, h, r);
    px = transponer(px, w, h);
    for (int i = 0; i < 3; ++i) cajaFilas(px, h, w, r);
    px = transponer(px, h, w);
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* linea = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float* s = &px[(static_cast<size_t>(y) * w + x) * 4];
            // The output is premultiplied, so each colour is clamped to the rounded alpha and no
            // channel can exceed it.
            const int a = std::clamp(int(s[3] + 0.5f), 0, 255);
            auto canal = [a](float v) { return std::clamp(int(v + 0.5f), 0, a); };
            linea[x] = qRgba(canal(s[0]), canal(s[1]), canal(s[2]), a);
        }
    }
    out.setDevicePixelRatio(imagen.devicePixelRatio());
    return out;
}

// The shape is filled, offset, on its own layer under the painter's current transform, and the
// layer is blurred. It is drawn back with the identity transform because it is already in device
// pixels, and the painter's transform is then restored.
void sombra(QPainter& p, const QPainterPath& forma, QPointF desplazamiento, int radio,
            QColor color) {
    QImage capa = lienzoComo(p);
    {
        QPainter q(&capa);
        suavizar(q);
        q.setTransform(p.transform());
        q.translate(desplazamiento);
        q.fillPath(forma, color);
    }
    const QTransform antes = p.transform();
    p.resetTransform();
    p.drawImage(0, 0, desenfocar(capa, radio));
    p.setTransform(antes);
}

// escritos_ is shared, so every subfolder records into one set; the folder is created here, and a
// failure throws.
Salida::Salida(const QString& carpeta)
    : carpeta_(carpeta), escritos_(std::make_shared<std::set<QString>>()) {
    if (!QDir().mkpath(carpeta)) throw std::runtime_error("cannot create " + carpeta.toStdString());
}

// The prefix builds the relative names that are recorded, such as letras/ followed by the file, to
// match the names main.cpp expects.
Salida Salida::subcarpeta(const QString& nombre) const {
    Salida sub(carpeta_ + "/" + nombre);
    sub.prefijo_ = prefijo_ + nombre + "/";
    sub.escritos_ = escritos_;
    return sub;
}

// The extension is added here; escribir inserts any scale suffix before it.
void Salida::png(const char* nombre, const QImage& imagen) const {
    // PNG keeps the alpha channel; ARGB32 keeps it unpremultiplied.
    escribir(QString::fromLatin1(nombre) + ".png", imagen.convertToFormat(QImage::Format_ARGB32),
             "PNG");
}

void Salida::bmp(const QString& archivo, const QImage& imagen) const {
    // RGB888 makes Qt write a plain 24-bit bitmap, which every reader accepts.
    escribir(archivo, imagen.convertToFormat(QImage::Format_RGB888), "BMP");
}

void Salida::escribir(const QString& archivo, const QImage& imagen, const char* formato) const {
    if (imagen.devicePixelRatio() != escalaActual)
        throw std::runtime_error(archivo.toStdString() + " was not drawn at the current scale");
    QString nombre = archivo;
    if (escalaActual != 1)
        nombre.insert(nombre.lastIndexOf('.'), QStringLiteral("@%1x").arg(escalaActual));
    const QString ruta = carpeta_ + "/" + nombre;
    if (!imagen.save(ruta, formato)) throw std::runtime_error("cannot write " + ruta.toStdString());
    escritos_->insert(prefijo_ + nombre);
}

}  // namespace arte

namespace arte {

// White fill on a transparent canvas of logical size tam; calor reads only its alpha.
QImage mascara(const QPainterPath& forma, QSize tam) {
    QImage img = lienzo(tam.width(), tam.height());
    QPainter p(&img);
    suavizar(p);
    p.fillPath(forma, Qt::white);
    return img;
}

// A right-pointing arrow in the box: a shaft from 32% to 68% of the height reaching 52% of the
// width, then a head whose tip sits at mid-height. For a left-pointing arrow the shape is mirrored
// across the box's width.
QPainterPath flecha(const QRectF& c, bool haciaDerecha) {
    const double w = c.width(), h = c.height();
    QPainterPath f;
    f.moveTo(0, h * 0.32);
    f.lineTo(w * 0.52, h * 0.32);
    f.lineTo(w * 0.52, 0);
    f.lineTo(w, h * 0.5);
    f.lineTo(w * 0.52, h);
    f.lineTo(w * 0.52, h * 0.68);
    f.lineTo(0, h * 0.68);
    f.closeSubpath();
    QTransform t;
    t.translate(c.left(), c.top());
    if (!haciaDerecha) {
        t.translate(w, 0);
        t.scale(-1, 1);
    }
    return t.map(f);
}

// A radial gradient from alfa down to clear, squashed vertically about centro by aplastado, so
// 0.22 gives an ellipse 22% as tall as it is wide.
void sombraDeSuelo(QPainter& p, QPointF centro, double radio, double aplastado, int alfa) {
    QRadialGradient suelo(centro, radio);
    suelo.setColorAt(0, QColor(0, 0, 0, alfa));
    suelo.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(centro);
    p.scale(1, aplastado);
    p.translate(-centro);
    p.setPen(Qt::NoPen);
    p.setBrush(suelo);
    p.drawEllipse(centro, radio, radio);
    p.restore();
}

}  // namespace arte

/*
 * Turns the opacity of a shape into fire. calor reads the shape's alpha into a field that can be
 * sampled between pixels, then uses seeded noise to raise swaying tongues above it and returns a
 * heat value per pixel. colorear maps that heat through a Paleta onto black, and llamas chains the
 * two while keeping the shape's pixel ratio. luzSobreNada turns dark pixels see-through, and
 * flechaEnLlamas combines all of it to burn an arrow and paint its shaded body on top.
 */
#include "llamas.h"

#include <algorithm>
#include <cmath>

#include "pintura.h"

namespace arte {

Paleta::Paleta(std::vector<std::pair<double, QColor>> paradas) : paradas_(std::move(paradas)) {}

QColor Paleta::en(double t) const {
    if (t <= paradas_.front().first) return paradas_.front().second;
    for (size_t i = 1; i < paradas_.size(); ++i) {
        if (t <= paradas_[i].first) {
            const auto& [t0, c0] = paradas_[i - 1];
            const auto& [t1, c1] = paradas_[i];
            return mezcla(c0, c1, (t - t0) / (t1 - t0));
        }
    }
    return paradas_.back().second;
}

Paleta fuegoAzul() {
    return Paleta({{0.0, QColor(0, 0, 0)},
                   {0.12, QColor(4, 6, 40)},
                   {0.3, QColor(12, 30, 130)},
                   {0.5, QColor(30, 90, 230)},
                   {0.68, QColor(70, 160, 255)},
                   {0.84, QColor(160, 220, 255)},
                   {1.0, QColor(245, 252, 255)}});
}

Paleta fuegoRojo() {
    return Paleta({{0.0, QColor(0, 0, 0)},
                   {0.12, QColor(40, 2, 0)},
                   {0.3, QColor(140, 12, 4)},
                   {0.5, QColor(225, 50, 10)},
                   {0.68, QColor(255, 130, 20)},
                   {0.84, QColor(255, 210, 80)},
                   {1.0, QColor(255, 252, 225)}});
}

namespace {

// A w by h grid of floats stored row by row, which can be read at fractional positions.
struct Campo {
    int w, h;
    std::vector<float> v;
    // Bilinear sample; anything outside the grid reads as 0, so a tongue that sways past the edge
    // finds no shape. At x = 2.25 the result is a quarter of the way from column 2 to column 3,
    // and on the last column x1 is clamped so no read leaves the row.
    float en(double x, double y) const {
        if (x < 0 || y < 0 || x > w - 1 || y > h - 1) return 0;
        const int x0 = int(x), y0 = int(y);
        const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        const float fx = float(x - x0), fy = float(y - y0);
        const float a = v[y0 * w + x0], b = v[y0 * w + x1];
        const float c = v[y1 * w + x0], d = v[y1 * w + x1];
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }
};

// Alpha of each pixel as 0..1; converting to ARGB32 first gives one unpremultiplied layout
// whatever the input format.
Campo alfa(const QImage& img) {
    Campo c{img.width(), img.height(), std::vector<float>(size_t(img.width()) * img.height())};
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < c.h; ++y) {
        const QRgb* l = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 0; x < c.w; ++x) c.v[size_t(y) * c.w + x] = qAlpha(l[x]) / 255.0f;
    }
    return c;
}

}  // namespace

// For each pixel it looks down through the shape, up to three tongue lengths and swayed sideways,
// and keeps the hottest contribution. Each contribution fades exponentially with distance over a
// noisy tongue length and again by the square of the reach still left.
std::vector<float> calor(const QImage& forma, const Llama& logica) {
    // The same fire at any scale: lengths and detail grow with the pixels.
    const double s = forma.devicePixelRatio();
    Llama ll = logica;
    ll.largo *= s;
    ll.ondulacion *= s;
    ll.grano *= s;
    const Campo m = alfa(forma);
    // The halo radius comes from the unscaled length because desenfocar multiplies it by the
    // picture's pixel ratio itself; with largo 30 it is 30 / 2.5 + 2 = 14.
    const Campo halo = alfa(desenfocar(forma, int(logica.largo / 2.5) + 2));
    const int w = m.w, h = m.h;
    const double g = ll.grano;
    // Sideways sway of every point a tongue passes through.
    std::vector<float> vaiven(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            vaiven[size_t(y) * w + x] =
                float((fbm(x / (16 * g), y / (20 * g), ll.semilla) - 0.5) * 2 * ll.ondulacion);
    std::vector<float> out(size_t(w) * h);
    // With largo 10 at scale 1, the search reaches 30 rows below the pixel.
    const int alcance = int(ll.largo * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The noise is stretched tall (40 against 7), which gives vertical streaks; the tongue
            // length runs from 0.25 to 1.55 times largo.
            const double lengua =
                ll.largo * (0.25 + 1.3 * fbm(x / (7 * g), y / (40 * g), ll.semilla + 7, 3));
            float maximo = 0;
            for (int d = 0; d <= alcance && y + d < h; ++d) {
                // The sway is scaled by the distance below, so a tongue bends further the higher
                // it rises over its source.
                const double dx = vaiven[size_t(y + d) * w + x] * d / ll.largo;
                const float v = m.en(x + dx, y + d);
                if (v <= 0) continue;
                // Tongues thin out and die before the reach, never cut flat.
                const double resto = 1.0 - double(d) / alcance;
                maximo = std::max(maximo, float(v * std::exp(-d / lengua) * resto * resto));
            }
            // Flicker factor between 0.55 and 1.45, from finer noise than the tongues.
            const double chispa = 0.55 + 0.9 * fbm(x / (4 * g), y / (11 * g), ll.semilla + 13, 3);
            double q = maximo * chispa + halo.en(x, y) * 0.35;
            // The shape's own pixels never fall below 95% of their alpha as heat, so the body
            // stays solid under the fire.
            q = std::max(q, double(m.v[size_t(y) * w + x]) * 0.95);
            out[size_t(y) * w + x] = float(q * ll.brillo);
        }
    }
    return out;
}

// Heat below 0.015 becomes exact black so that faint noise never tints the background; heat above
// 1 takes the palette's last stop.
QImage colorear(const std::vector<float>& c, int w, int h, const Paleta& paleta) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* l = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float q = c[size_t(y) * w + x];
            l[x] = q < 0.015f ? qRgb(0, 0, 0) : paleta.en(std::min(1.0f, q)).rgb();
        }
    }
    return img;
}

QImage llamas(const QImage& forma, const Llama& llama, const Paleta& paleta) {
    QImage fuego = colorear(calor(forma, llama), forma.width(), forma.height(), paleta);
    // colorear returns a plain image, so the pixel ratio is copied back; Salida::escribir rejects
    // any picture whose ratio differs from the current scale.
    fuego.setDevicePixelRatio(forma.devicePixelRatio());
    return fuego;
}

// Alpha becomes the largest channel, which keeps every premultiplied channel within its alpha: a
// pixel at (200, 80, 20) gets alpha 200, and black gets 0.
QImage luzSobreNada(const QImage& fuego) {
    QImage img = fuego.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* l = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            l[x] = qRgba(qRed(l[x]), qGreen(l[x]), qBlue(l[x]),
                         std::max({qRed(l[x]), qGreen(l[x]), qBlue(l[x])}));
    }
    return img;
}

// The mask is drawn at f.tam. The same arrow path is then painted at 85% opacity over its own
// fire, with the gradient spanning the box's height.
QImage flechaEnLlamas(const FlechaEnLlamas& f) {
    const QPainterPath forma = flecha(f.caja, f.haciaDerecha);
    QImage img = luzSobreNada(llamas(mascara(forma, f.tam), f.llama, f.fuego));
    QPainter p(&img);
    suavizar(p);
    QLinearGradient g(0, f.caja.top(), 0, f.caja.bottom());
    g.setColorAt(0, f.arriba);
    g.setColorAt(0.5, f.medio);
    g.setColorAt(1, f.abajo);
    p.setPen(QPen(f.borde, f.grosorBorde));
    p.setBrush(g);
    p.setOpacity(0.85);
    p.drawPath(forma);
    return img;
}

}  // namespace arte

// The felt the dice lie on, and the blank die shown before the first throw.
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "dado.h"
#include "familias.h"

namespace arte {

namespace {

// Cloth: the flat green with a fine woven grain. The grain stays faint so the
// dice files, whose surround is the flat green, sit on it without a seam.
QImage tela(int w, int h) {
    QImage img = lienzo(w, h, verdePano());
    const QColor base = verdePano();
    const double s = escala();
    for (int y = 0; y < img.height(); ++y) {
        QRgb* l = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The weave follows the cloth; the specks are as fine as the pixels.
            const double u = x / s, v = y / s;
            const double fibra = ruido(u * 0.9, v * 0.25, 31) + ruido(u * 0.25, v * 0.9, 32) - 1.0;
            const double mancha = fbm(u / 40.0, v / 40.0, 33) - 0.5;
            const double punto = azar(34, uint32_t(y * img.width() + x)) - 0.5;
            const double d = fibra * 7 + mancha * 8 + punto * 5;
            l[x] = qRgb(std::clamp(int(base.red() + d * 0.6), 0, 255),
                        std::clamp(int(base.green() + d), 0, 255),
                        std::clamp(int(base.blue() + d * 0.7), 0, 255));
        }
    }
    return img;
}

void vineta(QPainter& p, int w, int h) {
    QRadialGradient g(w / 2.0, h / 2.0, std::hypot(w, h) / 2);
    g.setColorAt(0.0, QColor(255, 255, 230, 22));
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(0.9, QColor(0, 20, 0, 40));
    g.setColorAt(1.0, QColor(0, 20, 0, 110));
    p.fillRect(0, 0, w, h, g);
}

void dadoCaido(QPainter& p, QPointF centro, double lado, double angulo, int puntos) {
    caraEnMesa(p, centro, lado, angulo, puntos, dadoRojo(), {QPointF(2, 3), 4, 160});
}

void pano(const Salida& salida) {
    const int w = 249, h = 208;
    QImage img = tela(w, h);
    QPainter p(&img);
    suavizar(p);
    vineta(p, w, h);
    // Two red dice in the corners the game's own dice never cover.
    dadoCaido(p, QPointF(40, 182), 27, -18, 5);
    dadoCaido(p, QPointF(211, 180), 25, 24, 3);
    p.end();
    salida.png(imagen::pano, img);
}

void dadoBlanco(const Salida& salida) {
    QImage img = lienzo(70, 70);
    QPainter p(&img);
    suavizar(p);
    const QRectF r(2, 1, 64, 64);
    QPainterPath forma;
    forma.addRoundedRect(r, 12, 12);
    sombra(p, forma, QPointF(2.5, 3), 5, QColor(0, 0, 0, 150));
    caraPlana(p, r, 0, dadoMarfil());
    p.end();
    salida.png(imagen::dado_blanco, img);
}

}  // namespace

void dibujarPano(const Salida& salida) {
    pano(salida);
    dadoBlanco(salida);
}

}  // namespace arte

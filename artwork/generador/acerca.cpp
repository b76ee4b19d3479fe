// The about window: a dark table with dice on the left (the texts sit on the
// right half, on black boxes) and a back arrow in red fire.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "dado.h"
#include "familias.h"
#include "llamas.h"

namespace arte {

namespace {

constexpr int kAncho = 657, kAlto = 521;

// Out-of-focus lights far behind the dice.
void luces(QPainter& p) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const QPointF q(20 + azar(41, 3 * i) * 300, 40 + azar(41, 3 * i + 1) * 330);
        const double r = 6 + 22 * azar(41, 3 * i + 2);
        QRadialGradient g(q, r);
        const QColor c = i % 3 ? QColor(200, 40, 40, 40) : QColor(60, 120, 255, 36);
        g.setColorAt(0, c);
        g.setColorAt(0.8, QColor(c.red(), c.green(), c.blue(), c.alpha() / 2));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(g);
        p.drawEllipse(q, r, r);
    }
}

void mesa(QPainter& p) {
    // A pool of light on the left, falling to black where the texts are.
    QRadialGradient foco(QPointF(170, 250), 320);
    foco.setColorAt(0.0, QColor(40, 28, 34));
    foco.setColorAt(0.5, QColor(16, 10, 16));
    foco.setColorAt(1.0, QColor(0, 0, 0));
    p.fillRect(0, 0, kAncho, kAlto, foco);
    luces(p);
}

void dados(QPainter& p) {
    sombraDeSuelo(p, QPointF(170, 350), 150, 0.25, 200);
    cubo(p, QPointF(118, 282), 118, {-30, 22, -3}, 5, 6, 3, dadoMarfil());
    cubo(p, QPointF(232, 272), 104, {26, 26, 6}, 1, 2, 4, dadoRojo());
    cubo(p, QPointF(176, 128), 70, {52, -36, 28}, 3, 5, 1, dadoRojo());
}

// Dims the dice towards the edges so they fade into the dark.
void penumbra(QPainter& p) {
    QLinearGradient derecha(250, 0, 340, 0);
    derecha.setColorAt(0, QColor(0, 0, 0, 0));
    derecha.setColorAt(1, QColor(0, 0, 0, 255));
    p.fillRect(QRectF(250, 0, kAncho - 250, kAlto), derecha);
    QLinearGradient abajo(0, 390, 0, 460);
    abajo.setColorAt(0, QColor(0, 0, 0, 0));
    abajo.setColorAt(1, QColor(0, 0, 0, 255));
    p.fillRect(QRectF(0, 390, 340, kAlto - 390), abajo);
}

QImage fondo() {
    QImage img = lienzo(kAncho, kAlto, Qt::black);
    QPainter p(&img);
    suavizar(p);
    mesa(p);
    dados(p);
    penumbra(p);
    return img;
}

QImage volver() {
    // Low in its square, with tongues short enough to die out before its top.
    return flechaEnLlamas({QSize(113, 113), QRectF(14, 52, 86, 46), false,
                           Llama{.largo = 16, .ondulacion = 6, .grano = 0.6, .semilla = 5},
                           fuegoRojo(), QColor(255, 236, 150), QColor(255, 140, 30),
                           QColor(190, 30, 10), QColor(255, 240, 200), 1.4});
}

}  // namespace

void dibujarAcerca(const Salida& salida) {
    salida.png(imagen::about_fondo, fondo());
    salida.png(imagen::about_volver, volver());
}

}  // namespace arte

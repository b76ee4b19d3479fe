// The window icon: two dice, drawn afresh at every size so small ones stay crisp.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "dado.h"
#include "familias.h"

namespace arte {

namespace {

QImage icono(int lado) {
    QImage img = lienzo(lado, lado);
    QPainter p(&img);
    suavizar(p);
    p.scale(lado / 256.0, lado / 256.0);
    // Soft contact shadow under both dice.
    sombraDeSuelo(p, QPointF(128, 214), 110, 0.22, 110);
    cubo(p, QPointF(90, 152), 90, {-28, 24, -4}, 5, 6, 3, dadoMarfil());
    cubo(p, QPointF(170, 106), 82, {22, 30, 10}, 6, 2, 4, dadoRojo());
    return img;
}

// Below 48 px the solid dice turn to mush; two flat faces with crisp rims read better.
QImage iconoPequeno(int lado) {
    QImage img = lienzo(lado, lado);
    QPainter p(&img);
    suavizar(p);
    const double d = lado * 0.62;
    p.save();
    p.translate(lado * 0.34, lado * 0.62);
    p.rotate(-10);
    caraPlana(p, QRectF(-d / 2, -d / 2, d, d), lado < 24 ? 2 : 5, dadoMarfil());
    p.restore();
    p.translate(lado * 0.66, lado * 0.38);
    p.rotate(14);
    caraPlana(p, QRectF(-d / 2, -d / 2, d, d), lado < 24 ? 1 : 3, dadoRojo());
    return img;
}

}  // namespace

void dibujarIcono(const Salida& salida) {
    salida.png(imagen::icono, icono(256));
    salida.png(imagen::icono_16, iconoPequeno(16));
    salida.png(imagen::icono_32, iconoPequeno(32));
    salida.png(imagen::icono_48, icono(48));
    salida.png(imagen::icono_64, icono(64));
    salida.png(imagen::icono_128, icono(128));
}

}  // namespace arte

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
    QRadialGradient suelo(QPointF(128, 214), 110);
    suelo.setColorAt(0, QColor(0, 0, 0, 110));
    suelo.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(128, 214);
    p.scale(1, 0.22);
    p.translate(-128, -214);
    p.setPen(Qt::NoPen);
    p.setBrush(suelo);
    p.drawEllipse(QPointF(128, 214), 110, 110);
    p.restore();
    cubo(p, QPointF(90, 152), 90, {-28, 24, -4}, 5, 6, 3, dadoMarfil());
    cubo(p, QPointF(170, 106), 82, {22, 30, 10}, 6, 2, 4, dadoRojo());
    return img;
}

}  // namespace

void dibujarIcono(const Salida& salida) {
    salida.png("icono", icono(256));
    for (int lado : {16, 32, 48, 64, 128}) salida.png("icono_" + QString::number(lado), icono(lado));
}

}  // namespace arte

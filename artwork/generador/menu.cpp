// The pictures of the help menu's five groups: each hints at its combination.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "dado.h"
#include "familias.h"

namespace arte {

namespace {

void dado(QPainter& p, QPointF centro, double lado, int puntos, const EstiloDado& e,
          double angulo = 0) {
    caraEnMesa(p, centro, lado, angulo, puntos, e, {QPointF(0.8, 1.2), 2, 130});
}

// Five equal dice, like the five on a face.
void quintara(QPainter& p) {
    const EstiloDado e = dadoRojo();
    for (QPointF c : {QPointF(7, 7), QPointF(25, 7), QPointF(7, 25), QPointF(25, 25)})
        dado(p, c, 12.5, 1, e);
    dado(p, QPointF(16, 16), 13.5, 1, e);
}

// Four equal dice.
void poquer(QPainter& p) {
    const EstiloDado e = dadoMarfil();
    dado(p, QPointF(9, 9), 14.5, 4, e, -6);
    dado(p, QPointF(23, 9), 14.5, 4, e, 5);
    dado(p, QPointF(9, 23), 14.5, 4, e, 4);
    dado(p, QPointF(23, 23), 14.5, 4, e, -5);
}

// Three of one kind over two of another.
void full(QPainter& p) {
    for (double x : {6.0, 16.0, 26.0}) dado(p, QPointF(x, 9), 10.5, 3, dadoMarfil());
    for (double x : {10.5, 21.5}) dado(p, QPointF(x, 23), 12, 2, dadoRojo());
}

// A run climbing like a staircase.
void escalera(QPainter& p) {
    const EstiloDado e = dadoMarfil();
    dado(p, QPointF(7, 25), 12, 1, e);
    dado(p, QPointF(13, 19), 12, 2, e);
    dado(p, QPointF(19, 13), 12, 3, e);
    dado(p, QPointF(25, 7), 12, 4, e);
}

// A number: a single die carrying its value as a figure.
void numeros(QPainter& p) {
    dado(p, QPointF(16, 16), 27, 0, dadoMarfil(), -4);
    const QFont f = fuente("DejaVu Sans", 22, true);
    QPainterPath cifra;
    cifra.addText(0, 0, f, "6");
    cifra.translate(QPointF(16, 16) - cifra.boundingRect().center());
    p.setPen(QPen(QColor(10, 40, 110), 1.0));
    QLinearGradient g(0, 6, 0, 26);
    g.setColorAt(0, QColor(70, 140, 240));
    g.setColorAt(1, QColor(20, 60, 170));
    p.setBrush(g);
    p.drawPath(cifra);
}

QImage pintar(const std::function<void(QPainter&)>& dibujo) {
    QImage img = lienzo(32, 32);
    QPainter p(&img);
    suavizar(p);
    dibujo(p);
    return img;
}

}  // namespace

void dibujarMenu(const Salida& salida) {
    salida.png(imagen::menu_quintara, pintar(quintara));
    salida.png(imagen::menu_poquer, pintar(poquer));
    salida.png(imagen::menu_full, pintar(full));
    salida.png(imagen::menu_escalera, pintar(escalera));
    salida.png(imagen::menu_numeros, pintar(numeros));
}

}  // namespace arte

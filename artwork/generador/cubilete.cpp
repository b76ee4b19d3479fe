// The dice cup on the roll button, and the same cup over a burst while pressed.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "dado.h"
#include "familias.h"

namespace arte {

namespace {

// The cup is drawn upright with its mouth at the origin and its bottom at
// y = -kAlto, then tipped over so the dice pour out of the mouth.
constexpr double kAlto = 94, kBoca = 44, kFondo = 37, kElipse = 0.36;

QRectF elipse(double y, double radio) {
    return QRectF(-radio, y - radio * kElipse, 2 * radio, 2 * radio * kElipse);
}

double radioEn(double y) { return kBoca + (kFondo - kBoca) * (-y / kAlto); }

QPainterPath cuerpo() {
    QPainterPath c;
    c.moveTo(-kBoca, 0);
    c.lineTo(-kFondo, -kAlto);
    c.arcTo(elipse(-kAlto, kFondo), 180, -180);
    c.lineTo(kBoca, 0);
    c.arcTo(elipse(0, kBoca), 0, -180);
    c.closeSubpath();
    return c;
}

// Light from the upper left falls across the round side of the cup.
QLinearGradient cuero(double radio, QColor oscuro, QColor medio, QColor claro) {
    QLinearGradient g(-radio, 0, radio, 0);
    g.setColorAt(0.0, oscuro);
    g.setColorAt(0.18, medio);
    g.setColorAt(0.36, claro);
    g.setColorAt(0.55, medio);
    g.setColorAt(0.9, oscuro);
    g.setColorAt(1.0, oscuro.darker(140));
    return g;
}

void grano(QPainter& p, const QPainterPath& forma) {
    QImage textura = lienzo(128, 128);
    const double s = escala();
    for (int y = 0; y < textura.height(); ++y)
        for (int x = 0; x < textura.width(); ++x) {
            const double v = fbm(x / s / 3.0, y / s / 3.0, 71, 3) - 0.5;
            const int a = int(std::abs(v) * 110);
            textura.setPixel(x, y, v < 0 ? qRgba(0, 0, 0, a) : qRgba(a, a * 8 / 10, a * 6 / 10, a));
        }
    p.save();
    p.setClipPath(forma, Qt::IntersectClip);
    p.drawImage(QRectF(-kBoca - 4, -kAlto - 24, 128, 128), textura);
    p.drawImage(QRectF(-kBoca - 4, -kAlto + 100, 128, 128), textura);
    p.restore();
}

// A stitched leather band around the cup at height y.
void banda(QPainter& p, double y, double ancho) {
    const double r0 = radioEn(y), r1 = radioEn(y - ancho);
    QPainterPath b;
    b.moveTo(-r0, y);
    b.arcTo(elipse(y, r0), 180, 180);
    b.lineTo(r1, y - ancho);
    b.arcTo(elipse(y - ancho, r1), 0, -180);
    b.closeSubpath();
    p.setPen(QPen(QColor(30, 8, 4, 180), 1.2));
    p.setBrush(cuero(r0, QColor(38, 12, 6), QColor(92, 34, 16), QColor(150, 72, 38)));
    p.drawPath(b);
    QPen costura(QColor(236, 210, 160), 1.6, Qt::CustomDashLine, Qt::RoundCap);
    costura.setDashPattern({2.2, 2.6});
    p.setPen(costura);
    p.setBrush(Qt::NoBrush);
    const double ym = y - ancho / 2, rm = radioEn(ym) - 1;
    p.drawArc(elipse(ym, rm), 192 * 16, 156 * 16);
}

void boca(QPainter& p) {
    QRadialGradient dentro(QPointF(8, 4), kBoca);
    dentro.setColorAt(0.0, QColor(58, 20, 10));
    dentro.setColorAt(0.7, QColor(22, 6, 3));
    dentro.setColorAt(1.0, QColor(10, 2, 1));
    p.setPen(QPen(QColor(176, 98, 58), 3.2));
    p.setBrush(dentro);
    p.drawEllipse(elipse(0, kBoca - 1.6));
    p.setPen(QPen(QColor(255, 220, 180, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(elipse(0, kBoca - 1), 200 * 16, 110 * 16);
}

void cubileteVolcado(QPainter& p) {
    const QPainterPath c = cuerpo();
    sombra(p, c, QPointF(5, 6), 8, QColor(0, 0, 0, 110));
    p.setPen(QPen(QColor(30, 8, 4), 1.4));
    p.setBrush(cuero(kBoca, QColor(52, 14, 8), QColor(128, 44, 22), QColor(196, 104, 60)));
    p.drawPath(c);
    grano(p, c);
    banda(p, -kAlto + 16, 13);
    banda(p, -17, 12);
    boca(p);
}

// Everything the button shows, drawn into a 175 × 200 box at the painter's origin.
void escena(QPainter& p) {
    p.save();
    p.translate(82, 106);
    p.rotate(40);
    cubileteVolcado(p);
    p.restore();
    // The dice already out, the last one still leaving the mouth.
    cubo(p, QPointF(72, 124), 28, {30, -28, 14}, 6, 5, 4, dadoMarfil());
    cubo(p, QPointF(32, 152), 30, {-22, 24, -18}, 1, 3, 2, dadoMarfil());
    cubo(p, QPointF(92, 172), 28, {40, 30, 20}, 5, 4, 6, dadoRojo());
}

QImage cubileteSolo() {
    QImage img = lienzo(175, 200);
    QPainter p(&img);
    suavizar(p);
    escena(p);
    return img;
}

// Spiky burst: rays of random length around a hot core, fading to nothing.
void estallido(QPainter& p, QPointF centro, double radio) {
    QPainterPath rayos;
    const int n = 26;
    for (int i = 0; i <= 2 * n; ++i) {
        const double a = M_PI * i / n + azar(5, 999) * 0.3;
        const double r = (i % 2 == 0) ? radio * (0.72 + 0.28 * azar(5, i)) : radio * 0.36;
        const QPointF q = centro + QPointF(std::cos(a) * r, std::sin(a) * r * 1.1);
        i == 0 ? rayos.moveTo(q) : rayos.lineTo(q);
    }
    QRadialGradient fuego(centro, radio);
    fuego.setColorAt(0.0, QColor(255, 255, 235));
    fuego.setColorAt(0.25, QColor(255, 240, 120));
    fuego.setColorAt(0.55, QColor(255, 150, 20));
    fuego.setColorAt(0.85, QColor(230, 40, 10, 220));
    fuego.setColorAt(1.0, QColor(180, 0, 0, 0));
    QImage brillo = lienzoComo(p);
    {
        QPainter q(&brillo);
        suavizar(q);
        QRadialGradient halo(centro, radio * 1.05);
        halo.setColorAt(0.0, QColor(255, 230, 120, 230));
        halo.setColorAt(0.6, QColor(255, 140, 20, 120));
        halo.setColorAt(1.0, QColor(255, 60, 0, 0));
        q.fillRect(brillo.rect(), halo);
    }
    p.drawImage(0, 0, brillo);
    p.setPen(Qt::NoPen);
    p.setBrush(fuego);
    p.drawPath(rayos);
    QRadialGradient nucleo(centro, radio * 0.45);
    nucleo.setColorAt(0.0, QColor(255, 255, 255));
    nucleo.setColorAt(1.0, QColor(255, 255, 200, 0));
    p.setBrush(nucleo);
    p.drawEllipse(centro, radio * 0.45, radio * 0.45);
}

}  // namespace

void dibujarCubilete(const Salida& salida) {
    const QImage cubilete = cubileteSolo();
    salida.png(imagen::cubilete, cubilete);
    // The pressed picture lies over the button so that its cup sits exactly
    // where the button's own cup is: 15 px right and 21 px down of its corner.
    QImage img = lienzo(203, 233);
    QPainter p(&img);
    suavizar(p);
    estallido(p, QPointF(100, 118), 112);
    p.drawImage(15, 21, cubilete);
    p.end();
    salida.png(imagen::cubilete_estallido, img);
}

}  // namespace arte

// The letters of the winner's name: blue fire on pure black, one 42 × 53
// bitmap per character. The winner screen copies them side by side and keys
// out black (the bottom-left pixel), so the glyph keeps clear of that corner.
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "familias.h"
#include "llamas.h"

namespace arte {

namespace {

constexpr int kAncho = 42, kAlto = 53;
constexpr double kLinea = 41;  // baseline: room above for accents, below for descenders

QString caracteres() {
    QString s;
    for (char c = 'A'; c <= 'Z'; ++c) s += QChar(c);
    for (char c = 'a'; c <= 'z'; ++c) s += QChar(c);
    for (char c = '0'; c <= '9'; ++c) s += QChar(c);
    return s + QString::fromUtf8("ÑñÁÉÍÓÚáéíóúÜü");
}

QPainterPath glifo(QChar c) {
    QFont f("Comic Neue");
    f.setPixelSize(40);
    f.setBold(true);
    QPainterPath g;
    g.addText(0, kLinea, f, QString(c));
    const QRectF caja = g.boundingRect();
    g.translate(kAncho / 2.0 - caja.center().x(), 0);
    return g;
}

QImage letra(QChar c) {
    const QPainterPath g = glifo(c);
    Llama ll;
    ll.largo = 10;
    ll.ondulacion = 3;
    ll.grano = 0.3;
    ll.brillo = 1.35;
    ll.semilla = 500 + c.unicode();
    QImage img = llamas(mascara(g, QSize(kAncho, kAlto)), ll, fuegoAzul());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cuerpo(0, kLinea - 30, 0, kLinea + 8);
    cuerpo.setColorAt(0.0, QColor(235, 250, 255));
    cuerpo.setColorAt(0.5, QColor(110, 185, 255));
    cuerpo.setColorAt(1.0, QColor(30, 80, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(cuerpo);
    p.setOpacity(0.8);
    p.drawPath(g);
    p.end();
    // The see-through colour: the corner the screen samples stays pure black.
    img.setPixel(0, kAlto - 1, qRgb(0, 0, 0));
    return img;
}

}  // namespace

void escribirLetras(const Salida& salida) {
    for (QChar c : caracteres()) salida.bmp(QString(c) + ".bmp", letra(c));
    salida.bmp("Espacio.bmp", lienzo(kAncho, kAlto, Qt::black));
}

}  // namespace arte

// The letters of the winner's name: blue fire on pure black, one 42 × 53
// bitmap per character. The winner screen copies them side by side and keys
// out black (the bottom-left pixel), so the glyph keeps clear of that corner.
// Each glyph fills its cell, so that a name of fixed-width cells reads as one
// word and not as letters spaced apart.
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "familias.h"
#include "llamas.h"

namespace arte {

namespace {

constexpr int kAncho = 42, kAlto = 53;
constexpr double kLinea = 43;                 // baseline: room below for descenders
constexpr double kArriba = 1.5, kAbajo = 52;  // what the glyph may cover
constexpr double kAnchoLetra = 38;            // the width a glyph is brought to

QStringList caracteres() {
    QStringList todos;
    for (std::string_view grupo : kLetras)
        todos << QString::fromUtf8(grupo.data(), qsizetype(grupo.size()))
                     .split(' ', Qt::SkipEmptyParts);
    return todos;
}

// Scales the glyph about its baseline and centre: a narrow glyph widens (up
// to a point, so an "i" stays an "i"), a wide one narrows, and accents and
// descenders are pressed into the cell.
QPainterPath glifo(const QString& c) {
    QPainterPath g;
    g.addText(0, kLinea, fuente("Comic Neue", 54, true), c);
    const QRectF caja = g.boundingRect();
    const double ancho = std::clamp(kAnchoLetra / caja.width(), 0.6, 1.4);
    double alto = 1.0;
    if (caja.top() < kArriba) alto = std::min(alto, (kLinea - kArriba) / (kLinea - caja.top()));
    if (caja.bottom() > kAbajo) alto = std::min(alto, (kAbajo - kLinea) / (caja.bottom() - kLinea));
    QTransform t;
    t.translate(kAncho / 2.0, kLinea);
    t.scale(ancho, alto);
    t.translate(-caja.center().x(), -kLinea);
    return t.map(g);
}

QImage letra(const QString& c) {
    const QPainterPath g = glifo(c);
    Llama ll;
    ll.largo = 10;
    ll.ondulacion = 3;
    ll.grano = 0.3;
    ll.brillo = 1.35;
    ll.semilla = 500 + c.at(0).unicode();
    QImage img = llamas(mascara(g, QSize(kAncho, kAlto)), ll, fuegoAzul());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cuerpo(0, kLinea - 34, 0, kLinea + 8);
    cuerpo.setColorAt(0.0, QColor(235, 250, 255));
    cuerpo.setColorAt(0.5, QColor(110, 185, 255));
    cuerpo.setColorAt(1.0, QColor(30, 80, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(cuerpo);
    p.setOpacity(0.8);
    p.drawPath(g);
    p.end();
    // The see-through colour: the corner the screen samples stays pure black.
    img.setPixel(0, img.height() - 1, qRgb(0, 0, 0));
    return img;
}

}  // namespace

void escribirLetras(const Salida& salida) {
    for (const QString& c : caracteres()) salida.bmp(c + ".bmp", letra(c));
    salida.bmp(QString::fromLatin1(kBlanco.data(), qsizetype(kBlanco.size())) + ".bmp",
               lienzo(kAncho, kAlto, Qt::black));
}

}  // namespace arte

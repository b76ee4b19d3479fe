// The small pictures left of the captions of the main window's buttons and of
// the scoring dialog's buttons. Drawn on a 24-unit grid, then scaled.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

#include "dado.h"
#include "familias.h"

namespace arte {

namespace {

// A glossy round badge, the base of several pictures.
void insignia(QPainter& p, const QRectF& r, QColor color) {
    // The gradient's centre sits 15% of the width left and 20% of the height up from the middle,
    // which puts the light on the upper left. Its radius of 0.7 widths lets the rim fall into the
    // darker colour.
    QRadialGradient g(r.center() + QPointF(-r.width() * 0.15, -r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0.0, color.lighter(150));
    g.setColorAt(0.6, color);
    g.setColorAt(1.0, color.darker(160));
    p.setPen(QPen(color.darker(230), 1.0));
    p.setBrush(g);
    p.drawEllipse(r);
    // This gloss runs straight down from the top edge to the centre line, so it is fully clear by
    // half height. For the 21-unit badges its ellipse spans x 5.28 to 18.72 and y 2.76 to 12.42.
    QLinearGradient brillo(r.topLeft(), QPointF(r.left(), r.center().y()));
    brillo.setColorAt(0.0, QColor(255, 255, 255, 170));
    brillo.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(brillo);
    const double w = r.width();
    p.drawEllipse(QRectF(r.left() + w * 0.18, r.top() + w * 0.06, w * 0.64, w * 0.46));
}

// A white symbol with a faint dark edge so it reads on any badge colour.
void trazoBlanco(QPainter& p, const QPainterPath& camino, double ancho) {
    p.setBrush(Qt::NoBrush);
    // The dark stroke is 1.2 wider and half a unit lower. It is drawn first, so the white stroke
    // covers it and leaves a thin fringe that shows mostly below.
    p.setPen(QPen(QColor(0, 0, 0, 90), ancho + 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(camino.translated(0, 0.5));
    p.setPen(QPen(Qt::white, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(camino);
}

// The text becomes a path so that the glyph's own ink box, rather than the font's line metrics, is
// centred on r. That keeps a lone "?" or "i" optically centred. The size is truncated to whole
// points.
void letraBlanca(QPainter& p, const QRectF& r, const QString& texto, const QString& familia,
                 double tam) {
    const QFont f = fuente(familia, int(tam), true);
    QPainterPath camino;
    camino.addText(0, 0, f, texto);
    const QRectF c = camino.boundingRect();
    camino.translate(r.center() - c.center());
    p.setPen(QPen(QColor(0, 0, 0, 100), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(camino);
}

// A dark green stroke two units wider is drawn under the gradient stroke and forms its outline.
// The gradient is set in 24-grid units, y 4 to 22, so every tick shades the same way.
void palomita(QPainter& p, const QPainterPath& tilde, double ancho) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 70, 10), ancho + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tilde);
    QLinearGradient g(0, 4, 0, 22);
    g.setColorAt(0, QColor(150, 240, 110));
    g.setColorAt(1, QColor(30, 150, 30));
    p.setPen(QPen(QBrush(g), ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tilde);
}

QPainterPath tildeGrande() {
    QPainterPath t;
    t.moveTo(4, 13);
    t.lineTo(9.5, 19);
    t.lineTo(20, 5);
    return t;
}

void nuevo(QPainter& p) {
    p.save();
    p.translate(10, 10);
    p.rotate(-12);
    caraPlana(p, QRectF(-8.5, -8.5, 17, 17), 5, dadoMarfil());
    p.restore();
    insignia(p, QRectF(12.5, 12.5, 11, 11), QColor(40, 160, 40));
    QPainterPath mas;
    mas.moveTo(18, 15.3);
    mas.lineTo(18, 20.7);
    mas.moveTo(15.3, 18);
    mas.lineTo(20.7, 18);
    trazoBlanco(p, mas, 1.8);
}

void cerrar(QPainter& p) {
    insignia(p, QRectF(1.5, 1.5, 21, 21), QColor(210, 30, 30));
    p.setPen(QPen(QColor(0, 0, 0, 80), 0.8));
    p.setBrush(Qt::white);
    // A white bar 13 wide from x 5.5, centred near (12, 12.1), turns the red badge into a minus
    // sign.
    p.drawRoundedRect(QRectF(5.5, 10, 13, 4.2), 1.2, 1.2);
}

void ayuda(QPainter& p) {
    insignia(p, QRectF(1.5, 1.5, 21, 21), QColor(40, 110, 220));
    letraBlanca(p, QRectF(1.5, 2.5, 21, 21), "?", "DejaVu Sans", 17);
}

void posiciones(QPainter& p) {
    auto escalon = [&](QRectF r, QColor c, const QString& n) {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, c.lighter(140));
        g.setColorAt(1, c.darker(130));
        p.setPen(QPen(c.darker(220), 0.9));
        p.setBrush(g);
        p.drawRect(r);
        p.setFont(fuente("DejaVu Sans", 7, true));
        p.setPen(QColor(255, 255, 255, 230));
        p.drawText(r.adjusted(0, 1, 0, 0), Qt::AlignHCenter | Qt::AlignTop, n);
    };
    // The steps touch at x 8.5 and 15.5. The winner's step is drawn last so its outline lies over
    // those shared edges.
    escalon(QRectF(1.5, 13.5, 7, 9), QColor(170, 175, 185), "2");
    escalon(QRectF(15.5, 16.5, 7, 6), QColor(190, 110, 50), "3");
    escalon(QRectF(8.5, 9.5, 7, 13), QColor(230, 180, 20), "1");
    // A star over the winner's step.
    QPainterPath estrella;
    // Ten vertices alternate between radius 4.4 and 1.9, 36° apart, starting straight up. The
    // lowest outer points land near y 8.2, just above the tallest step's top at 9.5.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 1.9 : 4.4;
        const QPointF q(12 + std::cos(a) * r, 4.6 + std::sin(a) * r);
        // Only the first vertex starts the path; the other nine extend it.
        i ? estrella.lineTo(q) : estrella.moveTo(q);
    }
    estrella.closeSubpath();
    p.setPen(QPen(QColor(150, 100, 0), 0.8));
    p.setBrush(QColor(255, 215, 40));
    p.drawPath(estrella);
}

void acerca(QPainter& p) {
    insignia(p, QRectF(1.5, 1.5, 21, 21), QColor(30, 120, 200));
    letraBlanca(p, QRectF(1.5, 1.5, 21, 21), "i", "DejaVu Serif", 17);
}

void salir(QPainter& p) {
    insignia(p, QRectF(1.5, 1.5, 21, 21), QColor(200, 35, 30));
    QPainterPath arco;
    // The arc starts at 125° and sweeps 290° counter-clockwise, ending at 55°. That leaves a 70°
    // gap centred on the top, through which the stem of the power sign runs.
    arco.arcMoveTo(QRectF(6.5, 6.8, 11, 11), 125);
    arco.arcTo(QRectF(6.5, 6.8, 11, 11), 125, 290);
    trazoBlanco(p, arco, 2.0);
    QPainterPath palo;
    palo.moveTo(12, 4.8);
    palo.lineTo(12, 11.5);
    trazoBlanco(p, palo, 2.0);
}

void anotar(QPainter& p) {
    // A score pad with a tick on it.
    p.setPen(QPen(QColor(90, 90, 100), 0.9));
    QLinearGradient papel(0, 2, 0, 22);
    papel.setColorAt(0, QColor(255, 255, 250));
    papel.setColorAt(1, QColor(222, 222, 210));
    p.setBrush(papel);
    p.drawRoundedRect(QRectF(3.5, 2.5, 15, 19), 1.5, 1.5);
    p.setPen(QPen(QColor(120, 150, 220), 0.8));
    // This gives ruled lines at y 7, 10, 13, 16 and 19.
    for (double y = 7; y < 20; y += 3) p.drawLine(QPointF(5.5, y), QPointF(16.5, y));
    p.setPen(QPen(QColor(220, 80, 80), 0.8));
    p.drawLine(QPointF(7.5, 3), QPointF(7.5, 21));
    QPainterPath t;
    // The tick runs out to x 21.5, past the pad's right edge at 18.5.
    t.moveTo(8, 14);
    t.lineTo(12.5, 19);
    t.lineTo(21.5, 7);
    palomita(p, t, 2.6);
}

// Each part is drawn twice: first a wider dark pass under both parts, then the gradient pass. The
// outline therefore frames the whole arrow without cutting across where the shaft meets the head.
// A 5.2 dark pen under a 3.2 fill leaves a one-unit border.
void volver(QPainter& p) {
    // A U-turn arrow, head pointing left.
    QPainterPath curva;
    curva.moveTo(9, 8);
    curva.lineTo(14, 8);
    curva.cubicTo(23, 8, 23, 20, 14, 20);
    curva.lineTo(8, 20);
    QPainterPath punta;
    punta.moveTo(2, 8);
    punta.lineTo(10, 2);
    punta.lineTo(10, 14);
    punta.closeSubpath();
    QLinearGradient g(0, 2, 0, 22);
    g.setColorAt(0, QColor(255, 200, 80));
    g.setColorAt(1, QColor(220, 120, 10));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 60, 0), 5.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curva);
    p.setPen(QPen(QColor(120, 60, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(120, 60, 0));
    p.drawPath(punta);
    p.setPen(QPen(QBrush(g), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curva);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(punta);
}

void seguir(QPainter& p) { palomita(p, tildeGrande(), 3.4); }

QImage pintar(int lado, const std::function<void(QPainter&)>& dibujo) {
    QImage img = lienzo(lado, lado);
    QPainter p(&img);
    suavizar(p);
    // All pictures are designed on a 24-unit grid. Scaling by lado / 24 fills the canvas, for
    // example by about 1.167 for the 28-pixel pictures.
    p.scale(lado / 24.0, lado / 24.0);
    dibujo(p);
    return img;
}

}  // namespace

void dibujarBotones(const Salida& salida) {
    salida.png(imagen::nuevo, pintar(24, nuevo));
    salida.png(imagen::cerrar, pintar(24, cerrar));
    salida.png(imagen::ayuda, pintar(24, ayuda));
    salida.png(imagen::posiciones, pintar(24, posiciones));
    // These two pictures are rendered at 28 pixels, while the others use 24.
    salida.png(imagen::acerca, pintar(28, acerca));
    salida.png(imagen::salir, pintar(28, salir));
    salida.png(imagen::anotar, pintar(24, anotar));
    salida.png(imagen::volver, pintar(24, volver));
    salida.png(imagen::seguir, pintar(24, seguir));
}

}  // namespace arte

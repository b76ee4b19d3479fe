// The winner screen: a trophy burning in blue fire, and its continue arrow.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>

#include "dado.h"
#include "familias.h"
#include "llamas.h"

namespace arte {

namespace {

// The canvas size; kCentro is set apart from kAncho / 2 to suit the window's offset.
constexpr int kAncho = 521, kAlto = 617;
// The window shows the picture 24 px to the left, so its middle is here.
constexpr double kCentro = 268;

// The bowl runs from the rim at y 128, 192 wide, down to a neck 30 wide at y 318, mirrored about
// kCentro.
QPainterPath copa() {
    const double c = kCentro;
    QPainterPath p;
    p.moveTo(c - 96, 128);
    p.cubicTo(c - 98, 236, c - 52, 300, c - 15, 318);
    p.lineTo(c + 15, 318);
    p.cubicTo(c + 52, 300, c + 98, 236, c + 96, 128);
    p.closeSubpath();
    return p;
}

// The handle curves bulge out to ±160 and return to ±66. Stroking them gives closed outlines 15
// wide, which can be filled and merged into the trophy mask.
QPainterPath asas() {
    const double c = kCentro;
    QPainterPath a;
    a.moveTo(c - 92, 150);
    a.cubicTo(c - 160, 140, c - 160, 230, c - 66, 262);
    a.moveTo(c + 92, 150);
    a.cubicTo(c + 160, 140, c + 160, 230, c + 66, 262);
    QPainterPathStroker s;
    s.setWidth(15);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(a);
}

QPainterPath pie() {
    const double c = kCentro;
    QPainterPath p;
    p.addRect(QRectF(c - 13, 314, 26, 62));
    p.addEllipse(QPointF(c, 344), 22, 11);
    QPainterPath base;
    base.moveTo(c - 40, 376);
    base.lineTo(c + 40, 376);
    base.lineTo(c + 72, 428);
    base.lineTo(c - 72, 428);
    base.closeSubpath();
    p.addPath(base);
    p.addRoundedRect(QRectF(c - 88, 428, 176, 34), 4, 4);
    // Simplifying merges the overlapping stem, knob, cone and plinth into a single outline.
    return p.simplified();
}

// Only the flame mask uses this union; pintarTrofeo fills the parts one by one with their own
// gradients.
QPainterPath trofeo() {
    QPainterPath t = copa();
    t.addPath(asas());
    t.addPath(pie());
    t.addEllipse(QPointF(kCentro, 128), 96, 15);
    return t.simplified();
}

// Blue steel: dark at the sides, a bright band where the fire is reflected.
QLinearGradient metal(double izq, double der) {
    // Each part passes its own span, so the bright band at 0.33 to 0.38 sits at the same relative
    // place on each part.
    QLinearGradient g(izq, 0, der, 0);
    g.setColorAt(0.0, QColor(4, 10, 40));
    g.setColorAt(0.2, QColor(24, 64, 170));
    g.setColorAt(0.33, QColor(150, 210, 255));
    g.setColorAt(0.38, QColor(230, 248, 255));
    g.setColorAt(0.46, QColor(60, 120, 225));
    g.setColorAt(0.75, QColor(14, 32, 105));
    g.setColorAt(1.0, QColor(3, 6, 28));
    return g;
}

void pintarTrofeo(QPainter& p) {
    const double c = kCentro;
    p.setPen(QPen(QColor(150, 210, 255), 1.6));
    p.setBrush(metal(c - 150, c + 150));
    // The handles are painted first so that the cup covers their inner ends.
    p.drawPath(asas());
    p.setBrush(metal(c - 96, c + 96));
    p.drawPath(copa());
    p.setBrush(metal(c - 88, c + 88));
    p.drawPath(pie());
    // The open mouth of the cup.
    QRadialGradient boca(QPointF(c, 124), 96);
    boca.setColorAt(0.0, QColor(120, 190, 255));
    boca.setColorAt(0.8, QColor(20, 50, 140));
    boca.setColorAt(1.0, QColor(8, 16, 60));
    p.setBrush(boca);
    // The mouth is 94 × 14, just inside the 96 × 15 rim ellipse of the mask, so a lip of metal
    // edge remains.
    p.drawEllipse(QPointF(c, 128), 94, 14);
    // A die on the cup, the game's own emblem.
    p.save();
    p.translate(c, 214);
    // A 52-pixel face turned 45° sits as a diamond on the bowl.
    p.rotate(45);
    EstiloDado azul{QColor(200, 232, 255), QColor(40, 80, 170), QColor(10, 20, 70)};
    caraPlana(p, QRectF(-26, -26, 52, 52), 5, azul);
    p.restore();
    // A plate for the name on the plinth.
    p.setPen(QPen(QColor(120, 180, 255), 1));
    p.setBrush(QColor(8, 20, 70));
    p.drawRoundedRect(QRectF(c - 54, 436, 108, 18), 3, 3);
}

void chispas(QPainter& p, std::uint32_t semilla, int cuantas, QRectF zona) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < cuantas; ++i) {
        // Each spark uses three numbers, from azar(semilla, 3i) through azar(semilla, 3i + 2), so
        // its place and size are fixed by the seed. Raising y to the power 1.6 crowds sparks
        // towards the top of the zone.
        const QPointF q(zona.left() + azar(semilla, 3 * i) * zona.width(),
                        zona.top() + std::pow(azar(semilla, 3 * i + 1), 1.6) * zona.height());
        // The core radius is 0.6 to 2.4, and the glow is 2.5 times that.
        const double r = 0.6 + 1.8 * azar(semilla, 3 * i + 2);
        QRadialGradient g(q, r * 2.5);
        g.setColorAt(0, QColor(220, 245, 255, 230));
        g.setColorAt(0.35, QColor(90, 170, 255, 160));
        g.setColorAt(1, QColor(20, 60, 255, 0));
        p.setBrush(g);
        p.drawEllipse(q, r * 2.5, r * 2.5);
    }
}

// Keeps the strip under the title and the strip with the name and the arrow dark.
void calmarBordes(QPainter& p) {
    // On a height of 617, the top dimming fades out by about y 55, and the bottom darkens from
    // about y 481 to near-opaque at y 518.
    QLinearGradient g(0, 0, 0, kAlto);
    g.setColorAt(0.0, QColor(0, 0, 0, 170));
    g.setColorAt(0.09, QColor(0, 0, 0, 0));
    g.setColorAt(0.78, QColor(0, 0, 0, 0));
    g.setColorAt(0.84, QColor(0, 0, 0, 235));
    g.setColorAt(1.0, QColor(0, 0, 0, 255));
    p.fillRect(0, 0, kAncho, kAlto, g);
}

QImage fondo() {
    // The flames are grown from the merged trophy outline.
    const QImage forma = mascara(trofeo(), QSize(kAncho, kAlto));
    Llama ll;
    ll.largo = 52;
    ll.ondulacion = 14;
    ll.grano = 1.4;
    ll.brillo = 1.3;
    ll.semilla = 2024;
    const QImage fuego = llamas(forma, ll, fuegoAzul());
    QImage img = lienzo(kAncho, kAlto, Qt::black);
    QPainter p(&img);
    suavizar(p);
    QRadialGradient resplandor(QPointF(kCentro, 260), 300);
    resplandor.setColorAt(0, QColor(10, 30, 90));
    resplandor.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(img.rect(), resplandor);
    // Additive blending adds the fire's light onto the dark glow, so overlaps brighten rather than
    // cover each other.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, fuego);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    pintarTrofeo(p);
    // Fire licking over the metal ties the trophy into its flames.
    p.setOpacity(0.3);
    // A 30% screen pass of the same fire over the metal lightens it without hiding the steel
    // shading.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, fuego);
    p.setOpacity(1);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Seed 77 fixes 70 sparks in a 420 × 420 square around the trophy.
    chispas(p, 77, 70, QRectF(60, 50, 420, 420));
    calmarBordes(p);
    return img;
}

QImage continuar() {
    return flechaEnLlamas({QSize(65, 57), QRectF(6, 20, 52, 30), true,
                           Llama{.largo = 11, .ondulacion = 4, .grano = 0.4, .semilla = 9},
                           fuegoAzul(), QColor(200, 240, 255), QColor(70, 150, 255),
                           QColor(20, 50, 170), QColor(220, 245, 255), 1.2});
}

}  // namespace

void dibujarGanador(const Salida& salida) {
    salida.png(imagen::ganador_fondo, fondo());
    salida.png(imagen::ganador_continuar, continuar());
}

}  // namespace arte

/*
 * Draws dice two ways: flat from above (caraPlana, and caraEnMesa, which rotates it and adds a
 * shadow) and as a projected cube (cubo). Both ways rely on puntosCara, which lays pips out in a
 * unit square. caraPlana maps that square onto a face by translating and scaling the painter. cubo
 * instead builds, for each visible face, a quad-to-quad transform from the unit square to the
 * face's projected corners. Every drawing function saves and restores the painter, so the caller's
 * transform and pen survive.
 */
#include "dado.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "pintura.h"

namespace arte {

EstiloDado dadoMarfil() {
    // The fields are, in order: the lit body colour, the shaded body colour, and the pip colour.
    return {QColor(255, 253, 247), QColor(196, 188, 172), QColor(22, 20, 24)};
}

EstiloDado dadoRojo() { return {QColor(226, 38, 40), QColor(120, 10, 18), QColor(255, 250, 240)}; }

namespace {

// Classic pip places on a 3 × 3 grid (0, 1, 2 per axis).
std::vector<QPointF> sitios(int puntos) {
    // Grid cells run 0 to 2 on each axis. Two and three pips share the top-right to bottom-left
    // diagonal.
    const QPointF tl(0, 0), tr(2, 0), ml(0, 1), c(1, 1), mr(2, 1), bl(0, 2), br(2, 2);
    switch (puntos) {
        case 1:
            return {c};
        case 2:
            return {tr, bl};
        case 3:
            return {tr, c, bl};
        case 4:
            return {tl, tr, bl, br};
        case 5:
            return {tl, tr, c, bl, br};
        case 6:
            return {tl, tr, ml, mr, bl, br};
        // Any other count, including 0, gives no pips, which is how the blank face is drawn.
        default:
            return {};
    }
}

}  // namespace

void puntosCara(QPainter& p, int puntos, const EstiloDado& estilo, bool conBrillo) {
    // Radii are in unit-square terms. A lone pip is drawn larger than the pips of a busier face.
    const double radio = puntos == 1 ? 0.125 : 0.092;
    // Dark pips are lightened towards their centre and light pips are darkened towards their rim,
    // so both kinds read as hollows.
    const bool oscuro = estilo.punto.lightness() < 128;
    for (QPointF s : sitios(puntos)) {
        // Grid cells 0, 1 and 2 map to 0.24, 0.50 and 0.76 in the unit square.
        const QPointF c(0.24 + s.x() * 0.26, 0.24 + s.y() * 0.26);
        // A drilled pip: its upper-left wall is in shade, the far wall catches light.
        QRadialGradient g(c + QPointF(radio * 0.25, radio * 0.3), radio * 1.1);
        if (oscuro) {
            g.setColorAt(0.0, estilo.punto.lighter(260));
            g.setColorAt(0.55, estilo.punto.lighter(140));
            g.setColorAt(1.0, estilo.punto);
        } else {
            g.setColorAt(0.0, estilo.punto);
            g.setColorAt(0.7, estilo.punto.darker(108));
            g.setColorAt(1.0, estilo.punto.darker(135));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, radio, radio);
        if (conBrillo) {
            // Start −160° with span 140° traces the lower rim, from lower left through the bottom
            // to lower right. The arc is inset by a tenth of the radius, and its pen is 0.22 radii
            // wide.
            QPen borde(QColor(255, 255, 255, oscuro ? 150 : 90), radio * 0.22);
            p.setPen(borde);
            p.setBrush(Qt::NoBrush);
            const QRectF caja(c.x() - radio, c.y() - radio, 2 * radio, 2 * radio);
            p.drawArc(caja.adjusted(radio * 0.1, radio * 0.1, -radio * 0.1, -radio * 0.1),
                      -160 * 16, 140 * 16);
        }
    }
}

void caraPlana(QPainter& p, const QRectF& r, int puntos, const EstiloDado& estilo) {
    const double s = r.width();
    const double esquina = s * 0.19;
    p.save();
    // The rounded rim: light along the top-left edges, shade along the bottom-right.
    QLinearGradient borde(r.topLeft(), r.bottomRight());
    borde.setColorAt(0.0, mezcla(estilo.cuerpo, Qt::white, 0.6));
    borde.setColorAt(0.5, estilo.cuerpo);
    borde.setColorAt(1.0, estilo.sombra);
    // The pen is at least one unit wide; at 64 pixels, s / 70 is below 1, so the width is 1.
    // Shrinking r by half the pen width keeps the whole stroke inside r.
    p.setPen(QPen(estilo.sombra.darker(150), std::max(1.0, s / 70.0)));
    p.setBrush(borde);
    const double m = p.pen().widthF() / 2;
    p.drawRoundedRect(r.adjusted(m, m, -m, -m), esquina, esquina);
    // The flat top, a shade brighter in the middle where the light falls.
    const QRectF cara = r.adjusted(s * 0.07, s * 0.07, -s * 0.075, -s * 0.075);
    QRadialGradient luz(cara.center() - QPointF(s * 0.12, s * 0.14), s * 0.7);
    luz.setColorAt(0.0, mezcla(estilo.cuerpo, Qt::white, 0.5));
    luz.setColorAt(0.7, estilo.cuerpo);
    luz.setColorAt(1.0, mezcla(estilo.cuerpo, estilo.sombra, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(luz);
    p.drawRoundedRect(cara, esquina * 0.75, esquina * 0.75);
    // The translate comes before the scale so that the unit square lands exactly on r.
    p.translate(r.topLeft());
    p.scale(s, s);
    puntosCara(p, puntos, estilo);
    p.restore();
}

namespace {

struct V3 {
    double x, y, z;
};

// Rotates first by yaw about the vertical y axis, then by pitch about x, then by roll about the
// viewing axis z, converting degrees to radians.
V3 girar(V3 v, const Giro& g) {
    const double a = g.guinada * M_PI / 180, b = g.cabeceo * M_PI / 180, c = g.alabeo * M_PI / 180;
    V3 r{v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)};
    r = {r.x, r.y * std::cos(b) - r.z * std::sin(b), r.y * std::sin(b) + r.z * std::cos(b)};
    return {r.x * std::cos(c) - r.y * std::sin(c), r.x * std::sin(c) + r.y * std::cos(c), r.z};
}

struct Cara {
    V3 normal, u, v;  // u runs left to right and v top to bottom across the face
    int puntos;
};

// Convex hull by the monotone chain method. The points are sorted by x then y, and the lower and
// upper chains are built. A non-positive turn pops a point, so collinear points are dropped.
QPolygonF casco(std::vector<QPointF> pts) {
    std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto giro = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && giro(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // With t = k + 1 the upper chain can never pop back into the finished lower chain.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && giro(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The last point pushed repeats the first, so it is dropped.
    h.resize(k - 1);
    return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

}  // namespace

void cubo(QPainter& p, QPointF centro, double lado, const Giro& giro, int arriba, int frente,
          int derecha, const EstiloDado& estilo) {
    // Corners lie at ±1 in cube space and are scaled by half the edge. Screen y grows downward, so
    // y is negated.
    const double e = lado / 2;
    auto proyectar = [&](V3 v) {
        const V3 r = girar(v, giro);
        return QPointF(centro.x() + r.x * e, centro.y() - r.y * e);
    };
    std::vector<QPointF> esquinas;
    for (int i = 0; i < 8; ++i)
        esquinas.push_back(proyectar({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0}));
    p.save();
    // Silhouette in the edge colour, its corners rounded by a wide round-joined pen.
    const QPolygonF silueta = casco(esquinas);
    QColor canto = mezcla(estilo.cuerpo, estilo.sombra, 0.6);
    // A thin dark rim keeps a white die readable on a light background.
    // At least a device pixel wide, so the die keeps its outline on tiny icons.
    const double escala = std::sqrt(std::abs(p.transform().determinant()));
    const double rim = std::max({1.2, lado / 40, 1.1 / escala});
    // This pen is rim wider than the fill pen drawn after it, so a dark band half a rim wide stays
    // visible around the silhouette.
    p.setPen(QPen(estilo.sombra.darker(220), lado * 0.09 + rim, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(silueta);
    p.setPen(QPen(canto, lado * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(canto);
    p.drawPolygon(silueta);
    // Each hidden face's pips are 7 minus those of the face opposite it.
    const std::array<Cara, 6> caras{{
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, arriba},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, 7 - arriba},
        {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, frente},
        {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}, 7 - frente},
        {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}, derecha},
        {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 7 - derecha},
    }};
    const V3 luz{-0.45, 0.75, 0.5};
    for (const Cara& c : caras) {
        const V3 n = girar(c.normal, giro);
        // Faces turned away, or nearly edge-on, are skipped.
        if (n.z <= 0.02) continue;
        const double difusa = std::max(0.0, (n.x * luz.x + n.y * luz.y + n.z * luz.z) / 1.0);
        // A face turned straight at the viewer has a diffuse value of 0.5, which gives a blend
        // weight of 0.625. Weights range from 0.25 to 1.
        const QColor tono =
            mezcla(estilo.sombra, estilo.cuerpo, 0.25 + 0.75 * std::min(1.0, difusa));
        // s and t in 0..1 go from −1 to +1 along the face's u and v, measured from its centre at
        // the normal.
        auto punto = [&](double s, double t) {
            return proyectar({c.normal.x + (2 * s - 1) * c.u.x + (2 * t - 1) * c.v.x,
                              c.normal.y + (2 * s - 1) * c.u.y + (2 * t - 1) * c.v.y,
                              c.normal.z + (2 * s - 1) * c.u.z + (2 * t - 1) * c.v.z});
        };
        QTransform t;
        // This maps the unit square onto the projected face, so pips drawn in unit terms follow
        // the perspective of the face.
        QTransform::quadToQuad(QPolygonF({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
                               QPolygonF({punto(0, 0), punto(1, 0), punto(1, 1), punto(0, 1)}), t);
        p.save();
        p.setTransform(t, true);
        QLinearGradient g(0, 0, 1, 1);
        g.setColorAt(0, mezcla(tono, Qt::white, 0.18));
        g.setColorAt(1, mezcla(tono, estilo.sombra, 0.15));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The small inset lets the edge colour of the silhouette show between faces as rounded
        // cube edges.
        p.drawRoundedRect(QRectF(0.035, 0.035, 0.93, 0.93), 0.16, 0.16);
        EstiloDado apagado = estilo;
        // Light pips are blended a quarter of the way towards the face tone; dark pips keep their
        // colour.
        apagado.punto = mezcla(estilo.punto, tono, estilo.punto.lightness() > 128 ? 0.25 : 0.0);
        // The pips get their bright rims only on faces turned well towards the viewer.
        puntosCara(p, c.puntos, apagado, n.z > 0.35);
        p.restore();
    }
    p.restore();
}

void caraEnMesa(QPainter& p, QPointF centro, double lado, double angulo, int puntos,
                const EstiloDado& estilo, const SombraDado& s) {
    p.save();
    p.translate(centro);
    p.rotate(angulo);
    const QRectF r(-lado / 2, -lado / 2, lado, lado);
    QPainterPath forma;
    // This uses the same 0.19 corner ratio as caraPlana, so the shadow matches the die's outline.
    forma.addRoundedRect(r, lado * 0.19, lado * 0.19);
    sombra(p, forma, s.desplazamiento, s.desenfoque, QColor(0, 0, 0, s.alfa));
    caraPlana(p, r, puntos, estilo);
    p.restore();
}

}  // namespace arte

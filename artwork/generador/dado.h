// Dice, the motif of almost every picture: seen from above (the faces the
// players read) and as a solid cube (tumbling from the cup, on the icon).
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace arte {

struct EstiloDado {
    QColor cuerpo;  // the lit face colour
    QColor sombra;  // the colour the face turns away from the light
    QColor punto;   // the pips
};

EstiloDado dadoMarfil();
EstiloDado dadoRojo();

// A die seen from straight above, filling the square r, with 0 to 6 pips.
void caraPlana(QPainter& p, const QRectF& r, int puntos, const EstiloDado& estilo);

// Pips of a face laid in the unit square; the painter maps it onto the face.
void puntosCara(QPainter& p, int puntos, const EstiloDado& estilo, bool conBrillo = true);

// A die seen from above lying on a surface, turned by `angulo` degrees, its
// soft shadow cast `desplazamiento` away with the given blur and opacity.
struct SombraDado {
    QPointF desplazamiento;
    int desenfoque;
    int alfa;
};
void caraEnMesa(QPainter& p, QPointF centro, double lado, double angulo, int puntos,
                const EstiloDado& estilo, const SombraDado& sombra);

struct Giro {
    double guinada;  // turn around the vertical axis, degrees
    double cabeceo;  // tip towards the viewer, degrees
    double alabeo;   // roll in the picture plane, degrees
};

// A solid die of edge `lado` pixels centred on `centro`; `arriba`, `frente` and
// `derecha` are the pips on those faces (their opposites follow the rule of 7).
void cubo(QPainter& p, QPointF centro, double lado, const Giro& giro, int arriba, int frente,
          int derecha, const EstiloDado& estilo);

}  // namespace arte

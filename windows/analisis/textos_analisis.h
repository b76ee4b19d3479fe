// The words of the analysis's chart and of the decision it shows, for the
// screen and for screen readers alike.
#pragma once

#include <QString>

#include "computadora/analisis.h"

QString TextoGrafico();  // the chart's name and title
QString TextoFin();      // the end of the game, on the chart's turns
// A point of a seat's line: "Turno 7, Ana, 62 %"; `ronda` 0 for the end.
QString TextoPunto(int ronda, const QString& nombre, int porciento);
// What a decision cost: "3,2 puntos y 12,5 % de chance".
QString TextoCosto(const quintara::Costo& costo, bool conChance);
// A marked decision, as the keys reach it on the chart.
QString TextoDecisionMarcada(const quintara::DecisionPesada& d, const QString& nombre,
                             bool conChance);
// A choice at the decision's position: "guardar 6 y 6", "anotar 30 en Full".
QString EnPalabras(const quintara::DecisionTomada& tomada, const quintara::Decision& eleccion);

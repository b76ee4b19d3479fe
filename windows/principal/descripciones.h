// What screen readers hear of the table's state: the dice and the cup.
#pragma once

#include <QString>

// "5", "5, marcado" or "sin tirar".
QString EstadoDado(int cara, int valor, bool turnoNuevo);
// "tirar los dados, quedan 2 tiros", "…, queda 1 tiro", "…, no quedan tiros",
// or "…, sin partida" before a game.
QString EstadoCubilete(bool enJuego, int tiros);

// What screen readers hear of the table's state: the dice and the cup.
#pragma once

#include <QString>
#include <array>

#include "reglas.h"

// "5", "5, marcado" or "sin tirar".
QString EstadoDado(int cara, int valor, bool turnoNuevo);
// "tirar los dados, quedan 2 tiros", "…, queda 1 tiro", "…, no quedan tiros",
// or "…, sin partida" before a game; `sinMarcar`, once a press found no die
// marked to throw again, adds ", marque un dado para volver a tirar".
QString EstadoCubilete(bool enJuego, int tiros, bool sinMarcar = false);
// "Salió 3, 3, 5, 6, 1": the dice after a throw, A to E.
QString AnuncioTirada(const std::array<int, quintara::kDados>& caras);
// "Compu 1 anotó 35 en Full".
QString AnuncioAnotado(const QString& jugador, const QString& puntos, const QString& fila);

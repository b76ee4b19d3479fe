// The analysis of a game once it is over: every decision of every seat weighed
// as the computer seats weigh a position (Criterio), against the choice they
// would have made there.
//
// A decision's cost is what that best choice is worth beyond the one made:
// - in chance of winning, both weighed by Criterio::Chance, while the seats
//   play to win;
// - in expected points, both played on for points (the optimal table). The
//   best choice is the one that plays to win, which may give up points for a
//   better chance: a choice made for points then costs chance of winning and
//   its cost in points is negative, the points it was expected to gain.
// A computer seat's choices are the best ones, so they cost nothing.
#pragma once

#include <vector>

#include "computadora/criterio.h"
#include "computadora/curso.h"
#include "registro.h"

namespace quintara {

class Juego;

struct Costo {
    double puntos = 0;
    double chance = 0;  // 0..1
};

// Less than half the last figure the analysis shows (0.1 points, 0.1 % of
// chance): a decision that costs less is as good as the best.
inline constexpr Costo kSinCosto{0.05, 0.0005};

struct DecisionPesada {
    DecisionTomada tomada;
    Decision mejor;
    Costo costo;
    bool Acertada() const {
        return costo.puntos < kSinCosto.puntos && costo.chance < kSinCosto.chance;
    }
};

struct AnalisisAsiento {
    int asiento = 0;  // 1..4
    int decisiones = 0;
    int acertadas = 0;
    Costo perdido;  // its decisions' costs added up
    // The costliest of those not Acertada, at most five, costliest first: by
    // chance while the seats play to win, then by points.
    std::vector<DecisionPesada> costosas;
    // The share of its decisions as good as the best; 1 with none.
    double Precision() const {
        return decisiones == 0 ? 1.0 : static_cast<double>(acertadas) / decisiones;
    }
};

struct Analisis {
    bool conChance = false;                 // the costs in chance mean something
    std::vector<AnalisisAsiento> asientos;  // every seat of the game, seat 1 first
    std::vector<CursoAsiento> curso;        // their chances of winning turn by turn, the same
};

// No game runs and the last one reached its winner.
bool HayAnalisis(const Juego& juego);

// One decision weighed; a computer seat's, exactly the best.
DecisionPesada Pesar(const DecisionTomada& tomada, const Criterio& criterio);

// Every seat's decisions, those that were no choice of their position left out.
Analisis Analizar(const Registro& registro, const Criterio& criterio);

}  // namespace quintara

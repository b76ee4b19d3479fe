// How each seat's chance of winning went through a game, for the analysis's
// chart: at the start of every turn the record holds, as the seats weigh a
// position (Criterio::Chance of the turn's first throw, so the chart follows
// whatever model the computer plays by), and at the end, where the winner
// has it all.
#pragma once

#include <vector>

#include "computadora/criterio.h"
#include "registro.h"

namespace quintara {

struct ChanceAlEmpezar {
    int ronda = 0;      // 1..11
    double chance = 0;  // 0..1
};

struct CursoAsiento {
    int asiento = 0;                      // 1..4
    std::vector<ChanceAlEmpezar> turnos;  // by ronda; none when the criterion has no chance
    double alFinal = 0;                   // 1 for the winner, 0 for the others
};

// The position of the seat of `p` before its turn's first throw: its rows and
// the table as they stood when it made the decisions of `p`'s turn.
PosicionTurno AlEmpezarElTurno(const PosicionTurno& p);

// Every seat of the record's game, seat 1 first, each turn worked out once
// from the turn's first decision. The winner, from a finished record's last
// score: the highest total, an equal one to the earlier seat; with no winner
// known every alFinal is 0.
std::vector<CursoAsiento> CursoDeLaPartida(const Registro& registro, const Criterio& criterio);

}  // namespace quintara

// A position as a seat sees it before it chooses, and the choice it makes:
// what the game notes of every decision (registro.h), and what the computer
// seats and the hint weigh. The game's own words for it, so that the record
// needs nothing of the computer.
#pragma once

#include <array>
#include <cstdint>

#include "reglas.h"

namespace quintara {

// Every seat's sheet, as the winner rule reads it: the highest total wins and
// an equal total goes to the earlier seat. Each seat has a turn left for every
// row it has left open, and the seats play in order after the seat in play.
struct Marcador {
    int jugadores = 0;  // 2..4; 0: the seat's sheet alone, a solitaire game
    int asiento = 0;    // 1..jugadores: the seat in play
    std::array<std::uint16_t, kAsientos> filasUsadas{};  // seat 1 at [0], as PosicionTurno's
    std::array<int, kAsientos> totales{};                // as the game adds them up
    friend bool operator==(const Marcador&, const Marcador&) = default;
};

// A turn as the seat in play sees it: its own rows, the dice, and the table.
struct PosicionTurno {
    std::uint16_t filasUsadas = 0;        // bit (fila - 1) for each row 1..11 already used
    int tirosRestantes = kTirosPorTurno;  // all of them before the turn's first throw
    ValoresDados dados{};
    std::uint8_t tipoJugada = kSinJugada;
    std::int32_t puntosJugada = 0;
    Marcador marcador;
    friend bool operator==(const PosicionTurno&, const PosicionTurno&) = default;
};

// After a throw: the dice to throw again, or, when none, the row to score now.
struct Decision {
    std::array<bool, kDados> tirar{};
    int fila = 0;  // 1..11 when no die is thrown again
    bool Anota() const { return fila != 0; }
};

// The rules' PagaQuintaraDoble for this position's code and rows.
constexpr bool PagaQuintaraDoble(const PosicionTurno& p) {
    return PagaQuintaraDoble(p.tipoJugada, FilaUsada(p.filasUsadas, kQuintara.fila),
                             FilaUsada(p.filasUsadas, kQuintaraDoble.fila));
}

}  // namespace quintara

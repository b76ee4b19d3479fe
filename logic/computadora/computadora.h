// A computer seat: what it wants to do next in its turn, one game operation at
// a time, so its turn runs through exactly the operations a person's does.
#pragma once

#include <array>
#include <cstdint>

#include "reglas.h"

namespace quintara {

class Juego;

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

// A set of used rows as PosicionTurno keeps it: bit (fila - 1) for row fila.
constexpr bool FilaUsada(std::uint16_t filasUsadas, int fila) {
    return (filasUsadas >> (fila - 1)) & 1;
}
constexpr std::uint16_t ConFila(std::uint16_t filasUsadas, int fila) {
    return static_cast<std::uint16_t>(filasUsadas | (1u << (fila - 1)));
}
inline constexpr std::uint16_t kTodasUsadas = (1u << kFilasAnotables) - 1;

// The open row where `valor(fila)` is highest, the lower row on a tie; 0 when
// every row is used. `mejor` receives that value.
template <class Valor>
int MejorFilaLibre(std::uint16_t filasUsadas, Valor valor, double& mejor) {
    int elegida = 0;
    for (int fila = 1; fila <= kFilasAnotables; ++fila) {
        if (FilaUsada(filasUsadas, fila)) continue;
        const double v = valor(fila);
        if (elegida == 0 || v > mejor) elegida = fila, mejor = v;
    }
    return elegida;
}

// After a throw: the dice to throw again, or, when none, the row to score now.
struct Decision {
    std::array<bool, kDados> tirar{};
    int fila = 0;  // 1..11 when no die is thrown again
    bool Anota() const { return fila != 0; }
};

class Estrategia {
  public:
    virtual ~Estrategia() = default;
    // Only for positions after at least one throw (tirosRestantes 0..2).
    virtual Decision Decidir(const PosicionTurno& posicion) const = 0;
};

// Keeps the face it has most of and scores the open row worth most now.
class EstrategiaCodiciosa : public Estrategia {
  public:
    Decision Decidir(const PosicionTurno& posicion) const override;
};

// The rules' PagaQuintaraDoble for this position's code and rows.
constexpr bool PagaQuintaraDoble(const PosicionTurno& p) {
    return PagaQuintaraDoble(p.tipoJugada, FilaUsada(p.filasUsadas, kQuintara.fila),
                             FilaUsada(p.filasUsadas, kQuintaraDoble.fila));
}

// The points the option of `fila` would show for this position, as the scoring
// dialog computes them.
int PuntosSiAnota(const PosicionTurno& posicion, int fila);

PosicionTurno PosicionDe(const Juego& juego);  // of the current player

// A game runs and the seat of the current player, looked up by name as the game
// does, is one the computer plays.
bool JuegaLaComputadora(const Juego& juego);

// SiguientePaso has a step for the current player: the computer plays the seat
// and it has a row left to write, or its scoring dialog is up and must be left.
// Rows typed on the sheet can fill them all; then it waits for the players.
bool HayPaso(const Juego& juego, bool eleccionAbierta);

enum class Accion { Ninguna, MarcarDado, Tirar, AnotarPuntaje, ElegirOpcion, Seguir };
struct Paso {
    Accion accion = Accion::Ninguna;
    int valor = 0;  // the die for MarcarDado, the row for ElegirOpcion
};

// The next single operation of the current player's turn. `eleccionAbierta`:
// the scoring dialog is up; `filaMarcada`: its checked option, 0 for none.
// With no row left open to it: Ninguna, or, with the dialog up, "&Seguir"
// with nothing checked, which only the dialog's "&Volver" can follow.
Paso SiguientePaso(const Juego& juego, const Estrategia& estrategia, bool eleccionAbierta,
                   int filaMarcada);

// Whoever carries a computer seat's steps out: the windows, through the same
// actions a player's clicks run, or a table without windows in the tests and
// benchmarks.
class ManosDeLaComputadora {
  public:
    virtual ~ManosDeLaComputadora() = default;
    virtual void MarcarDado(int dado) = 0;
    virtual void Tirar() = 0;
    virtual void AnotarPuntaje() = 0;
    virtual void ElegirOpcion(int fila) = 0;  // checks the option, then chooses it
    virtual void Seguir() = 0;
};

// Carries one step out; Ninguna does nothing.
void Hacer(const Paso& paso, ManosDeLaComputadora& manos);

}  // namespace quintara

// A computer seat: what it wants to do next in its turn, one game operation at
// a time, so its turn runs through exactly the operations a person's does.
#pragma once

#include "posicion.h"

namespace quintara {

class Juego;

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

// The points the option of `fila` would show for this position, as the scoring
// dialog computes them.
int PuntosSiAnota(const PosicionTurno& posicion, int fila);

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

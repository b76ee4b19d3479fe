// Every decision of every seat in the game under way or just finished, for the
// analysis once it is over: the position the seat had before it (PosicionDe)
// and what it chose. A throw that throws every die (the turn's first) is no
// decision.
#pragma once

#include <vector>

#include "posicion.h"

namespace quintara {

struct DecisionTomada {
    PosicionTurno antes;  // the seat is antes.marcador.asiento
    Decision eleccion;    // the dice thrown again, or the row scored
    int ronda = 0;        // 1..11: the game's turn, every seat's once
};

class Registro {
  public:
    // A new game of `jugadores` seats; forgets the last one's.
    void Empezar(int jugadores);
    void Anotar(const DecisionTomada& decision) { decisiones_.push_back(decision); }
    // Off, nothing is noted and a game leaves no decisions, nor a finished
    // record: for games no one will analyse, such as a simulation's. On unless
    // turned off; turned either way between games.
    void Activar(bool activo) { activo_ = activo; }
    bool Activo() const { return activo_; }
    // The game reached its winner: its decisions stay until the next Empezar.
    void Terminar() { terminado_ = activo_; }

    bool Terminado() const { return terminado_; }
    int Jugadores() const { return jugadores_; }
    const std::vector<DecisionTomada>& Decisiones() const { return decisiones_; }

  private:
    std::vector<DecisionTomada> decisiones_;
    int jugadores_ = 0;
    bool terminado_ = false;
    bool activo_ = true;
};

}  // namespace quintara

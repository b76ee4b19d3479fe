// How the computer seats weigh the choices of a position, for the hint and the
// analysis: what they would do, and for any choice the expected final total
// (the rest of the game played for points) and the chance of winning as they
// work it out (EstrategiaGanadora::ChanceDeGanar).
#pragma once

#include <vector>

#include "computadora/computadora.h"

namespace quintara {

class EstrategiaGanadora;
class TablaOptima;

// Two chances of winning this close are equal: the seats' model resolves
// chances to about 1e-14 and carries 1e-12 per expected point to settle ties
// within a turn, so closer than this only points tell choices apart (and
// 1e-9 of a chance is nothing a player could ever see).
inline constexpr double kEmpateChance = 1e-9;

// Every choice a position offers, once each: after a throw, each open row to
// score now and, with throws left, each hand of fewer than five dice to keep
// while the others are thrown again (keeping none first); before the turn's
// first throw, throwing them all. Empty with no row left open.
std::vector<Decision> Elecciones(const PosicionTurno& posicion);

// The same choice: the same row, or the same hand kept whichever equal dice
// are thrown.
bool MismaEleccion(const PosicionTurno& posicion, const Decision& a, const Decision& b);

// One of Elecciones: a row still open, or with throws left some dice thrown.
bool EsEleccion(const PosicionTurno& posicion, const Decision& decision);

class Criterio {
  public:
    // The seats play to win with `ganadora`; with nullptr, for points. The
    // tables must outlive the criterion.
    Criterio(const TablaOptima& optima, const EstrategiaGanadora* ganadora)
        : optima_(optima), ganadora_(ganadora) {}

    // What the seats decide, exactly: the computer seats play by it.
    Decision Decidir(const PosicionTurno& posicion) const;

    // The seat's total so far plus what the choice is worth in points, the
    // rest played for points (TablaOptima::Valor).
    double Total(const PosicionTurno& posicion, const Decision& eleccion) const;
    // The seats play to win, so a choice's chance of winning is worked out.
    bool ConChance() const { return ganadora_ != nullptr; }
    // The chance of winning with the choice by the seats' own model: the next
    // turn played to win, the rest the better of a play for points and a
    // cautious one (EstrategiaGanadora::ChanceDeGanar); 0 when not ConChance.
    double Chance(const PosicionTurno& posicion, const Decision& eleccion) const;

  private:
    const TablaOptima& optima_;
    const EstrategiaGanadora* ganadora_;
};

}  // namespace quintara

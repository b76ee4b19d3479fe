// The computer that plays to win: each choice is the one with the best chance
// of finishing first under the winner rule (the highest total; an equal total
// goes to the earlier seat), given every seat's sheet and total, with the
// other seats taken to play for their best expected totals (EstrategiaOptima).
//
// The other seats' final totals are independent of this seat's play, so the
// chance of winning with a final total x is the product, over them, of the
// chance that each ends below x (or not above it, for a later seat). Within the
// turn the play is worked out exactly over throws and hands (turno.h); what
// writing a row is worth depends on the turns this seat has left after it:
// - none or one: the chance of winning with those points, exactly: a last turn
//   has one row, and any way of playing it for that row gives the same points;
// - more: the chance of winning with the next turn played to win as well,
//   against the other seats as they stand now, and the rest played the better
//   of two fixed ways for this seat, for points or cautiously.
// Ties in the chance of winning (kEmpateChance) go to the choice worth more
// points by the optimal table, then to a fixed order (Elegir).
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "computadora/distribuciones.h"
#include "computadora/optima.h"

namespace quintara {

class FichaTurno;
class Fichas;
class Hojas;
class ValoresTurno;

class EstrategiaGanadora : public Estrategia {
  public:
    // The tables must outlive the strategy.
    EstrategiaGanadora(const TablaOptima& optima, const TablaDistribuciones& distribuciones,
                       const Fichas& fichas);

    // Plays for points alone where nothing else can change the outcome: alone
    // on the sheet (no Marcador), or with the game already decided.
    Decision Decidir(const PosicionTurno& posicion) const override;

    // The chance that the seat in play wins by its model: this turn and the
    // next played as Decidir plays them, against the other seats as they stand
    // now, the rest the better of the two fixed plays; from a position after a
    // throw or (tirosRestantes 3) before the turn's first; 1 for a seat alone.
    // Exact over a seat's last two turns; its own play, which sees the others
    // before each later turn, does a little better from many rows out.
    double ChanceDeGanar(const PosicionTurno& posicion) const;
    // The same choosing `decision` now: a choice the position offers, as
    // TablaOptima::Valor takes it.
    double ChanceDeGanar(const PosicionTurno& posicion, const Decision& decision) const;

  private:
    // What the turn's choices lean on, the same at every throw of one turn:
    // the chance of winning with each number of points more (ganar), and what
    // writing each row is worth (none when the game is decided).
    struct Turno {
        std::uint16_t filasUsadas;
        Marcador marcador;
        std::vector<double> ganar;
        std::unique_ptr<const Hojas> hojas;
    };
    std::shared_ptr<const Turno> Valorar(const PosicionTurno& posicion) const;
    Hojas HojasDelTurno(const FichaTurno& ficha, const std::vector<double>& ganar) const;
    // The best choice after a throw, ties in chance settled by points.
    Decision Elegir(const PosicionTurno& posicion, const Hojas& hojas,
                    const ValoresTurno& valores) const;

    const TablaOptima& optima_;
    const TablaDistribuciones& distribuciones_;
    const Fichas& fichas_;
    // The last turn worked out: a turn asks again at each of its throws.
    mutable std::mutex mutex_;
    mutable std::shared_ptr<const Turno> ultimo_;
};

}  // namespace quintara

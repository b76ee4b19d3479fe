// The computer that plays for the best expected final total of its own sheet
// (the solitaire optimum) under the game's exact scoring. The expectations
// come from dynamic programming over the sets of rows used and, within a turn,
// over the throws left, the dice as a hand and whether the turn's code is five
// of a kind (the one earlier code that can still pay: Quintara Doble).
#pragma once

#include <cstdint>
#include <vector>

#include "computadora/computadora.h"

namespace quintara {

class TablaOptima {
  public:
    TablaOptima();                           // the whole table: a fraction of a second on one core
    static const TablaOptima& Compartida();  // built on first use, once per run

    // The expected points still to come, at the start of a turn, with these
    // rows used (bit fila - 1).
    double Restante(std::uint16_t filasUsadas) const { return restante_[filasUsadas]; }
    // The same from a position after a throw, this turn's score included.
    double Valor(const PosicionTurno& posicion) const { return Evaluar(posicion).valor; }
    Decision Mejor(const PosicionTurno& posicion) const { return Evaluar(posicion).decision; }
    // What choosing `decision` now is worth, this turn's score included, with
    // the rest played for points: a choice the position offers (a row still
    // open, or with throws left some dice to throw again); before the turn's
    // first throw, throwing them all.
    double Valor(const PosicionTurno& posicion, const Decision& decision) const;

  private:
    struct Eleccion {
        double valor = 0;
        Decision decision;
    };
    Eleccion Evaluar(const PosicionTurno& p) const;
    Eleccion AnotarAhora(const PosicionTurno& p) const;
    void Construir(std::uint16_t usadas);
    // The expectation of the next throw, keeping hand `mano`, with `tiros`
    // (0 or 1) throws left after it and the turn's code five of a kind or not.
    std::size_t Lugar(std::uint16_t usadas, int tiros, bool quintara, int mano) const;

    std::vector<double> restante_;
    std::vector<float> esperanza_;  // float halves the table; choices differ by < 1e-4 points
};

class EstrategiaOptima : public Estrategia {
  public:
    Decision Decidir(const PosicionTurno& posicion) const override {
        return TablaOptima::Compartida().Mejor(posicion);
    }
};

}  // namespace quintara

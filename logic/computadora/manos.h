// Dice as the odds see them: a hand is how many of up to five dice show each
// face, in whatever order. There are 462 hands of 0 to 5 dice, 252 of them of
// five; the strategy's tables are indexed by them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "reglas.h"

namespace quintara {

struct Mano {
    Veces veces{};
    int dados = 0;
    std::array<int, kCaras + 1>
        conOtroDado{};               // [1..6]: this hand plus a die showing it; -1 at five
    std::vector<int> sinUnDado;  // this hand less one die, one per face it shows
    // Only for five dice: their faces in ascending order, and every hand of
    // fewer dice inside this one (the dice one may keep for a throw).
    ValoresDados valores{};
    std::vector<int> partes;
};

class Manos {
  public:
    static constexpr int kTotal = 462;
    static constexpr int kMenosDeCinco = 210;  // hands of 0..4 dice come first, by size

    static const Manos& Todas();  // built on first use

    const Mano& operator[](int indice) const { return manos_[indice]; }
    int Indice(const Veces& veces) const;
    int Indice(const ValoresDados& dados) const;  // faces 1..6

  private:
    Manos();

    std::vector<Mano> manos_;
    std::vector<std::int16_t> indice_;  // by the counts read as a number in base kDados + 1
};

}  // namespace quintara

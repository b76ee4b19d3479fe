// How the rest of a game goes for a seat that plays for the best expected total
// (TablaOptima's decisions, as EstrategiaOptima plays them): for every set of
// used rows, the exact distribution of the points still to come, and of what
// its next turn writes. A seat that plays to win reads the other seats' chances
// from it.
//
// And the same for a cautious play of the rest (Prudente): the one that makes
// the expectation of -exp(-kAversion x points) as high as it can be. The seat
// that plays to win may go on either way from any point of its own game: the
// play for points chases the big rows (the 200 of Quintara Doble) at the cost
// of the others, which loses chances a seat that plays to win would keep.
#pragma once

#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "computadora/optima.h"

namespace quintara {

class Fichas;

class TablaDistribuciones {
  public:
    // About 0.4 s on one core, less with every set's FichaTurno at hand. A stop
    // requested on `parar` ends the work early, leaving the table incomplete.
    explicit TablaDistribuciones(const TablaOptima& optima, std::stop_token parar = {},
                                 const Fichas* fichas = nullptr);

    bool Completa() const { return completa_; }

    // At the start of a turn with these rows used: element k is the chance
    // that the points still to come add up to k.
    std::span<const double> Restante(std::uint16_t usadas) const {
        return {restante_.data() + inicio_[usadas], inicio_[usadas + 1] - inicio_[usadas]};
    }
    // The same with the rest played cautiously.
    std::span<const double> Prudente(std::uint16_t usadas) const {
        return {prudente_.data() + inicioPrudente_[usadas],
                inicioPrudente_[usadas + 1] - inicioPrudente_[usadas]};
    }
    // Per point: 100 points more make what is left to lose e^3 ≈ 20 times
    // smaller, not 100 points more won. 0.01 and 0.02 won as often in
    // two-player games (within 0.6 points of 3,000), but gave the double's row
    // away more often.
    static constexpr double kAversion = 0.03;

    struct Resultado {
        int fila;
        int puntos;
        double probabilidad;
    };
    // What the turn that starts with these rows used writes, and how likely.
    std::span<const Resultado> Turno(std::uint16_t usadas) const {
        return {turnos_.data() + turnoInicio_[usadas],
                turnoInicio_[usadas + 1] - turnoInicio_[usadas]};
    }

    std::size_t Bytes() const;  // what it holds

  private:
    std::vector<double> restante_;
    std::vector<std::size_t> inicio_;  // by set of used rows, and one past the last
    std::vector<Resultado> turnos_;
    std::vector<std::size_t> turnoInicio_;
    std::vector<double> prudente_;
    std::vector<std::size_t> inicioPrudente_;
    bool completa_ = false;
};

}  // namespace quintara

// The play the hint's chance of winning is the chance of (Criterio::Chance,
// EstrategiaGanadora::ChanceDeGanar), written out as strategies to play games
// with: if the figure is what its words say, games of this play from a
// position win as often as the figure at that position says. Worked out here
// from the words, apart from the seat's own code, so that the games check the
// figure rather than repeat it.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "computadora/distribuciones.h"
#include "computadora/ganadora.h"
#include "computadora/turno.h"

namespace quintara::prueba {

// A turn's sheet with its leaves and the expectations of its throws.
struct TurnoCalculado {
    TurnoCalculado(const FichaTurno& ficha, const Hojas& h)
        : hojas(h), valores(ficha, hojas, kTirosPorTurno) {}
    Decision Decidir(const PosicionTurno& p) const {
        return MejorJugada(p, hojas, valores).decision;
    }
    Hojas hojas;
    ValoresTurno valores;
};

// The cautious play of a seat's whole rest: every turn the one that makes the
// expectation of -exp(-a x the points still to come) as high as it can be.
// Its games spread the seat's points as TablaDistribuciones::Prudente says.
class JuegoPrudente : public Estrategia {
  public:
    explicit JuegoPrudente(const Fichas& fichas) : fichas_(fichas), pesoResto_(kConjuntos, 1.0) {
        // The least expectation of exp(-a x the rest) for every set, those
        // with more rows used first.
        for (int usadas = kTodasUsadas - 1; usadas >= 0; --usadas) {
            const auto u = static_cast<std::uint16_t>(usadas);
            pesoResto_[u] = -TurnoCalculado(fichas_[u], HojasDe(u)).valores.AlEmpezar();
        }
    }

    Decision Decidir(const PosicionTurno& p) const override {
        auto& turno = turnos_[p.filasUsadas];
        if (!turno)
            turno =
                std::make_unique<TurnoCalculado>(fichas_[p.filasUsadas], HojasDe(p.filasUsadas));
        return turno->Decidir(p);
    }

  private:
    Hojas HojasDe(std::uint16_t u) const {
        const FichaTurno& ficha = fichas_[u];
        Hojas hojas;
        for (int fila : ficha.Abiertas())
            for (int puntos : ficha.Puntos(fila))
                hojas(fila, puntos) = -std::exp(-TablaDistribuciones::kAversion * puntos) *
                                      pesoResto_[ConFila(u, fila)];
        return hojas;
    }

    const Fichas& fichas_;
    std::vector<double> pesoResto_;
    mutable std::map<std::uint16_t, std::unique_ptr<TurnoCalculado>> turnos_;
};

// The seat in play at `inicio`, from the start of its turn there: this turn as
// the seat decides it; the next played for the best chance of winning against
// the other seats as they stood at `inicio`, with the rest after it the
// better of the two fixed plays; then, from the end of that turn, that better
// one: for points (the optimal table) or cautious. With two rows or fewer
// open at `inicio`, that better one right after this turn. The other seats,
// as the figure takes them, play for points (EstrategiaOptima).
class JuegoSupuesto : public Estrategia {
  public:
    JuegoSupuesto(const Marcador& inicio, const EstrategiaGanadora& ganadora,
                  const TablaDistribuciones& distribuciones, const Fichas& fichas,
                  const JuegoPrudente& prudente)
        : inicio_(inicio),
          ganadora_(ganadora),
          distribuciones_(distribuciones),
          fichas_(fichas),
          prudente_(prudente) {
        const int asiento = inicio.asiento;
        usadas_ = inicio.filasUsadas[asiento - 1];
        int mas = 0;
        for (int fila = 1; fila <= kFilasAnotables; ++fila)
            if (!FilaUsada(usadas_, fila)) mas += PuntosMaximos(fila);
        ganar_.assign(static_cast<std::size_t>(mas) + 1, 1.0);
        for (int otro = 1; otro <= inicio.jugadores; ++otro) {
            if (otro == asiento) continue;
            const auto resto = distribuciones.Restante(inicio.filasUsadas[otro - 1]);
            // An earlier seat wins an equal total: this seat must pass it.
            const int margen =
                inicio.totales[asiento - 1] - inicio.totales[otro - 1] - (otro < asiento ? 1 : 0);
            for (std::size_t k = 0; k < ganar_.size(); ++k) {
                double alcanza = 0;  // P(the other's points to come <= margen + k)
                for (int j = 0;
                     j < static_cast<int>(resto.size()) && j <= margen + static_cast<int>(k); ++j)
                    alcanza += resto[static_cast<std::size_t>(j)];
                ganar_[k] *= alcanza;
            }
        }
    }

    Decision Decidir(const PosicionTurno& p) const override {
        const int asiento = inicio_.asiento;
        const int escritas = std::popcount(p.filasUsadas) - std::popcount(usadas_);
        const int puntos = p.marcador.totales[asiento - 1] - inicio_.totales[asiento - 1];
        const bool siguienteParaGanar = kFilasAnotables - std::popcount(usadas_) > 2;
        if (escritas == 0) {
            resto_ = Resto::kSinElegir;  // a new game from `inicio`
            return ganadora_.Decidir(p);
        }
        if (escritas == 1 && siguienteParaGanar) {
            auto& turno = siguientes_[{p.filasUsadas, puntos}];
            if (!turno)
                turno = std::make_unique<TurnoCalculado>(fichas_[p.filasUsadas],
                                                         HojasSiguiente(p.filasUsadas, puntos));
            return turno->Decidir(p);
        }
        if (resto_ == Resto::kSinElegir) {
            resto_ = Mejor(p.filasUsadas, puntos).second;
            prudentes_ += resto_ == Resto::kPrudente;
        }
        return resto_ == Resto::kPuntos ? TablaOptima::Compartida().Mejor(p) : prudente_.Decidir(p);
    }

    // The games so far whose rest was the cautious play: without any, the
    // games would not have checked that part of the figure.
    long Prudentes() const { return prudentes_; }

  private:
    enum class Resto { kSinElegir, kPuntos, kPrudente };

    // With `puntos` more than at `inicio` and these rows used, the chance of
    // winning with each of the two fixed plays of the rest: the better one.
    std::pair<double, Resto> Mejor(std::uint16_t usadas, int puntos) const {
        const double porPuntos = Chance(distribuciones_.Restante(usadas), puntos);
        const double prudente = Chance(distribuciones_.Prudente(usadas), puntos);
        return porPuntos >= prudente ? std::pair{porPuntos, Resto::kPuntos}
                                     : std::pair{prudente, Resto::kPrudente};
    }

    double Chance(std::span<const double> resto, int puntos) const {
        double chance = 0;
        for (std::size_t k = 0; k < resto.size(); ++k)
            chance += resto[k] *
                      ganar_[std::min(ganar_.size() - 1, static_cast<std::size_t>(puntos) + k)];
        return chance;
    }

    // The next turn's leaves: the chance with the better rest, and a trace of
    // points beside it so that equal chances go on playing for points.
    Hojas HojasSiguiente(std::uint16_t usadas, int puntos) const {
        const FichaTurno& ficha = fichas_[usadas];
        Hojas hojas;
        for (int fila : ficha.Abiertas())
            for (int mas : ficha.Puntos(fila)) {
                const std::uint16_t despues = ConFila(usadas, fila);
                hojas(fila, mas) =
                    Mejor(despues, puntos + mas).first +
                    1e-12 * (puntos + mas + TablaOptima::Compartida().Restante(despues));
            }
        return hojas;
    }

    Marcador inicio_;
    const EstrategiaGanadora& ganadora_;
    const TablaDistribuciones& distribuciones_;
    const Fichas& fichas_;
    const JuegoPrudente& prudente_;
    std::uint16_t usadas_ = 0;
    std::vector<double> ganar_;  // by points more than at `inicio`
    mutable Resto resto_ = Resto::kSinElegir;
    mutable long prudentes_ = 0;
    mutable std::map<std::pair<std::uint16_t, int>, std::unique_ptr<TurnoCalculado>> siguientes_;
};

}  // namespace quintara::prueba

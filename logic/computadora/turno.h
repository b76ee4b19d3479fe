// One turn of a seat by dynamic programming over its throws and its hands,
// whatever writing each row at the turn's end is worth to the caller: points
// plus the expected rest of the game for the expected-total table, the chance
// of winning for the seat that plays to win.
//
// A turn's state after a throw is the throws left, the dice as a hand (see
// manos.h) and whether five of a kind was recorded earlier in the turn, the one
// earlier code that can still pay (Quintara Doble).
#pragma once

#include <array>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "computadora/computadora.h"
#include "computadora/manos.h"

namespace quintara {

// The turn's code five of a kind or not: the one earlier code that matters.
inline constexpr int kCodigos = 2;

// Only then can a five of a kind from an earlier throw of the turn still pay.
constexpr bool DobleEnJuego(std::uint16_t usadas) {
    return FilaUsada(usadas, kQuintara.fila) && !FilaUsada(usadas, kQuintaraDoble.fila);
}

// The position a throw into hand `mano` (five dice) leaves, with what it
// records as the game records it; `quintaraAntes`: the turn's code was five of
// a kind before it.
PosicionTurno TrasTirar(std::uint16_t usadas, int tiros, int mano, bool quintaraAntes);

// The dice to throw again so as to keep hand `guardar`, part of `dados`.
std::array<bool, kDados> TirarParaGuardar(const ValoresDados& dados, const Veces& guardar);
// And back: the hand kept when the dice marked in `tirar` are thrown again.
Veces Guardadas(const ValoresDados& dados, const std::array<bool, kDados>& tirar);

// The most `fila` can ever be written with, in any turn of a game.
int PuntosMaximos(int fila);

// What writing `puntos` in `fila` at the end of the turn is worth, for the
// pairs the caller filled in (those FichaTurno::Puntos lists).
class Hojas {
  public:
    static constexpr int kPuntosFila = kQuintaraDoble.puntos;  // no row pays more
    double& operator()(int fila, int puntos) { return valor_[fila][puntos]; }
    double operator()(int fila, int puntos) const { return valor_[fila][puntos]; }
    const double* Fila(int fila) const { return valor_[fila].data(); }  // by points

  private:
    std::array<std::array<double, kPuntosFila + 1>, kFilasAnotables + 1> valor_;
};

// For one set of used rows, what every hand just thrown would write in each
// open row and whether it leaves five of a kind able to pay, by throws left
// and by that code earlier in the turn.
class FichaTurno {
  public:
    explicit FichaTurno(std::uint16_t usadas);

    std::uint16_t Usadas() const { return usadas_; }
    const std::vector<int>& Abiertas() const { return abiertas_; }
    // Every number of points `fila` can be written with, ascending.
    const std::vector<int>& Puntos(int fila) const { return puntos_[fila]; }
    int Codigos() const { return codigos_; }  // kCodigos while five of a kind can pay, else 1
    std::size_t Bytes() const;                // what it holds

    // A hand of five dice just thrown, with `tiros` throws left after it: the
    // points of each open row, by index into Abiertas(), and whether the
    // turn's code is then five of a kind that pays the double.
    struct Estado {
        const std::uint8_t* puntos;
        bool pagaDoble;
    };
    Estado Tras(int tiros, int quintara, int mano) const {
        const std::uint8_t* e = &estados_[Lugar(tiros, quintara, mano)];
        return {e, e[abiertas_.size()] != 0};
    }

  private:
    std::size_t Lugar(int tiros, int quintara, int mano) const {
        return ((static_cast<std::size_t>(tiros) * codigos_ + quintara) *
                    (Manos::kTotal - Manos::kMenosDeCinco) +
                static_cast<std::size_t>(mano - Manos::kMenosDeCinco)) *
               (abiertas_.size() + 1);
    }

    std::uint16_t usadas_;
    std::vector<int> abiertas_;
    std::array<std::vector<int>, kFilasAnotables + 1> puntos_;
    int codigos_;
    std::vector<std::uint8_t> estados_;  // the states one after the other
};

// Every set's FichaTurno, for a seat that looks a turn ahead.
class Fichas {
  public:
    // About 0.1 s on one core. A stop requested on `parar` ends the work early,
    // leaving them incomplete.
    explicit Fichas(std::stop_token parar = {});

    bool Completas() const { return fichas_.size() == std::size_t{kTodasUsadas} + 1; }
    const FichaTurno& operator[](std::uint16_t usadas) const { return fichas_[usadas]; }
    std::size_t Bytes() const;  // what they hold

  private:
    std::vector<FichaTurno> fichas_;
};

// The expectations of a turn's throws: for every hand of fewer than five dice
// kept, what throwing the rest is worth, with the turn played for the most
// the leaves give.
class ValoresTurno {
  public:
    // `niveles` 1..kTirosPorTurno: the throws worked out, the last first; all
    // of them reach the turn's first throw (AlEmpezar), one fewer serves
    // positions after it.
    ValoresTurno(const FichaTurno& ficha, const Hojas& hojas, int niveles);

    // Keeping `mano` (fewer than five dice) and throwing the rest, with `tiros`
    // throws left after that one and the turn's code five of a kind or not.
    double Esperanza(int tiros, bool quintara, int mano) const {
        return esperanza_[tiros][quintara][mano];
    }
    double AlEmpezar() const {  // hand 0: no dice kept
        return esperanza_[kTirosPorTurno - 1][0][0];
    }

  private:
    std::array<std::array<std::array<double, Manos::kMenosDeCinco>, kCodigos>, kTirosPorTurno>
        esperanza_{};
};

struct Jugada {
    double valor = 0;  // what the best play is worth
    Decision decision;
};

// The best play after a throw (tirosRestantes 0..2), by the leaves and the
// expectations worked out for them; values of throwing again must beat writing
// now by more than `margen`.
Jugada MejorJugada(const PosicionTurno& posicion, const Hojas& hojas, const ValoresTurno& valores,
                   double margen = 0);

}  // namespace quintara

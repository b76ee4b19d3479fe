#include "computadora/optima.h"

#include <algorithm>
#include <array>

#include "computadora/manos.h"

namespace quintara {

namespace {

constexpr int kConjuntos = 1 << kFilasAnotables;
constexpr int kCodigos = 2;  // the turn's code five of a kind or not
// Rerolling must beat scoring by more than the table's float rounding.
constexpr double kMargen = 1e-4;

// Only then can a five of a kind from an earlier throw of the turn still pay.
constexpr bool DobleEnJuego(std::uint16_t usadas) {
    return FilaUsada(usadas, kQuintara.fila) && !FilaUsada(usadas, kQuintaraDoble.fila);
}

// The position a throw into `mano` leaves, with what it records as the game
// records it; `quintaraAntes`: the turn's code was five of a kind before it.
PosicionTurno TrasTirar(std::uint16_t usadas, int tiros, const Mano& mano, bool quintaraAntes,
                        const ReglaJugada* hecha) {
    PosicionTurno p;
    p.filasUsadas = usadas;
    p.tirosRestantes = tiros;
    p.dados = mano.valores;
    p.tipoJugada = quintaraAntes ? kQuintara.codigo : kSinJugada;
    if (hecha && SeRegistra(*hecha, FilaUsada(usadas, hecha->fila))) {
        const bool servida = tiros == 2;
        p.tipoJugada = CodigoDe(*hecha, servida);
        p.puntosJugada = PuntosDe(*hecha, servida);
    }
    return p;
}

}  // namespace

const TablaOptima& TablaOptima::Compartida() {
    static const TablaOptima tabla;
    return tabla;
}

TablaOptima::TablaOptima()
    : restante_(kConjuntos, 0.0),
      esperanza_(static_cast<std::size_t>(kConjuntos) * 2 * kCodigos * Manos::kMenosDeCinco) {
    // More rows used first: a turn's value needs those of the sets it leads to.
    for (int usadas = kConjuntos - 2; usadas >= 0; --usadas)
        Construir(static_cast<std::uint16_t>(usadas));
}

std::size_t TablaOptima::Lugar(std::uint16_t usadas, int tiros, bool quintara, int mano) const {
    return ((static_cast<std::size_t>(usadas) * 2 + tiros) * kCodigos + quintara) *
               Manos::kMenosDeCinco +
           mano;
}

TablaOptima::Eleccion TablaOptima::AnotarAhora(const PosicionTurno& p) const {
    Eleccion mejor{-1, {}};
    for (int fila = 1; fila <= kFilasAnotables; ++fila) {
        if (FilaUsada(p.filasUsadas, fila)) continue;
        const double valor = PuntosSiAnota(p, fila) + restante_[ConFila(p.filasUsadas, fila)];
        if (valor > mejor.valor) mejor = {valor, {{}, fila}};
    }
    if (mejor.valor < 0) mejor.valor = 0;  // no row left: nothing to gain
    return mejor;
}

// One set of used rows. w[q][mano]: the value of a hand of five just thrown,
// or the expectation of throwing the missing dice to a smaller hand; by
// levels of throws left after the throw, 0 first.
void TablaOptima::Construir(std::uint16_t usadas) {
    const Manos& manos = Manos::Todas();
    static const std::array<const ReglaJugada*, Manos::kTotal> hechas = [&] {
        std::array<const ReglaJugada*, Manos::kTotal> h{};
        for (int m = Manos::kMenosDeCinco; m < Manos::kTotal; ++m)
            h[m] = CombinacionDe(manos[m].valores);
        return h;
    }();
    const int codigos = DobleEnJuego(usadas) ? kCodigos : 1;
    std::array<std::array<double, Manos::kTotal>, kCodigos> w{}, siguiente{};
    for (int tiros = 0; tiros <= 2; ++tiros) {
        for (int q = 0; q < codigos; ++q) {
            for (int m = Manos::kMenosDeCinco; m < Manos::kTotal; ++m) {
                const PosicionTurno p = TrasTirar(usadas, tiros, manos[m], q == 1, hechas[m]);
                double mejor = AnotarAhora(p).valor;
                if (tiros > 0)
                    for (int parte : manos[m].partes)
                        mejor = std::max(mejor, siguiente[PagaQuintaraDoble(p)][parte]);
                w[q][m] = mejor;
            }
            // Throwing n dice is throwing one, then n - 1.
            for (int m = Manos::kMenosDeCinco - 1; m >= 0; --m) {
                double suma = 0;
                for (int cara = 1; cara <= 6; ++cara) suma += w[q][manos[m].conOtroDado[cara]];
                w[q][m] = suma / 6;
            }
            if (tiros < 2)
                for (int m = 0; m < Manos::kMenosDeCinco; ++m)
                    esperanza_[Lugar(usadas, tiros, q == 1, m)] = static_cast<float>(w[q][m]);
        }
        siguiente = w;
    }
    restante_[usadas] = w[0][0];  // hand 0 holds no dice: the turn's first throw
}

TablaOptima::Eleccion TablaOptima::Evaluar(const PosicionTurno& p) const {
    Eleccion mejor = AnotarAhora(p);
    if (p.tirosRestantes < 1 || p.tirosRestantes > 2) return mejor;
    const Manos& manos = Manos::Todas();
    const Mano& mano = manos[manos.Indice(p.dados)];
    int guardar = -1;
    for (int parte : mano.partes) {
        const double valor =
            esperanza_[Lugar(p.filasUsadas, p.tirosRestantes - 1, PagaQuintaraDoble(p), parte)];
        if (valor > mejor.valor + (guardar < 0 ? kMargen : 0)) mejor.valor = valor, guardar = parte;
    }
    if (guardar < 0) return mejor;
    mejor.decision = {};
    Veces quedan = manos[guardar].veces;
    for (int dado = 0; dado < kDados; ++dado) {
        auto& n = quedan[p.dados[dado]];
        mejor.decision.tirar[dado] = n == 0;
        if (n > 0) n -= 1;
    }
    return mejor;
}

}  // namespace quintara

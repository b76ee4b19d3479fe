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
    PosicionTurno posicion;
    posicion.filasUsadas = usadas;
    posicion.tirosRestantes = tiros;
    posicion.dados = mano.valores;
    posicion.tipoJugada = quintaraAntes ? kQuintara.codigo : kSinJugada;
    if (hecha && SeRegistra(*hecha, FilaUsada(usadas, hecha->fila))) {
        const bool servida = EsPrimerTiro(tiros);
        posicion.tipoJugada = CodigoDe(*hecha, servida);
        posicion.puntosJugada = PuntosDe(*hecha, servida);
    }
    return posicion;
}

}  // namespace

const TablaOptima& TablaOptima::Compartida() {
    static const TablaOptima tabla;
    return tabla;
}

TablaOptima::TablaOptima()
    : restante_(kConjuntos, 0.0),
      esperanza_(static_cast<std::size_t>(kConjuntos) * (kTirosPorTurno - 1) * kCodigos *
                 Manos::kMenosDeCinco) {
    // More rows used first: a turn's value needs those of the sets it leads to.
    for (int usadas = kConjuntos - 2; usadas >= 0; --usadas)
        Construir(static_cast<std::uint16_t>(usadas));
}

std::size_t TablaOptima::Lugar(std::uint16_t usadas, int tiros, bool quintara, int mano) const {
    return ((static_cast<std::size_t>(usadas) * (kTirosPorTurno - 1) + tiros) * kCodigos +
            quintara) *
               Manos::kMenosDeCinco +
           mano;
}

TablaOptima::Eleccion TablaOptima::AnotarAhora(const PosicionTurno& p) const {
    Eleccion mejor;
    mejor.decision.fila = MejorFilaLibre(
        p.filasUsadas,
        [&](int fila) { return PuntosSiAnota(p, fila) + restante_[ConFila(p.filasUsadas, fila)]; },
        mejor.valor);  // no row left: nothing to gain, 0
    return mejor;
}

// One set of used rows. valor[quintara][mano]: for a hand of five just thrown,
// the best of scoring it now and of keeping part of it; for a smaller hand,
// the expectation of throwing the dice it lacks. `quintara`: the turn's code
// was five of a kind before the throw. By the throws left after the throw,
// none first, so that each level reads the one below it.
void TablaOptima::Construir(std::uint16_t usadas) {
    const Manos& manos = Manos::Todas();
    static const std::array<const ReglaJugada*, Manos::kTotal> hechas = [&] {
        std::array<const ReglaJugada*, Manos::kTotal> combinaciones{};
        for (int mano = Manos::kMenosDeCinco; mano < Manos::kTotal; ++mano)
            combinaciones[mano] = CombinacionDe(manos[mano].valores);
        return combinaciones;
    }();
    const int codigos = DobleEnJuego(usadas) ? kCodigos : 1;
    std::array<std::array<double, Manos::kTotal>, kCodigos> valor{}, conUnTiroMenos{};
    for (int tiros = 0; tiros < kTirosPorTurno; ++tiros) {
        for (int quintara = 0; quintara < codigos; ++quintara) {
            auto& valores = valor[quintara];
            for (int mano = Manos::kMenosDeCinco; mano < Manos::kTotal; ++mano) {
                const PosicionTurno tras =
                    TrasTirar(usadas, tiros, manos[mano], quintara == 1, hechas[mano]);
                double mejor = AnotarAhora(tras).valor;
                if (tiros > 0)
                    for (int parte : manos[mano].partes)
                        mejor = std::max(mejor, conUnTiroMenos[PagaQuintaraDoble(tras)][parte]);
                valores[mano] = mejor;
            }
            // Throwing n dice is throwing one, then n - 1.
            for (int mano = Manos::kMenosDeCinco - 1; mano >= 0; --mano) {
                double suma = 0;
                for (int cara = 1; cara <= kCaras; ++cara)
                    suma += valores[manos[mano].conOtroDado[cara]];
                valores[mano] = suma / kCaras;
            }
            if (tiros < kTirosPorTurno - 1)
                for (int mano = 0; mano < Manos::kMenosDeCinco; ++mano)
                    esperanza_[Lugar(usadas, tiros, quintara == 1, mano)] =
                        static_cast<float>(valores[mano]);
        }
        conUnTiroMenos = valor;
    }
    restante_[usadas] = valor[0][0];  // hand 0 holds no dice: the turn's first throw
}

TablaOptima::Eleccion TablaOptima::Evaluar(const PosicionTurno& p) const {
    Eleccion mejor = AnotarAhora(p);
    if (p.tirosRestantes < 1 || p.tirosRestantes >= kTirosPorTurno) return mejor;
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

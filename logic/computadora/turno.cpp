#include "computadora/turno.h"

#include <algorithm>

namespace quintara {

namespace {

constexpr int kManosDeCinco = Manos::kTotal - Manos::kMenosDeCinco;

// The combination each hand of five dice makes, whatever the sheet says.
const ReglaJugada* HechaPor(int mano) {
    static const std::array<const ReglaJugada*, Manos::kTotal> hechas = [] {
        const Manos& manos = Manos::Todas();
        std::array<const ReglaJugada*, Manos::kTotal> h{};
        for (int m = Manos::kMenosDeCinco; m < Manos::kTotal; ++m)
            h[m] = CombinacionDe(manos[m].valores);
        return h;
    }();
    return hechas[mano];
}

}  // namespace

PosicionTurno TrasTirar(std::uint16_t usadas, int tiros, int mano, bool quintaraAntes) {
    PosicionTurno p;
    p.filasUsadas = usadas;
    p.tirosRestantes = tiros;
    p.dados = Manos::Todas()[mano].valores;
    p.tipoJugada = quintaraAntes ? kQuintara.codigo : kSinJugada;
    const ReglaJugada* hecha = HechaPor(mano);
    if (hecha && SeRegistra(*hecha, FilaUsada(usadas, hecha->fila))) {
        const bool servida = tiros == 2;
        p.tipoJugada = CodigoDe(*hecha, servida);
        p.puntosJugada = PuntosDe(*hecha, servida);
    }
    return p;
}

std::array<bool, kDados> TirarParaGuardar(const std::array<std::uint8_t, kDados>& dados,
                                          const Veces& guardar) {
    std::array<bool, kDados> tirar{};
    Veces quedan = guardar;
    for (int dado = 0; dado < kDados; ++dado) {
        auto& n = quedan[dados[dado]];
        tirar[dado] = n == 0;
        if (n > 0) n -= 1;
    }
    return tirar;
}

FichaTurno::FichaTurno(std::uint16_t usadas)
    : usadas_(usadas),
      codigos_(DobleEnJuego(usadas) ? 2 : 1),
      estados_(static_cast<std::size_t>(3 * 2 * kManosDeCinco)) {
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        if (!FilaUsada(usadas, fila)) abiertas_.push_back(fila);
    std::array<std::array<bool, Hojas::kPuntosFila + 1>, kFilasAnotables + 1> vistos{};
    for (int tiros = 0; tiros <= 2; ++tiros) {
        for (int q = 0; q < codigos_; ++q) {
            for (int m = Manos::kMenosDeCinco; m < Manos::kTotal; ++m) {
                const PosicionTurno p = TrasTirar(usadas, tiros, m, q == 1);
                Estado& e = estados_[Lugar(tiros, q, m)];
                e.pagaDoble = PagaQuintaraDoble(p);
                for (std::size_t a = 0; a < abiertas_.size(); ++a) {
                    const int puntos = PuntosSiAnota(p, abiertas_[a]);
                    e.puntos[a] = static_cast<std::uint8_t>(puntos);
                    vistos[abiertas_[a]][puntos] = true;
                }
            }
        }
    }
    for (int fila : abiertas_)
        for (int puntos = 0; puntos <= Hojas::kPuntosFila; ++puntos)
            if (vistos[fila][puntos]) puntos_[fila].push_back(puntos);
}

// By levels of throws left after the throw, 0 first. w[q][mano]: the value of
// a hand of five just thrown, or the expectation of throwing the missing dice
// of a smaller hand.
ValoresTurno::ValoresTurno(const FichaTurno& ficha, const Hojas& hojas, int niveles) {
    const Manos& manos = Manos::Todas();
    const auto& abiertas = ficha.Abiertas();
    const int filas = static_cast<int>(abiertas.size());
    std::array<std::array<double, Manos::kTotal>, 2> w{};
    for (int tiros = 0; tiros < niveles; ++tiros) {
        for (int q = 0; q < ficha.Codigos(); ++q) {
            for (int m = Manos::kMenosDeCinco; m < Manos::kTotal; ++m) {
                double mejor = filas == 0 ? 0 : -1e300;
                for (int a = 0; a < filas; ++a)
                    mejor = std::max(mejor, hojas(abiertas[a], ficha.PuntosDe(tiros, q, m, a)));
                if (tiros > 0) {
                    const auto& siguiente = esperanza_[tiros - 1][ficha.PagaDoble(tiros, q, m)];
                    for (int parte : manos[m].partes) mejor = std::max(mejor, siguiente[parte]);
                }
                w[q][m] = mejor;
            }
            // Throwing n dice is throwing one, then n - 1.
            for (int m = Manos::kMenosDeCinco - 1; m >= 0; --m) {
                double suma = 0;
                for (int cara = 1; cara <= 6; ++cara) suma += w[q][manos[m].conOtroDado[cara]];
                w[q][m] = suma / 6;
            }
            std::copy_n(w[q].begin(), Manos::kMenosDeCinco, esperanza_[tiros][q].begin());
        }
    }
}

Jugada MejorJugada(const PosicionTurno& p, const Hojas& hojas, const ValoresTurno& valores,
                   double margen) {
    Jugada mejor{-1e300, {}};
    for (int fila = 1; fila <= kFilasAnotables; ++fila) {
        if (FilaUsada(p.filasUsadas, fila)) continue;
        const double valor = hojas(fila, PuntosSiAnota(p, fila));
        if (valor > mejor.valor) mejor = {valor, {{}, fila}};
    }
    if (mejor.decision.fila == 0) mejor.valor = 0;  // no row left: nothing to gain
    if (p.tirosRestantes < 1 || p.tirosRestantes > 2) return mejor;
    const Manos& manos = Manos::Todas();
    const Mano& mano = manos[manos.Indice(p.dados)];
    int guardar = -1;
    for (int parte : mano.partes) {
        const double valor = valores.Esperanza(p.tirosRestantes - 1, PagaQuintaraDoble(p), parte);
        if (valor > mejor.valor + (guardar < 0 ? margen : 0)) mejor.valor = valor, guardar = parte;
    }
    if (guardar >= 0) mejor.decision = {TirarParaGuardar(p.dados, manos[guardar].veces), 0};
    return mejor;
}

}  // namespace quintara

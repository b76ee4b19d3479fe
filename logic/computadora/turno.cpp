#include "computadora/turno.h"

#include <algorithm>

namespace quintara {

namespace {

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

Veces Guardadas(const std::array<std::uint8_t, kDados>& dados,
                const std::array<bool, kDados>& tirar) {
    Veces guardar{};
    for (int dado = 0; dado < kDados; ++dado)
        if (!tirar[dado]) ++guardar[dados[dado]];
    return guardar;
}

int PuntosMaximos(int fila) {
    // Every row is open with no row used, but Quintara Doble only pays once
    // Quintara is used.
    static const std::array<int, kFilasAnotables + 1> maximos = [] {
        std::array<int, kFilasAnotables + 1> m{};
        for (const std::uint16_t usadas : {std::uint16_t{0}, ConFila(0, kQuintara.fila)}) {
            const FichaTurno ficha(usadas);
            for (int f : ficha.Abiertas()) m[f] = std::max(m[f], ficha.Puntos(f).back());
        }
        return m;
    }();
    return maximos[fila];
}

FichaTurno::FichaTurno(std::uint16_t usadas)
    : usadas_(usadas), codigos_(DobleEnJuego(usadas) ? 2 : 1) {
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        if (!FilaUsada(usadas, fila)) abiertas_.push_back(fila);
    estados_.resize(Lugar(3, 0, Manos::kMenosDeCinco));
    std::array<std::array<bool, Hojas::kPuntosFila + 1>, kFilasAnotables + 1> vistos{};
    for (int tiros = 0; tiros <= 2; ++tiros) {
        for (int q = 0; q < codigos_; ++q) {
            for (int m = Manos::kMenosDeCinco; m < Manos::kTotal; ++m) {
                const PosicionTurno p = TrasTirar(usadas, tiros, m, q == 1);
                std::uint8_t* e = &estados_[Lugar(tiros, q, m)];
                for (std::size_t a = 0; a < abiertas_.size(); ++a) {
                    const int puntos = PuntosSiAnota(p, abiertas_[a]);
                    e[a] = static_cast<std::uint8_t>(puntos);
                    vistos[abiertas_[a]][puntos] = true;
                }
                e[abiertas_.size()] = PagaQuintaraDoble(p);
            }
        }
    }
    for (int fila : abiertas_)
        for (int puntos = 0; puntos <= Hojas::kPuntosFila; ++puntos)
            if (vistos[fila][puntos]) puntos_[fila].push_back(puntos);
}

std::size_t FichaTurno::Bytes() const {
    std::size_t bytes = sizeof(*this) + estados_.capacity() + abiertas_.capacity() * sizeof(int);
    for (const auto& puntos : puntos_) bytes += puntos.capacity() * sizeof(int);
    return bytes;
}

Fichas::Fichas(std::stop_token parar) {
    fichas_.reserve(std::size_t{kTodasUsadas} + 1);
    for (int usadas = 0; usadas <= kTodasUsadas; ++usadas) {
        if (parar.stop_requested()) return;
        fichas_.emplace_back(static_cast<std::uint16_t>(usadas));
    }
}

std::size_t Fichas::Bytes() const {
    std::size_t bytes = 0;
    for (const FichaTurno& ficha : fichas_) bytes += ficha.Bytes();
    return bytes;
}

namespace {

// The hands as the expectations walk them, laid out flat: for every hand of
// fewer than five dice, the hands with one die more; for every hand, those
// with one die less.
struct Recorrido {
    std::array<std::array<std::int16_t, 6>, Manos::kMenosDeCinco> conOtro{};
    std::array<std::uint16_t, Manos::kTotal + 1> inicioSinUno{};
    std::vector<std::int16_t> sinUno;

    static const Recorrido& Unico() {
        static const Recorrido recorrido;
        return recorrido;
    }

  private:
    Recorrido() {
        const Manos& manos = Manos::Todas();
        for (int m = 0; m < Manos::kTotal; ++m) {
            if (m < Manos::kMenosDeCinco)
                for (int cara = 1; cara <= 6; ++cara)
                    conOtro[m][cara - 1] = static_cast<std::int16_t>(manos[m].conOtroDado[cara]);
            for (int menos : manos[m].sinUnDado) sinUno.push_back(static_cast<std::int16_t>(menos));
            inicioSinUno[m + 1] = static_cast<std::uint16_t>(sinUno.size());
        }
    }
};

// Element h: the best of `esperanza` over hand h and every hand inside it,
// from the smallest hands up.
void MejorParte(const std::array<double, Manos::kMenosDeCinco>& esperanza,
                std::array<double, Manos::kMenosDeCinco>& mejor) {
    const Recorrido& r = Recorrido::Unico();
    for (int h = 0; h < Manos::kMenosDeCinco; ++h) {
        double m = esperanza[h];
        for (int i = r.inicioSinUno[h]; i < r.inicioSinUno[h + 1]; ++i)
            m = std::max(m, mejor[r.sinUno[i]]);
        mejor[h] = m;
    }
}

}  // namespace

// By levels of throws left after the throw, 0 first. w[q][mano]: the value of
// a hand of five just thrown, or the expectation of throwing the missing dice
// of a smaller hand.
ValoresTurno::ValoresTurno(const FichaTurno& ficha, const Hojas& hojas, int niveles) {
    const Recorrido& r = Recorrido::Unico();
    std::array<const double*, kFilasAnotables> filas{};  // each open row's leaves
    const int abiertas = static_cast<int>(ficha.Abiertas().size());
    for (int a = 0; a < abiertas; ++a) filas[a] = hojas.Fila(ficha.Abiertas()[a]);
    std::array<std::array<double, Manos::kTotal>, 2> w{};
    // guardar[c][mano]: the best hand to keep within `mano` (fewer than five
    // dice), by the next throw's expectations with code c.
    std::array<std::array<double, Manos::kMenosDeCinco>, 2> guardar{};
    for (int tiros = 0; tiros < niveles; ++tiros) {
        if (tiros > 0)
            for (int c = 0; c < ficha.Codigos(); ++c)
                MejorParte(esperanza_[tiros - 1][c], guardar[c]);
        for (int q = 0; q < ficha.Codigos(); ++q) {
            for (int m = Manos::kMenosDeCinco; m < Manos::kTotal; ++m) {
                const FichaTurno::Estado e = ficha.Tras(tiros, q, m);
                double mejor = abiertas == 0 ? 0 : -1e300;
                for (int a = 0; a < abiertas; ++a) mejor = std::max(mejor, filas[a][e.puntos[a]]);
                if (tiros > 0) {  // the dice kept are a part of the five, at least one left out
                    const auto& mejorParte = guardar[e.pagaDoble];
                    for (int i = r.inicioSinUno[m]; i < r.inicioSinUno[m + 1]; ++i)
                        mejor = std::max(mejor, mejorParte[r.sinUno[i]]);
                }
                w[q][m] = mejor;
            }
            // Throwing n dice is throwing one, then n - 1.
            for (int m = Manos::kMenosDeCinco - 1; m >= 0; --m) {
                double suma = 0;
                for (int hijo : r.conOtro[m]) suma += w[q][hijo];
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

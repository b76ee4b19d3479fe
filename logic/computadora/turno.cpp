#include "computadora/turno.h"

#include <algorithm>

namespace quintara {

namespace {

// The combination each hand of five dice makes, whatever the sheet says.
const ReglaJugada* HechaPor(int mano) {
    static const std::array<const ReglaJugada*, Manos::kTotal> hechas = [] {
        const Manos& manos = Manos::Todas();
        std::array<const ReglaJugada*, Manos::kTotal> combinaciones{};
        for (int cinco = Manos::kMenosDeCinco; cinco < Manos::kTotal; ++cinco)
            combinaciones[cinco] = CombinacionDe(manos[cinco].valores);
        return combinaciones;
    }();
    return hechas[mano];
}

}  // namespace

PosicionTurno TrasTirar(std::uint16_t usadas, int tiros, int mano, bool quintaraAntes) {
    PosicionTurno posicion;
    posicion.filasUsadas = usadas;
    posicion.tirosRestantes = tiros;
    posicion.dados = Manos::Todas()[mano].valores;
    posicion.tipoJugada = quintaraAntes ? kQuintara.codigo : kSinJugada;
    const ReglaJugada* hecha = HechaPor(mano);
    if (hecha && SeRegistra(*hecha, FilaUsada(usadas, hecha->fila))) {
        const bool servida = EsPrimerTiro(tiros);
        posicion.tipoJugada = CodigoDe(*hecha, servida);
        posicion.puntosJugada = PuntosDe(*hecha, servida);
    }
    return posicion;
}

std::array<bool, kDados> TirarParaGuardar(const ValoresDados& dados, const Veces& guardar) {
    std::array<bool, kDados> tirar{};
    Veces quedan = guardar;
    for (int dado = 0; dado < kDados; ++dado) {
        auto& n = quedan[dados[dado]];
        tirar[dado] = n == 0;
        if (n > 0) n -= 1;
    }
    return tirar;
}

Veces Guardadas(const ValoresDados& dados, const std::array<bool, kDados>& tirar) {
    Veces guardar{};
    for (int dado = 0; dado < kDados; ++dado)
        if (!tirar[dado]) ++guardar[dados[dado]];
    return guardar;
}

int PuntosMaximos(int fila) {
    // Every row is open with no row used, but Quintara Doble only pays once
    // Quintara is used.
    static const std::array<int, kFilasAnotables + 1> maximos = [] {
        std::array<int, kFilasAnotables + 1> mayores{};
        for (const std::uint16_t usadas : {std::uint16_t{0}, ConFila(0, kQuintara.fila)}) {
            const FichaTurno ficha(usadas);
            for (int abierta : ficha.Abiertas())
                mayores[abierta] = std::max(mayores[abierta], ficha.Puntos(abierta).back());
        }
        return mayores;
    }();
    return maximos[fila];
}

FichaTurno::FichaTurno(std::uint16_t usadas)
    : usadas_(usadas), codigos_(DobleEnJuego(usadas) ? kCodigos : 1) {
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        if (!FilaUsada(usadas, fila)) abiertas_.push_back(fila);
    estados_.resize(Lugar(kTirosPorTurno, 0, Manos::kMenosDeCinco));
    std::array<std::array<bool, Hojas::kPuntosFila + 1>, kFilasAnotables + 1> vistos{};
    for (int tiros = 0; tiros < kTirosPorTurno; ++tiros) {
        for (int quintara = 0; quintara < codigos_; ++quintara) {
            for (int mano = Manos::kMenosDeCinco; mano < Manos::kTotal; ++mano) {
                const PosicionTurno tras = TrasTirar(usadas, tiros, mano, quintara == 1);
                std::uint8_t* estado = &estados_[Lugar(tiros, quintara, mano)];
                for (std::size_t abierta = 0; abierta < abiertas_.size(); ++abierta) {
                    const int puntos = PuntosSiAnota(tras, abiertas_[abierta]);
                    estado[abierta] = static_cast<std::uint8_t>(puntos);
                    vistos[abiertas_[abierta]][puntos] = true;
                }
                estado[abiertas_.size()] = PagaQuintaraDoble(tras);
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
    std::array<std::array<std::int16_t, kCaras>, Manos::kMenosDeCinco> conOtro{};
    std::array<std::uint16_t, Manos::kTotal + 1> inicioSinUno{};
    std::vector<std::int16_t> sinUno;

    static const Recorrido& Unico() {
        static const Recorrido recorrido;
        return recorrido;
    }

  private:
    Recorrido() {
        const Manos& manos = Manos::Todas();
        for (int mano = 0; mano < Manos::kTotal; ++mano) {
            if (mano < Manos::kMenosDeCinco)
                for (int cara = 1; cara <= kCaras; ++cara)
                    conOtro[mano][cara - 1] =
                        static_cast<std::int16_t>(manos[mano].conOtroDado[cara]);
            for (int menos : manos[mano].sinUnDado)
                sinUno.push_back(static_cast<std::int16_t>(menos));
            inicioSinUno[mano + 1] = static_cast<std::uint16_t>(sinUno.size());
        }
    }
};

// Element h: the best of `esperanza` over hand h and every hand inside it,
// from the smallest hands up.
void MejorParte(const std::array<double, Manos::kMenosDeCinco>& esperanza,
                std::array<double, Manos::kMenosDeCinco>& mejor) {
    const Recorrido& recorrido = Recorrido::Unico();
    for (int mano = 0; mano < Manos::kMenosDeCinco; ++mano) {
        double mayor = esperanza[mano];
        for (int i = recorrido.inicioSinUno[mano]; i < recorrido.inicioSinUno[mano + 1]; ++i)
            mayor = std::max(mayor, mejor[recorrido.sinUno[i]]);
        mejor[mano] = mayor;
    }
}

}  // namespace

// By levels of throws left after the throw, none first. valor[quintara][mano]:
// for a hand of five just thrown, the best of writing it now and of keeping a
// part of it; for a smaller hand, the expectation of throwing the dice it
// lacks. `quintara`: the turn's code was five of a kind before the throw.
ValoresTurno::ValoresTurno(const FichaTurno& ficha, const Hojas& hojas, int niveles) {
    const Recorrido& recorrido = Recorrido::Unico();
    std::array<const double*, kFilasAnotables> filas{};  // each open row's leaves
    const int abiertas = static_cast<int>(ficha.Abiertas().size());
    for (int abierta = 0; abierta < abiertas; ++abierta)
        filas[abierta] = hojas.Fila(ficha.Abiertas()[abierta]);
    std::array<std::array<double, Manos::kTotal>, kCodigos> valor{};
    // guardar[codigo][mano]: the best hand to keep within `mano` (fewer than
    // five dice), by the next throw's expectations with that code.
    std::array<std::array<double, Manos::kMenosDeCinco>, kCodigos> guardar{};
    for (int tiros = 0; tiros < niveles; ++tiros) {
        if (tiros > 0)
            for (int codigo = 0; codigo < ficha.Codigos(); ++codigo)
                MejorParte(esperanza_[tiros - 1][codigo], guardar[codigo]);
        for (int quintara = 0; quintara < ficha.Codigos(); ++quintara) {
            auto& valores = valor[quintara];
            for (int mano = Manos::kMenosDeCinco; mano < Manos::kTotal; ++mano) {
                const FichaTurno::Estado tras = ficha.Tras(tiros, quintara, mano);
                double mejor = abiertas == 0 ? 0 : -1e300;
                for (int abierta = 0; abierta < abiertas; ++abierta)
                    mejor = std::max(mejor, filas[abierta][tras.puntos[abierta]]);
                if (tiros > 0) {  // the dice kept are a part of the five, at least one left out
                    const auto& mejorParte = guardar[tras.pagaDoble];
                    for (int i = recorrido.inicioSinUno[mano]; i < recorrido.inicioSinUno[mano + 1];
                         ++i)
                        mejor = std::max(mejor, mejorParte[recorrido.sinUno[i]]);
                }
                valores[mano] = mejor;
            }
            // Throwing n dice is throwing one, then n - 1.
            for (int mano = Manos::kMenosDeCinco - 1; mano >= 0; --mano) {
                double suma = 0;
                for (int conUnoMas : recorrido.conOtro[mano]) suma += valores[conUnoMas];
                valores[mano] = suma / kCaras;
            }
            std::copy_n(valores.begin(), Manos::kMenosDeCinco, esperanza_[tiros][quintara].begin());
        }
    }
}

Jugada MejorJugada(const PosicionTurno& p, const Hojas& hojas, const ValoresTurno& valores,
                   double margen) {
    Jugada mejor;  // with no row left, nothing to gain
    mejor.decision.fila = MejorFilaLibre(
        p.filasUsadas, [&](int fila) { return hojas(fila, PuntosSiAnota(p, fila)); }, mejor.valor);
    if (p.tirosRestantes < 1 || p.tirosRestantes >= kTirosPorTurno) return mejor;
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

#include "computadora/ganadora.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "computadora/criterio.h"
#include "computadora/manos.h"
#include "computadora/turno.h"

namespace quintara {

namespace {

// What a point is worth beside a chance of winning: far below any difference
// of chances that matters (a whole game's points stay under 1e-9), enough to
// settle a tie between two choices that win equally often.
constexpr double kPorPunto = 1e-12;

// The optimal table keeps its expectations in floats: points closer than this
// are equal to it.
constexpr double kMargenPuntos = 1e-4;

bool EnPartida(const Marcador& m) {
    return m.jugadores >= 2 && m.jugadores <= kAsientos && m.asiento >= 1 &&
           m.asiento <= m.jugadores;
}

// Element k: the chance that the seat in play wins the game with k more
// points, k up to the most its open rows can pay.
std::vector<double> ChancePorTotal(const PosicionTurno& p, const FichaTurno& ficha,
                                   const TablaDistribuciones& distribuciones) {
    int ancho = 1;
    for (int fila : ficha.Abiertas()) ancho += PuntosMaximos(fila);
    std::vector<double> ganar(static_cast<std::size_t>(ancho), 1.0);
    const Marcador& m = p.marcador;
    std::vector<double> acumulada;
    for (int otro = 1; otro <= m.jugadores; ++otro) {
        if (otro == m.asiento) continue;
        const auto restante = distribuciones.Restante(m.filasUsadas[otro - 1]);
        acumulada.assign(restante.begin(), restante.end());
        for (std::size_t k = 1; k < acumulada.size(); ++k) acumulada[k] += acumulada[k - 1];
        // With k more points this seat beats `otro` while the points `otro`
        // still makes stay at most `margen` + k: below its total when `otro`
        // plays earlier and wins ties, not above it when later.
        const std::int64_t margen = std::int64_t{m.totales[m.asiento - 1]} - m.totales[otro - 1] -
                                    (otro < m.asiento ? 1 : 0);
        const auto largo = static_cast<std::int64_t>(acumulada.size());
        for (std::size_t k = 0; k < ganar.size(); ++k) {
            const std::int64_t hasta = margen + static_cast<std::int64_t>(k);
            if (hasta < 0)
                ganar[k] = 0;
            else if (hasta < largo)
                ganar[k] *= acumulada[static_cast<std::size_t>(hasta)];
        }
    }
    return ganar;
}

// Nothing this seat does can change the outcome any more.
bool Decidido(const std::vector<double>& ganar) { return ganar.front() == ganar.back(); }

// With `puntos` more from this turn and these rows used after it, the rest of
// the game played the better of two ways for this seat: for points, or
// cautiously (TablaDistribuciones::Prudente); each pair worked out once.
class Futuros {
  public:
    Futuros(const TablaOptima& optima, const TablaDistribuciones& distribuciones,
            const std::vector<double>& ganar)
        : optima_(optima), distribuciones_(distribuciones), ganar_(ganar) {}

    double operator()(std::uint16_t usadas, int puntos) {
        const auto clave =
            static_cast<std::uint32_t>(usadas) << 16 | static_cast<std::uint32_t>(puntos);
        const auto [donde, nuevo] = sabidos_.try_emplace(clave, 0.0);
        if (nuevo) donde->second = Calcular(usadas, puntos);
        return donde->second;
    }

  private:
    double Calcular(std::uint16_t usadas, int puntos) const {
        const double chance = std::max(Chance(distribuciones_.Restante(usadas), puntos),
                                       Chance(distribuciones_.Prudente(usadas), puntos));
        return chance + kPorPunto * (puntos + optima_.Restante(usadas));
    }

    double Chance(std::span<const double> restante, int puntos) const {
        const double* ganar = ganar_.data() + puntos;
        // Four sums side by side, which the processor can keep going at once.
        std::array<double, 4> suma{};
        std::size_t k = 0;
        for (; k + 4 <= restante.size(); k += 4)
            for (std::size_t i = 0; i < 4; ++i) suma[i] += restante[k + i] * ganar[k + i];
        for (; k < restante.size(); ++k) suma[0] += restante[k] * ganar[k];
        return (suma[0] + suma[1]) + (suma[2] + suma[3]);
    }

    const TablaOptima& optima_;
    const TablaDistribuciones& distribuciones_;
    const std::vector<double>& ganar_;
    std::unordered_map<std::uint32_t, double> sabidos_;
};

// With `puntos` more from this turn: the next turn played to win against the
// other seats as they stand now, then the rest as Futuros says.
double TurnoSiguiente(const FichaTurno& ficha, int puntos, Futuros& futuro) {
    Hojas hojas;
    for (int fila : ficha.Abiertas())
        for (int mas : ficha.Puntos(fila))
            hojas(fila, mas) = futuro(ConFila(ficha.Usadas(), fila), puntos + mas);
    return ValoresTurno(ficha, hojas, kTirosPorTurno).AlEmpezar();
}

}  // namespace

EstrategiaGanadora::EstrategiaGanadora(const TablaOptima& optima,
                                       const TablaDistribuciones& distribuciones,
                                       const Fichas& fichas)
    : optima_(optima), distribuciones_(distribuciones), fichas_(fichas) {}

Hojas EstrategiaGanadora::HojasDelTurno(const FichaTurno& ficha,
                                        const std::vector<double>& ganar) const {
    Futuros futuro(optima_, distribuciones_, ganar);
    // With two rows left or fewer the rest has no choice that matters: the
    // last turn has one row, and any way of playing it for that row gives
    // the same points.
    const bool adelante = ficha.Abiertas().size() > 2;
    Hojas hojas;
    for (int fila : ficha.Abiertas()) {
        const std::uint16_t despues = ConFila(ficha.Usadas(), fila);
        for (int puntos : ficha.Puntos(fila))
            hojas(fila, puntos) = adelante ? TurnoSiguiente(fichas_[despues], puntos, futuro)
                                           : futuro(despues, puntos);
    }
    return hojas;
}

std::shared_ptr<const EstrategiaGanadora::Turno> EstrategiaGanadora::Valorar(
    const PosicionTurno& p) const {
    {
        const std::lock_guard<std::mutex> cerrado(mutex_);
        if (ultimo_ && ultimo_->filasUsadas == p.filasUsadas && ultimo_->marcador == p.marcador)
            return ultimo_;
    }
    const FichaTurno& ficha = fichas_[p.filasUsadas];
    auto turno = std::make_shared<Turno>();
    turno->filasUsadas = p.filasUsadas;
    turno->marcador = p.marcador;
    turno->ganar = ChancePorTotal(p, ficha, distribuciones_);
    if (!Decidido(turno->ganar))
        turno->hojas = std::make_unique<Hojas>(HojasDelTurno(ficha, turno->ganar));
    const std::lock_guard<std::mutex> cerrado(mutex_);
    return ultimo_ = std::move(turno);
}

Decision EstrategiaGanadora::Decidir(const PosicionTurno& p) const {
    if (!EnPartida(p.marcador) || p.filasUsadas == kTodasUsadas) return optima_.Mejor(p);
    const auto turno = Valorar(p);
    if (!turno->hojas) return optima_.Mejor(p);
    const FichaTurno& ficha = fichas_[p.filasUsadas];
    const Hojas& hojas = *turno->hojas;
    return Elegir(p, hojas, ValoresTurno(ficha, hojas, p.tirosRestantes));
}

// Within kEmpateChance of the best chance, the choice worth more points by the
// optimal table (by more than its float rounding); then writing before
// throwing again, the lower row first, and the hands kept in the order of
// Mano::partes (Elecciones' order).
Decision EstrategiaGanadora::Elegir(const PosicionTurno& p, const Hojas& hojas,
                                    const ValoresTurno& valores) const {
    const double mejor = MejorJugada(p, hojas, valores).valor;
    Decision elegida;
    bool hay = false;
    double puntos = 0;
    const auto considerar = [&](double chance, const Decision& d) {
        if (chance < mejor - kEmpateChance) return;
        const double valor = optima_.Valor(p, d);
        if (hay && valor <= puntos + kMargenPuntos) return;
        elegida = d, puntos = valor, hay = true;
    };
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        if (!FilaUsada(p.filasUsadas, fila))
            considerar(hojas(fila, PuntosSiAnota(p, fila)), {{}, fila});
    if (p.tirosRestantes >= 1 && p.tirosRestantes < kTirosPorTurno) {
        const Manos& manos = Manos::Todas();
        for (int parte : manos[manos.Indice(p.dados)].partes)
            considerar(valores.Esperanza(p.tirosRestantes - 1, PagaQuintaraDoble(p), parte),
                       {TirarParaGuardar(p.dados, manos[parte].veces), 0});
    }
    return elegida;
}

double EstrategiaGanadora::ChanceDeGanar(const PosicionTurno& p) const {
    if (!EnPartida(p.marcador)) return 1;
    const auto turno = Valorar(p);
    if (!turno->hojas) return turno->ganar.front();
    const FichaTurno& ficha = fichas_[p.filasUsadas];
    const Hojas& hojas = *turno->hojas;
    if (p.tirosRestantes == kTirosPorTurno)
        return ValoresTurno(ficha, hojas, kTirosPorTurno).AlEmpezar();
    return MejorJugada(p, hojas, ValoresTurno(ficha, hojas, p.tirosRestantes)).valor;
}

double EstrategiaGanadora::ChanceDeGanar(const PosicionTurno& p, const Decision& d) const {
    if (!EnPartida(p.marcador)) return 1;
    const auto turno = Valorar(p);
    if (!turno->hojas) return turno->ganar.front();
    const Hojas& hojas = *turno->hojas;
    if (d.Anota()) return hojas(d.fila, PuntosSiAnota(p, d.fila));
    const FichaTurno& ficha = fichas_[p.filasUsadas];
    if (p.tirosRestantes >= kTirosPorTurno)
        return ValoresTurno(ficha, hojas, kTirosPorTurno).AlEmpezar();
    const int guardar = Manos::Todas().Indice(Guardadas(p.dados, d.tirar));
    return ValoresTurno(ficha, hojas, p.tirosRestantes)
        .Esperanza(p.tirosRestantes - 1, PagaQuintaraDoble(p), guardar);
}

}  // namespace quintara

// The computer seat against its own promise: the optimal expected score of a
// whole game, the mean of many solitaire games it plays through the game logic
// with fair dice, the same for the greedy player, the time to build its table
// and the time of one decision. Usage: quintara_bench_computadora [SHEETS]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "computadora/optima.h"
#include "estadistica.h"
#include "jugar_computadora.h"

namespace {

using quintara::Decision;
using quintara::Estrategia;
using quintara::PosicionTurno;
using Reloj = std::chrono::steady_clock;

struct Muestra {
    double media = 0, error = 0;
    std::size_t n = 0;
};

Muestra Medir(const std::vector<int>& totales) {
    Muestra m;
    m.n = totales.size();
    if (m.n < 2) return m;
    m.media = std::accumulate(totales.begin(), totales.end(), 0.0) / m.n;
    double cuadrados = 0;
    for (int t : totales) cuadrados += (t - m.media) * (t - m.media);
    m.error = std::sqrt(cuadrados / (m.n - 1) / m.n);
    return m;
}

// Times every decision of the strategy it wraps.
class Cronometrada : public Estrategia {
  public:
    explicit Cronometrada(const Estrategia& e) : e_(e) {}
    Decision Decidir(const PosicionTurno& p) const override {
        const auto inicio = Reloj::now();
        const Decision d = e_.Decidir(p);
        ms.push_back(MsDesde(inicio));
        return d;
    }
    mutable std::vector<double> ms;

  private:
    const Estrategia& e_;
};

}  // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int hojas = argc > 1 ? std::atoi(argv[1]) : 200000;
    std::printf("Computer seat, %s\n", Carga().c_str());
    bool bien = true;

    // The table the shared strategy builds on first use, built afresh a few times.
    std::vector<double> muro, cpu;
    for (int i = 0; i < 5; ++i) {
        const auto inicio = Reloj::now();
        const double cpu0 = CpuMs();
        const quintara::TablaOptima tabla;
        cpu.push_back(CpuMs() - cpu0);
        muro.push_back(MsDesde(inicio));
    }
    std::printf(
        "  table build, 5 runs: wall min %.0f, median %.0f ms; CPU min %.0f, median %.0f ms"
        " (target < 1000 ms)\n",
        Percentil(muro, 0), Mediana(muro), Percentil(cpu, 0), Mediana(cpu));
    bien = bien && Percentil(cpu, 0) < 1000;

    const double optimo = quintara::TablaOptima::Compartida().Restante(0);
    std::printf("  optimal expected score of a whole game: %.4f\n", optimo);

    const quintara::EstrategiaOptima optima;
    const quintara::EstrategiaCodiciosa codiciosa;
    auto inicio = Reloj::now();
    const Muestra m = Medir(quintara::prueba::TotalesSolitarios(hojas / 2, 20261214, optima));
    const double desvio = (m.media - optimo) / m.error;
    std::printf(
        "  strategy, %zu solitaire games: mean %.4f ± %.4f (SE), %+.2f SE from the optimum:"
        " %s (%.0f s)\n",
        m.n, m.media, m.error, desvio, std::abs(desvio) < 3 ? "agrees" : "DISAGREES",
        MsDesde(inicio) / 1000);
    bien = bien && std::abs(desvio) < 3;

    inicio = Reloj::now();
    const Muestra g = Medir(quintara::prueba::TotalesSolitarios(hojas / 2, 20261215, codiciosa));
    const double ventaja = (m.media - g.media) / std::hypot(m.error, g.error);
    std::printf(
        "  greedy, %zu solitaire games: mean %.4f ± %.4f (SE); the strategy leads by %.2f"
        " points, %.0f SE (%.0f s)\n",
        g.n, g.media, g.error, m.media - g.media, ventaja, MsDesde(inicio) / 1000);
    bien = bien && ventaja > 10;

    const Cronometrada cronometrada(optima);
    quintara::prueba::TotalesSolitarios(1000, 7, cronometrada);
    const double p99 = Percentil(cronometrada.ms, 99);
    std::printf(
        "  decision, %zu over 2,000 games: p50 %.2f, p99 %.2f, max %.0f µs (target p99 <"
        " 1 ms); the first of a run also waits for the table\n",
        cronometrada.ms.size(), Percentil(cronometrada.ms, 50) * 1000, p99 * 1000,
        Percentil(cronometrada.ms, 100) * 1000);
    bien = bien && p99 < 1;
    std::printf("  %s; %s\n", bien ? "all met" : "SOME MISSED", Carga().c_str());
    return bien ? 0 : 1;
}

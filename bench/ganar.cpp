// The computer seat that plays to win, against its promises: what it builds
// beyond the optimal table (time and memory); its games through the logic
// against seats that play for the best expected total, two players with the
// seats alternated and three and four with its seat going round, and how often
// it wins; from the start of each of its last three turns, the chance it
// predicts against how often those games were won; the time of one decision;
// how often it wrote a 0 in Quintara Doble where Quintara was open and the
// expected-total play writes its 0 there, and its own play from a sample of
// those positions; the chance the hint shows, from positions with 1 to 6 rows
// left that its games reach, against the play it is worked out for, and beside
// it the seat's own play.
// Usage: quintara_bench_ganar [GAMES_OF_TWO [GAMES_OF_THREE_AND_FOUR [GAMES_FROM_A_POSITION
//                              [FEWEST_PLAYERS]]]]
// (FEWEST_PLAYERS 3 or 4 leaves the smaller games out, to run them beside; a
// count of 0 leaves those games out: a few two-player games and none of three
// or four find the hint's two-player positions.)
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "computadora/criterio.h"
#include "computadora/distribuciones.h"
#include "computadora/ganadora.h"
#include "computadora/turno.h"
#include "estadistica.h"
#include "juego_supuesto.h"
#include "jugar_computadora.h"
#include "resto_partida.h"

namespace {

using quintara::Decision;
using quintara::Estrategia;
using quintara::Marcador;
using quintara::PosicionTurno;
using Reloj = std::chrono::steady_clock;

// The share of games the seat must win, with two, three and four players.
constexpr std::array<double, 3> kObjetivos{0.554, 0.376, 0.280};

double VmRssMiB() {
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);)
        if (linea.rfind("VmRSS:", 0) == 0) return std::atof(linea.c_str() + 6) / 1024;
    return NAN;
}

// Times the decisions of the strategy it wraps, on this thread's clock (the
// time of one core, whatever else the machine runs) and on the wall's.
class Cronometrada : public Estrategia {
  public:
    explicit Cronometrada(const Estrategia& e) : e_(e) {}
    Decision Decidir(const PosicionTurno& p) const override {
        const auto inicio = Reloj::now();
        const double cpu0 = CpuMs();
        const Decision d = e_.Decidir(p);
        if (medir) {
            cpu.push_back(CpuMs() - cpu0);
            muro.push_back(MsDesde(inicio));
        }
        Vigilar(p, d);
        return d;
    }
    bool medir = true;
    mutable std::vector<double> cpu, muro;
    // The double's row given away, as the expected-total play would not.
    mutable long regaladas = 0;
    mutable std::vector<PosicionTurno> regalos;  // the first few

  private:
    void Vigilar(const PosicionTurno& p, const Decision& d) const {
        using namespace quintara;
        if (d.fila != kFilaQuintaraDbl || FilaUsada(p.filasUsadas, kFilaQuintara) ||
            PuntosSiAnota(p, d.fila) != 0 || PuntosSiAnota(p, kFilaQuintara) != 0 ||
            TablaOptima::Compartida().Mejor(p).fila != kFilaQuintara)
            return;
        regaladas += 1;
        if (regalos.size() < 20) regalos.push_back(p);
    }

    const Estrategia& e_;
};

// A count of wins against a chance predicted for each.
struct Calibracion {
    double predicha = 0, ganadas = 0, cuadrados = 0;
    int n = 0;
    void Sumar(double chance, bool gano) {
        predicha += chance;
        ganadas += gano;
        cuadrados += (gano - chance) * (gano - chance);
        n += 1;
    }
    double Diferencia() const { return (ganadas - predicha) / n; }
    double Error() const {
        const double d = Diferencia();
        return std::sqrt((cuadrados / n - d * d) / (n - 1));
    }
};

struct Resultado {
    int partidas = 0, ganadas = 0;
    std::array<Calibracion, 3> calibracion;  // by turns left, the last first
    // At the start of its turn with 1..6 rows left, one each past the half of
    // the games, where it is given 30 to 70 % (not yet decided either way).
    std::array<std::optional<Marcador>, 6> posiciones;
    double Tasa() const { return static_cast<double>(ganadas) / partidas; }
    double Error() const { return std::sqrt(Tasa() * (1 - Tasa()) / partidas); }
};

// `partidas` games of `jugadores` seats, one played to win, seat 1 + i % n in
// game i, the others for the best expected total, through the game's own
// operations with fair dice from a fixed seed.
Resultado Jugar(int jugadores, int partidas, unsigned semilla,
                const quintara::EstrategiaGanadora& ganadora, const Estrategia& jugadorGanador) {
    using namespace quintara;
    const prueba::EstrategiaRecordada recordada(jugadorGanador);
    const EstrategiaOptima optima;
    prueba::ControlesFalsos controles(false);
    controles.mensajesActivos = false;
    AzarFijo azar(semilla);
    Juego juego{controles, azar, "/juego/"};
    juego.NotarDecisiones(false);  // nobody analyses these games
    Resultado r;
    for (int partida = 0; partida < partidas; ++partida) {
        const int asiento = 1 + partida % jugadores;
        std::vector<const Estrategia*> estrategias(static_cast<std::size_t>(jugadores), &optima);
        estrategias[asiento - 1] = &recordada;
        std::array<double, 3> predicha{};
        const int ganador =
            prueba::JugarPartida(juego, controles, estrategias, [&](const Juego& j) {
                const PosicionTurno p = PosicionDe(j);
                const int quedan = kFilasAnotables - std::popcount(p.filasUsadas);
                if (p.marcador.asiento != asiento) return;
                if (quedan <= 3) predicha[quedan - 1] = ganadora.ChanceDeGanar(p);
                if (quedan <= 6 && partida >= partidas / 2 && !r.posiciones[quedan - 1] &&
                    std::abs(ganadora.ChanceDeGanar(p) - 0.5) < 0.2)
                    r.posiciones[quedan - 1] = p.marcador;
            });
        if (ganador == 0) {
            std::printf("  game %d did not come to its end\n", partida);
            std::exit(2);
        }
        r.partidas += 1;
        r.ganadas += ganador == asiento;
        for (int k = 0; k < 3; ++k) r.calibracion[k].Sumar(predicha[k], ganador == asiento);
        if (r.partidas % 10000 == 0 && r.partidas < partidas)  // what a stopped run leaves
            std::printf("    after %d games: won %.2f %% ± %.2f\n", r.partidas, 100 * r.Tasa(),
                        100 * r.Error());
    }
    return r;
}

int MargenSobreLosDemas(const Marcador& m) {
    int mejor = -1 << 20;
    for (int otro = 1; otro <= m.jugadores; ++otro)
        if (otro != m.asiento) mejor = std::max(mejor, m.totales[otro - 1]);
    return m.totales[m.asiento - 1] - mejor;
}

// The seat's own play from each position where it gave the double's row
// away, against writing that 0 in Quintara, with the same dice for both:
// Quintara's wins less the double's, over all of them.
quintara::prueba::Diferencia Regalos(const std::vector<PosicionTurno>& regalos,
                                     const Estrategia& ganadora, int partidas) {
    using namespace quintara;
    const EstrategiaOptima optima;
    prueba::Diferencia diferencia;
    unsigned semilla = 1;
    for (const PosicionTurno& p : regalos) {
        const Marcador& m = p.marcador;
        std::vector<const Estrategia*> estrategias(static_cast<std::size_t>(m.jugadores), &optima);
        estrategias[m.asiento - 1] = &ganadora;
        for (int partida = 0; partida < partidas; ++partida, ++semilla) {
            int gana[2];
            for (int i = 0; i < 2; ++i) {
                Marcador despues = m;
                despues.filasUsadas[m.asiento - 1] =
                    ConFila(p.filasUsadas, i == 0 ? kFilaQuintara : kFilaQuintaraDbl);
                gana[i] = prueba::RestoDePartida(despues, estrategias, semilla)
                              .Jugar(m.asiento % m.jugadores + 1) == m.asiento;
            }
            diferencia.Sumar(gana[0] - gana[1]);
        }
    }
    return diferencia;
}

// Games from `m` with the seat's strategy `asiento` and the others playing for
// points, the seeds the same for every strategy given: the wins, game by game.
std::vector<int> Ganadas(const Marcador& m, const Estrategia& asiento, int partidas) {
    using namespace quintara;
    const EstrategiaOptima optima;
    std::vector<const Estrategia*> estrategias(static_cast<std::size_t>(m.jugadores), &optima);
    estrategias[m.asiento - 1] = &asiento;
    std::vector<int> ganadas;
    for (int partida = 0; partida < partidas; ++partida)
        ganadas.push_back(
            prueba::RestoDePartida(m, estrategias, 7000u + partida).Jugar(m.asiento) == m.asiento);
    return ganadas;
}

// The chance the hint shows at the start of the seat's turn (the choice to
// throw, as Criterio::Chance weighs it) against how often the play it is
// worked out for wins from there (JuegoSupuesto): met within 1 point, allowing
// 2 standard errors of the count. Beside it, for what it is worth, how much
// more the seat's own play wins, which plays every later turn to win as well,
// with the same dice.
bool Consejos(const std::array<std::optional<Marcador>, 6>& posiciones,
              const quintara::EstrategiaGanadora& ganadora,
              const quintara::TablaDistribuciones& distribuciones, const quintara::Fichas& fichas,
              const quintara::prueba::JuegoPrudente& prudente, int partidas) {
    using namespace quintara;
    bool bien = true;
    for (std::size_t i = 0; i < posiciones.size(); ++i) {
        if (!posiciones[i]) continue;
        const Marcador& m = *posiciones[i];
        PosicionTurno p;
        p.filasUsadas = m.filasUsadas[m.asiento - 1];
        p.marcador = m;
        Decision tirar;
        tirar.tirar.fill(true);
        const double chance = Criterio(TablaOptima::Compartida(), &ganadora).Chance(p, tirar);
        const prueba::JuegoSupuesto supuesto(m, ganadora, distribuciones, fichas, prudente);
        const std::vector<int> asi = Ganadas(m, supuesto, partidas);
        const std::vector<int> propias = Ganadas(m, ganadora, partidas);
        prueba::Diferencia ventaja;
        double ganadas = 0, suyas = 0;
        for (int partida = 0; partida < partidas; ++partida) {
            ganadas += asi[static_cast<std::size_t>(partida)];
            suyas += propias[static_cast<std::size_t>(partida)];
            ventaja.Sumar(propias[static_cast<std::size_t>(partida)] -
                          asi[static_cast<std::size_t>(partida)]);
        }
        const double tasa = ganadas / partidas, propia = suyas / partidas;
        const double error = std::sqrt(tasa * (1 - tasa) / partidas);
        const bool cerca = std::abs(chance - tasa) - 2 * error <= 0.01;
        std::printf(
            "    %zu rows left, seat %d of %d, %+d against the best other: the hint says %.2f %%;"
            " the play it is worked out for won %.2f %% ± %.2f of %d: %+.2f points (%+.1f SE),"
            " %s (its rest cautious in %.0f %% of them)\n",
            i + 1, m.asiento, m.jugadores, MargenSobreLosDemas(m), 100 * chance, 100 * tasa,
            100 * error, partidas, 100 * (chance - tasa), (chance - tasa) / error,
            cerca ? "within 1 point" : "MISSED", 100.0 * supuesto.Prudentes() / partidas);
        std::printf(
            "      (information) the seat's own play, the same dice: won %.2f %% ± %.2f, %+.2f ±"
            " %.2f points more than that play; the hint %+.2f points against it\n",
            100 * propia, 100 * std::sqrt(propia * (1 - propia) / partidas), 100 * ventaja.Media(),
            100 * ventaja.Error(), 100 * (chance - propia));
        bien = bien && cerca;
    }
    return bien;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int partidasDeDos = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int partidasDeMas = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int desdePosicion = argc > 3 ? std::atoi(argv[3]) : 20000;
    const int menosJugadores = argc > 4 ? std::atoi(argv[4]) : 2;
    std::printf("Computer seat that plays to win, %s\n", Carga().c_str());
    const double cpuInicio = CpuMs();
    const auto inicio = Reloj::now();
    bool bien = true;

    const quintara::TablaOptima& optima = quintara::TablaOptima::Compartida();
    std::vector<double> cpu, muro;
    const double rssAntes = VmRssMiB();
    std::size_t bytes = 0;
    double rssDespues = 0;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Reloj::now();
        const double cpu0 = CpuMs();
        const quintara::Fichas fichas;
        const quintara::TablaDistribuciones distribuciones(optima, {}, &fichas);
        cpu.push_back(CpuMs() - cpu0);
        muro.push_back(MsDesde(t0));
        bytes = distribuciones.Bytes() + fichas.Bytes();
        if (i == 0) rssDespues = VmRssMiB();
    }
    const double mib = static_cast<double>(bytes) / (1 << 20);
    std::printf(
        "  its tables beyond the optimal one, 5 builds: CPU min %.0f, median %.0f ms; wall min "
        "%.0f,"
        " median %.0f ms (target < 1000 ms of CPU); they hold %.1f MiB, resident memory grew by"
        " %.1f MiB with the first (target < 64 MiB)\n",
        Percentil(cpu, 0), Mediana(cpu), Percentil(muro, 0), Mediana(muro), mib,
        rssDespues - rssAntes);
    bien = bien && Mediana(cpu) < 1000 && mib < 64 && rssDespues - rssAntes < 64;

    const quintara::Fichas fichas;
    const quintara::TablaDistribuciones distribuciones(optima, {}, &fichas);
    const quintara::EstrategiaGanadora ganadora(optima, distribuciones, fichas);
    Cronometrada cronometrada(ganadora);
    // The hint's positions, by players less two.
    std::array<std::array<std::optional<Marcador>, 6>, 3> posiciones;
    for (int jugadores = menosJugadores; jugadores <= 4; ++jugadores) {
        const int partidas = jugadores == 2 ? partidasDeDos : partidasDeMas;
        if (partidas <= 0) continue;
        const auto t0 = Reloj::now();
        cronometrada.medir = jugadores == 2;
        const Resultado r =
            Jugar(jugadores, partidas, 20261219u + jugadores, ganadora, cronometrada);
        const double objetivo = kObjetivos[static_cast<std::size_t>(jugadores - 2)];
        const bool gana = r.Tasa() >= objetivo;
        std::printf(
            "  %d players, %d games, one seat played to win: it won %.2f %% ± %.2f (SE), target"
            " %.2f %%: %s (%.0f s)\n",
            jugadores, r.partidas, 100 * r.Tasa(), 100 * r.Error(), 100 * objetivo,
            gana ? "met" : "MISSED", MsDesde(t0) / 1000);
        bien = bien && gana;
        posiciones[static_cast<std::size_t>(jugadores - 2)] = r.posiciones;
        std::printf(
            "    a 0 in Quintara Doble with Quintara open where the expected-total play writes it"
            " in Quintara: %ld times, %.4f a game\n",
            cronometrada.regaladas, static_cast<double>(cronometrada.regaladas) / r.partidas);
        cronometrada.regaladas = 0;
        for (int k = 2; k >= 0; --k) {
            const Calibracion& c = r.calibracion[k];
            const double z = c.Diferencia() / c.Error();
            std::printf(
                "    from the start of its turn with %d rows left: predicted %.2f %%, won %.2f %%,"
                " %+.2f SE: %s\n",
                k + 1, 100 * c.predicha / c.n, 100 * c.ganadas / c.n, z,
                std::abs(z) <= 4 ? "agrees" : "DISAGREES");
            bien = bien && std::abs(z) <= 4;
        }
    }
    if (!cronometrada.regalos.empty()) {
        const int partidas = std::max(desdePosicion / 25, 1);
        const auto d = Regalos(cronometrada.regalos, ganadora, partidas);
        const bool regala = d.Media() > 3 * d.Error();
        std::printf(
            "  its own play from the first %zu of those, %d games each with the same dice for"
            " both: a 0 in Quintara instead wins %+.2f ± %.2f points more: %s\n",
            cronometrada.regalos.size(), partidas, 100 * d.Media(), 100 * d.Error(),
            regala ? "MISSED, it gives the row away" : "met, no row given away");
        bien = bien && !regala;
    }
    std::printf(
        "  the hint's chance against the play it is worked out for, from the start of"
        " the seat's turn:\n");
    const quintara::prueba::JuegoPrudente prudente(fichas);
    for (const auto& deUnNumero : posiciones)
        bien =
            Consejos(deUnNumero, ganadora, distribuciones, fichas, prudente, desdePosicion) && bien;
    const double p99 = Percentil(cronometrada.cpu, 99);
    std::printf(
        "  decision, %zu in the two-player games: CPU p50 %.3f, p99 %.3f, max %.3f ms (target"
        " p99 <= 2 ms); wall p50 %.3f, p99 %.3f, max %.1f ms\n",
        cronometrada.cpu.size(), Percentil(cronometrada.cpu, 50), p99,
        Percentil(cronometrada.cpu, 100), Percentil(cronometrada.muro, 50),
        Percentil(cronometrada.muro, 99), Percentil(cronometrada.muro, 100));
    bien = bien && p99 <= 2;
    std::printf("  %s; %.0f s of CPU in %.0f s; %s\n", bien ? "all met" : "SOME MISSED",
                (CpuMs() - cpuInicio) / 1000, MsDesde(inicio) / 1000, Carga().c_str());
    return bien ? 0 : 1;
}

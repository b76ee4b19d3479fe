// One throw as a player feels it: from the mouse release on the cup to the
// thrown dice repainted with their new faces, on the offscreen platform, over
// the throws of many complete two-player games. Beside the wall time, the
// CPU time of the thread: on a loaded machine the gap between the two is the
// time the scheduler gave to others.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <array>
#include <cstdio>
#include <vector>

#include "estadistica.h"
#include "mesa_bench.h"

namespace {

constexpr int kPartidas = 100;

struct Medida {
    double ms = 0, cpuMs = 0;
};

constexpr double kP99MaximoMs = 5.0;

class Cronometro {
  public:
    explicit Cronometro(MesaBench& mesa) : mesa_(mesa) {
        for (int d = 0; d < quintara::kDados; ++d)
            mesa.ventanas->fQuintara().Dado(d)->installEventFilter(&pintado_[d]);
    }

    // A throw of the dice in `tirados` (bit d: die d), timed from the release;
    // -1 ms when a die never repainted.
    Medida Tirar(unsigned tirados) {
        QWidget* cubilete = mesa_.ventanas->fQuintara().JUGAR;
        QWindow* ventana = cubilete->window()->windowHandle();
        const QPoint punto = cubilete->mapTo(cubilete->window(), cubilete->rect().center());
        QTest::mousePress(ventana, Qt::LeftButton, {}, punto);
        QApplication::processEvents();  // the burst drawn: part of the press, not of the throw
        for (Pintado& p : pintado_) p.hecho = false;
        QElapsedTimer reloj;
        const double cpu = CpuMs();
        reloj.start();
        QTest::mouseRelease(ventana, Qt::LeftButton, {}, punto);
        while (!Pintados(tirados)) {
            if (reloj.elapsed() > 1000) return {-1, -1};
            QApplication::processEvents();
        }
        return {reloj.nsecsElapsed() / 1e6, CpuMs() - cpu};
    }

  private:
    bool Pintados(unsigned tirados) const {
        for (int d = 0; d < quintara::kDados; ++d)
            if ((tirados >> d & 1) && !pintado_[d].hecho) return false;
        return true;
    }

    MesaBench& mesa_;
    std::array<Pintado, quintara::kDados> pintado_;
};

unsigned DistintosDeA(MesaBench& mesa) {
    const auto& v = mesa.ventanas->juego().Estado.ValorDado;
    unsigned tirados = 0;
    for (int d = 1; d < quintara::kDados; ++d)
        if (v[d] != v[0]) tirados |= 1u << d;
    return tirados;
}

struct Serie {
    std::vector<double> ms, cpuMs;
    void Agregar(Medida m) { ms.push_back(m.ms), cpuMs.push_back(m.cpuMs); }
};

void Informar(const char* que, const Serie& s) {
    std::printf(
        "  %-26s %5zu throws: wall p50 %.3f, p90 %.3f, p99 %.3f, max %.3f ms; CPU p50 %.3f, p99 "
        "%.3f ms\n",
        que, s.ms.size(), Percentil(s.ms, 50), Percentil(s.ms, 90), Percentil(s.ms, 99),
        Percentil(s.ms, 100), Percentil(s.cpuMs, 50), Percentil(s.cpuMs, 99));
}

}  // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows while it runs, in order with stderr
    PrepararEntorno();
    QApplication app(argc, argv);
    MesaBench mesa(20261214);
    Cronometro cronometro(mesa);
    Serie todos, primeros, segundos, terceros;
    for (int partida = 0; partida <= kPartidas; ++partida) {  // game 0 warms the caches up
        mesa.Comenzar();
        for (int turno = 0; turno < 2 * quintara::kFilasAnotables; ++turno) {
            std::array<Medida, 3> ms{cronometro.Tirar(0x1f)};
            int tiros = 1;
            for (; tiros < 3 && DistintosDeA(mesa) != 0; ++tiros) {
                const unsigned tirados = DistintosDeA(mesa);
                mesa.MarcarDistintosDeA();
                ms[tiros] = cronometro.Tirar(tirados);
            }
            mesa.Anotar();
            QApplication::processEvents();
            if (partida == 0) continue;
            for (int t = 0; t < tiros; ++t) {
                if (ms[t].ms < 0) {
                    std::fprintf(stderr, "a thrown die never repainted\n");
                    return 1;
                }
                todos.Agregar(ms[t]);
                (t == 0 ? primeros : t == 1 ? segundos : terceros).Agregar(ms[t]);
            }
        }
        mesa.Continuar();
    }
    const double p99 = Percentil(todos.ms, 99);
    std::printf(
        "A throw, mouse release on the cup to the thrown dice repainted, offscreen, %d games, %s\n",
        kPartidas, Carga().c_str());
    Informar("first throw (five dice)", primeros);
    Informar("second throw", segundos);
    Informar("third (opens the dialog)", terceros);
    Informar("all throws", todos);
    std::printf("  p99 %.3f ms (target < %.1f ms): %s\n", p99, kP99MaximoMs,
                p99 < kP99MaximoMs ? "met" : "MISSED");
    return p99 < kP99MaximoMs ? 0 : 1;
}

// The hint and the analysis as a player meets them, on the offscreen windows
// with the game's own pictures: from F2 to the hint painted at every decision
// of whole two-player games (after each throw, and in the scoring dialog), the
// run's first apart since it may find the computer's tables still being built
// in the background from the game's start (its note then says "Pensando…",
// and the rest are timed once they are ready); from F3 to the analysis of a
// four-player game painted; and what noting a decision costs, the position
// read as the game reads it at each decision. Wall time and the CPU time of
// the thread, beside the machine's load.
// Usage: quintara_bench_consejo [GAMES]
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "computadora/computadora.h"
#include "computadora/estrategia.h"
#include "estadistica.h"
#include "mesa_bench.h"

namespace {

constexpr double kConsejoMaximoMs = 50;
constexpr double kAnalisisMaximoMs = 1000;

struct Medida {
    double ms = -1, cpuMs = -1;  // -1: it never painted
};

// The key pressed on `ventana`, timed until `pintable` painted.
Medida Pulsar(QWidget* ventana, int tecla, QWidget* pintable) {
    if (!ventana->isActiveWindow()) {
        ventana->activateWindow();
        if (!QTest::qWaitForWindowActive(ventana)) return {};
    }
    Pintado pintado;
    pintable->installEventFilter(&pintado);
    QElapsedTimer reloj;
    const double cpu = CpuMs();
    reloj.start();
    QTest::keyClick(ventana->windowHandle(), Qt::Key(tecla));
    while (!pintado.hecho && reloj.elapsed() < 10000) QApplication::processEvents();
    const Medida m{reloj.nsecsElapsed() / 1e6, CpuMs() - cpu};
    pintable->removeEventFilter(&pintado);
    return pintado.hecho ? m : Medida{};
}

struct Serie {
    std::vector<double> ms, cpuMs;
    void Agregar(Medida m) { ms.push_back(m.ms), cpuMs.push_back(m.cpuMs); }
};

void Informar(const char* que, const Serie& s) {
    std::printf("  %-28s %5zu: wall p50 %.2f, p99 %.2f, max %.2f ms; CPU p50 %.2f, p99 %.2f ms\n",
                que, s.ms.size(), Percentil(s.ms, 50), Percentil(s.ms, 99), Percentil(s.ms, 100),
                Percentil(s.cpuMs, 50), Percentil(s.cpuMs, 99));
}

// A person's decision of the simple kind the window benchmarks play: keep the
// dice showing die A's face.
void JugarTurno(MesaBench& mesa, const std::function<void()>& alDecidir) {
    tfQuintara& p = mesa.ventanas->fQuintara();
    TfOpciones& o = mesa.ventanas->fOpciones();
    for (int tiro = 0; tiro < quintara::kTirosPorTurno && !o.isVisible(); ++tiro) {
        if (tiro > 0) mesa.MarcarDistintosDeA();
        mesa.Tirar();
        if (!o.isVisible()) alDecidir();
    }
    if (!o.isVisible()) mesa.Click(p.BitBtn6);
    alDecidir();
    mesa.Anotar();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    PrepararEntorno();
    QApplication app(argc, argv);
    const int partidas = argc > 1 ? std::atoi(argv[1]) : 10;
    bool cumple = true;

    // The hint at every decision of two people's games.
    Serie primero, consejos, enDialogo;
    {
        MesaBench mesa(20261222);
        tfQuintara& p = mesa.ventanas->fQuintara();
        TfOpciones& o = mesa.ventanas->fOpciones();
        for (int partida = 0; partida < partidas; ++partida) {
            mesa.Comenzar();
            for (int turno = 0; turno < 2 * quintara::kFilasAnotables; ++turno) {
                JugarTurno(mesa, [&] {
                    const bool dialogo = o.isVisible();
                    const Medida m = dialogo ? Pulsar(&o, Qt::Key_F2, o.NotaConsejo)
                                             : Pulsar(&p, Qt::Key_F2, p.NotaConsejo);
                    if (m.ms < 0) {
                        std::fprintf(stderr, "a hint never painted\n");
                        std::exit(1);
                    }
                    (primero.ms.empty() ? primero : dialogo ? enDialogo : consejos).Agregar(m);
                    if (mesa.ventanas->consejero().Pensando()) {
                        quintara::CriterioDeLaComputadora(true);
                        if (!QTest::qWaitFor([&] { return !mesa.ventanas->consejero().Pensando(); },
                                             60000)) {
                            std::fprintf(stderr, "the hint never came\n");
                            std::exit(1);
                        }
                    }
                });
            }
            mesa.Continuar();
        }
    }
    std::printf("The hint, F2 to its note painted, offscreen, %d two-player games, %s\n", partidas,
                Carga().c_str());
    Informar("the run's first", primero);
    Informar("on the table", consejos);
    Informar("in the scoring dialog", enDialogo);
    Serie todos = consejos;
    todos.ms.insert(todos.ms.end(), enDialogo.ms.begin(), enDialogo.ms.end());
    const double p99 = Percentil(todos.ms, 99);
    std::printf("  p99 of the rest %.2f ms (target < %.0f ms): %s\n", p99, kConsejoMaximoMs,
                p99 < kConsejoMaximoMs ? "met" : "MISSED");
    cumple = cumple && p99 < kConsejoMaximoMs;

    // The analysis of a four-player game, opened five times; and noting a
    // decision, mid-game.
    Serie analisis;
    double notarNs = 0;
    {
        MesaBench mesa(20261223);
        tfQuintara& p = mesa.ventanas->fQuintara();
        TfAnalisis& a = mesa.ventanas->fAnalisis();
        mesa.Comenzar(4);
        for (int turno = 0; turno < 4 * quintara::kFilasAnotables; ++turno) {
            JugarTurno(mesa, [] {});
            if (turno != 2 * quintara::kFilasAnotables) continue;
            mesa.Tirar();
            constexpr int kVeces = 100000;
            const auto inicio = std::chrono::steady_clock::now();
            long sumados = 0;
            for (int i = 0; i < kVeces; ++i)
                sumados += quintara::PosicionDe(mesa.ventanas->juego()).marcador.totales[0];
            notarNs =
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - inicio)
                    .count() /
                kVeces;
            if (sumados == -1) std::printf("\n");  // keeps the loop
            mesa.Anotar();
        }
        if (!mesa.ventanas->fGanador().isVisible()) {
            std::fprintf(stderr, "the four-player game did not end\n");
            return 1;
        }
        mesa.Continuar();
        for (int vez = 0; vez < 5; ++vez) {
            const Medida m = Pulsar(&p, Qt::Key_F3, &a);
            if (m.ms < 0) {
                std::fprintf(stderr, "the analysis never painted\n");
                return 1;
            }
            analisis.Agregar(m);
            Pulsar(&a, Qt::Key_Escape, &p);
        }
        std::printf(
            "The analysis of a four-player game (%zu decisions), F3 to its window "
            "painted, %s\n",
            mesa.ventanas->juego().Decisiones().Decisiones().size(), Carga().c_str());
    }
    Informar("opened five times", analisis);
    const double peor = Percentil(analisis.ms, 100);
    std::printf("  the longest %.1f ms (target < %.0f ms): %s\n", peor, kAnalisisMaximoMs,
                peor < kAnalisisMaximoMs ? "met" : "MISSED");
    cumple = cumple && peor < kAnalisisMaximoMs;
    std::printf("Noting a decision: the position read as at each decision, four seats: %.0f ns\n",
                notarNs);
    return cumple ? 0 : 1;
}

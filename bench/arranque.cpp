// Start-up time and resident memory of the game against a Qt window with one
// label and one button in the game's font, on the X display in DISPLAY: from
// launch to the main window's MapNotify, and VmRSS one second later. Runs
// alternate between the two programs so that a change of load on the machine
// touches both alike. The CPU time each took until its window was mapped is
// printed too: the scheduler counts it whatever else the machine does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "estadistica.h"
#include "mapeo.h"
#include "proceso.h"
#include "programas.h"

namespace {

using namespace std::chrono_literals;
using Reloj = std::chrono::steady_clock;

constexpr double kRazonMaxima = 1.15;
constexpr double kMemoriaExtraMiB = 4.5;

struct Muestras {
    std::vector<double> ms, mib, cpu;
};

// One launch; false when the window never showed.
bool Medir(EsperaMapeo& x, const Programa& p, Muestras& m) {
    x.Descartar();
    const auto inicio = Reloj::now();
    Proceso proceso(p.ruta, p.carpeta);
    const auto mapeo = x.Esperar(p.titulo, 10s);
    if (mapeo == Reloj::time_point::max()) return false;
    m.cpu.push_back(proceso.CpuMs());
    m.ms.push_back(std::chrono::duration<double, std::milli>(mapeo - inicio).count());
    std::this_thread::sleep_for(1s);
    m.mib.push_back(proceso.RssKiB() / 1024.0);
    return proceso.Vivo();
}

void Imprimir(const Programa& p, const Muestras& m) {
    std::printf(
        "  %-16s start-up median %6.1f ms (min %.1f, max %.1f), CPU %.1f ms; VmRSS median %.2f "
        "MiB\n",
        p.nombre.c_str(), Mediana(m.ms), Percentil(m.ms, 0), Percentil(m.ms, 100), Mediana(m.cpu),
        Mediana(m.mib));
    std::printf("  %-16s runs (ms):", "");
    for (double v : m.ms) std::printf(" %.1f", v);
    std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows while it runs, in order with stderr
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s BUILD_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    const int veces = argc > 2 ? std::atoi(argv[2]) : 11;
    const Programa juego = ElJuego(argv[1]), vacia = LaVentanaVacia(argv[1]);
    EsperaMapeo x;
    Muestras mJuego, mVacia, descarte;
    // A first launch of each fills the disk and font caches; it is not counted.
    bool bien = Medir(x, vacia, descarte) && Medir(x, juego, descarte);
    for (int i = 0; bien && i < veces; ++i) {
        const bool juegoPrimero = i % 2;
        bien = Medir(x, juegoPrimero ? juego : vacia, juegoPrimero ? mJuego : mVacia) &&
               Medir(x, juegoPrimero ? vacia : juego, juegoPrimero ? mVacia : mJuego);
    }
    if (!bien) {
        std::fprintf(stderr, "a program did not map its window or died\n");
        return 1;
    }
    const double razon = Mediana(mJuego.ms) / Mediana(mVacia.ms);
    const double extra = Mediana(mJuego.mib) - Mediana(mVacia.mib);
    std::printf("Start-up to main window mapped, %d runs each, %s\n", veces, Carga().c_str());
    Imprimir(vacia, mVacia);
    Imprimir(juego, mJuego);
    std::printf("  ratio of medians %.2f (target <= %.2f): %s; of CPU time to the window %.2f\n",
                razon, kRazonMaxima, razon <= kRazonMaxima ? "met" : "MISSED",
                Mediana(mJuego.cpu) / Mediana(mVacia.cpu));
    std::printf(
        "  resident memory 1 s after start-up, game minus that window: %.2f MiB (target <= %.1f "
        "MiB): %s\n",
        extra, kMemoriaExtraMiB, extra <= kMemoriaExtraMiB ? "met" : "MISSED");
    return razon <= kRazonMaxima && extra <= kMemoriaExtraMiB ? 0 : 1;
}

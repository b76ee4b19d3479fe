// CPU the game uses while nobody touches it: started on the X display in
// DISPLAY, left 2 s to settle, then its user and system ticks over 10 s.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "estadistica.h"
#include "mapeo.h"
#include "proceso.h"
#include "programas.h"

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows while it runs, in order with stderr
    using namespace std::chrono_literals;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BUILD_DIR\n", argv[0]);
        return 2;
    }
    const Programa juego = ElJuego(argv[1]);
    EsperaMapeo x;
    x.Descartar();
    Proceso proceso(juego.ruta, juego.carpeta);
    if (x.Esperar(juego.titulo, 10s) == std::chrono::steady_clock::time_point::max()) {
        std::fprintf(stderr, "the game did not map its window\n");
        return 1;
    }
    std::this_thread::sleep_for(2s);
    const long long antes = proceso.Ticks();
    std::this_thread::sleep_for(10s);
    const long long despues = proceso.Ticks();
    if (antes < 0 || despues < 0 || !proceso.Vivo()) {
        std::fprintf(stderr, "the game died\n");
        return 1;
    }
    const long long ticks = despues - antes;
    std::printf("Idle CPU over 10 s after 2 s of rest, %s\n", Carga().c_str());
    std::printf("  Quintara: %lld ticks of %ld per second (utime + stime), target <= 1: %s\n",
                ticks, sysconf(_SC_CLK_TCK), ticks <= 1 ? "met" : "MISSED");
    return ticks <= 1 ? 0 : 1;
}

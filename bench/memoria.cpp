// Resident memory over 1,000 complete two-player games played through the
// real windows offscreen: what game 1,000 holds beyond game 10 is what a long
// evening at the table would pile up.
#include <QApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "estadistica.h"
#include "mesa_bench.h"

namespace {

constexpr int kPartidas = 1000;
constexpr int kCalentamiento = 10;
constexpr double kCrecimientoMaximoMiB = 2.0;

double RssMiB() {
    std::ifstream status("/proc/self/status");
    std::string linea;
    while (std::getline(status, linea))
        if (linea.rfind("VmRSS:", 0) == 0) return std::stol(linea.substr(6)) / 1024.0;
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows while it runs, in order with stderr
    PrepararEntorno();
    QApplication app(argc, argv);
    MesaBench mesa(20261214);
    double alCalentar = 0;
    for (int partida = 1; partida <= kPartidas; ++partida) {
        if (!mesa.JugarPartida()) {
            std::fprintf(stderr, "game %d did not end\n", partida);
            return 1;
        }
        if (partida == kCalentamiento) alCalentar = RssMiB();
        if (partida % 100 == 0)
            std::printf("  after game %4d: VmRSS %.2f MiB\n", partida, RssMiB());
    }
    const double alFinal = RssMiB();
    const double crecimiento = alFinal - alCalentar;
    std::printf("Resident memory over %d two-player games through the windows, %s\n", kPartidas,
                Carga().c_str());
    std::printf(
        "  after game %d: %.2f MiB; after game %d: %.2f MiB; grown %.2f MiB (target < %.0f MiB): "
        "%s\n",
        kCalentamiento, alCalentar, kPartidas, alFinal, crecimiento, kCrecimientoMaximoMiB,
        crecimiento < kCrecimientoMaximoMiB ? "met" : "MISSED");
    std::printf("  %ld message boxes counted on the way\n", mesa.mensajes);
    return crecimiento < kCrecimientoMaximoMiB ? 0 : 1;
}

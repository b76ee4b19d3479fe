// The two programs the window benchmarks compare, as found in a build folder:
// the game, started from its data folder the way players start it, and the
// Qt window with one label and one button it is measured against.
#pragma once

#include <string>

#include "version.h"

struct Programa {
    std::string nombre;   // as printed
    std::string ruta;     // relative to `carpeta`, or absolute
    std::string carpeta;  // its current directory
    std::string titulo;   // of the window it maps at start-up
};

inline Programa ElJuego(const std::string& build) {
    return {"Quintara", "../windows/quintara", build + "/juego", "Quintara " QUINTARA_VERSION};
}

inline Programa LaVentanaVacia(const std::string& build) {
    return {"label and button", "./quintara_bench_ventana_vacia", build + "/bench", "Ventana Qt"};
}

// The reference game: one seat's eleven turns, a single throw each, that give
// every row its best: three of each number, then every combination served and
// a second five of a kind for "Quintara Dbl.". The logic tests, the window
// tests and the benchmarks all play it; the points are what the game must write.
#pragma once

#include <array>
#include <vector>

#include "planilla.h"

namespace quintara::prueba {

struct TurnoReferencia {
    std::vector<int> caras;  // dice A..E
    int puntos;              // what its row scores
};

// The row played in turn i is row i + 1.
inline const std::array<TurnoReferencia, kFilasAnotables> kPartidaReferencia{{
    {{1, 1, 1, 2, 3}, 3},
    {{2, 2, 2, 3, 4}, 6},
    {{3, 3, 3, 4, 5}, 9},
    {{4, 4, 4, 5, 6}, 12},
    {{5, 5, 5, 6, 1}, 15},
    {{6, 6, 6, 1, 2}, 18},
    {{1, 2, 3, 4, 5}, 25},   // Escalera servida
    {{2, 2, 2, 5, 5}, 35},   // Full servido
    {{3, 3, 3, 3, 6}, 45},   // Poquer servido
    {{4, 4, 4, 4, 4}, 100},  // Quintara servida
    {{6, 6, 6, 6, 6}, 200},  // Quintara Doble
}};

inline constexpr int kTotalReferencia = 468;

inline const TurnoReferencia& TurnoDeReferencia(int fila) {
    return kPartidaReferencia.at(static_cast<std::size_t>(fila - 1));
}

}  // namespace quintara::prueba

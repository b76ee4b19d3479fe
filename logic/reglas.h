// What the combinations are and what they are worth. Detection, the scoring
// choice, the scoring dialog's captions, the help menu and the computer's
// strategy all read this one table, so a rule changes in one place.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "controles.h"
#include "planilla.h"

namespace quintara {

// Combination codes in TipoJugada: 2 × the combination's place in kJugadas,
// plus 1 when it was made on the turn's first throw (servida).
inline constexpr std::uint8_t kSinJugada = 8;

struct ReglaJugada {
    std::uint8_t codigo;  // plain code; servida is codigo + 1
    int fila;
    int puntos;
    int puntosServida;
    const char* nombre;  // the option's caption, and how the pre-selection names it
    const char* anuncio;
    const char* anuncioServida;  // kJugador stands for the current player's name
    // Five of a kind is recorded even when its row is used: it may still go to
    // Quintara Doble.
    bool aunConFilaUsada;
};

inline constexpr const char* kJugador = "{jugador}";

inline constexpr std::array<ReglaJugada, 4> kJugadas{{
    {0, kFilaQuintara, 50, 100, "Quintara", "QUINTARA !!!!!, Suerte!!!",
     "QUINTARA SERVIDA!!!!!, Que "
     "OOOOOOOOOOOOOOOOOOOOOOOORRRRRRRRTTTTTTTTOOOOOOOOOOO!!!!!!, Por Favor, Traigan 3 o 4 "
     "Sillas para el tremendísimo CULO de {jugador}!!!!!!",
     true},
    {2, kFilaPoquer, 40, 45, "Poquer", "POQUER, Que Suerte!!!", "POQUER SERVIDO, Que SUERTE!!!",
     false},
    {4, kFilaFull, 30, 35, "Full", "Muy Bien!!!, Full!!!", "Full SERVIDO, Que Suerte!!!", false},
    {6, kFilaEscalera, 20, 25, "Escalera", "Por Fin!!!, Escalera!!!",
     "ESCALERA SERVIDA, Que SUERTE!!!", false},
}};

inline constexpr const ReglaJugada& kQuintara = kJugadas[0];

// A second five of a kind, once the Quintara row is used.
struct ReglaQuintaraDoble {
    int fila;
    int puntos;
    const char* nombre;   // how the pre-selection names it
    const char* leyenda;  // the option's caption
};
inline constexpr ReglaQuintaraDoble kQuintaraDoble{kFilaQuintaraDbl, 200, "QuintaraDbl",
                                                   "Quintara Doble"};

// Whether a combination code belongs to a rule (plain or servida).
constexpr bool EsCodigo(int tipo, const ReglaJugada& regla) {
    return tipo == regla.codigo || tipo == regla.codigo + 1;
}

// The combination five values make, whatever the sheet says; nullptr when none.
// Values are 1..6 (a die never thrown, 0, makes nothing).
const ReglaJugada* CombinacionDe(const std::array<std::uint8_t, kDados>& valores);

// The rule of a sheet row, or of a code; nullptr for number rows and kSinJugada.
const ReglaJugada* ReglaDeFila(int fila);
const ReglaJugada* ReglaDeCodigo(int tipo);

int PuntosDe(const ReglaJugada& regla, bool servida);
std::string AnuncioDe(const ReglaJugada& regla, bool servida, const std::string& jugador);

}  // namespace quintara

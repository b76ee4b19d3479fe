// What the combinations are and what they are worth. Detection, the scoring
// choice, the scoring dialog's captions, the help menu and the computer's
// strategy all read this one table, so a rule changes in one place.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "planilla.h"

namespace quintara {

// The dice and the turn.
inline constexpr int kDados = 5;  // A..E, always handled in that order
inline constexpr int kCaras = 6;  // faces 1..6; a die never thrown shows 0
inline constexpr int kTirosPorTurno = 3;

// Whether a throw, once counted down, was the turn's first: what a combination
// must be made on to be servida.
constexpr bool EsPrimerTiro(int tirosRestantes) { return tirosRestantes == kTirosPorTurno - 1; }

using ValoresDados = std::array<std::uint8_t, kDados>;  // A..E: 0 never thrown, else 1..6
using Veces = std::array<std::uint8_t, kCaras + 1>;     // [1..6]: how many dice show each face

Veces VecesDe(const ValoresDados& valores);  // [0] counts the dice never thrown

// Combination codes in TipoJugada: 2 × the combination's place in kJugadas,
// plus 1 when it was made on the turn's first throw (servida).
inline constexpr std::uint8_t kSinJugada = 8;

struct ReglaJugada {
    std::uint8_t codigo;  // plain code; servida is codigo + 1
    int fila;
    int puntos;
    int puntosServida;
    const char* nombre;  // its row's label: the option's caption, the pre-selection's name
    const char* anuncio;
    const char* anuncioServida;  // kJugador stands for the current player's name
    // Five of a kind is recorded even when its row is used: it may still go to
    // Quintara Doble.
    bool aunConFilaUsada;
};

inline constexpr const char* kJugador = "{jugador}";

inline constexpr std::array<ReglaJugada, 4> kJugadas{{
    {0, kFilaQuintara, 50, 100, kEtiquetas[kFilaQuintara], "QUINTARA !!!!!, Suerte!!!",
     "QUINTARA SERVIDA!!!!!, Que "
     "OOOOOOOOOOOOOOOOOOOOOOOORRRRRRRRTTTTTTTTOOOOOOOOOOO!!!!!!, Por Favor, Traigan 3 o 4 "
     "Sillas para el tremendísimo CULO de {jugador}!!!!!!",
     true},
    {2, kFilaPoquer, 40, 45, kEtiquetas[kFilaPoquer], "POQUER, Que Suerte!!!",
     "POQUER SERVIDO, Que SUERTE!!!", false},
    {4, kFilaFull, 30, 35, kEtiquetas[kFilaFull], "Muy Bien!!!, Full!!!",
     "Full SERVIDO, Que Suerte!!!", false},
    {6, kFilaEscalera, 20, 25, kEtiquetas[kFilaEscalera], "Por Fin!!!, Escalera!!!",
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

// The code a combination records: plain, or servida on the turn's first throw.
constexpr std::uint8_t CodigoDe(const ReglaJugada& regla, bool servida) {
    return static_cast<std::uint8_t>(regla.codigo + (servida ? 1 : 0));
}

// Whether dice that make `regla` record it for a player who has (not) used its
// row. A throw that records nothing leaves the code of an earlier throw of the
// turn, with 0 points.
constexpr bool SeRegistra(const ReglaJugada& regla, bool filaUsada) {
    return regla.aunConFilaUsada || !filaUsada;
}

// Quintara Doble pays while the turn's code is five of a kind, its own row is
// still empty and the Quintara row is used (even by a 0).
constexpr bool PagaQuintaraDoble(int tipo, bool quintaraUsada, bool dobleUsada) {
    return EsCodigo(tipo, kQuintara) && quintaraUsada && !dobleUsada;
}

// What a number row scores: the sum of the dice showing `numero`.
int SumaDe(const ValoresDados& valores, int numero);
using SumasPorNumero = std::array<std::int32_t, kCaras + 1>;  // [1..6]
SumasPorNumero SumasDe(const ValoresDados& valores);

// What the option of a combination row or of Quintara Doble (rows 7..11) shows
// in the scoring choice: the last throw's points when the turn's code is the
// row's; 200 for Quintara Doble when `pagaDoble` (PagaQuintaraDoble); else 0.
int PuntosDeJugada(int fila, int tipo, std::int32_t puntosJugada, bool pagaDoble);
// What the option of any row 1..11 shows: a number row its sum, any other
// row PuntosDeJugada. The scoring dialog and the computer both ask this.
int PuntosDeOpcion(int fila, const SumasPorNumero& sumas, int tipo, std::int32_t puntosJugada,
                   bool pagaDoble);

// How the pre-selection names a row: its label without spaces ("Al3",
// "Full"), "QuintaraDbl" for Quintara Doble; and back, 0 for a name of no row.
const std::string& NombreRecomendado(int fila);
int FilaRecomendada(const std::string& nombre);

// The combination five values make, whatever the sheet says; nullptr when none.
// Values are 1..6 (a die never thrown, 0, makes nothing).
const ReglaJugada* CombinacionDe(const ValoresDados& valores);

// The rule of a sheet row, or of a code; nullptr for number rows and kSinJugada.
const ReglaJugada* ReglaDeFila(int fila);
const ReglaJugada* ReglaDeCodigo(int tipo);

int PuntosDe(const ReglaJugada& regla, bool servida);
std::string AnuncioDe(const ReglaJugada& regla, bool servida, const std::string& jugador);

}  // namespace quintara

// The hint: what the computer would do in the place of the seat in turn, and
// how its best choices compare.
#pragma once

#include <string>
#include <vector>

#include "computadora/criterio.h"

namespace quintara {

class Juego;

struct Opcion {
    Decision decision;
    double total = 0;   // the expected final total, the rest played for points
    double chance = 0;  // the chance of winning, as Criterio::Chance (Consejo::conChance)
};

struct Consejo {
    Decision decision;            // what the computer would do: exactly its strategy's choice
    std::vector<Opcion> mejores;  // the best choices, at most three, best first
    bool conChance = false;
};

// A game runs, a person plays the seat in turn and that seat has a row left.
bool HayConsejo(const Juego& juego);

// For a position with a row left, by `criterio`: the choices in its order (the
// chance of winning, then the total), the decision first. `soloFilas`, in the
// scoring dialog: only the rows, the best row first, while the decision may
// still be to throw again.
Consejo Aconsejar(const PosicionTurno& posicion, const Criterio& criterio, bool soloFilas = false);

// A choice in words: "guardar 3, 3 y 5" (the faces kept, from the lowest),
// "tirar los cinco", "anotar 25 en Escalera"; before the turn's first throw,
// "tirar los dados".
std::string Describir(const PosicionTurno& posicion, const Decision& decision);

}  // namespace quintara

// Whole two-player games through the real windows with scripted dice: every
// turn one throw, "Anotar Puntaje", the dialog's choice (or the first open row
// when it chooses none) and "&Seguir".
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "mesa_ventanas.h"

using Caras = std::vector<int>;

// The reference game's throws (468 points).
std::vector<Caras> TurnosFuertes();
// Eleven throws of the same faces.
std::vector<Caras> TurnosIguales(const Caras& caras);

[[nodiscard]] Fallo JugarTurno(Mesa& m, const Caras& caras);
// Plays the rest of a game, seat 1 and seat 2 taking turns from `desde` on,
// until the winner screen. `antesDeCadaTurno` runs before every turn; a check
// that fails in it stops the game there.
[[nodiscard]] Fallo JugarPartida(Mesa& m, const std::vector<Caras>& asiento1,
                                 const std::vector<Caras>& asiento2, int desde = 0,
                                 const std::function<void(int turno)>& antesDeCadaTurno = {});

QString Total(Mesa& m, int asiento);  // as the sheet shows it

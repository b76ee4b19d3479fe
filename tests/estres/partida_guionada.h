// Whole two-player games through the real windows with scripted dice: every
// turn one throw, "Anotar Puntaje", the dialog's choice (or the first open row
// when it chooses none) and "&Seguir".
#pragma once

#include <QString>
#include <functional>
#include <vector>

class Mesa;

using Caras = std::vector<int>;

// Seat 2's game worth 468: three of each number, then every combination
// served, the last Quintara going to "Quintara Dbl.".
std::vector<Caras> TurnosFuertes();
// Eleven throws of the same faces.
std::vector<Caras> TurnosIguales(const Caras& caras);

void JugarTurno(Mesa& m, const Caras& caras);
// Plays the rest of a game, seat 1 and seat 2 taking turns from `desde` on,
// until the winner screen. `antesDeCadaTurno` runs before every turn.
void JugarPartida(Mesa& m, const std::vector<Caras>& asiento1, const std::vector<Caras>& asiento2,
                  int desde = 0, const std::function<void(int turno)>& antesDeCadaTurno = {});

QString Total(Mesa& m, int asiento);  // as the sheet shows it

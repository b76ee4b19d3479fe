// One entry point per family of pictures; main() only chooses which to run.
#pragma once

#include <QColor>

#include "manifiesto.h"
#include "pintura.h"

namespace arte {

// The flat green of the felt. The dice files use it around the die, where the
// windows key it out, so a die looks right whether it is keyed out or not.
inline QColor verdePano() { return QColor(30, 112, 60); }

// Embedded pictures (PNG).
void dibujarCubilete(const Salida& salida);  // cubilete, cubilete_estallido
void dibujarPano(const Salida& salida);      // pano, dado_blanco
void dibujarBotones(const Salida& salida);
void dibujarMenu(const Salida& salida);
void dibujarIcono(const Salida& salida);
void dibujarGanador(const Salida& salida);
void dibujarAcerca(const Salida& salida);

// Files read at run time from the game's folder (Windows bitmaps).
void escribirCaras(const Salida& salida);   // the faces of the list: 0.bm … 6.bm
void escribirLetras(const Salida& salida);  // letras/<character>.bmp and the blank

}  // namespace arte

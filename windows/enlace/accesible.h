// What screen readers hear: a Spanish name for every control a player uses,
// and a description of the state of the ones whose state matters (the dice,
// the cup, the chosen option's points, the winner's name, which is drawn in
// pictures). The windows stay as they are; this names their controls.
#pragma once

#include <QString>
#include <string>

class QWidget;
class tfQuintara;
class TfComenzar;
class TfOpciones;
class TfGanador;
class TfAbout;

namespace accesible {

// Lets screen readers tell picture controls apart: a picture that answers a
// click is a button they can press, any other one a graphic. Once per process.
void Instalar();

// The fixed names, once the windows exist.
void Nombrar(tfQuintara& f);
void Nombrar(TfComenzar& f);
void Nombrar(TfOpciones& f);
void Nombrar(TfGanador& f);
void Nombrar(TfAbout& f);

// Sets a description and tells screen readers, only when it changes.
void Describir(QWidget* control, const QString& descripcion);

// "5", "5, marcado" or "sin tirar".
QString EstadoDado(int cara, int valor, bool turnoNuevo);
// "tirar los dados, quedan 2 tiros", "…, queda 1 tiro", "…, no quedan tiros",
// or "…, sin partida" before a game.
QString EstadoCubilete(bool enJuego, int tiros);

// After die `dado` (0..4) took the picture of `cara` (0: blank): that die and the cup.
void DadoCambiado(tfQuintara& f, int dado, int cara);
// After the points box showed `puntos`: the chosen option carries them.
void PuntajeMostrado(TfOpciones& f, const QString& puntos);
// After the winner's name was drawn.
void GanadorMostrado(TfGanador& f, const std::string& nombre);

}  // namespace accesible

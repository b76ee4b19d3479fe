// What screen readers make of the controls: picture controls that answer a
// click are buttons they can press, and a description that changes is told
// to them as it changes.
#pragma once

#include <QString>

class QWidget;

namespace plataforma {

// Lets screen readers tell picture controls apart (Imagen::FijarPulsable): a
// button, or else a graphic; and wraps what Qt tells them of the controls of
// the game's windows (envoltura_accesible.h). Once per process; later calls
// do nothing.
void InstalarImagenesAccesibles();

// Sets a description and tells screen readers, only when it changes.
void Describir(QWidget* control, const QString& descripcion);

}  // namespace plataforma

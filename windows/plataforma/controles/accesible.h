// What screen readers make of the controls: picture controls that answer a
// click are buttons they can press, and a description that changes is told
// to them as it changes.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace plataforma {

// What Qt asks for when it makes a control's interface for screen readers:
// picture controls told apart (Imagen::FijarPulsable), a button or else a
// graphic, and what Qt tells of the controls of the game's windows wrapped
// (envoltura_accesible.h). Installed for the whole process by
// plataforma::Escritorio while it lives.
QAccessibleInterface* FabricaAccesible(const QString& clase, QObject* objeto);

// Sets a description and tells screen readers, only when it changes.
void Describir(QWidget* control, const QString& descripcion);

}  // namespace plataforma

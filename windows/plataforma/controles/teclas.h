// Keys that press a control as a left click on it would, for players who
// play by the keyboard: shown in the control's tooltip and told to screen
// readers as its key binding. They work while the control's window is the
// active one, whatever has the keyboard focus there.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace plataforma {

// What a left click on the control does: the picture buttons' press, the
// cup's press and release, a picture's click, any other button's click.
void Pulsar(QWidget* control);

void AsignarTeclas(QWidget* control, const QList<QKeySequence>& teclas);
QList<QKeySequence> TeclasDe(const QWidget* control);  // empty when it has none
// The same for a menu's item, which shows its keys beside its caption and
// tells them to screen readers itself: they work while `ventana` is the
// active one, whether the menu is up or not.
void AsignarTeclas(QAction* accion, QWidget* ventana, const QList<QKeySequence>& teclas);
// "F5", "Intro, Espacio o Esc": the keys' names as a player reads them.
QString NombresDeTeclas(const QList<QKeySequence>& teclas);

}  // namespace plataforma

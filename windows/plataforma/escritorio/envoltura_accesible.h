// What screen readers hear of Qt's own controls, added to. Qt 6.4 makes the
// accessible interface of each of its widgets itself (a button, a table, a
// line edit, a drop-down list) and has no way to change what one reports
// short of writing it anew: a factory the program installs is asked first,
// but cannot hand the control on to Qt's. Wrapped here instead:
// - a control whose window does not take input (AtiendeEntrada: held by
//   Habilitar, hidden, under a modal box) is not enabled and offers no
//   action; bloqueo.h keeps such a window looking enabled, and Qt reads only
//   the window itself as disabled; such a window is never the active one,
//   the window that holds it is, so that readers say it once;
// - pressing a control, and toggling an option, do what a left click does
//   (teclas.h: Pulsar); Qt's toggle checks an option without clicking it, so
//   the game never hears of the choice, and its press clicks 100 ms later;
// - the keys that press a control (teclas.h) are its key binding;
// - a role set with FijarRol is the role (the game's windows are a frame and
//   dialogs, where Qt says "filler"), and a declared accessible name is the
//   name (Qt names a drop-down list after its current item);
// - an action answers before any box it brings (CajasDespues, mensajes.h):
//   Qt answers a reader only once the action returns;
// - a line edit's text is read whole: Qt 6.4 gives it empty runs of
//   attributes, which readers that join them end one character short, and
//   never returns from the word at the end of its text; a read-only one is
//   not editable and takes no text from a reader.
// How: the game's factory (accesible.cpp) steps aside while Qt makes and
// caches its interface for the control, then caches the wrapper over it for
// the same control; the wrapper deletes Qt's when it goes. Needed while Qt
// offers no way to extend its widgets' interfaces; the window tests
// (tst_accesible: UnaVentanaRetenidaNoAtiendeANadie, LaAccionDeUnaOpcionLaElige;
// tst_lector) tell, and they fail if a later Qt keeps only its own interface.
#pragma once

#include <QAccessible>

class QComboBox;
class QWidget;

namespace plataforma {

// Takes over `deQt`, the interface Qt made for `control` and cached.
QAccessibleInterface* EnvolverAccesible(QWidget* control, QAccessibleInterface* deQt);

// The role screen readers are told for the control, instead of Qt's.
void FijarRol(QWidget* control, QAccessible::Role rol);

// A reader's Toggle on an item of the drop-down list chooses it, as a click
// on it does. Qt 6.4 only selects the item in the list, which the list never
// takes as a choice; tst_lector (LaCantidadSeEligeConElLector) tells whether a
// later Qt chooses it by itself.
void ElegibleConElLector(QComboBox* lista);

}  // namespace plataforma

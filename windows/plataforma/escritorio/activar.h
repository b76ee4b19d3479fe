// Activating a window the same way on every platform, Wayland included.
//
// Qt's Wayland plugin (6.4) asks the compositor to activate a window with a
// token requested on behalf of the window Qt believes holds the keyboard, and
// drops the request when that is none, or a window already hidden: as after
// the scoring dialog is hidden in the action that shows the winner screen,
// until the compositor tells where the keyboard went. The compositor then
// hands the keyboard to the table, and Qt, on its own, asks for the table's
// activation as its focus moves there (at every change of the focused
// object); that request can reach the compositor after the winner screen has
// been mapped and given the keyboard, and takes it back (in about one run in
// three on sway, and the winner screen was left without the keyboard).
// Needed while Qt drops such a request; the native keyboard game on sway
// (tests/wayland/partida.py, Enter on the winner screen) tells.
#pragma once

class QWidget;

namespace plataforma {

// Brings the keyboard to `ventana`. Where Qt would drop the request (Wayland,
// as above), it is asked for once a window of the game holds the keyboard
// again, right after Qt's own request for that window, so the compositor
// carries it out last; the last window asked for wins, and one hidden
// meanwhile is not activated. Elsewhere, at once, as before.
void Activar(QWidget* ventana);

}  // namespace plataforma

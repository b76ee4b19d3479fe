// Disabling a window the way the game was designed to look: Qt's setEnabled()
// greys every control of a disabled window, but the table under the scoring
// dialog keeps its look and only refuses the player's input.
#pragma once

class QWidget;

namespace plataforma {

// Enables or disables a top-level window. isEnabled() tells which; its
// controls keep their enabled look, and while it is disabled every mouse, key,
// wheel and shortcut event aimed at it or at a control of it is dropped. A
// press on it, or the window manager activating it, brings the program's other
// visible windows back to the front (out of the task bar if minimized), so the
// window that holds the game is never lost behind it.
void Habilitar(QWidget* ventana, bool habilitada);

}  // namespace plataforma

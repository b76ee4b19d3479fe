// Work that start-up can leave until the main window is on the screen.
#pragma once

#include <functional>

class QWidget;

namespace plataforma {

// Runs `accion` once, as soon as the window's first paint is over, in the
// event loop: the window does not wait for it, and no input is handled before
// it. Nothing runs if the window goes first.
void TrasPrimeraPintura(QWidget* ventana, std::function<void()> accion);

}  // namespace plataforma

// A title and a border, and no buttons on the title bar: no system menu, no
// minimize or maximize box. Qt asks the window manager for it only through
// the allowed functions, which some window managers read as no request at
// all; the decorations are asked for here as well.
#pragma once

#include <cstdint>

class QWidget;

namespace plataforma {

// The window manager's Motif hints, as the X property holds them.
struct PistasMotif {
    std::uint32_t banderas;      // which of the next two fields count
    std::uint32_t funciones;     // what the window manager may do to the window
    std::uint32_t decoraciones;  // what it draws around it
};

PistasMotif PistasSinBotones(bool redimensionable);

// Sets the window's flags and, on X11, its Motif hints each time it is shown.
void SinBotones(QWidget* ventana, bool redimensionable = false);

}  // namespace plataforma

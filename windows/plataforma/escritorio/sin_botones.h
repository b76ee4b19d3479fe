// A title and a border, and no buttons on the title bar: no system menu, no
// minimize or maximize box. Qt 6.4 asks an X11 window manager for it only
// through the allowed functions of the Motif hints, which some window
// managers read as no request at all; the decorations are asked for here as
// well. Under openbox (Debian 12) the hints arrive but its minimize and
// maximize buttons are still drawn: bloqueo.h brings back a window minimized
// that way. To tell whether this is still needed, remove the hints and read
// `xprop _MOTIF_WM_HINTS` of a game window: Qt's own value should say title
// and border.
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

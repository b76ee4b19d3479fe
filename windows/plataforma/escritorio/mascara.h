// Two ways a pop-up window's pixels fail to reach the screen, which the help
// menu's roll meets on every opening (Qt 6.4 on X11: Xvfb and Xorg, with
// openbox and without a window manager):
//
// - A window's mask that grows: Qt repaints what a new mask uncovers only for
//   a child widget and leaves a window to the window system, and the X server
//   sends no expose for what a growing shape uncovers. The menu showed its
//   first pixel, then nothing until its mask went at the end.
// - A window shown again: Qt paints it only where something changed while it
//   was up, and drops the updates asked for while it was hidden. A menu hides
//   and then takes its highlight off, so the group used last came back
//   highlighted on the next opening.
//
// To tell whether they are still needed, take them out and run the test on
// a real X server, `ctest -R pantalla`: it grabs the screen while the menu
// rolls open and after it opens again.
#pragma once

class QRegion;
class QWidget;

namespace plataforma {

// Sets the window's mask and paints at once what it uncovers.
void DescubrirConMascara(QWidget* ventana, const QRegion& mascara);

// The window is painted anew when it next reaches the screen; for its
// showEvent.
void RepintarAlMostrar(QWidget* ventana);

// Whether a window's mask bounds what reaches the screen, so that a growing
// mask can roll a window open. It does on X11 (the shape extension); a
// Wayland window's mask only bounds where it takes input (Qt 6.4 sends it as
// the surface's input and opaque regions), and the compositor shows the
// whole surface from the first frame.
bool MascaraVisible();

}  // namespace plataforma

// Embedded pictures as icons for buttons and menus, decoded only when first
// drawn: a window that stays hidden never pays for its pictures, and start-up
// does not wait for those of the main window.
#pragma once

#include <QIcon>
#include <initializer_list>

namespace plataforma {

// The embedded picture with its variant for dense screens: Qt picks the one
// that suits the screen it is painted on. The 2x picture is decoded only when
// something asks for more than the 1x one has. A picture that is not there
// gives a null icon, which simply shows nothing.
QIcon Icono(const char* nombre);

// The windows' icon, of pictures of several sizes: each read when the window
// manager is given it, as each window is made, and not kept in between.
QIcon IconoDeVentana(std::initializer_list<const char*> nombres);

}  // namespace plataforma

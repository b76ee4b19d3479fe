// The main window's help menu: five groups with a picture each and two plain
// items; every leaf tells one rule of the game in a message box.
#pragma once

#include "plataforma/controles/menu_dibujado.h"

plataforma::MenuDibujado* CrearMenuAyuda(QWidget* padre);

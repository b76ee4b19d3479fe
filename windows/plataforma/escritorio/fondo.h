// The colour of the desktop's background, which some labels of the winner
// screen and the about window sit on.
#pragma once

#include <QColor>

// Linux desktops publish no system colour for their background; black stands
// in for it and keeps the boxes part of the dark pictures they sit on.
inline QColor ColorEscritorio() { return QColor(0, 0, 0); }

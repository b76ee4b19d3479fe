// The icons of embedded pictures against the icon Qt builds from the same two
// files at once, as the game built them before they waited to be drawn.
#pragma once

#include <QString>

// Every picture the manifest draws at 1x and 2x, asked for at sizes around its
// own, in every mode and state, at this process's density: the pixmaps (their
// pixels and density), the actual sizes and the sizes on offer must be Qt's.
// The same for the windows' icon, of its pictures of several sizes. Empty when
// all match; otherwise the first difference.
QString IconosComoLosDeQt();

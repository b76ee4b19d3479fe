// The test the Wayland workarounds share: whether Qt's Wayland plugin draws
// the windows, natively on a compositor. Through XWayland they are X11
// windows and this is false.
#pragma once

#include <QGuiApplication>

namespace plataforma {

inline bool EnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace plataforma

// What an X server shows, read back from a connection of our own: the pixels
// that reached the screen, whoever drew them, and the window manager there.
#pragma once

#include <xcb/xcb.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <atomic>
#include <chrono>
#include <vector>

class CapturaX {
  public:
    CapturaX();  // on DISPLAY; Valida() says whether it could connect
    ~CapturaX();
    CapturaX(const CapturaX&) = delete;
    CapturaX& operator=(const CapturaX&) = delete;

    bool Valida() const;
    // A rectangle of the root window, in RGB32; null when it could not be read.
    QImage Tomar(const QRect& rect);
    // The window manager's name (_NET_SUPPORTING_WM_CHECK, _NET_WM_NAME);
    // empty while none runs.
    QString GestorDeVentanas();
    // Whether the window manager frames a window of ours, mapped for the
    // purpose: it announces itself before it is ready to manage windows.
    bool GestorListo(std::chrono::milliseconds limite);
    // The pointer to the screen's top-left corner, away from every window.
    void ApartarPuntero();

    struct Cuadro {
        std::chrono::steady_clock::time_point cuando;
        QImage imagen;
    };
    // Reads `rect` again and again until `seguir` goes false, keeping each
    // picture that differs from the one before, and counting every picture
    // read in `leidas`: from its own thread.
    std::vector<Cuadro> Filmar(const QRect& rect, const std::atomic<bool>& seguir,
                               std::atomic<int>& leidas);

  private:
    xcb_connection_t* conexion_ = nullptr;
    xcb_window_t raiz_ = 0;
};

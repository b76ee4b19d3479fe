// Waits on the X server for a top-level window to be mapped. Listening to the
// root window's structure events gives the moment of the map request itself,
// with no polling delay.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <string>

class EsperaMapeo {
  public:
    EsperaMapeo();  // throws std::runtime_error without a display
    ~EsperaMapeo();
    EsperaMapeo(const EsperaMapeo&) = delete;
    EsperaMapeo& operator=(const EsperaMapeo&) = delete;

    // Forgets the events of earlier programs, so their windows cannot answer
    // for the next one.
    void Descartar();
    // When a window titled `titulo` was mapped; time_point::max() when none
    // was within `limite`.
    std::chrono::steady_clock::time_point Esperar(const std::string& titulo,
                                                  std::chrono::milliseconds limite);

  private:
    xcb_generic_event_t* Siguiente(std::chrono::steady_clock::time_point hasta);
    std::string Titulo(xcb_window_t ventana);
    xcb_atom_t Atomo(const char* nombre);

    xcb_connection_t* conexion_ = nullptr;
    xcb_window_t raiz_ = 0;
    xcb_atom_t nombreNet_ = 0;
};

#include "acciones.h"

#include <exception>

#include "mensajes.h"

namespace plataforma {

namespace {

void Avisar(const char* texto) noexcept {
    try {
        MensajeError(QString::fromUtf8(texto));
    } catch (...) {
        // Nothing left to tell the player with; the program must go on.
    }
}

}  // namespace

void Ejecutar(const std::function<void()>& accion) noexcept {
    try {
        accion();
    } catch (const std::exception& error) {  // the game's ErrorPlataforma among them
        Avisar(error.what());
    } catch (...) {
        Avisar("Unknown exception");
    }
}

}  // namespace plataforma

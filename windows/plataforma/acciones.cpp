#include "acciones.h"

#include <exception>

#include "errores.h"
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
    } catch (const quintara::ErrorPlataforma& error) {
        Avisar(error.what());
    } catch (const std::exception& error) {
        Avisar(error.what());
    } catch (...) {
        Avisar("Unknown exception");
    }
}

}  // namespace plataforma

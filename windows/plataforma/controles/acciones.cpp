#include "plataforma/controles/acciones.h"

#include <exception>

#include "plataforma/controles/mensajes.h"

namespace plataforma {

namespace {

void Avisar(const char* texto) noexcept {
    try {
        MensajeError(QString::fromUtf8(texto));
    } catch (...) {
        // Nothing left to tell the player with; the program must go on.
    }
}

TrasCadaAccion* actual = nullptr;

bool Intentar(const std::function<void()>& accion) noexcept {
    try {
        accion();
        return true;
    } catch (const std::exception& error) {  // the game's ErrorPlataforma among them
        Avisar(error.what());
    } catch (...) {
        Avisar("Unknown exception");
    }
    return false;
}

}  // namespace

bool Ejecutar(const std::function<void()>& accion) noexcept {
    const bool terminada = Intentar(accion);
    if (actual) Intentar(actual->despues_);
    return terminada;
}

TrasCadaAccion::TrasCadaAccion(std::function<void()> despues) : despues_(std::move(despues)) {
    actual = this;
}

TrasCadaAccion::~TrasCadaAccion() {
    if (actual == this) actual = nullptr;
}

}  // namespace plataforma

#include "plataforma/controles/acciones.h"

#include <algorithm>
#include <exception>
#include <vector>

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

std::vector<TrasCadaAccion*>& Vivos() {
    static std::vector<TrasCadaAccion*> vivos;
    return vivos;
}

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
    // A copy: what one of them does may end another.
    const std::vector<TrasCadaAccion*> vivos = Vivos();
    for (TrasCadaAccion* tras : vivos)
        if (std::find(Vivos().begin(), Vivos().end(), tras) != Vivos().end())
            Intentar(tras->despues_);
    return terminada;
}

TrasCadaAccion::TrasCadaAccion(std::function<void()> despues) : despues_(std::move(despues)) {
    Vivos().push_back(this);
}

TrasCadaAccion::~TrasCadaAccion() { std::erase(Vivos(), this); }

}  // namespace plataforma

#include "plataforma/controles/acciones.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>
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

bool AtiendeEntrada(const QObject* control) {
    if (CajaPendiente()) return false;  // as under the box it waits to show
    const QWidget* ventana = nullptr;
    for (const QObject* o = control; o && !ventana; o = o->parent())
        if (o->isWidgetType() && !qobject_cast<const QMenu*>(o))
            ventana = static_cast<const QWidget*>(o)->window();
    if (!ventana) return true;
    if (!ventana->isEnabled() || !ventana->isVisible()) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == ventana;
}

TrasCadaAccion::TrasCadaAccion(std::function<void()> despues) : despues_(std::move(despues)) {
    Vivos().push_back(this);
}

TrasCadaAccion::~TrasCadaAccion() { std::erase(Vivos(), this); }

}  // namespace plataforma

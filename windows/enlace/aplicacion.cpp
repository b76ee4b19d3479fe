#include "enlace/aplicacion.h"

#include "computadora/estrategia.h"

Aplicacion::Aplicacion(quintara::Azar& azar) {
    fQuintara_ = std::make_unique<tfQuintara>(controles_, azar);
    controles_.v.fQuintara = fQuintara_.get();
    controles_.crearFaltantes = [this] { CrearLasDemas(); };
    turno_ = std::make_unique<TurnoComputadora>(controles_.v, quintara::EstrategiaComputadora());
    trasCadaAccion_ = std::make_unique<plataforma::TrasCadaAccion>([this] { turno_->Reanudar(); });
}

void Aplicacion::CrearLasDemas() {
    if (demasCreadas_) return;
    demasCreadas_ = true;
    fQuintara_->Completar();  // the adviser shows its hint on the table's note
    fComenzar_ = std::make_unique<TfComenzar>(juego());
    controles_.v.fComenzar = fComenzar_.get();
    fAbout_ = std::make_unique<TfAbout>(controles_);
    controles_.v.fAbout = fAbout_.get();
    fOpciones_ = std::make_unique<TfOpciones>(juego());
    controles_.v.fOpciones = fOpciones_.get();
    fGanador_ = std::make_unique<TfGanador>(juego());
    controles_.v.fGanador = fGanador_.get();
    // Its ear for every action, made after the computer turn's, hears each
    // action second; neither looks at what the other does.
    consejero_ = std::make_unique<Consejero>(controles_.v);
}

Aplicacion::~Aplicacion() {
    controles_.crearFaltantes = nullptr;
    consejero_.reset();
    trasCadaAccion_.reset();
    turno_.reset();
    // The game's windows go before the main window that owns the game.
    controles_.v = {};
    fGanador_.reset();
    fOpciones_.reset();
    fAbout_.reset();
    fComenzar_.reset();
}

// The windows of the game, created in order at start-up and kept until
// the program ends. The program entry and the tests build the game with it.
// It also holds what the game switches for the whole process while it runs
// (the desktop workarounds, the computer's ear for every action), and gives
// it all back when it goes.
#pragma once

#include <memory>

#include "acerca/uAbout.h"
#include "analisis/uAnalisis.h"
#include "azar.h"
#include "comenzar/uComenzar.h"
#include "enlace/consejero.h"
#include "enlace/controles_ventanas.h"
#include "enlace/turno_computadora.h"
#include "ganador/uGanador.h"
#include "opciones/uOpciones.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/escritorio/escritorio.h"
#include "principal/uQuintara.h"

class Aplicacion {
  public:
    // Reads the picture files from the current directory.
    explicit Aplicacion(quintara::Azar& azar);
    ~Aplicacion();

    tfQuintara& fQuintara() { return *fQuintara_; }
    TfComenzar& fComenzar() { return *fComenzar_; }
    TfAbout& fAbout() { return *fAbout_; }
    TfOpciones& fOpciones() { return *fOpciones_; }
    TfGanador& fGanador() { return *fGanador_; }
    TfAnalisis& fAnalisis() { return *fAnalisis_; }
    quintara::Juego& juego() { return fQuintara_->juego(); }
    TurnoComputadora& turno() { return *turno_; }
    Consejero& consejero() { return *consejero_; }

  private:
    plataforma::Escritorio escritorio_;  // first made, last gone
    ControlesVentanas controles_;
    std::unique_ptr<tfQuintara> fQuintara_;
    std::unique_ptr<TfComenzar> fComenzar_;
    std::unique_ptr<TfAbout> fAbout_;
    std::unique_ptr<TfOpciones> fOpciones_;
    std::unique_ptr<TfGanador> fGanador_;
    std::unique_ptr<TfAnalisis> fAnalisis_;
    std::unique_ptr<TurnoComputadora> turno_;
    std::unique_ptr<Consejero> consejero_;
    std::unique_ptr<plataforma::TrasCadaAccion> trasCadaAccion_;
};

// The five windows of the game, created in order at start-up and kept until
// the program ends. The program entry and the tests build the game with it.
#pragma once

#include <memory>

#include "acerca/uAbout.h"
#include "azar.h"
#include "comenzar/uComenzar.h"
#include "enlace/controles_ventanas.h"
#include "enlace/turno_computadora.h"
#include "ganador/uGanador.h"
#include "opciones/uOpciones.h"
#include "plataforma/controles/acciones.h"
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
    quintara::Juego& juego() { return fQuintara_->juego(); }
    TurnoComputadora& turno() { return *turno_; }

  private:
    ControlesVentanas controles_;
    std::unique_ptr<tfQuintara> fQuintara_;
    std::unique_ptr<TfComenzar> fComenzar_;
    std::unique_ptr<TfAbout> fAbout_;
    std::unique_ptr<TfOpciones> fOpciones_;
    std::unique_ptr<TfGanador> fGanador_;
    std::unique_ptr<TurnoComputadora> turno_;
    std::unique_ptr<plataforma::TrasCadaAccion> trasCadaAccion_;
};

// The windows of the game, created in order and kept until the program
// ends. The program entry and the tests build the game with it.
// It also holds what the game switches for the whole process while it runs
// (the desktop workarounds and the accessibility factory, the computer's ear
// for every action, through the hint's adviser the thread that builds the
// computer's tables, the thread that decodes the table's pictures while the
// table is built on a Wayland desktop), and gives it all back when it goes, in the reverse
// order, before QApplication does.
//
// The main window is made first; the other windows and the hint's adviser
// when the game or a test first asks for one of them (the start dialog at the
// first " &Nuevo", in about 3 ms), so that a start-up that shows only the
// table pays for nothing else; and of the table itself, what its folded first
// frame does not show is made right after it (tfQuintara::Completar). The
// analysis window, which most games never open, waits until it is first
// asked for itself.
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
#include "plataforma/controles/anticipo.h"
#include "plataforma/escritorio/escritorio.h"
#include "principal/uQuintara.h"

class Aplicacion {
  public:
    // Reads the picture files from the current directory.
    explicit Aplicacion(quintara::Azar& azar);
    ~Aplicacion();

    // The main window whole, its sheet and hint's note made if they were not.
    tfQuintara& fQuintara() { return (fQuintara_->Completar(), *fQuintara_); }
    // The main window as start-up shows it: the rest of it comes once it has
    // been painted (tfQuintara::Completar).
    tfQuintara& VentanaInicial() { return *fQuintara_; }
    TfComenzar& fComenzar() { return (CrearLasDemas(), *fComenzar_); }
    TfAbout& fAbout() { return (CrearLasDemas(), *fAbout_); }
    TfOpciones& fOpciones() { return (CrearLasDemas(), *fOpciones_); }
    TfGanador& fGanador() { return (CrearLasDemas(), *fGanador_); }
    TfAnalisis& fAnalisis() { return consejero().Analisis(); }
    quintara::Juego& juego() { return fQuintara_->juego(); }
    TurnoComputadora& turno() { return *turno_; }
    Consejero& consejero() { return (CrearLasDemas(), *consejero_); }

  private:
    // The windows after the main one, in the order of the table, once.
    void CrearLasDemas();

    // The table's pictures decoded on a thread of their own while it is
    // built, where its first frame is part of start-up: made first, and gone
    // last, the thread with it.
    std::unique_ptr<plataforma::DecodificacionAnticipada> anticipo_ =
        plataforma::DecodificacionAnticipada::ParaElPrimerCuadro(tfQuintara::PinturasIniciales());
    plataforma::Escritorio escritorio_;  // made before any window, gone after all
    ControlesVentanas controles_;
    std::unique_ptr<tfQuintara> fQuintara_;
    std::unique_ptr<TfComenzar> fComenzar_;
    std::unique_ptr<TfAbout> fAbout_;
    std::unique_ptr<TfOpciones> fOpciones_;
    std::unique_ptr<TfGanador> fGanador_;
    std::unique_ptr<TurnoComputadora> turno_;
    std::unique_ptr<Consejero> consejero_;
    std::unique_ptr<plataforma::TrasCadaAccion> trasCadaAccion_;
    bool demasCreadas_ = false;
};

// The game's five real windows on the offscreen platform, played through
// mouse events on the widgets, with a fixed-seed generator and message boxes
// counted instead of shown so that nothing waits for a player. The pictures
// are the game's own, read from its data folder.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <memory>

#include "azar.h"
#include "enlace/aplicacion.h"
#include "plataforma/controles/mensajes.h"

// Notes, as an event filter on a window or control, that it painted itself:
// a measured action is over when what it changes has been painted.
class Pintado : public QObject {
  public:
    bool hecho = false;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) hecho = true;
        return false;
    }
};

// Sets the offscreen platform unless the caller chose one, and moves into the
// game's data folder; call before the QApplication exists.
void PrepararEntorno();

class MesaBench {
  public:
    explicit MesaBench(unsigned semilla);
    ~MesaBench();

    void Click(QWidget* control);
    // `jugadores` people, two by default; the names stay in the dialog for
    // later games of the same table.
    void Comenzar(int jugadores = 2);
    void Tirar() { Click(ventanas->fQuintara().JUGAR); }
    void MarcarDistintosDeA();  // the dice to throw again
    void Anotar();              // opens the dialog if the third throw did not, chooses, goes on
    void Continuar();           // the winner screen's continue picture
    // A whole game and its winner screen; false when the game did not end.
    bool JugarPartida();

    long mensajes = 0;  // counted, not kept: a list would grow over a long run
    quintara::AzarFijo azar;
    std::unique_ptr<Aplicacion> ventanas;

  private:
    plataforma::Mostrador anterior_;
    bool nombres_ = false;
};

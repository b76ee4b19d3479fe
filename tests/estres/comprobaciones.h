// What must hold after every event the players can cause, whatever came before:
// a visible, usable window leads back to the main window, no exception got
// past an event handler, the game holds together, and nothing but expected
// errors reached the players.
#pragma once

#include <QString>

class Mesa;

class Comprobador {
  public:
    explicit Comprobador(Mesa& mesa) : m_(mesa) {}

    // "" while everything holds, else what broke. Looks only at the message
    // boxes recorded since the last call.
    QString Comprobar();
    // The windows, their visibility and enabled state, and the game's
    // counters: for failure reports.
    QString Estado() const;
    // What a player's click could change in a turn: the dice, the throws, the
    // dialog's choice and the sheet.
    QString FotoDelTurno() const;

    int ganadores = 0;  // times the winner screen came up
    int consejos = 0;   // times a hint came up
    int analisis = 0;   // times the analysis came up
    // Picture files are broken on purpose: their errors are expected too.
    bool archivosRotos = false;

  private:
    QString Ventanas();
    QString Juego() const;
    QString Mensajes();
    QString Computadora() const;

    Mesa& m_;
    qsizetype errores_ = 0;
    qsizetype avisos_ = 0;
    bool ganadorVisible_ = false;
    bool consejoVisible_ = false;
    bool analisisVisible_ = false;
};

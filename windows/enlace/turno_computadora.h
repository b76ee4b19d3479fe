// The computer seats' turns on the real windows: one step at a time, each a
// short while after the last so that the players can follow it, and each run
// through the same window actions a player's click runs.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

#include "computadora/computadora.h"
#include "enlace/controles_ventanas.h"

class TurnoComputadora : public QObject, private quintara::ManosDeLaComputadora {
    Q_OBJECT
  public:
    static constexpr std::chrono::milliseconds kPausa{500};  // between two steps

    TurnoComputadora(const Ventanas& ventanas, const quintara::Estrategia& estrategia);

    // After every action: arms the next step when the computer is to play and
    // none is pending, else drops any pending step.
    void Reanudar();
    void Detener();
    // The next step now, if the computer is to play, then the one after armed;
    // false when it did nothing, or when the step was abandoned on an error,
    // which stops the turn until the players' next action.
    bool DarPaso();

    // What the pause's end does; tests call it to choose when a step comes.
    void Vencer();

    bool Pendiente() const { return temporizador_.isActive(); }
    int Pasos() const { return pasos_; }  // steps taken so far
    void FijarPausa(std::chrono::milliseconds pausa) { temporizador_.setInterval(pausa); }

  private:
    // The game runs, its current player is the computer's with a step to take
    // (HayPaso) and the table it plays on is up: the main window, or the
    // scoring dialog over it.
    bool PuedeJugar() const;
    // A message box or the help menu is up: the step waits until it goes.
    bool LeeUnJugador() const;

    // Each step is the action a player's click runs.
    void MarcarDado(int dado) override;
    void Tirar() override;
    void AnotarPuntaje() override;
    void ElegirOpcion(int fila) override;
    void Seguir() override;

    const Ventanas& v_;
    const quintara::Estrategia& estrategia_;
    QTimer temporizador_;
    // Bumped by every stop: a step armed before it never acts.
    unsigned epoca_ = 0;
    unsigned epocaArmada_ = 0;
    bool enPaso_ = false;
    int pasos_ = 0;
};

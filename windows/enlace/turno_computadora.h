// The computer seats' turns on the real windows: one step at a time, each a
// short while after the last so that the players can follow it, and each run
// through the same window actions a player's click runs.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

#include "computadora/computadora.h"
#include "enlace/controles_ventanas.h"

class TurnoComputadora : public QObject, private quintara::ManosDeLaComputadora {
    Q_OBJECT
  public:
    // Between two steps, counted from the moment the table can be seen: a
    // message box, the help menu or a window of the table that is not on the
    // screen yet holds it back, and once it is gone the pause starts anew.
    static constexpr std::chrono::milliseconds kPausa{500};

    TurnoComputadora(const Ventanas& ventanas, const quintara::Estrategia& estrategia);
    ~TurnoComputadora() override;

    // After every action: arms the next step when the computer is to play and
    // none is pending, else drops any pending step.
    void Reanudar();
    void Detener();
    // The next step now, if the computer is to play, then the one after armed;
    // false when it did nothing, or when the step was abandoned on an error,
    // which stops the turn until the players' next action.
    bool DarPaso();

    // What the pause's end does; tests call it to choose when a step comes.
    // Over a message box or a menu, or before the table is on the
    // screen, it does nothing: the pause starts when the table can be seen.
    void Vencer();

    // A step is due: its pause runs, or waits for the table to be seen.
    bool Pendiente() const { return temporizador_.isActive() || esperando_; }
    // The pause runs now, and how much of it is left.
    std::optional<std::chrono::milliseconds> Restante() const;
    int Pasos() const { return pasos_; }  // steps taken so far
    void FijarPausa(std::chrono::milliseconds pausa) { temporizador_.setInterval(pausa); }

  protected:
    // While the computer is to play: a window shown, hidden or exposed may
    // hide the table or give it back.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // The game runs, its current player is the computer's with a step to take
    // (HayPaso) and the table it plays on is up: the main window, or the
    // scoring dialog over it.
    bool PuedeJugar() const;
    // A message box or a menu is up: the step waits until it goes.
    bool LeeUnJugador() const;
    // The window the next step shows on (the scoring dialog when it is up,
    // else the main window) has reached the screen.
    bool SeVeLaMesa() const;
    // The pause from now if the table can be seen; else waiting for it.
    void Armar();
    // After a window came or went: the pause stops while the table cannot be
    // seen and starts anew when it can.
    void Revisar();
    void Escuchar(bool escuchar);

    // Each step is the action a player's click runs.
    void MarcarDado(int dado) override;
    void Tirar() override;
    void AnotarPuntaje() override;
    void ElegirOpcion(int fila) override;
    void Seguir() override;

    const Ventanas& v_;
    const quintara::Estrategia& estrategia_;
    QTimer temporizador_;
    // A step is due, but the table cannot be seen: its pause has not started.
    bool esperando_ = false;
    bool escuchando_ = false;
    bool revisionPendiente_ = false;
    // Bumped by every stop: a step armed before it never acts.
    unsigned epoca_ = 0;
    unsigned epocaArmada_ = 0;
    bool enPaso_ = false;
    int pasos_ = 0;
};

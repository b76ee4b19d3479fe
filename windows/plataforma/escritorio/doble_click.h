// The second click of a double click, on a control that did not take the
// first one. Qt delivers that click as an event of its own, which a control
// takes for a press by default (Qt 6.4, on X11 and offscreen alike), wherever
// the first click went: a dialog's button that gave the table back, or a
// message box closed with it. The player then presses something never aimed
// at, say the cup or a die lying under "&Seguir".
//
// Each picture control keeps one of these and answers the second click of a
// double click as a press only when it took the first. It stays needed for
// as long as Qt turns every double click into a press; the window tests
// (DobleClickQueDevuelveLaMesaNoTira) tell.
#pragma once

#include <QMouseEvent>
#include <optional>

namespace plataforma {

class PrimerClick {
  public:
    // On every press the control takes.
    void Pulsado(const QMouseEvent* evento) { marca_ = evento->timestamp(); }
    // On a double click: whether the control took its first click.
    bool EsSuyo(const QMouseEvent* evento) const;

  private:
    std::optional<quint64> marca_;  // the time of its last press, on the input's own clock
};

}  // namespace plataforma

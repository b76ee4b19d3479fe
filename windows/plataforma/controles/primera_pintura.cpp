/*
 * Schedules an action for the window's first paint with an event filter, which then posts the
 * action.
 */
#include "plataforma/controles/primera_pintura.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace plataforma {

namespace {

class Espera : public QObject {
  public:
    Espera(QWidget* ventana, std::function<void()> accion)
        : QObject(ventana), accion_(std::move(accion)) {
        ventana->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint) return false;
        // The filter is removed at the first paint, so later paints schedule nothing more.
        objeto->removeEventFilter(this);
        // Posted, so it runs once the paint has reached the screen.
        QTimer::singleShot(0, this, [this] {
            accion_();
            deleteLater();
        });
        // Returning false lets the paint go ahead as usual.
        return false;
    }

  private:
    std::function<void()> accion_;
};

}  // namespace

void TrasPrimeraPintura(QWidget* ventana, std::function<void()> accion) {
    new Espera(ventana, std::move(accion));
}

}  // namespace plataforma

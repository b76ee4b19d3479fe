#include "plataforma/escritorio/activar.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "plataforma/escritorio/registro.h"
#include "plataforma/escritorio/wayland.h"

namespace plataforma {

namespace {

// The window to activate once the game holds the keyboard again, and the
// wait for that.
struct Pendiente {
    QPointer<QWidget> ventana;
    QMetaObject::Connection espera;
};

Pendiente& LaPendiente() {
    static Pendiente pendiente;
    return pendiente;
}

void Olvidar() {
    Pendiente& p = LaPendiente();
    QObject::disconnect(std::exchange(p.espera, {}));
    p.ventana = nullptr;
}

void ActivarPendiente(QWindow* foco) {
    if (!foco || !foco->isVisible()) return;
    const QPointer<QWidget> ventana = LaPendiente().ventana;
    Olvidar();
    if (!ventana || !ventana->isVisible()) return;
    qCDebug(lcEscritorio) << "the keyboard is back: activating" << ventana->objectName();
    ventana->activateWindow();
}

// Qt asks on behalf of the window it believes holds the keyboard, which is
// none, or one already hidden, until the compositor has told where the
// keyboard went.
bool PedidoPerdido() {
    const QWindow* foco = QGuiApplication::focusWindow();
    return (!foco || !foco->isVisible()) && EnWayland();
}

}  // namespace

void Activar(QWidget* ventana) {
    if (!PedidoPerdido()) {
        Olvidar();
        return ventana->activateWindow();
    }
    Pendiente& p = LaPendiente();
    // Emitted after Qt has asked for the activation of the window that took
    // the keyboard, so this request reaches the compositor after that one.
    if (!p.espera)
        p.espera = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp,
                                    &ActivarPendiente);
    p.ventana = ventana;
    qCDebug(lcEscritorio) << "no window of the game holds the keyboard: activating"
                          << ventana->objectName() << "once one does";
}

}  // namespace plataforma

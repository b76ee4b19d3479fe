#include "plataforma/controles/mensajes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <deque>

#include "plataforma/controles/formulario.h"
#include "plataforma/escritorio/sin_botones.h"

namespace plataforma {

namespace {

// The active window; while that one is held by another (Habilitar), or none
// is active yet (a box that comes right after the action that showed a
// window), the window that takes input: the keyboard goes back to it when
// the box closes.
QWidget* Duena() {
    QWidget* activa = QApplication::activeWindow();
    if (activa && activa->isEnabled()) return activa;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The game's dialogs are windows of dialog type; a menu or a tip never owns a box.
        const bool ventana = w->windowType() == Qt::Window || w->windowType() == Qt::Dialog;
        if (ventana && w->isVisible() && w->isEnabled()) return w;
    }
    return activa ? activa : Formulario::Principal();
}

void MostrarCaja(TipoMensaje tipo, const QString& texto) {
    // Owned by the active window, so a window that stays on top cannot hide it;
    // by the table when none is (a Wayland compositor may not have told yet).
    const QPointer<QWidget> duena = Duena();
    QMessageBox caja(tipo == TipoMensaje::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                     QApplication::applicationName(), texto, QMessageBox::Ok, duena);
    caja.setWindowModality(Qt::ApplicationModal);
    SinBotones(&caja);
    caja.exec();
    // The keyboard back where it was, with no window manager to give it back.
    if (duena && duena->isVisible() && duena->isEnabled()) duena->activateWindow();
}

Mostrador& Actual() {
    static Mostrador mostrador = MostrarCaja;
    return mostrador;
}

struct Pedida {
    TipoMensaje tipo;
    QString texto;
};

int despues = 0;             // CajasDespues alive
std::deque<Pedida> pedidas;  // asked for under them, not shown yet
bool mostrandoPedida = false;

void MostrarPedidas() {
    mostrandoPedida = true;
    while (!pedidas.empty()) {
        const Pedida pedida = pedidas.front();
        pedidas.pop_front();
        Actual()(pedida.tipo, pedida.texto);
    }
    mostrandoPedida = false;
}

void Mostrar(TipoMensaje tipo, const QString& texto) {
    // Behind a box still to come, any other waits its turn.
    if (despues == 0 && pedidas.empty()) return Actual()(tipo, texto);
    const bool primera = pedidas.empty() && !mostrandoPedida;
    pedidas.push_back({tipo, texto});
    if (primera) QMetaObject::invokeMethod(qApp, MostrarPedidas, Qt::QueuedConnection);
}

}  // namespace

void Mensaje(const QString& texto) { Mostrar(TipoMensaje::Aviso, texto); }

void MensajeError(const QString& texto) { Mostrar(TipoMensaje::Error, texto); }

Mostrador CambiarMostrador(Mostrador nuevo) {
    Mostrador anterior = std::move(Actual());
    Actual() = nuevo ? std::move(nuevo) : Mostrador(MostrarCaja);
    return anterior;
}

CajasDespues::CajasDespues() { ++despues; }

CajasDespues::~CajasDespues() { --despues; }

bool CajaPendiente() { return !pedidas.empty() || mostrandoPedida; }

}  // namespace plataforma

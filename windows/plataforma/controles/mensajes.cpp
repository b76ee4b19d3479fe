#include "plataforma/controles/mensajes.h"

#include <QApplication>
#include <QMessageBox>

#include "plataforma/controles/formulario.h"
#include "plataforma/escritorio/sin_botones.h"

namespace plataforma {

namespace {

void MostrarCaja(TipoMensaje tipo, const QString& texto) {
    // Owned by the active window, so a window that stays on top cannot hide it;
    // by the table when none is (a Wayland compositor may not have told yet).
    QWidget* dueno = QApplication::activeWindow();
    if (!dueno) dueno = Formulario::Principal();
    QMessageBox caja(tipo == TipoMensaje::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                     QApplication::applicationName(), texto, QMessageBox::Ok, dueno);
    caja.setWindowModality(Qt::ApplicationModal);
    SinBotones(&caja);
    caja.exec();
}

Mostrador& Actual() {
    static Mostrador mostrador = MostrarCaja;
    return mostrador;
}

}  // namespace

void Mensaje(const QString& texto) { Actual()(TipoMensaje::Aviso, texto); }

void MensajeError(const QString& texto) { Actual()(TipoMensaje::Error, texto); }

Mostrador CambiarMostrador(Mostrador nuevo) {
    Mostrador anterior = std::move(Actual());
    Actual() = nuevo ? std::move(nuevo) : Mostrador(MostrarCaja);
    return anterior;
}

}  // namespace plataforma

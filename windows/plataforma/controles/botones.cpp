/*
 * Picture push buttons and speed buttons. BotonImagen reports every mouse press through MouseDown
 * and uses PrimerClick so a double click turns into a second press only on the button that
 * received the first click. BotonRapido replaces QPushButton's press and release handling with its
 * own armado_ flag. It emits clicked() itself on release, and MouseUp is always emitted before
 * clicked().
 */
#include "plataforma/controles/botones.h"

#include <QMouseEvent>

#include "plataforma/controles/bitmap.h"
#include "plataforma/controles/icono.h"

namespace plataforma {

BotonImagen::BotonImagen(QWidget* padre) : QPushButton(padre) {}

void BotonImagen::FijarImagen(const QPixmap& imagen) {
    setIcon(QIcon(imagen));
    AjustarIcono(imagen.size());
}

void BotonImagen::FijarRecurso(const char* nombre) {
    setIcon(Icono(nombre));
    // The size comes from the resource header, so setting the icon does not decode the picture.
    AjustarIcono(TamanoRecurso(RutaRecurso(nombre)));
}

void BotonImagen::AjustarIcono(QSize imagen) {
    // The icon fits within the button minus 6 px on each axis, but never shrinks below 1x1. For
    // example, a 20x20 button with a 32x32 picture gets a 14x14 icon.
    const QSize cabe = size() - QSize(6, 6);
    setIconSize(imagen.boundedTo(cabe.expandedTo(QSize(1, 1))));
}

void BotonImagen::Pulsar() {
    if (!isEnabled()) return;
    // MouseDown is emitted first so listeners see the same press they would get from the mouse.
    // click() then emits pressed, released and clicked.
    emit MouseDown(Qt::LeftButton, rect().center());
    click();
}

bool BotonImagen::event(QEvent* evento) {
    // Qt answers an Alt+letter mnemonic with a click 100 ms later, which can
    // land after a click of the mouse has already hidden or disabled the
    // button's window, and then scores a second time. Click at once instead.
    if (evento->type() == QEvent::Shortcut) {
        if (isEnabled() && isVisible()) click();
        return true;
    }
    if (evento->type() == QEvent::MouseButtonPress)
        primerClick_.Pulsado(static_cast<QMouseEvent*>(evento));
    return QPushButton::event(evento);
}

void BotonImagen::mouseDoubleClickEvent(QMouseEvent* evento) {
    // If another widget took the first click, the double click is swallowed so it does not become
    // a stray press here.
    if (!primerClick_.EsSuyo(evento)) return evento->accept();
    primerClick_.Pulsado(evento);
    mousePressEvent(evento);
}

void BotonImagen::mousePressEvent(QMouseEvent* evento) {
    emit MouseDown(evento->button(), evento->position().toPoint());
    QPushButton::mousePressEvent(evento);
}

BotonRapido::BotonRapido(QWidget* padre) : BotonImagen(padre) { setFocusPolicy(Qt::NoFocus); }

void BotonRapido::Pulsar() {
    // This uses clicked() directly rather than click(), because this class never goes through
    // QAbstractButton's down state.
    if (!isEnabled()) return;
    const QPoint centro = rect().center();
    emit MouseDown(Qt::LeftButton, centro);
    emit MouseUp(Qt::LeftButton, centro);
    emit clicked();
}

void BotonRapido::mousePressEvent(QMouseEvent* evento) {
    emit MouseDown(evento->button(), evento->position().toPoint());
    // Only a left press on an enabled button arms the click. Other buttons report MouseDown and
    // nothing more.
    if (evento->button() == Qt::LeftButton && isEnabled()) {
        armado_ = true;
        setDown(true);
    }
    // The base handler is not called, so QPushButton's own press logic never runs.
    evento->accept();
}

void BotonRapido::mouseMoveEvent(QMouseEvent* evento) {
    if (armado_) setDown(rect().contains(evento->position().toPoint()));
    evento->accept();
}

void BotonRapido::mouseReleaseEvent(QMouseEvent* evento) {
    const QPoint punto = evento->position().toPoint();
    const bool dispara = armado_ && rect().contains(punto);
    // A release of any button disarms the click and clears the down look.
    armado_ = false;
    setDown(false);
    emit MouseUp(evento->button(), punto);
    if (dispara) emit clicked();
    evento->accept();
}

}  // namespace plataforma

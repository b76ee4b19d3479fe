#include "plataforma/controles/formulario.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "plataforma/escritorio/envoltura_accesible.h"
#include "plataforma/escritorio/sin_botones.h"

namespace plataforma {

namespace {

QPointer<Formulario>& LaPrincipal() {
    static QPointer<Formulario> principal;
    return principal;
}

}  // namespace

Formulario* Formulario::Principal() { return LaPrincipal(); }

Formulario::Formulario(const QString& titulo, QSize cliente, EstiloFormulario estilo)
    : redimensionable_(estilo.redimensionable), dialogo_(estilo.dialogo) {
    if (!dialogo_ && !LaPrincipal()) LaPrincipal() = this;
    // A dialog's type is what makes Qt tell an X11 window manager whose
    // transient child it is (WM_TRANSIENT_FOR, which Qt writes for dialogs
    // only); the table's own is a plain window's.
    const Qt::WindowFlags tipo = dialogo_ ? Qt::Dialog : Qt::Window;
    setWindowFlags(estilo.encima ? tipo | Qt::WindowStaysOnTopHint : tipo);
    SinBotones(this, estilo.redimensionable);
    FijarRol(this, estilo.dialogo ? QAccessible::Dialog : QAccessible::Window);
    setWindowTitle(titulo);
    FijarCliente(cliente);
}

void Formulario::FijarCliente(QSize cliente) {
    if (redimensionable_)
        resize(cliente);
    else
        setFixedSize(cliente);
}

void Formulario::Centrar() {
    QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect area = pantalla->geometry();
    // Before the first show there is no frame yet: centre the client area.
    const QSize exterior = isVisible() ? frameGeometry().size() : size();
    move(area.x() + (area.width() - exterior.width()) / 2,
         area.y() + (area.height() - exterior.height()) / 2);
}

void Formulario::FijarBotonPorDefecto(QAbstractButton* boton) {
    porDefecto_ = boton;
    if (auto* pulsador = qobject_cast<QPushButton*>(boton)) pulsador->setDefault(true);
}

bool Formulario::event(QEvent* evento) {
    // The native window exists by the show event, and a Wayland window reads
    // its parent only when it is mapped, each time anew. A hidden dialog is
    // nobody's child: Qt counts a window active while the focus is on a
    // transient child of it, even on one hidden and not yet left by the focus.
    Formulario* principal = LaPrincipal();
    if (dialogo_ && principal && windowHandle()) {
        if (evento->type() == QEvent::Show) {
            principal->winId();
            windowHandle()->setTransientParent(principal->windowHandle());
        } else if (evento->type() == QEvent::Hide) {
            windowHandle()->setTransientParent(nullptr);
        }
    }
    return QWidget::event(evento);
}

void Formulario::closeEvent(QCloseEvent* evento) {
    if (!AceptaCierre()) {
        evento->ignore();
        return;
    }
    evento->accept();
    emit Cerrado();
}

void Formulario::keyPressEvent(QKeyEvent* evento) {
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    if (enter && porDefecto_ && porDefecto_->isEnabled() && porDefecto_->isVisible()) {
        porDefecto_->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

}  // namespace plataforma

#include "plataforma/escritorio/bloqueo.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <vector>

#include "plataforma/escritorio/registro.h"
#include "plataforma/escritorio/wayland.h"

namespace plataforma {

namespace {

bool EsEntrada(QEvent::Type tipo) {
    switch (tipo) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return true;
        default:
            return false;
    }
}

bool EsVentanaDeUsuario(const QWidget* w) {
    const Qt::WindowType tipo = w->windowType();
    return tipo == Qt::Window || tipo == Qt::Dialog;
}

// A window minimized comes back. A Wayland client cannot ask for that (the
// protocol has a request to minimize and none to restore): there the window
// is mapped anew, which every compositor shows, over the table it belongs to.
void DesMinimizar(QWidget* w) {
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    if (!EnWayland()) return;
    w->hide();
    w->show();
}

// The other visible windows, the one a modal box belongs to last, come to the
// front. Later, so that the window manager's own activation is over first.
void TraerLasDemas(QWidget* bloqueada) {
    QTimer::singleShot(0, bloqueada, [guarda = QPointer<QWidget>(bloqueada)] {
        QWidgetList delante;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != guarda && w->isVisible() && w->isEnabled() && EsVentanaDeUsuario(w))
                delante.append(w);
        if (QWidget* modal = QApplication::activeModalWidget()) {
            delante.removeAll(modal);
            delante.append(modal);
        }
        qCDebug(lcEscritorio) << "a press on a disabled window brings" << delante.size()
                              << "windows to the front";
        for (QWidget* w : delante) {
            if (w->isMinimized()) DesMinimizar(w);
            w->raise();
            w->activateWindow();
        }
    });
}

// The filters alive, the last made the one in use; several live at once only
// while one game replaces another.
std::vector<FiltroDeBloqueo*>& Vivos() {
    static std::vector<FiltroDeBloqueo*> vivos;
    return vivos;
}

}  // namespace

FiltroDeBloqueo::FiltroDeBloqueo() { Vivos().push_back(this); }

FiltroDeBloqueo::~FiltroDeBloqueo() {
    if (instalado_) qApp->removeEventFilter(this);
    std::erase(Vivos(), this);
}

void FiltroDeBloqueo::Anotar(QWidget* ventana, bool deshabilitada) {
    deshabilitadas_.removeAll(nullptr);  // gone while disabled
    if (deshabilitada && !deshabilitadas_.contains(ventana)) deshabilitadas_.append(ventana);
    if (!deshabilitada) deshabilitadas_.removeAll(ventana);
    const bool hace_falta = !deshabilitadas_.isEmpty();
    if (hace_falta == instalado_) return;
    instalado_ = hace_falta;
    if (hace_falta)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    qCDebug(lcEscritorio) << (hace_falta ? "input filter in place" : "input filter removed");
}

bool FiltroDeBloqueo::eventFilter(QObject* objeto, QEvent* evento) {
    if (!objeto->isWidgetType()) return false;
    QWidget* ventana = static_cast<QWidget*>(objeto)->window();
    const QEvent::Type tipo = evento->type();
    // Screen readers are told of a window's activation from these very
    // events: the disabled window handed the keyboard for a moment is not
    // heard, nor the window that holds it losing it and taking it back,
    // which they would say twice.
    if (tipo == QEvent::WindowDeactivate && objeto == ventana && ventana->isEnabled()) {
        const QWidget* conTeclado = QApplication::activeWindow();
        return conTeclado && !conTeclado->isEnabled();
    }
    if (ventana->isEnabled()) return false;
    const bool pulsa = tipo == QEvent::MouseButtonPress;
    const bool activa = tipo == QEvent::WindowActivate && objeto == ventana;
    if ((pulsa || activa) && EsVentanaDeUsuario(ventana)) TraerLasDemas(ventana);
    return EsEntrada(tipo) || activa;
}

void Habilitar(QWidget* ventana, bool habilitada) {
    if (ventana->isEnabled() == habilitada) return;
    if (Vivos().empty())
        throw std::logic_error("a window disabled with no filter to hold its input back");
    Vivos().back()->Anotar(ventana, !habilitada);
    // Only the window itself, not its controls, which would draw greyed; the
    // filter above refuses what Qt no longer refuses.
    ventana->setAttribute(Qt::WA_Disabled, !habilitada);
    QEvent cambio(QEvent::EnabledChange);
    QCoreApplication::sendEvent(ventana, &cambio);
}

}  // namespace plataforma

#include "plataforma/escritorio/bloqueo.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "plataforma/escritorio/registro.h"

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
            if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->raise();
            w->activateWindow();
        }
    });
}

int filtrosVivos = 0;

}  // namespace

FiltroDeBloqueo::FiltroDeBloqueo() {
    qApp->installEventFilter(this);
    ++filtrosVivos;
}

FiltroDeBloqueo::~FiltroDeBloqueo() {
    qApp->removeEventFilter(this);
    --filtrosVivos;
}

bool FiltroDeBloqueo::eventFilter(QObject* objeto, QEvent* evento) {
    if (!objeto->isWidgetType()) return false;
    QWidget* ventana = static_cast<QWidget*>(objeto)->window();
    if (ventana->isEnabled()) return false;
    const QEvent::Type tipo = evento->type();
    const bool pulsa = tipo == QEvent::MouseButtonPress;
    const bool activa = tipo == QEvent::WindowActivate && objeto == ventana;
    if ((pulsa || activa) && EsVentanaDeUsuario(ventana)) TraerLasDemas(ventana);
    return EsEntrada(tipo);
}

void Habilitar(QWidget* ventana, bool habilitada) {
    if (ventana->isEnabled() == habilitada) return;
    if (filtrosVivos == 0)
        throw std::logic_error("a window disabled with no filter to hold its input back");
    // Only the window itself, not its controls, which would draw greyed; the
    // filter above refuses what Qt no longer refuses.
    ventana->setAttribute(Qt::WA_Disabled, !habilitada);
    QEvent cambio(QEvent::EnabledChange);
    QCoreApplication::sendEvent(ventana, &cambio);
}

}  // namespace plataforma

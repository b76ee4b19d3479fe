#include "plataforma/controles/anunciador.h"

#include <QEvent>

#include "plataforma/escritorio/envoltura_accesible.h"

namespace plataforma {

Anunciador::Anunciador(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Anuncio"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    FijarRol(this, QAccessible::Notification);
    hide();
    window()->installEventFilter(this);
}

bool Anunciador::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == window() && evento->type() == QEvent::Hide) hide();
    return false;
}

void Anunciador::Anunciar(const QString& texto) {
    // Shown again even with the same words: two throws may come out alike.
    hide();
    setAccessibleName(texto);
    show();
}

}  // namespace plataforma

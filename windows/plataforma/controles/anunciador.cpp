#include "plataforma/controles/anunciador.h"

#include "plataforma/escritorio/envoltura_accesible.h"

namespace plataforma {

Anunciador::Anunciador(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Anuncio"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    FijarRol(this, QAccessible::Notification);
    hide();
}

void Anunciador::Anunciar(const QString& texto) {
    // Shown again even with the same words: two throws may come out alike.
    hide();
    setAccessibleName(texto);
    show();
}

}  // namespace plataforma

/*
 * Builds Qt fonts and menu actions from rows of the form tables.
 */
#include "plataforma/controles/diseno.h"

namespace plataforma {

QFont Fuente(const Letra& letra, const QFont& base) {
    QFont fuente = base;
    if (letra.familia) fuente.setFamilies({QString::fromUtf8(letra.familia)});
    // Crear calls this only when px is nonzero.
    fuente.setPixelSize(letra.px);
    fuente.setBold(letra.negrita);
    return fuente;
}

QAction* CrearAccion(QMenu* menu, const Diseno& d) {
    QAction* accion = menu->addAction(QString::fromUtf8(d.texto));
    accion->setObjectName(QLatin1String(d.nombre));
    if (d.teclas)
        AsignarTeclas(accion, menu->parentWidget()->window(),
                      QKeySequence::listFromString(QString::fromUtf8(d.teclas)));
    return accion;
}

}  // namespace plataforma

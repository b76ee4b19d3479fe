#include "plataforma/controles/diseno.h"

namespace plataforma {

QFont Fuente(const Letra& letra, const QFont& base) {
    QFont fuente = base;
    if (letra.familia) fuente.setFamilies({QString::fromUtf8(letra.familia)});
    fuente.setPixelSize(letra.px);
    fuente.setBold(letra.negrita);
    return fuente;
}

}  // namespace plataforma

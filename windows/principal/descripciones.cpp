#include "principal/descripciones.h"

namespace {

QString U(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

QString EstadoDado(int cara, int valor, bool turnoNuevo) {
    if (cara > 0) return QString::number(cara);
    if (turnoNuevo || valor == 0) return U("sin tirar");
    return U("%1, marcado").arg(valor);
}

QString EstadoCubilete(bool enJuego, int tiros) {
    const QString accion = U("tirar los dados, ");
    if (!enJuego) return accion + U("sin partida");
    if (tiros == 0) return accion + U("no quedan tiros");
    if (tiros == 1) return accion + U("queda 1 tiro");
    return accion + U("quedan %1 tiros").arg(tiros);
}

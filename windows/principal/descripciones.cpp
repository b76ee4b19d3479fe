/*
 * Builds the Spanish phrases that screen readers hear for a die, the cup, a throw and a score,
 * each from plain values passed in.
 */
#include "principal/descripciones.h"

#include <QStringList>

namespace {

QString U(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

QString EstadoDado(int cara, int valor, bool turnoNuevo) {
    // A face above zero is said as it is. Otherwise a new turn or a zero value reads as not
    // thrown, and any other value as kept: face 0, value 4, an old turn gives "4, marcado".
    if (cara > 0) return QString::number(cara);
    if (turnoNuevo || valor == 0) return U("sin tirar");
    return U("%1, marcado").arg(valor);
}

QString EstadoCubilete(bool enJuego, int tiros, bool sinMarcar) {
    const QString accion = U("tirar los dados, ");
    if (!enJuego) return accion + U("sin partida");
    if (tiros == 0) return accion + U("no quedan tiros");
    // Exactly one throw takes the singular; any other positive count takes the plural.
    const QString quedan = tiros == 1 ? U("queda 1 tiro") : U("quedan %1 tiros").arg(tiros);
    return accion + quedan + (sinMarcar ? U(", marque un dado para volver a tirar") : QString());
}

QString AnuncioTirada(const std::array<int, quintara::kDados>& caras) {
    QStringList numeros;
    for (int cara : caras) numeros << QString::number(cara);
    return U("Salió ") + numeros.join(U(", "));
}

QString AnuncioAnotado(const QString& jugador, const QString& puntos, const QString& fila) {
    return U("%1 anotó %2 en %3").arg(jugador, puntos, fila);
}

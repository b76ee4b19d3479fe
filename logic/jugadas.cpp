// What a throw made: Quintara, Poquer, Full or Escalera, with the servida bonus
// on the turn's first throw, and the announcement of it.
#include "juego.h"

namespace quintara {

void Juego::DetectarJugada() {
    const bool primerTiro = EsPrimerTiro(Estado.TirosRestantes);
    Estado.NumeroPresente.fill(0);
    for (auto valor : Estado.ValorDado) Estado.NumeroPresente[valor] = 1;

    // A combination counts only while its row is still open to the player,
    // unless the rule says otherwise; a throw that counts nothing leaves the
    // code of an earlier throw of the turn.
    const ReglaJugada* regla = CombinacionDe(Estado.ValorDado);
    if (regla && SeRegistra(*regla, !CeldaLibre(Estado.ColumnaActual, regla->fila))) {
        if (controles_.MensajesActivos())
            controles_.Mensaje(AnuncioDe(*regla, primerTiro, Estado.JugadorActual));
        Estado.TipoJugada = CodigoDe(*regla, primerTiro);
        Estado.PuntosJugada = PuntosDe(*regla, primerTiro);
    }
    if (Estado.TirosRestantes == 0) AbrirEleccion();
}

}  // namespace quintara

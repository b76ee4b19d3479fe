/*
 * Runs a computer seat's turn one game operation at a time. SiguientePaso reads the current
 * player's position, asks an Estrategia for its decision and returns the single operation that
 * moves toward it. Hacer hands that operation to ManosDeLaComputadora. A caller repeats HayPaso,
 * SiguientePaso and Hacer, so each step sees the game as the previous one left it.
 * EstrategiaCodiciosa is a simple strategy that needs no lookahead.
 */
#include "computadora/computadora.h"

#include <algorithm>

#include "juego.h"

namespace quintara {

int PuntosSiAnota(const PosicionTurno& p, int fila) {
    return PuntosDeOpcion(fila, SumasDe(p.dados), p.tipoJugada, p.puntosJugada,
                          PagaQuintaraDoble(p));
}

Decision EstrategiaCodiciosa::Decidir(const PosicionTurno& p) const {
    const Veces veces = VecesDe(p.dados);
    // From the top, so that a tie goes to the higher face.
    const auto masVeces = std::max_element(veces.rbegin(), veces.rend() - 1);
    const int masVista = kCaras - static_cast<int>(masVeces - veces.rbegin());
    Decision d;
    // Rethrows every die not showing masVista while throws remain and the five dice do not yet all
    // match.
    if (p.tirosRestantes > 0 && veces[masVista] < kDados) {
        for (int dado = 0; dado < kDados; ++dado) d.tirar[dado] = p.dados[dado] != masVista;
        return d;
    }
    double puntos = 0;
    // Otherwise it scores the open row worth most right now; `puntos` only receives that value.
    d.fila = MejorFilaLibre(
        p.filasUsadas, [&](int fila) { return PuntosSiAnota(p, fila); }, puntos);
    return d;
}

bool JuegaLaComputadora(const Juego& juego) {
    const int asiento = juego.BuscarAsiento(0);
    return juego.JuegoEnCurso() && asiento >= 1 && asiento <= juego.Estado.NumJugadores &&
           juego.Estado.Computadora[asiento - 1] == 1;
}

bool HayPaso(const Juego& juego, bool eleccionAbierta) {
    return JuegaLaComputadora(juego) &&
           (eleccionAbierta || juego.Tabla.FilasUsadas(juego.BuscarAsiento(0)) != kTodasUsadas);
}

Paso SiguientePaso(const Juego& juego, const Estrategia& estrategia, bool eleccionAbierta,
                   int filaMarcada) {
    const PosicionTurno p = PosicionDe(juego);
    if (p.filasUsadas == kTodasUsadas)
        return eleccionAbierta ? Paso{Accion::Seguir} : Paso{Accion::Ninguna};
    // No decision is asked before the turn's first throw, since Decidir only takes positions after
    // one.
    if (p.tirosRestantes == kTirosPorTurno) return {Accion::Tirar};
    const Decision d = estrategia.Decidir(p);
    if (eleccionAbierta) {
        // A row the strategy wants is open by construction; the dialog may have
        // pre-selected another one.
        const int fila = d.Anota() ? d.fila : filaMarcada;
        // If the strategy wants row 7 while row 3 is checked, this gives ElegirOpcion 7, and the
        // next call, with 7 checked, gives Seguir.
        return filaMarcada == fila ? Paso{Accion::Seguir} : Paso{Accion::ElegirOpcion, fila};
    }
    // With no throws left, scoring is the only move, whatever the decision.
    if (d.Anota() || p.tirosRestantes == 0) return {Accion::AnotarPuntaje};
    for (int dado = 0; dado < kDados; ++dado)
        if (d.tirar[dado] && !juego.DadoMarcado(dado)) return {Accion::MarcarDado, dado};
    return {Accion::Tirar};
}

void Hacer(const Paso& paso, ManosDeLaComputadora& manos) {
    switch (paso.accion) {
        case Accion::MarcarDado:
            return manos.MarcarDado(paso.valor);
        case Accion::Tirar:
            return manos.Tirar();
        case Accion::AnotarPuntaje:
            return manos.AnotarPuntaje();
        case Accion::ElegirOpcion:
            return manos.ElegirOpcion(paso.valor);
        case Accion::Seguir:
            return manos.Seguir();
        case Accion::Ninguna:
            return;
    }
}

}  // namespace quintara

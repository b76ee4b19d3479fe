// What the seat in turn sees of the game: its position, read from the sheet
// and the turn's state. The record notes it before each decision; the
// computer seats and the hint decide from it.
#include "errores.h"
#include "juego.h"

namespace quintara {

namespace {

// Only the game writes cells that are not integers, and then never adds them
// up; reading a position must not fail on them.
int TotalLegible(const Juego& juego, int asiento) {
    try {
        return juego.Tabla.Total(asiento);
    } catch (const ErrorPlataforma&) {
        return 0;
    }
}

}  // namespace

PosicionTurno PosicionDe(const Juego& juego) { return PosicionDe(juego, juego.BuscarAsiento(0)); }

PosicionTurno PosicionDe(const Juego& juego, int asiento) {
    PosicionTurno p;
    if (asiento >= 1 && asiento <= kAsientos) p.filasUsadas = juego.Tabla.FilasUsadas(asiento);
    p.tirosRestantes = juego.Estado.TirosRestantes;
    p.dados = juego.Estado.ValorDado;
    p.tipoJugada = juego.Estado.TipoJugada;
    p.puntosJugada = juego.Estado.PuntosJugada;
    const int jugadores = juego.Estado.NumJugadores;
    if (asiento >= 1 && asiento <= jugadores && jugadores <= kAsientos) {
        p.marcador.jugadores = jugadores;
        p.marcador.asiento = asiento;
        for (int otro = 1; otro <= jugadores; ++otro) {
            p.marcador.filasUsadas[otro - 1] = juego.Tabla.FilasUsadas(otro);
            p.marcador.totales[otro - 1] = TotalLegible(juego, otro);
        }
    }
    return p;
}

}  // namespace quintara

// What the seat in turn sees of the game: its position, read from the sheet
// and the turn's state. The record notes it before each decision; the
// computer seats and the hint decide from it.
#include "errores.h"
#include "juego.h"

namespace quintara {

std::uint16_t FilasUsadas(const Juego& juego, int asiento) {
    std::uint16_t usadas = 0;
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        if (!juego.Tabla.Celda(asiento, fila).empty()) usadas = ConFila(usadas, fila);
    return usadas;
}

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

PosicionTurno PosicionDe(const Juego& juego) {
    PosicionTurno p;
    const int asiento = juego.BuscarAsiento(0);
    if (asiento != 0) p.filasUsadas = FilasUsadas(juego, asiento);
    p.tirosRestantes = juego.Estado.TirosRestantes;
    p.dados = juego.Estado.ValorDado;
    p.tipoJugada = juego.Estado.TipoJugada;
    p.puntosJugada = juego.Estado.PuntosJugada;
    const int jugadores = juego.Estado.NumJugadores;
    if (asiento >= 1 && asiento <= jugadores && jugadores <= kAsientos) {
        p.marcador.jugadores = jugadores;
        p.marcador.asiento = asiento;
        for (int otro = 1; otro <= jugadores; ++otro) {
            p.marcador.filasUsadas[otro - 1] = FilasUsadas(juego, otro);
            p.marcador.totales[otro - 1] = TotalLegible(juego, otro);
        }
    }
    return p;
}

}  // namespace quintara

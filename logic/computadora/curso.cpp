/*
 * Traces each seat's chance of winning across a recorded game and names its winner. For each
 * seat's first decision in every round, the position is taken back to the start of its turn, and
 * Criterio::Chance is asked for throwing all the dice. Ganador adds the last score's points to the
 * totals that stood before it and picks the highest.
 */
#include "computadora/curso.h"

#include <algorithm>

namespace quintara {

namespace {

bool DeLaPartida(const PosicionTurno& p, int jugadores) {
    return p.marcador.asiento >= 1 && p.marcador.asiento <= jugadores;
}

// The seat the winner screen names: the game's last score is the record's
// last decision, and its table the totals before it. 0 when unknown.
int Ganador(const Registro& registro) {
    const auto& decisiones = registro.Decisiones();
    if (!registro.Terminado() || decisiones.empty()) return 0;
    const DecisionTomada& ultima = decisiones.back();
    const PosicionTurno& p = ultima.antes;
    if (!ultima.eleccion.Anota() || !DeLaPartida(p, registro.Jugadores())) return 0;
    auto totales = p.marcador.totales;
    totales[p.marcador.asiento - 1] += PuntosSiAnota(p, ultima.eleccion.fila);
    int ganador = 1;
    for (int asiento = 2; asiento <= registro.Jugadores(); ++asiento)
        if (totales[asiento - 1] > totales[ganador - 1]) ganador = asiento;
    return ganador;
}

}  // namespace

PosicionTurno AlEmpezarElTurno(const PosicionTurno& p) {
    // Dice and throws left keep their defaults while rows and table are copied, giving the
    // position before the first throw.
    PosicionTurno inicio;
    inicio.filasUsadas = p.filasUsadas;
    inicio.marcador = p.marcador;
    return inicio;
}

std::vector<CursoAsiento> CursoDeLaPartida(const Registro& registro, const Criterio& criterio) {
    const int jugadores = std::max(registro.Jugadores(), 0);
    std::vector<CursoAsiento> curso(static_cast<std::size_t>(jugadores));
    for (int asiento = 1; asiento <= jugadores; ++asiento)
        curso[static_cast<std::size_t>(asiento - 1)].asiento = asiento;
    for (const DecisionTomada& tomada : registro.Decisiones()) {
        if (!criterio.ConChance() || !DeLaPartida(tomada.antes, jugadores)) continue;
        CursoAsiento& c = curso[static_cast<std::size_t>(tomada.antes.marcador.asiento - 1)];
        // Only a seat's first decision in a round counts. Later decisions of the same turn share
        // its start, and any decision whose round is not past the last one kept is skipped.
        if (!c.turnos.empty() && c.turnos.back().ronda >= tomada.ronda) continue;
        const PosicionTurno inicio = AlEmpezarElTurno(tomada.antes);
        // Before the first throw a turn has one choice: throwing every die.
        const std::vector<Decision> elecciones = Elecciones(inicio);
        if (elecciones.empty()) continue;
        c.turnos.push_back({tomada.ronda, criterio.Chance(inicio, elecciones.front())});
    }
    if (const int ganador = Ganador(registro); ganador != 0)
        curso[static_cast<std::size_t>(ganador - 1)].alFinal = 1;
    return curso;
}

}  // namespace quintara

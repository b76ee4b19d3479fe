/*
 * Lists and checks the choices a position offers, and answers for the computer seats through
 * Criterio: Decidir uses the winning strategy when one is set and the optimal table otherwise,
 * Total adds the table's value of a choice to the seat's total so far, and Chance asks the winning
 * strategy or gives 0.
 */
#include "computadora/criterio.h"

#include "computadora/ganadora.h"
#include "computadora/manos.h"
#include "computadora/optima.h"
#include "computadora/turno.h"

namespace quintara {

std::vector<Decision> Elecciones(const PosicionTurno& p) {
    std::vector<Decision> elecciones;
    if (p.filasUsadas == kTodasUsadas) return elecciones;
    // Before the turn's first throw, throwing all five dice is the one choice, and no row can be
    // scored yet.
    if (p.tirosRestantes >= kTirosPorTurno) {
        Decision todos;
        todos.tirar.fill(true);
        return {todos};
    }
    if (p.tirosRestantes > 0) {
        const Manos& manos = Manos::Todas();
        // Keeping none comes first among the hand's parts.
        for (int parte : manos[manos.Indice(p.dados)].partes)
            elecciones.push_back({TirarParaGuardar(p.dados, manos[parte].veces), 0});
    }
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        if (!FilaUsada(p.filasUsadas, fila)) elecciones.push_back({{}, fila});
    return elecciones;
}

bool MismaEleccion(const PosicionTurno& p, const Decision& a, const Decision& b) {
    // A scoring choice matches only one that scores the same row.
    if (a.Anota() || b.Anota()) return a.fila == b.fila;
    // Throws compare by the hand kept, so marking different but equal dice counts as one choice.
    return Guardadas(p.dados, a.tirar) == Guardadas(p.dados, b.tirar);
}

bool EsEleccion(const PosicionTurno& p, const Decision& d) {
    if (p.filasUsadas == kTodasUsadas) return false;
    if (d.Anota())
        return p.tirosRestantes < kTirosPorTurno && d.fila >= 1 && d.fila <= kFilasAnotables &&
               !FilaUsada(p.filasUsadas, d.fila);
    bool alguno = false;
    for (bool tira : d.tirar) alguno = alguno || tira;
    return alguno && p.tirosRestantes > 0;
}

Decision Criterio::Decidir(const PosicionTurno& p) const {
    return ganadora_ ? ganadora_->Decidir(p) : optima_.Mejor(p);
}

double Criterio::Total(const PosicionTurno& p, const Decision& eleccion) const {
    const Marcador& m = p.marcador;
    // A seat outside 1..kAsientos counts as 0 points so far, which keeps the index in range.
    const int ahora = m.asiento >= 1 && m.asiento <= kAsientos ? m.totales[m.asiento - 1] : 0;
    return ahora + optima_.Valor(p, eleccion);
}

double Criterio::Chance(const PosicionTurno& p, const Decision& eleccion) const {
    return ganadora_ ? ganadora_->ChanceDeGanar(p, eleccion) : 0.0;
}

}  // namespace quintara

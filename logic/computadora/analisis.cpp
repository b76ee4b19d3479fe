/*
 * Weighs each recorded decision against the choice a Criterio would make and totals the costs per
 * seat. Pesar weighs one decision. Analizar walks the Registro's decisions in order and files each
 * under the seat of the position before it. It sums the costs, counts those as good as the best
 * and keeps the costliest of the rest. It then adds the turn-by-turn course from CursoDeLaPartida.
 */
#include "computadora/analisis.h"

#include <algorithm>

#include "juego.h"

namespace quintara {

namespace {

constexpr std::size_t kCostosas = 5;

}  // namespace

bool HayAnalisis(const Juego& juego) {
    return !juego.JuegoEnCurso() && juego.Decisiones().Terminado();
}

DecisionPesada Pesar(const DecisionTomada& tomada, const Criterio& criterio) {
    const PosicionTurno& p = tomada.antes;
    DecisionPesada pesada{tomada, criterio.Decidir(p), {}};
    // A matching choice returns with both costs still 0, which is why a computer seat's decisions
    // never cost anything.
    if (MismaEleccion(p, pesada.mejor, tomada.eleccion)) return pesada;
    pesada.costo.puntos = criterio.Total(p, pesada.mejor) - criterio.Total(p, tomada.eleccion);
    // Without chance the chance cost stays 0, so Acertada then rests on points alone.
    if (criterio.ConChance())
        pesada.costo.chance =
            criterio.Chance(p, pesada.mejor) - criterio.Chance(p, tomada.eleccion);
    return pesada;
}

Analisis Analizar(const Registro& registro, const Criterio& criterio) {
    Analisis analisis;
    analisis.conChance = criterio.ConChance();
    // A negative player count gives no seats rather than a failed resize.
    analisis.asientos.resize(static_cast<std::size_t>(std::max(registro.Jugadores(), 0)));
    for (std::size_t i = 0; i < analisis.asientos.size(); ++i)
        analisis.asientos[i].asiento = static_cast<int>(i) + 1;
    for (const DecisionTomada& tomada : registro.Decisiones()) {
        const int asiento = tomada.antes.marcador.asiento;
        if (asiento < 1 || asiento > registro.Jugadores() ||
            !EsEleccion(tomada.antes, tomada.eleccion))
            continue;
        AnalisisAsiento& a = analisis.asientos[static_cast<std::size_t>(asiento - 1)];
        const DecisionPesada pesada = Pesar(tomada, criterio);
        a.decisiones += 1;
        a.perdido.puntos += pesada.costo.puntos;
        a.perdido.chance += pesada.costo.chance;
        if (pesada.Acertada())
            a.acertadas += 1;
        else
            a.costosas.push_back(pesada);
    }
    for (AnalisisAsiento& a : analisis.asientos) {
        // Stable, so equal costs keep the order of the game; without chance every chance cost is 0
        // and the order falls to points.
        std::stable_sort(a.costosas.begin(), a.costosas.end(),
                         [](const DecisionPesada& x, const DecisionPesada& y) {
                             if (x.costo.chance != y.costo.chance)
                                 return x.costo.chance > y.costo.chance;
                             return x.costo.puntos > y.costo.puntos;
                         });
        a.costosas.resize(std::min(a.costosas.size(), kCostosas));
    }
    analisis.curso = CursoDeLaPartida(registro, criterio);
    return analisis;
}

}  // namespace quintara

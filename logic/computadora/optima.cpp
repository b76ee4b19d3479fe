/*
 * Fills the expected-total table backwards over sets of used rows, solving each set's turn with
 * ValoresTurno and writing a row's leaf as its points plus restante_ of the set it leads to. Per
 * set it keeps the turn's value at its start (restante_) and, as float, the expectation of each
 * throw after the first by hand kept and code (esperanza_). Evaluar and Valor read these to
 * compare writing an open row now with keeping some dice and throwing again.
 */
#include "computadora/optima.h"

#include <algorithm>
#include <array>

#include "computadora/manos.h"
#include "computadora/turno.h"

namespace quintara {

namespace {

// Rerolling must beat scoring by more than the table's float rounding.
constexpr double kMargen = 1e-4;

}  // namespace

const TablaOptima& TablaOptima::Compartida() {
    static const TablaOptima tabla;
    return tabla;
}

TablaOptima::TablaOptima()
    : restante_(kConjuntos, 0.0),
      esperanza_(static_cast<std::size_t>(kConjuntos) * (kTirosPorTurno - 1) * kCodigos *
                 Manos::kMenosDeCinco) {
    // More rows used first: a turn's value needs those of the sets it leads to.
    for (int usadas = kConjuntos - 2; usadas >= 0; --usadas)
        Construir(static_cast<std::uint16_t>(usadas));
}

// Laid out by set, then throws left (0..kTirosPorTurno - 2), then code, then hand.
std::size_t TablaOptima::Lugar(std::uint16_t usadas, int tiros, bool quintara, int mano) const {
    return ((static_cast<std::size_t>(usadas) * (kTirosPorTurno - 1) + tiros) * kCodigos +
            quintara) *
               Manos::kMenosDeCinco +
           mano;
}

TablaOptima::Eleccion TablaOptima::AnotarAhora(const PosicionTurno& p) const {
    Eleccion mejor;
    mejor.decision.fila = MejorFilaLibre(
        p.filasUsadas,
        [&](int fila) { return PuntosSiAnota(p, fila) + restante_[ConFila(p.filasUsadas, fila)]; },
        mejor.valor);  // no row left: nothing to gain, 0
    return mejor;
}

// One set of used rows: a row is worth its points and the rest of the game.
void TablaOptima::Construir(std::uint16_t usadas) {
    const FichaTurno ficha(usadas);
    Hojas hojas;
    for (int fila : ficha.Abiertas())
        for (int puntos : ficha.Puntos(fila))
            hojas(fila, puntos) = puntos + restante_[ConFila(usadas, fila)];
    const ValoresTurno valores(ficha, hojas, kTirosPorTurno);
    // The first throw's level is not stored: its only use is AlEmpezar, kept in restante_.
    for (int tiros = 0; tiros < kTirosPorTurno - 1; ++tiros)
        for (int quintara = 0; quintara < ficha.Codigos(); ++quintara)
            for (int mano = 0; mano < Manos::kMenosDeCinco; ++mano)
                esperanza_[Lugar(usadas, tiros, quintara == 1, mano)] =
                    static_cast<float>(valores.Esperanza(tiros, quintara == 1, mano));
    restante_[usadas] = valores.AlEmpezar();
}

TablaOptima::Eleccion TablaOptima::Evaluar(const PosicionTurno& p) const {
    Eleccion mejor = AnotarAhora(p);
    // With no throw left, or before the turn's first throw, writing is the only choice weighed.
    if (p.tirosRestantes < 1 || p.tirosRestantes >= kTirosPorTurno) return mejor;
    const Manos& manos = Manos::Todas();
    const Mano& mano = manos[manos.Indice(p.dados)];
    int guardar = -1;
    for (int parte : mano.partes) {
        const double valor =
            esperanza_[Lugar(p.filasUsadas, p.tirosRestantes - 1, PagaQuintaraDoble(p), parte)];
        // Only the first part to win needs the margin: writing worth 30 is kept over a part worth
        // 30.00005, but a part worth 31 then loses to one worth 31.00001.
        if (valor > mejor.valor + (guardar < 0 ? kMargen : 0)) mejor.valor = valor, guardar = parte;
    }
    if (guardar >= 0) mejor.decision = {TirarParaGuardar(p.dados, manos[guardar].veces), 0};
    return mejor;
}

double TablaOptima::Valor(const PosicionTurno& p, const Decision& d) const {
    if (d.Anota()) return PuntosSiAnota(p, d.fila) + restante_[ConFila(p.filasUsadas, d.fila)];
    // Before the first throw the only choice is throwing every die, which is the turn's start
    // value.
    if (p.tirosRestantes >= kTirosPorTurno) return restante_[p.filasUsadas];
    const int guardar = Manos::Todas().Indice(Guardadas(p.dados, d.tirar));
    return esperanza_[Lugar(p.filasUsadas, p.tirosRestantes - 1, PagaQuintaraDoble(p), guardar)];
}

}  // namespace quintara

#include "computadora/optima.h"

#include <algorithm>
#include <array>

#include "computadora/manos.h"
#include "computadora/turno.h"

namespace quintara {

namespace {

constexpr int kConjuntos = 1 << kFilasAnotables;
constexpr int kCodigos = 2;  // the turn's code five of a kind or not
// Rerolling must beat scoring by more than the table's float rounding.
constexpr double kMargen = 1e-4;

}  // namespace

const TablaOptima& TablaOptima::Compartida() {
    static const TablaOptima tabla;
    return tabla;
}

TablaOptima::TablaOptima()
    : restante_(kConjuntos, 0.0),
      esperanza_(static_cast<std::size_t>(kConjuntos) * 2 * kCodigos * Manos::kMenosDeCinco) {
    // More rows used first: a turn's value needs those of the sets it leads to.
    for (int usadas = kConjuntos - 2; usadas >= 0; --usadas)
        Construir(static_cast<std::uint16_t>(usadas));
}

std::size_t TablaOptima::Lugar(std::uint16_t usadas, int tiros, bool quintara, int mano) const {
    return ((static_cast<std::size_t>(usadas) * 2 + tiros) * kCodigos + quintara) *
               Manos::kMenosDeCinco +
           mano;
}

TablaOptima::Eleccion TablaOptima::AnotarAhora(const PosicionTurno& p) const {
    Eleccion mejor{-1, {}};
    for (int fila = 1; fila <= kFilasAnotables; ++fila) {
        if (FilaUsada(p.filasUsadas, fila)) continue;
        const double valor = PuntosSiAnota(p, fila) + restante_[ConFila(p.filasUsadas, fila)];
        if (valor > mejor.valor) mejor = {valor, {{}, fila}};
    }
    if (mejor.valor < 0) mejor.valor = 0;  // no row left: nothing to gain
    return mejor;
}

// One set of used rows: a row is worth its points and the rest of the game.
void TablaOptima::Construir(std::uint16_t usadas) {
    const FichaTurno ficha(usadas);
    Hojas hojas;
    for (int fila : ficha.Abiertas())
        for (int puntos : ficha.Puntos(fila))
            hojas(fila, puntos) = puntos + restante_[ConFila(usadas, fila)];
    const ValoresTurno valores(ficha, hojas, 3);
    for (int tiros = 0; tiros < 2; ++tiros)
        for (int q = 0; q < ficha.Codigos(); ++q)
            for (int m = 0; m < Manos::kMenosDeCinco; ++m)
                esperanza_[Lugar(usadas, tiros, q == 1, m)] =
                    static_cast<float>(valores.Esperanza(tiros, q == 1, m));
    restante_[usadas] = valores.AlEmpezar();
}

TablaOptima::Eleccion TablaOptima::Evaluar(const PosicionTurno& p) const {
    Eleccion mejor = AnotarAhora(p);
    if (p.tirosRestantes < 1 || p.tirosRestantes > 2) return mejor;
    const Manos& manos = Manos::Todas();
    const Mano& mano = manos[manos.Indice(p.dados)];
    int guardar = -1;
    for (int parte : mano.partes) {
        const double valor =
            esperanza_[Lugar(p.filasUsadas, p.tirosRestantes - 1, PagaQuintaraDoble(p), parte)];
        if (valor > mejor.valor + (guardar < 0 ? kMargen : 0)) mejor.valor = valor, guardar = parte;
    }
    if (guardar >= 0) mejor.decision = {TirarParaGuardar(p.dados, manos[guardar].veces), 0};
    return mejor;
}

}  // namespace quintara

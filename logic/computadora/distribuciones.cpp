#include "computadora/distribuciones.h"

#include <algorithm>
#include <array>

#include "computadora/manos.h"
#include "computadora/turno.h"

namespace quintara {

namespace {

constexpr int kConjuntos = 1 << kFilasAnotables;

using Masas = std::array<std::array<double, Manos::kTotal>, 2>;  // [quintara antes][mano]

// The dice kept by a decision to throw again, as a hand of fewer than five.
int Guardada(const PosicionTurno& p, const Decision& d) {
    Veces veces{};
    for (int dado = 0; dado < kDados; ++dado)
        if (!d.tirar[dado]) veces[p.dados[dado]] += 1;
    return Manos::Todas().Indice(veces);
}

// Throws the missing dice of every kept hand: its chance goes, a sixth per face,
// to the hand with one die more, until five (smaller hands come first).
void Tirar(Masas& masas) {
    const Manos& manos = Manos::Todas();
    for (auto& masa : masas)
        for (int m = 0; m < Manos::kMenosDeCinco; ++m) {
            if (masa[m] == 0) continue;
            for (int cara = 1; cara <= 6; ++cara) masa[manos[m].conOtroDado[cara]] += masa[m] / 6;
            masa[m] = 0;
        }
}

// What the turn that starts with these rows used writes, by following the
// optimal decisions through every throw with its chance.
std::vector<TablaDistribuciones::Resultado> LoQueEscribe(const TablaOptima& optima,
                                                         std::uint16_t usadas) {
    std::array<std::array<double, Hojas::kPuntosFila + 1>, kFilasAnotables + 1> escrito{};
    Masas masas{};
    masas[0][0] = 1;  // no dice kept before the first throw
    for (int tiros = 2; tiros >= 0; --tiros) {
        Tirar(masas);
        Masas siguientes{};
        for (int q = 0; q < 2; ++q)
            for (int m = Manos::kMenosDeCinco; m < Manos::kTotal; ++m) {
                if (masas[q][m] == 0) continue;
                const PosicionTurno p = TrasTirar(usadas, tiros, m, q == 1);
                const Decision d = optima.Mejor(p);
                if (d.Anota())
                    escrito[d.fila][PuntosSiAnota(p, d.fila)] += masas[q][m];
                else
                    siguientes[PagaQuintaraDoble(p)][Guardada(p, d)] += masas[q][m];
            }
        masas = siguientes;
    }
    std::vector<TablaDistribuciones::Resultado> resultados;
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        for (int puntos = 0; puntos <= Hojas::kPuntosFila; ++puntos)
            if (escrito[fila][puntos] > 0)
                resultados.push_back({fila, puntos, escrito[fila][puntos]});
    return resultados;
}

}  // namespace

TablaDistribuciones::TablaDistribuciones(const TablaOptima& optima, std::stop_token parar)
    : inicio_(kConjuntos + 1, 0), turnoInicio_(kConjuntos + 1, 0) {
    // Every set's distribution needs those of the sets it leads to, which have
    // more rows used; they are built first and stored from the last set back,
    // then the whole is turned around.
    std::vector<std::vector<double>> porConjunto(kConjuntos);
    std::vector<std::vector<Resultado>> turnos(kConjuntos);
    porConjunto[kTodasUsadas] = {1.0};
    for (int usadas = kConjuntos - 2; usadas >= 0; --usadas) {
        if (parar.stop_requested()) return;
        const auto u = static_cast<std::uint16_t>(usadas);
        turnos[u] = LoQueEscribe(optima, u);
        std::vector<double>& distribucion = porConjunto[u];
        for (const Resultado& r : turnos[u]) {
            const auto& despues = porConjunto[ConFila(u, r.fila)];
            const auto puntos = static_cast<std::size_t>(r.puntos);
            distribucion.resize(std::max(distribucion.size(), puntos + despues.size()));
            for (std::size_t k = 0; k < despues.size(); ++k)
                distribucion[puntos + k] += r.probabilidad * despues[k];
        }
    }
    for (int usadas = 0; usadas < kConjuntos; ++usadas) {
        inicio_[usadas + 1] = inicio_[usadas] + porConjunto[usadas].size();
        turnoInicio_[usadas + 1] = turnoInicio_[usadas] + turnos[usadas].size();
    }
    restante_.reserve(inicio_.back());
    turnos_.reserve(turnoInicio_.back());
    for (int usadas = 0; usadas < kConjuntos; ++usadas) {
        restante_.insert(restante_.end(), porConjunto[usadas].begin(), porConjunto[usadas].end());
        turnos_.insert(turnos_.end(), turnos[usadas].begin(), turnos[usadas].end());
    }
    completa_ = true;
}

std::size_t TablaDistribuciones::Bytes() const {
    return restante_.capacity() * sizeof(double) + turnos_.capacity() * sizeof(Resultado) +
           (inicio_.capacity() + turnoInicio_.capacity()) * sizeof(std::size_t);
}

}  // namespace quintara

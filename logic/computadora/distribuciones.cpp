#include "computadora/distribuciones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "computadora/manos.h"
#include "computadora/turno.h"

namespace quintara {

namespace {

using Masas = std::array<std::array<double, Manos::kTotal>, kCodigos>;  // [quintara antes][mano]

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
        for (int mano = 0; mano < Manos::kMenosDeCinco; ++mano) {
            if (masa[mano] == 0) continue;
            for (int cara = 1; cara <= kCaras; ++cara)
                masa[manos[mano].conOtroDado[cara]] += masa[mano] / kCaras;
            masa[mano] = 0;
        }
}

// Where one throw's chance goes: written as `puntos` in `fila`, or (fila 0) on
// to the next throw keeping hand `guardar`, with the turn's code paying the
// double or not.
struct Paso {
    int fila = 0;
    int puntos = 0;
    int guardar = 0;
    bool pagaDoble = false;
};

// What the turn that starts with these rows used writes, by following the
// steps of `decidir(tiros, quintara, mano)` through every throw with its chance.
template <class Decidir>
std::vector<TablaDistribuciones::Resultado> LoQueEscribe(Decidir decidir) {
    std::array<std::array<double, Hojas::kPuntosFila + 1>, kFilasAnotables + 1> escrito{};
    Masas masas{};
    masas[0][0] = 1;  // no dice kept before the first throw
    for (int tiros = kTirosPorTurno - 1; tiros >= 0; --tiros) {
        Tirar(masas);
        Masas siguientes{};
        for (int quintara = 0; quintara < kCodigos; ++quintara)
            for (int mano = Manos::kMenosDeCinco; mano < Manos::kTotal; ++mano) {
                const double masa = masas[quintara][mano];
                if (masa == 0) continue;
                const Paso paso = decidir(tiros, quintara, mano);
                if (paso.fila != 0)
                    escrito[paso.fila][paso.puntos] += masa;
                else
                    siguientes[paso.pagaDoble][paso.guardar] += masa;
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

// The optimal table's own decisions.
std::vector<TablaDistribuciones::Resultado> LoQueEscribe(const TablaOptima& optima,
                                                         std::uint16_t usadas) {
    return LoQueEscribe([&](int tiros, int quintara, int mano) {
        const PosicionTurno tras = TrasTirar(usadas, tiros, mano, quintara == 1);
        const Decision decision = optima.Mejor(tras);
        if (decision.Anota()) return Paso{decision.fila, PuntosSiAnota(tras, decision.fila)};
        return Paso{0, 0, Guardada(tras, decision), PagaQuintaraDoble(tras)};
    });
}

// The best play by `hojas`, as MejorJugada finds it, read off the turn's sheet.
std::vector<TablaDistribuciones::Resultado> LoQueEscribe(const FichaTurno& ficha,
                                                         const Hojas& hojas,
                                                         const ValoresTurno& valores) {
    const Manos& manos = Manos::Todas();
    const std::vector<int>& abiertas = ficha.Abiertas();
    return LoQueEscribe([&](int tiros, int quintara, int mano) {
        const FichaTurno::Estado tras = ficha.Tras(tiros, quintara, mano);
        Paso paso;
        double mejor = 0;
        for (std::size_t i = 0; i < abiertas.size(); ++i) {
            const double valor = hojas(abiertas[i], tras.puntos[i]);
            if (paso.fila == 0 || valor > mejor)
                mejor = valor, paso.fila = abiertas[i], paso.puntos = tras.puntos[i];
        }
        if (tiros == 0) return paso;
        for (int parte : manos[mano].partes) {
            const double valor = valores.Esperanza(tiros - 1, tras.pagaDoble, parte);
            if (valor > mejor) mejor = valor, paso = {0, 0, parte, tras.pagaDoble};
        }
        return paso;
    });
}

// The rest after each turn's outcomes, the sets with more rows used being in
// `porConjunto` already.
std::vector<double> Mezcla(std::uint16_t usadas,
                           const std::vector<TablaDistribuciones::Resultado>& turno,
                           const std::vector<std::vector<double>>& porConjunto) {
    std::vector<double> distribucion;
    for (const TablaDistribuciones::Resultado& r : turno) {
        const auto& despues = porConjunto[ConFila(usadas, r.fila)];
        const auto puntos = static_cast<std::size_t>(r.puntos);
        distribucion.resize(std::max(distribucion.size(), puntos + despues.size()));
        for (std::size_t k = 0; k < despues.size(); ++k)
            distribucion[puntos + k] += r.probabilidad * despues[k];
    }
    return distribucion;
}

// The cautious play's rest for every set, by the same turn programme as the
// optimal table's, its leaves -exp(-a x points) times the least expectation of
// exp(-a x the rest) after the row.
std::vector<std::vector<double>> RestosPrudentes(std::stop_token parar, const Fichas* fichas) {
    constexpr double aversion = TablaDistribuciones::kAversion;
    std::vector<std::vector<double>> porConjunto(kConjuntos);
    std::vector<double> menor(kConjuntos, 1.0);  // E[exp(-a x the rest)], as small as it can be
    porConjunto[kTodasUsadas] = {1.0};
    for (int usadas = kConjuntos - 2; usadas >= 0; --usadas) {
        if (parar.stop_requested()) return {};
        const auto u = static_cast<std::uint16_t>(usadas);
        const std::optional<FichaTurno> propia =
            fichas ? std::nullopt : std::optional<FichaTurno>(std::in_place, u);
        const FichaTurno& ficha = fichas ? (*fichas)[u] : *propia;
        Hojas hojas;
        for (int fila : ficha.Abiertas())
            for (int puntos : ficha.Puntos(fila))
                hojas(fila, puntos) = -std::exp(-aversion * puntos) * menor[ConFila(u, fila)];
        const ValoresTurno valores(ficha, hojas, kTirosPorTurno);
        menor[u] = -valores.AlEmpezar();
        porConjunto[u] = Mezcla(u, LoQueEscribe(ficha, hojas, valores), porConjunto);
    }
    return porConjunto;
}

// Stores every set's distribution one after the other.
void Juntar(const std::vector<std::vector<double>>& porConjunto, std::vector<double>& juntas,
            std::vector<std::size_t>& inicio) {
    inicio.assign(kConjuntos + 1, 0);
    for (int usadas = 0; usadas < kConjuntos; ++usadas)
        inicio[usadas + 1] = inicio[usadas] + porConjunto[usadas].size();
    juntas.reserve(inicio.back());
    for (const auto& distribucion : porConjunto)
        juntas.insert(juntas.end(), distribucion.begin(), distribucion.end());
}

}  // namespace

TablaDistribuciones::TablaDistribuciones(const TablaOptima& optima, std::stop_token parar,
                                         const Fichas* fichas)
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
        porConjunto[u] = Mezcla(u, turnos[u], porConjunto);
    }
    Juntar(porConjunto, restante_, inicio_);
    for (int usadas = 0; usadas < kConjuntos; ++usadas)
        turnoInicio_[usadas + 1] = turnoInicio_[usadas] + turnos[usadas].size();
    turnos_.reserve(turnoInicio_.back());
    for (const auto& turno : turnos) turnos_.insert(turnos_.end(), turno.begin(), turno.end());
    const auto prudentes = RestosPrudentes(parar, fichas && fichas->Completas() ? fichas : nullptr);
    if (prudentes.empty()) return;
    Juntar(prudentes, prudente_, inicioPrudente_);
    completa_ = true;
}

std::size_t TablaDistribuciones::Bytes() const {
    return (restante_.capacity() + prudente_.capacity()) * sizeof(double) +
           turnos_.capacity() * sizeof(Resultado) +
           (inicio_.capacity() + turnoInicio_.capacity() + inicioPrudente_.capacity()) *
               sizeof(std::size_t);
}

}  // namespace quintara

// The best-play strategy: values worked out by hand or by enumeration, choices
// no player would argue with, and its own promise checked by playing it.
#include "computadora/optima.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "jugar_computadora.h"
#include "mesa.h"

namespace quintara::prueba {
namespace {

std::uint16_t SoloAbiertas(std::initializer_list<int> filas) {
    std::uint16_t usadas = (1u << kFilasAnotables) - 1;
    for (int fila : filas) usadas = static_cast<std::uint16_t>(usadas & ~(1u << (fila - 1)));
    return usadas;
}

std::array<bool, kDados> Tirar(const std::string& dados) {
    std::array<bool, kDados> tirar{};
    for (char d : dados) tirar[d - 'A'] = true;
    return tirar;
}

const TablaOptima& Tabla() { return TablaOptima::Compartida(); }

// The chance of five of a kind with `tiros` throws left, holding `iguales`
// equal dice, by enumerating every throw and keeping the best number of them.
double ChanceQuintara(int iguales, int tiros) {
    if (iguales == kDados) return 1;
    if (tiros == 0) return 0;
    static std::array<std::array<double, kTirosPorTurno + 1>, kDados> sabidas{};
    double& mejor = sabidas[iguales][tiros];
    if (mejor > 0) return mejor;
    for (int guardar = 0; guardar <= iguales; ++guardar) {
        const int tirados = kDados - guardar;
        int casos = 1;
        for (int d = 0; d < tirados; ++d) casos *= kCaras;
        double suma = 0;
        for (int caso = 0; caso < casos; ++caso) {
            std::array<int, kCaras + 1> veces{0, guardar};
            for (int d = 0, x = caso; d < tirados; ++d, x /= kCaras) veces[1 + x % kCaras] += 1;
            suma += ChanceQuintara(*std::max_element(veces.begin(), veces.end()), tiros - 1);
        }
        mejor = std::max(mejor, suma / casos);
    }
    return mejor;
}

TEST(EstrategiaOptima, OnlyAl6LeftKeepsTheSixes) {
    // Each die ends a six unless three throws all miss: 5 × 6 × (1 − (5/6)³).
    EXPECT_NEAR(Tabla().Restante(SoloAbiertas({6})), 30.0 * 91 / 216, 1e-9);
    const std::uint16_t usadas = SoloAbiertas({6});
    const Decision tiro1 = Tabla().Mejor({usadas, 2, {6, 1, 6, 2, 3}, kSinJugada, 0, {}});
    EXPECT_FALSE(tiro1.Anota());
    EXPECT_EQ(tiro1.tirar, Tirar("BDE"));
    EXPECT_EQ(Tabla().Mejor({usadas, 2, {6, 6, 6, 6, 6}, 1, 100, {}}).fila, 6);
    EXPECT_EQ(Tabla().Mejor({usadas, 0, {6, 1, 6, 2, 3}, kSinJugada, 0, {}}).fila, 6);
}

TEST(EstrategiaOptima, OnlyQuintaraLeftIsWorthItsChanceServedOrNot) {
    const double servida = 6.0 / 7776;
    const double chance = ChanceQuintara(0, 3);
    EXPECT_NEAR(chance, 2783176.0 / 60466176, 1e-12);  // out of 6^10 ways, ≈ 4.6 %
    EXPECT_NEAR(Tabla().Restante(SoloAbiertas({kFilaQuintara})),
                100 * servida + 50 * (chance - servida), 1e-9);
}

TEST(EstrategiaOptima, FourSixesServedWithAl6AndQuintaraOpen) {
    // Throw the odd die twice: a sixth six scores Quintara and leaves " Al 6"
    // alone for later; else " Al 6" takes 24 and leaves Quintara for later.
    const double al6 = Tabla().Restante(SoloAbiertas({6}));
    const double quintara = Tabla().Restante(SoloAbiertas({kFilaQuintara}));
    const double acierta = 11.0 / 36;
    const PosicionTurno p{SoloAbiertas({6, kFilaQuintara}), 2, {6, 6, 6, 2, 6}, kSinJugada, 0, {}};
    EXPECT_NEAR(Tabla().Valor(p), acierta * (50 + al6) + (1 - acierta) * (24 + quintara), 1e-4);
    const Decision d = Tabla().Mejor(p);
    EXPECT_FALSE(d.Anota());
    EXPECT_EQ(d.tirar, Tirar("D"));
}

TEST(EstrategiaOptima, ABrokenFullIsWorthNothingOnTheSheet) {
    // Full served on throw 1, broken on throw 2 with only the Full row open.
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.Comenzar2();
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        if (fila != kFilaFull) mesa.juego.Tabla.PonerCelda(1, fila, "0");
    mesa.Tirar({3, 3, 3, 5, 5});
    mesa.Tirar({3, 3, 3, 5, 2}, "E");
    PosicionTurno p = PosicionDe(mesa.juego);
    ASSERT_EQ(p.tipoJugada, 5);
    // Scoring now writes 0; the best last throw keeps 3-3-3-5 for a 5 (1 in 6 of 30).
    EXPECT_NEAR(Tabla().Valor(p), 5.0, 1e-4);
    const Decision d = Tabla().Mejor(p);
    EXPECT_FALSE(d.Anota());
    EXPECT_EQ(d.tirar, Tirar("E"));
    p.tirosRestantes = 0;
    EXPECT_EQ(Tabla().Valor(p), 0.0);
    EXPECT_EQ(Tabla().Mejor(p).fila, kFilaFull);
}

struct Clara {
    const char* nombre;
    std::vector<int> abiertas;                                    // empty: every row
    std::vector<std::pair<std::vector<int>, const char*>> tiros;  // faces, dice marked first
    int fila;                                                     // 0: throws again
    const char* tirar;
};

const std::vector<int> kTodasMenosQuintara{1, 2, 3, 4, 5, 6, 7, 8, 9, 11};

const Clara kClaras[] = {
    {"Quintara servida takes 100", {}, {{{4, 4, 4, 4, 4}, ""}}, kFilaQuintara, ""},
    {"Quintara on the last throw takes 50",
     {},
     {{{2, 2, 1, 3, 4}, ""}, {{2, 2, 2, 2, 5}, "CDE"}, {{2, 2, 2, 2, 2}, "E"}},
     kFilaQuintara,
     ""},
    {"Escalera servida when only it is left", {7}, {{{1, 2, 3, 4, 5}, ""}}, kFilaEscalera, ""},
    {"Full servido when only it is left", {8}, {{{2, 2, 5, 5, 5}, ""}}, kFilaFull, ""},
    {"Poquer servido when only it is left", {9}, {{{3, 3, 1, 3, 3}, ""}}, kFilaPoquer, ""},
    {"five of a kind with Quintara used takes the double",
     kTodasMenosQuintara,
     {{{5, 5, 5, 5, 5}, ""}},
     kFilaQuintaraDbl,
     ""},
    // The code of the first throw stays when the second records nothing.
    {"a five of a kind thrown away still pays the double",
     {6, kFilaQuintaraDbl},
     {{{5, 5, 5, 5, 5}, ""}, {{1, 2, 3, 4, 6}, "ABCDE"}},
     kFilaQuintaraDbl,
     ""},
    {"only Al 6 left throws all but the sixes", {6}, {{{6, 1, 6, 2, 3}, ""}}, 0, "BDE"},
    {"only Poquer left keeps the three of a kind", {9}, {{{4, 1, 4, 2, 4}, ""}}, 0, "BD"},
};

// One test for the whole table: each process that runs one builds the table.
TEST(EstrategiaOptima, TakesTheObviousChoiceInClearPositions) {
    for (const Clara& caso : kClaras) {
        SCOPED_TRACE(caso.nombre);
        Mesa mesa;
        mesa.controles.mensajesActivos = false;
        mesa.Comenzar2();
        for (int fila = 1; fila <= kFilasAnotables; ++fila)
            if (!caso.abiertas.empty() && std::ranges::count(caso.abiertas, fila) == 0)
                mesa.juego.Tabla.PonerCelda(1, fila, "0");
        for (const auto& [caras, marcar] : caso.tiros) mesa.Tirar(caras, marcar);
        const Decision d = EstrategiaOptima().Decidir(PosicionDe(mesa.juego));
        EXPECT_EQ(d.fila, caso.fila);
        EXPECT_EQ(d.tirar, Tirar(caso.tirar));
    }
}

TEST(EstrategiaOptima, ItsGamesThroughTheLogicAverageWhatTheTablePromises) {
    const EstrategiaOptima estrategia;
    const std::vector<int> totales =
        TotalesSolitarios(QUINTARA_PARTIDAS_AUTOCONTROL / 2, 20261214, estrategia);
    ASSERT_EQ(totales.size(), static_cast<std::size_t>(QUINTARA_PARTIDAS_AUTOCONTROL / 2 * 2));
    const double n = static_cast<double>(totales.size());
    const double media = std::accumulate(totales.begin(), totales.end(), 0.0) / n;
    double cuadrados = 0;
    for (int t : totales) cuadrados += (t - media) * (t - media);
    const double error = std::sqrt(cuadrados / (n - 1) / n);
    EXPECT_NEAR(media, Tabla().Restante(0), 4 * error)
        << totales.size() << " games, standard error " << error;
}

}  // namespace
}  // namespace quintara::prueba

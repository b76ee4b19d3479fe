// The record of a game's decisions and its analysis: what the game notes and
// how long it keeps it, decisions scripted through the game whose cost is
// worked out here from the rules alone, and computer seats that lose nothing.
#include "computadora/analisis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "computadora/estrategia.h"
#include "jugar_computadora.h"
#include "mesa.h"

namespace quintara::prueba {
namespace {

constexpr double kCara = 1.0 / kCaras;

double Binomial(int n, int k, double p) {
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c * std::pow(p, k) * std::pow(1 - p, n - k);
}

// The chance that at least `k` of `n` dice show a given face in one throw.
double AlMenos(int n, int k) {
    double chance = 0;
    for (int i = std::max(k, 0); i <= n; ++i) chance += Binomial(n, i, kCara);
    return chance;
}

// The chance of five of a kind within `tiros` throws, keeping the face seen
// most (another one when a throw shows more of it): the most of a face kept,
// 0 before the first throw, as a chain worked out over every throw's faces.
double QuintaraEn(int tiros) {
    std::vector<double> estado(kDados + 1, 0.0);  // by the most of one face kept
    estado[0] = 1;
    for (int t = 0; t < tiros; ++t) {
        std::vector<double> siguiente(kDados + 1, 0.0);
        siguiente[kDados] = estado[kDados];
        for (int guardados = 0; guardados < kDados; ++guardados) {
            const int tirados = kDados - guardados;
            const int casos = static_cast<int>(std::pow(kCaras, tirados));
            for (int caso = 0; caso < casos; ++caso) {
                std::vector<int> veces(kCaras, 0);  // face 0 is the kept one
                for (int d = 0, resto = caso; d < tirados; ++d, resto /= kCaras)
                    veces[resto % kCaras] += 1;
                int mas = guardados + veces[0];
                for (int cara = guardados == 0 ? 0 : 1; cara < kCaras; ++cara)
                    mas = std::max(mas, veces[cara]);
                siguiente[mas] += estado[guardados] / casos;
            }
        }
        estado = siguiente;
    }
    return estado[kDados];
}

// A two-player game through the game's operations: Ana (seat 1) with only
// `abiertas` open, `ventaja` points ahead of Beto, whose every row is written.
struct FinalDeDos {
    Mesa mesa;
    FinalDeDos(const std::vector<int>& abiertas, int ventaja) {
        mesa.controles.mensajesActivos = false;
        mesa.Comenzar2();
        const int beto = 100;
        std::vector<int> escritas;
        for (int fila = 1; fila <= kFilasAnotables; ++fila) {
            mesa.juego.Tabla.PonerCelda(2, fila, fila == 1 ? std::to_string(beto) : "0");
            if (std::find(abiertas.begin(), abiertas.end(), fila) == abiertas.end())
                escritas.push_back(fila);
        }
        for (int fila : escritas)
            mesa.juego.Tabla.PonerCelda(1, fila,
                                        fila == escritas[0] ? std::to_string(beto + ventaja) : "0");
    }
};

struct Guion {
    const char* nombre;
    std::vector<int> abiertas;
    int ventaja;
    std::function<void(Mesa&)> jugar;  // its last decision is the one weighed
    Costo costo;
};

TEST(Analisis, ScriptedDecisionsCostWhatTheRulesSay) {
    const Criterio criterio = CriterioDeLaComputadora(true);
    ASSERT_TRUE(criterio.ConChance());
    const ReglaJugada& q = kQuintara;
    // A first throw of five of a kind, and five of a kind within a turn.
    const double servida = QuintaraEn(1), quintara = QuintaraEn(kTirosPorTurno);
    ASSERT_NEAR(quintara, 0.0460, 1e-4);
    // Al 6 with 6, 6, 6 kept and two throws of the other two: a six each
    // with 11/36, and 4 sixes or more when either comes.
    const double seisEnDos = 1 - std::pow(1 - kCara, 2);
    const double guardando = 3 * 6 + 2 * 6 * seisEnDos;
    const double cuatroGuardando = 1 - std::pow(1 - seisEnDos, 2);
    // Throwing all five again, then keeping the sixes for the last throw.
    double cuatroDeNuevo = 0;
    for (int k = 0; k <= kDados; ++k)
        cuatroDeNuevo += Binomial(kDados, k, kCara) * AlMenos(kDados - k, 4 - k);
    const Guion guiones[] = {
        {"the pre-selected 0 in Quintara Dbl. with Quintara open and a turn left, far ahead",
         {kQuintara.fila, kQuintaraDoble.fila},
         300,
         [](Mesa& m) {
             for (const char* marcar : {"", "ABCDE", "ABCDE"}) m.Tirar({1, 2, 3, 4, 6}, marcar);
             m.Anotar(kQuintaraDoble.fila);
         },
         {kQuintaraDoble.puntos * quintara -
              (q.puntosServida * servida + q.puntos * (quintara - servida)),
          0}},
        {"18 in Al 6 after 6, 6, 6, twenty behind in the game's last turn",
         {6},
         -20,
         [](Mesa& m) {
             m.Tirar({6, 6, 6, 2, 3});
             m.Anotar(6);
         },
         {guardando - 18, cuatroGuardando}},
        {"6, 6, 6 thrown again with the rest",
         {6},
         -20,
         [](Mesa& m) {
             m.Tirar({6, 6, 6, 2, 3});
             m.Tirar({1, 1, 1, 1, 1}, "ABCDE");
         },
         {guardando - 5 * 6 * seisEnDos, cuatroGuardando - cuatroDeNuevo}},
        {"6, 6, 6 kept: the best, no cost",
         {6},
         -20,
         [](Mesa& m) {
             m.Tirar({6, 6, 6, 2, 3});
             m.Tirar({1, 1, 1, 1, 1}, "DE");
         },
         {0, 0}},
    };
    for (const Guion& g : guiones) {
        SCOPED_TRACE(g.nombre);
        FinalDeDos f(g.abiertas, g.ventaja);
        g.jugar(f.mesa);
        const auto& decisiones = f.mesa.juego.Decisiones().Decisiones();
        ASSERT_FALSE(decisiones.empty());
        const DecisionPesada pesada = Pesar(decisiones.back(), criterio);
        EXPECT_NEAR(pesada.costo.puntos, g.costo.puntos, 1e-4);
        EXPECT_NEAR(pesada.costo.chance, g.costo.chance, 1e-9);
        EXPECT_EQ(pesada.Acertada(), g.costo.puntos == 0);
    }
}

// The game notes each decision with the position before it, keeps them
// through the winner screen's continue, and forgets them with the next game
// or with a game ended before its winner.
TEST(Analisis, TheRecordLastsUntilTheNextGame) {
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.Comenzar2();
    mesa.Tirar({2, 2, 5, 5, 5});  // every die: no decision
    mesa.Tirar({2, 2, 6, 5, 1}, "CE");
    mesa.Anotar(2);
    const auto& decisiones = mesa.juego.Decisiones().Decisiones();
    ASSERT_EQ(decisiones.size(), 2u);
    const DecisionTomada& tirada = decisiones[0];
    EXPECT_EQ(tirada.antes.tirosRestantes, 2);
    EXPECT_EQ(tirada.antes.dados, (ValoresDados{2, 2, 5, 5, 5}));
    // Scoring the full servido was one of the choices.
    EXPECT_EQ(tirada.antes.tipoJugada, CodigoDe(*ReglaDeFila(kFilaFull), true));
    EXPECT_EQ(tirada.antes.puntosJugada, ReglaDeFila(kFilaFull)->puntosServida);
    EXPECT_EQ(tirada.eleccion.tirar, (std::array<bool, kDados>{false, false, true, false, true}));
    EXPECT_EQ(tirada.antes.marcador.asiento, 1);
    EXPECT_EQ(decisiones[1].eleccion.fila, 2);
    EXPECT_EQ(decisiones[1].antes.dados, (ValoresDados{2, 2, 6, 5, 1}));
    EXPECT_FALSE(HayAnalisis(mesa.juego));
    mesa.juego.TerminarJuego();  // "&Cerrar"
    EXPECT_TRUE(decisiones.empty());

    ControlesFalsos controles(false);
    controles.mensajesActivos = false;
    AzarFijo azar(5);
    Juego juego{controles, azar, kDir};
    const EstrategiaCodiciosa codiciosa;
    ASSERT_NE(JugarPartida(juego, controles, {&codiciosa, &codiciosa}), 0);
    EXPECT_TRUE(HayAnalisis(juego));  // after the continue
    const auto& partida = juego.Decisiones().Decisiones();
    EXPECT_GE(partida.size(), 2u * kFilasAnotables);
    EXPECT_EQ(partida.back().ronda, kFilasAnotables);
    juego.ComenzarJuego(2, {"Ana", "Beto", "", ""});
    EXPECT_FALSE(HayAnalisis(juego));
    EXPECT_TRUE(partida.empty());
}

// With nothing noted a game plays exactly as it would have, and leaves no
// decisions and no analysis; noted again, the next game is noted whole.
TEST(Analisis, AGameWithNothingNotedPlaysTheSame) {
    ControlesFalsos controles(false);
    controles.mensajesActivos = false;
    const EstrategiaCodiciosa codiciosa;
    const auto jugar = [&](Juego& juego) {
        std::vector<PosicionTurno> turnos;
        const int ganador = JugarPartida(juego, controles, {&codiciosa, &codiciosa, &codiciosa},
                                         [&](const Juego& j) { turnos.push_back(PosicionDe(j)); });
        EXPECT_NE(ganador, 0);
        return turnos;
    };
    AzarFijo azarNotado(17), azarSinNotar(17);
    Juego notado{controles, azarNotado, kDir}, sinNotar{controles, azarSinNotar, kDir};
    sinNotar.NotarDecisiones(false);
    EXPECT_EQ(jugar(sinNotar), jugar(notado));
    EXPECT_TRUE(sinNotar.Decisiones().Decisiones().empty());
    EXPECT_FALSE(HayAnalisis(sinNotar));
    EXPECT_TRUE(HayAnalisis(notado));

    sinNotar.NotarDecisiones(true);
    jugar(sinNotar);
    const auto& partida = sinNotar.Decisiones().Decisiones();
    ASSERT_GE(partida.size(), 3u * kFilasAnotables);
    EXPECT_EQ(partida.front().ronda, 1);
    EXPECT_EQ(partida.back().ronda, kFilasAnotables);
    EXPECT_TRUE(HayAnalisis(sinNotar));
}

TEST(Analisis, ComputerSeatsLoseNothing) {
    // Seats 1 and 3 the computer's, seat 2 greedy.
    const Criterio criterio = CriterioDeLaComputadora(true);
    ASSERT_TRUE(criterio.ConChance());
    const EstrategiaCodiciosa codiciosa;
    ControlesFalsos controles(false);
    controles.mensajesActivos = false;
    AzarFijo azar(20261221);
    Juego juego{controles, azar, kDir};
    const Estrategia& computadora = EstrategiaComputadora();
    ASSERT_NE(JugarPartida(juego, controles, {&computadora, &codiciosa, &computadora}), 0);
    const Analisis a = Analizar(juego.Decisiones(), criterio);
    ASSERT_EQ(a.asientos.size(), 3u);
    for (int asiento : {1, 3}) {
        const AnalisisAsiento& s = a.asientos[asiento - 1];
        SCOPED_TRACE(asiento);
        EXPECT_GE(s.decisiones, kFilasAnotables);
        EXPECT_EQ(s.acertadas, s.decisiones);
        EXPECT_EQ(s.perdido.puntos, 0);
        EXPECT_EQ(s.perdido.chance, 0);
        EXPECT_TRUE(s.costosas.empty());
    }
    const AnalisisAsiento& codicioso = a.asientos[1];
    EXPECT_LT(codicioso.acertadas, codicioso.decisiones);
    EXPECT_GT(codicioso.perdido.chance, 0);
    ASSERT_EQ(codicioso.costosas.size(), 5u);
    for (std::size_t i = 1; i < codicioso.costosas.size(); ++i)
        EXPECT_GE(codicioso.costosas[i - 1].costo.chance, codicioso.costosas[i].costo.chance);
}

}  // namespace
}  // namespace quintara::prueba

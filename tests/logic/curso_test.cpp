// Each seat's chance of winning turn by turn, as the analysis's chart shows
// it: the criterion's own chance at every turn's start, the positions worked
// out here from the sheet as the game stood, and the winner at the end as the
// winner screen names it.
#include "computadora/curso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computadora/analisis.h"
#include "computadora/estrategia.h"
#include "jugar_computadora.h"
#include "mesa.h"

namespace quintara::prueba {
namespace {

// The position before the turn's first throw of seat `asiento`, read off the
// sheet: every seat's written rows and their sum.
PosicionTurno PosicionDeLaPlanilla(const Juego& juego, int jugadores, int asiento) {
    PosicionTurno p;
    p.marcador.jugadores = jugadores;
    p.marcador.asiento = asiento;
    for (int otro = 1; otro <= jugadores; ++otro) {
        for (int fila = 1; fila <= kFilasAnotables; ++fila) {
            const std::string& celda = juego.Tabla.Celda(otro, fila);
            if (celda.empty()) continue;
            p.marcador.filasUsadas[otro - 1] = ConFila(p.marcador.filasUsadas[otro - 1], fila);
            p.marcador.totales[otro - 1] += std::stoi(celda);
        }
    }
    p.filasUsadas = p.marcador.filasUsadas[asiento - 1];
    return p;
}

double ChanceAlTirar(const Criterio& criterio, const PosicionTurno& p) {
    Decision todos;
    todos.tirar.fill(true);
    return criterio.Chance(p, todos);
}

TEST(Curso, EveryTurnIsTheCriterionsChanceAndTheWinnerEndsWithAll) {
    const Criterio criterio = CriterioDeLaComputadora(true);
    ASSERT_TRUE(criterio.ConChance());
    const EstrategiaCodiciosa codiciosa;
    const Estrategia& computadora = EstrategiaComputadora();
    for (const unsigned semilla : {20261214u, 7u}) {
        SCOPED_TRACE(semilla);
        ControlesFalsos controles(false);
        controles.mensajesActivos = false;
        AzarFijo azar(semilla);
        Juego juego{controles, azar, kDir};
        const std::vector<const Estrategia*> asientos{&codiciosa, &computadora, &codiciosa};
        const int jugadores = static_cast<int>(asientos.size());
        std::vector<std::vector<double>> esperadas(asientos.size());
        int turno = 0;
        const int ganador = JugarPartida(juego, controles, asientos, [&](const Juego& j) {
            const int asiento = turno++ % jugadores + 1;
            esperadas[static_cast<std::size_t>(asiento - 1)].push_back(
                ChanceAlTirar(criterio, PosicionDeLaPlanilla(j, jugadores, asiento)));
        });
        ASSERT_NE(ganador, 0);
        const Analisis analisis = Analizar(juego.Decisiones(), criterio);
        const std::vector<CursoAsiento>& curso = analisis.curso;
        ASSERT_EQ(curso.size(), asientos.size());
        for (const CursoAsiento& c : curso) {
            SCOPED_TRACE(c.asiento);
            const auto& esperada = esperadas[static_cast<std::size_t>(c.asiento - 1)];
            ASSERT_EQ(c.turnos.size(), static_cast<std::size_t>(kFilasAnotables));
            for (std::size_t i = 0; i < c.turnos.size(); ++i) {
                EXPECT_EQ(c.turnos[i].ronda, static_cast<int>(i) + 1);
                EXPECT_DOUBLE_EQ(c.turnos[i].chance, esperada[i]);
                EXPECT_GE(c.turnos[i].chance, 0);
                EXPECT_LE(c.turnos[i].chance, 1);
            }
            EXPECT_EQ(c.alFinal, c.asiento == ganador ? 1.0 : 0.0);
        }
        // The whole game is no toss-up: somebody's chance moved.
        EXPECT_NE(curso[0].turnos.front().chance, curso[0].turnos.back().chance);
    }
}

// The game's last score decides; an equal total goes to the earlier seat, as
// on the winner screen.
TEST(Curso, TheWinnerIsTheOneTheWinnerScreenNames) {
    const Criterio criterio = CriterioDeLaComputadora(true);
    struct Caso {
        const char* nombre;
        int betoAntes;  // Beto's total before his last score; Ana ends with 50
        int ganador;
    };
    const Caso casos[] = {
        {"Beto two ahead", 50, 2},
        {"a tie: Ana, the earlier seat", 48, 1},
        {"Ana one ahead", 47, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Mesa mesa;
        mesa.controles.mensajesActivos = false;
        mesa.Comenzar2();
        mesa.Tirar({2, 2, 3, 4, 6});
        mesa.Anotar(kQuintara.fila);  // Ana's turn: every row of hers written after it
        for (int fila = 1; fila <= kFilasAnotables; ++fila) {
            mesa.juego.Tabla.PonerCelda(1, fila, fila == 2 ? "50" : "0");
            if (fila != 1)
                mesa.juego.Tabla.PonerCelda(2, fila,
                                            fila == 2 ? std::to_string(caso.betoAntes) : "0");
        }
        mesa.juego.Opciones.JugadasAnotadas = 2 * kFilasAnotables - 1;
        mesa.Tirar({1, 1, 3, 4, 5});
        mesa.Anotar(kFilaAl1);  // Al 1: 2 points, the game's last score
        ASSERT_TRUE(mesa.juego.Decisiones().Terminado());
        const std::vector<CursoAsiento> curso = CursoDeLaPartida(mesa.juego.Decisiones(), criterio);
        ASSERT_EQ(curso.size(), 2u);
        EXPECT_EQ(mesa.juego.Opciones.NombreGanador, caso.ganador == 1 ? "Ana" : "Beto");
        EXPECT_EQ(curso[0].alFinal, caso.ganador == 1 ? 1.0 : 0.0);
        EXPECT_EQ(curso[1].alFinal, caso.ganador == 2 ? 1.0 : 0.0);
        // One turn each, worked out from its first decision.
        ASSERT_EQ(curso[0].turnos.size(), 1u);
        ASSERT_EQ(curso[1].turnos.size(), 1u);
        EXPECT_EQ(curso[1].turnos[0].ronda, kFilasAnotables);
    }
}

}  // namespace
}  // namespace quintara::prueba

// Whole games played to the end: eleven scores per player, the winner, the
// winner screen's title, and the table left ready for the next game.
#include <gtest/gtest.h>

#include <set>

#include "mesa.h"
#include "partida_referencia.h"

namespace quintara::prueba {
namespace {

// A seat plays the reference game (468) except in the rows it gives up with this.
const std::vector<int> kNada = {1, 1, 2, 2, 6};

// One whole game per case. Each seat scores every row with the reference faces, except the rows in
// its entry of tachadas, where it throws kNada instead. totales and titulo are what the totals row
// and the winner screen must show at the end.
struct Partida {
    const char* nombre;
    int cantidad;
    std::vector<std::set<int>> tachadas;  // per seat: combination rows it scores 0 in
    std::vector<int> totales;
    const char* titulo;
};

class PartidaTest : public ::testing::TestWithParam<Partida> {};

// The row loop is outside the seat loop, so every seat scores row 1 before anyone scores row 2.
// The two asserts before each throw check that the winner screen has not opened early and that the
// turn has reached the expected seat.
TEST_P(PartidaTest, PlaysElevenTurnsEachAndNamesTheWinner) {
    const auto& caso = GetParam();
    const std::array<std::string, kAsientos> nombres = {"Ana", "Beto", "Carla", "Dani"};
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.Comenzar(caso.cantidad, nombres);
    for (int fila = 1; fila <= kFilasAnotables; ++fila) {
        for (int asiento = 1; asiento <= caso.cantidad; ++asiento) {
            ASSERT_FALSE(mesa.controles.visible[Ventana::Ganador]);
            ASSERT_EQ(mesa.controles.jugadorActual, nombres[asiento - 1]);
            // Worked example from DosJugadores: Beto gives up row 11, so his total is 468 − 268 =
            // 200 below the reference game.
            const bool tacha = caso.tachadas[asiento - 1].count(fila) > 0;
            mesa.Tirar(tacha ? kNada : TurnoDeReferencia(fila).caras);
            mesa.Anotar(fila);
        }
    }
    // All four seats are checked whatever the count. A seat beyond cantidad must show "0", because
    // the totals pass writes every seat.
    for (int asiento = 1; asiento <= kAsientos; ++asiento) {
        const int esperado = asiento <= caso.cantidad ? caso.totales[asiento - 1] : 0;
        EXPECT_EQ(mesa.Celda(asiento, kFilaTotales), std::to_string(esperado)) << asiento;
    }
    // After the last score the winner screen is modal: it is visible, it cannot be closed and the
    // main window is disabled. The tally of scored plays is already back to 0.
    EXPECT_TRUE(mesa.controles.visible[Ventana::Ganador]);
    EXPECT_FALSE(mesa.controles.visible[Ventana::Opciones]);
    EXPECT_TRUE(mesa.controles.deshabilitada[Ventana::Principal]);
    EXPECT_FALSE(mesa.controles.puedeCerrar[Ventana::Ganador]);
    EXPECT_EQ(mesa.controles.tituloGanador, caso.titulo);
    EXPECT_EQ(mesa.controles.nombreGanador, mesa.juego.Opciones.NombreGanador);
    EXPECT_EQ(mesa.juego.Opciones.JugadasAnotadas, 0);
    // The turn has already passed on when the winner screen shows.
    EXPECT_EQ(mesa.controles.jugadorActual, "Ana");

    // Leaving the winner screen ends the game. NumJugadores drops to 0 and the names row and
    // totals row are cleared.
    mesa.juego.ContinuarTrasGanador();
    EXPECT_FALSE(mesa.controles.visible[Ventana::Ganador]);
    EXPECT_FALSE(mesa.controles.deshabilitada[Ventana::Principal]);
    EXPECT_EQ(mesa.juego.Estado.NumJugadores, 0);
    EXPECT_EQ(mesa.Celda(1, 0), "");
    EXPECT_EQ(mesa.Celda(1, kFilaTotales), "");
    // With no game running, a throw leaves TirosRestantes at 3.
    mesa.juego.Tirar();
    EXPECT_EQ(mesa.juego.Estado.TirosRestantes, 3);
}

// Ties go to the lowest seat. In EmpateGanaElPrimerAsiento, Ana's 443 beats Beto's equal 443. In
// the four-player case Beto and Dani both have 468 and Beto is named.
INSTANTIATE_TEST_SUITE_P(
    Juegos, PartidaTest,
    ::testing::Values(
        Partida{"DosJugadores", 2, {{}, {11}}, {468, 268}, "El Ganador es Ana con 468 puntos."},
        Partida{"EmpateGanaElPrimerAsiento",
                2,
                {{7}, {7}},
                {443, 443},
                "El Ganador es Ana con 443 puntos."},
        // A Quintara row given up with 0 still opens Quintara Doble.
        Partida{"TresJugadores",
                3,
                {{11}, {7}, {10}},
                {268, 443, 368},
                "El Ganador es Beto con 443 puntos."},
        Partida{"CuatroJugadoresEmpateEnElSegundo",
                4,
                {{11}, {}, {7}, {}},
                {268, 468, 443, 468},
                "El Ganador es Beto con 468 puntos."}),
    [](const auto& prueba) { return prueba.param.nombre; });

// A second game after a finished one must count its own 33 scores from zero before naming a
// winner.
TEST(PartidaTest, ANewGameAfterTheWinnerStartsFromAnEmptyTally) {
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.Comenzar2();
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        for (int asiento = 1; asiento <= 2; ++asiento) {
            mesa.Tirar(TurnoDeReferencia(fila).caras);
            mesa.Anotar(fila);
        }
    ASSERT_TRUE(mesa.controles.visible[Ventana::Ganador]);
    mesa.juego.ContinuarTrasGanador();
    mesa.juego.NuevoJuego();
    mesa.Comenzar(3, {"Ana", "Beto", "Carla", ""});
    // The title is cleared so the checks below see only a title written during this game.
    mesa.controles.tituloGanador.clear();
    // This runs 3 × 11 − 1 = 32 turns, and turno / 3 + 1 makes the three seats score the same row
    // in a row. Turns 0–2 take row 1 and turns 30–31 take row 11, so Carla's row 11 is the only
    // score still missing.
    for (int turno = 0; turno < 3 * kFilasAnotables - 1; ++turno) {
        mesa.Tirar(kNada);
        mesa.Anotar((turno / 3) + 1);
    }
    EXPECT_EQ(mesa.controles.tituloGanador, "");
    mesa.Tirar(kNada);
    mesa.Anotar(kFilasAnotables);
    // Every seat threw kNada, so all three tie and seat 1 wins. The 12 comes from Al 1 = 2, Al 2 =
    // 4 and Al 6 = 6, with every other row at 0.
    EXPECT_EQ(mesa.controles.tituloGanador, "El Ganador es Ana con 12 puntos.");
}

}  // namespace
}  // namespace quintara::prueba

// Starting a game, setting up turns, passing the turn on, writing scores and
// ending or restarting a game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mesa.h"

namespace quintara::prueba {
namespace {

using ::testing::ElementsAre;

// One player count and which of the two extra panels Comenzar must show. Two players show panel
// index 0, three show index 1, and four show neither.
struct Modo {
    int cantidad;
    bool panel2;
    bool panel3;
};

class ComenzarJuegoTest : public ::testing::TestWithParam<Modo> {};

TEST_P(ComenzarJuegoTest, SetsUpTheTableForTheCount) {
    const auto modo = GetParam();
    Mesa mesa;
    // Both panels start visible. This proves Comenzar sets each panel explicitly and does not only
    // switch one on.
    mesa.controles.panelVisible = {true, true};  // left over from an earlier game
    mesa.Comenzar(modo.cantidad, {"Ana", "Beto", "Carla", "Dani"});
    const auto& estado = mesa.juego.Estado;
    EXPECT_EQ(estado.NumJugadores, modo.cantidad);
    EXPECT_EQ(estado.JugadorActual, "Ana");
    EXPECT_EQ(mesa.controles.jugadorActual, "Ana");
    EXPECT_EQ(estado.PuedeTirar, 1);
    EXPECT_EQ(estado.TirosRestantes, 3);
    EXPECT_EQ(estado.TirarTodos, 1);
    EXPECT_EQ(mesa.controles.panelVisible[0], modo.panel2);
    EXPECT_EQ(mesa.controles.panelVisible[1], modo.panel3);
    if (modo.panel2) {
        EXPECT_EQ(mesa.controles.panelLugar[0], std::make_pair(276, 296));
    }
    if (modo.panel3) {
        EXPECT_EQ(mesa.controles.panelLugar[1], std::make_pair(363, 296));
    }
    EXPECT_FALSE(mesa.controles.visible[Ventana::Comenzar]);
    EXPECT_TRUE(mesa.controles.visible[Ventana::Principal]);
    // After a start the start dialog can be closed again. NuevoJuego makes it unclosable, as
    // checked further down.
    EXPECT_TRUE(mesa.controles.puedeCerrar[Ventana::Comenzar]);
    EXPECT_EQ(mesa.Celda(0, 1), "Al 1");
    EXPECT_EQ(mesa.Celda(4, 0), "Dani");  // all four names are written, whatever the count
    // Every die control shows the blank picture 0 when a game starts.
    for (int d = 0; d < kDados; ++d) EXPECT_EQ(mesa.controles.dado[d], Dado(0));
}

INSTANTIATE_TEST_SUITE_P(Cantidades, ComenzarJuegoTest,
                         ::testing::Values(Modo{2, true, false}, Modo{3, false, true},
                                           Modo{4, false, false}));

struct Rotacion {
    int cantidad;
    std::vector<std::string> turnos;  // who plays after each pass, starting from seat 1
};

class RotacionTest : public ::testing::TestWithParam<Rotacion> {};

// ActualizarJugadorActual is called once per expected entry. After the seat numbered cantidad the
// turn wraps back to Ana.
TEST_P(RotacionTest, PassesTheTurnSeatBySeatAndBackToSeatOne) {
    const auto& caso = GetParam();
    Mesa mesa;
    mesa.Comenzar(caso.cantidad, {"Ana", "Beto", "Carla", "Dani"});
    std::vector<std::string> turnos;
    for (size_t i = 0; i < caso.turnos.size(); ++i) {
        mesa.juego.ActualizarJugadorActual();
        turnos.push_back(mesa.controles.jugadorActual);
    }
    EXPECT_EQ(turnos, caso.turnos);
}

INSTANTIATE_TEST_SUITE_P(Cantidades, RotacionTest,
                         ::testing::Values(Rotacion{2, {"Beto", "Ana", "Beto"}},
                                           Rotacion{3, {"Beto", "Carla", "Ana", "Beto"}},
                                           Rotacion{4, {"Beto", "Carla", "Dani", "Ana", "Beto"}}));

// A current player who sits in no seat is moved to seat 1. With NumJugadores at 0, the current
// player stays as it was, both in the state and on screen.
TEST(RotacionTest, StrangerGoesToSeatOneAndNoGameLeavesThePlayer) {
    Mesa mesa;
    mesa.Comenzar(3, {"Ana", "Beto", "Carla", ""});
    mesa.juego.Estado.JugadorActual = "Zoe";
    mesa.juego.ActualizarJugadorActual();
    EXPECT_EQ(mesa.juego.Estado.JugadorActual, "Ana");
    mesa.juego.Estado.NumJugadores = 0;
    mesa.juego.ActualizarJugadorActual();
    EXPECT_EQ(mesa.juego.Estado.JugadorActual, "Ana");
    EXPECT_EQ(mesa.controles.jugadorActual, "Ana");
}

// BuscarAsiento returns the last seat whose name equals JugadorActual, and returns its argument
// when no seat matches. Two examples: "Ana" in seats 1 and 3 gives 3, while "ana" with argument 4
// gives 4.
TEST(AsientoTest, LookupTakesTheLastEqualSeatAndKeepsTheOldOneWhenNoneMatches) {
    Mesa mesa;
    mesa.juego.Estado.Jugadores = {"Ana", "Beto", "Ana", ""};
    mesa.juego.Estado.JugadorActual = "Ana";
    EXPECT_EQ(mesa.juego.BuscarAsiento(0), 3);
    mesa.juego.Estado.JugadorActual = "Beto";
    EXPECT_EQ(mesa.juego.BuscarAsiento(4), 2);
    mesa.juego.Estado.JugadorActual = "ana";  // names compare exactly
    EXPECT_EQ(mesa.juego.BuscarAsiento(4), 4);
}

TEST(AnotarJugadaTest, WritesTheScoreSetsUpTheNextTurnAndPassesItOn) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({3, 3, 5, 5, 1});
    // The option dialog is opened first so that scoring has a dialog to hide. The history is
    // cleared so its first five entries belong to the score alone.
    mesa.juego.AbrirEleccion();
    mesa.controles.historia.clear();
    mesa.juego.AnotarJugada(5, "10");
    EXPECT_EQ(mesa.Celda(1, 5), "10");
    // The totals pass recomputes every seat, not just the one that scored.
    EXPECT_EQ(mesa.Celda(1, 12), "10");
    EXPECT_EQ(mesa.Celda(3, 12), "0");  // seats without a player show 0
    EXPECT_EQ(mesa.juego.Opciones.JugadasAnotadas, 1);
    EXPECT_EQ(mesa.juego.Estado.JugadorActual, "Beto");
    EXPECT_EQ(mesa.juego.Estado.PuedeTirar, 1);
    EXPECT_EQ(mesa.juego.Estado.TirosRestantes, 3);
    const auto& h = mesa.controles.historia;
    ASSERT_GE(h.size(), 6u);
    // Order of steps during a score: the option dialog is hidden, the main window is enabled, then
    // hidden and shown again, and the score button is turned off. The turn passing to Beto comes
    // last.
    EXPECT_THAT(std::vector<std::string>(h.begin(), h.begin() + 5),
                ElementsAre("Ocultar Opciones", "Habilitar Principal", "Ocultar Principal",
                            "Mostrar Principal", "Anotar off"));
    EXPECT_EQ(h.back(), "JugadorActual Beto");
}

TEST(AnotarJugadaTest, FailedTotalsKeepTheScoreButNotTheCountNorTheTurn) {
    Mesa mesa;
    mesa.Comenzar2();
    // The non-number sits in another seat's cell, yet it still makes the totals pass throw during
    // Ana's score.
    mesa.juego.Tabla.PonerCelda(2, 3, "x");  // typed on the sheet earlier
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.juego.AbrirEleccion();
    EXPECT_THROW(mesa.juego.AnotarJugada(1, "1"), ErrorPlataforma);
    // The score cell was written before the totals pass threw. The totals row stays empty, the
    // tally stays at 0 and the turn stays with Ana.
    EXPECT_EQ(mesa.Celda(1, 1), "1");
    EXPECT_EQ(mesa.Celda(1, 12), "");
    EXPECT_EQ(mesa.juego.Opciones.JugadasAnotadas, 0);
    EXPECT_EQ(mesa.juego.Estado.JugadorActual, "Ana");
    EXPECT_EQ(mesa.juego.Estado.TirosRestantes, 3);  // the next turn is set up: Ana again
    EXPECT_EQ(mesa.juego.Estado.PuedeTirar, 1);
}

TEST(NuevoTurnoTest, ResetsTheTurnButNotTheDiceValuesNorPuedeTirar) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({6, 6, 6, 6, 6});
    // A row is marked and PuedeTirar is zeroed first, so the checks below can show which of them
    // NuevoTurno resets.
    mesa.controles.MarcarOpcion(4, true);
    mesa.juego.Estado.PuedeTirar = 0;
    mesa.juego.NuevoTurno();
    const auto& estado = mesa.juego.Estado;
    EXPECT_FALSE(mesa.controles.anotarHabilitado);
    for (int fila = 1; fila <= 11; ++fila) EXPECT_FALSE(mesa.controles.opcionMarcada[fila]);
    EXPECT_EQ(estado.TipoJugada, kSinJugada);
    EXPECT_EQ(estado.PuntosJugada, 0);
    EXPECT_EQ(estado.TirosRestantes, 3);
    EXPECT_EQ(estado.TirarTodos, 1);
    EXPECT_EQ(estado.PuedeTirar, 0);
    // The dice keep their values and ImagenDado, while the dice controls go back to the blank
    // picture 0.
    EXPECT_EQ(mesa.Valores(), (std::vector<int>{6, 6, 6, 6, 6}));
    EXPECT_EQ(estado.ImagenDado[0], Dado(6));
    EXPECT_EQ(mesa.controles.dado[0], Dado(0));
}

// A blank picture that cannot be loaded must not stop a score, the end of a game
// or a new game half-way: the dice keep what they showed and one message says why.
TEST(NuevoTurnoTest, BrokenBlankPictureIsReportedOnceAndTheScoreStillCounts) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({2, 2, 4, 5, 6});
    // fallan makes loading the given picture fail with this text. Here that picture is the blank
    // die, so the step that blanks the dice after a score fails.
    mesa.controles.fallan[Dado(0)] = "Cannot open file /juego/0.bm";
    mesa.Anotar(2);
    EXPECT_EQ(mesa.controles.mensajes, std::vector<std::string>{"Cannot open file /juego/0.bm"});
    // Two 2s in Al 2 score 4, and the totals follow even though the picture failed.
    EXPECT_EQ(mesa.Celda(1, 2), "4");
    EXPECT_EQ(mesa.Celda(1, 12), "4");
    EXPECT_EQ(mesa.juego.Estado.JugadorActual, "Beto");
    EXPECT_EQ(mesa.controles.dado[4], Dado(6));  // still showing the last face

    // NuevoJuego also loads the blank picture, so a second message appears. It still ends the game
    // and opens the start dialog.
    mesa.juego.NuevoJuego();
    EXPECT_EQ(mesa.controles.mensajes.size(), 2u);
    EXPECT_EQ(mesa.juego.Estado.NumJugadores, 0);
    EXPECT_TRUE(mesa.controles.visible[Ventana::Comenzar]);
}

// TerminarJuego clears the labels, the names and the totals and names no winner. It keeps the
// tally and the stored player names.
TEST(TerminarJuegoTest, CerrarEndsTheGameWithoutAWinnerAndClearsTheSheet) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({1, 1, 1, 2, 3});
    mesa.Anotar(1);
    mesa.juego.TerminarJuego();
    EXPECT_EQ(mesa.juego.Estado.NumJugadores, 0);
    EXPECT_EQ(mesa.juego.Estado.JugadorActual, "");
    EXPECT_EQ(mesa.controles.jugadorActual, "");
    EXPECT_EQ(mesa.Celda(0, 1), "");
    EXPECT_EQ(mesa.Celda(1, 0), "");
    EXPECT_EQ(mesa.Celda(1, 12), "");
    EXPECT_EQ(mesa.controles.tituloGanador, "");
    EXPECT_EQ(mesa.juego.Opciones.JugadasAnotadas, 1);  // only " &Nuevo" resets the tally
    EXPECT_EQ(mesa.juego.Estado.Jugadores[0], "Ana");   // the names are kept

    // With no game the cup does nothing but reseed.
    mesa.azar.pedidos.clear();
    // With no game, the throw sends one request, 0, to the random source and leaves PuedeTirar at
    // 0.
    mesa.juego.Tirar();
    EXPECT_EQ(mesa.azar.pedidos, std::vector<int>{0});
    EXPECT_EQ(mesa.juego.Estado.PuedeTirar, 0);
}

// NuevoJuego resets the tally, clears the sheet and hides the main window. It also opens a start
// dialog that cannot be closed, unlike the dialog after Comenzar.
TEST(NuevoJuegoTest, ClearsTheTableHidesTheMainWindowAndOpensTheStartDialog) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({1, 1, 1, 2, 3});
    mesa.Anotar(1);
    mesa.controles.historia.clear();
    mesa.juego.NuevoJuego();
    EXPECT_EQ(mesa.juego.Opciones.JugadasAnotadas, 0);
    EXPECT_EQ(mesa.Celda(1, 1), "");
    EXPECT_FALSE(mesa.controles.visible[Ventana::Principal]);
    EXPECT_TRUE(mesa.controles.visible[Ventana::Comenzar]);
    EXPECT_FALSE(mesa.controles.puedeCerrar[Ventana::Comenzar]);
    EXPECT_EQ(mesa.controles.tituloGanador, "");
}

// EscribirTecleado writes an integer or empty text to any score or totals cell. Other text throws
// ErrorPlataforma with the conversion message and leaves the cell as it was. Writes to column 0 or
// row 0 are ignored without an error.
TEST(EscribirTecleadoTest, WritesIntegersAndEmptyTextAndRefusesAnythingElse) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.juego.EscribirTecleado(2, kFilaFull, "45");
    EXPECT_EQ(mesa.Celda(2, kFilaFull), "45");
    try {
        mesa.juego.EscribirTecleado(2, kFilaFull, "4x");
        FAIL();
    } catch (const ErrorPlataforma& error) {
        EXPECT_STREQ(error.what(), "'4x' is not a valid integer value");
    }
    EXPECT_EQ(mesa.Celda(2, kFilaFull), "45");
    mesa.juego.EscribirTecleado(2, kFilaTotales, "-3");
    EXPECT_EQ(mesa.Celda(2, kFilaTotales), "-3");
    mesa.juego.EscribirTecleado(2, kFilaFull, "");
    EXPECT_EQ(mesa.Celda(2, kFilaFull), "");
    mesa.juego.EscribirTecleado(0, 3, "9");  // labels and names are not for typing
    mesa.juego.EscribirTecleado(1, 0, "9");
    EXPECT_EQ(mesa.Celda(0, 3), "Al 3");
    EXPECT_EQ(mesa.Celda(1, 0), "Ana");
}

}  // namespace
}  // namespace quintara::prueba

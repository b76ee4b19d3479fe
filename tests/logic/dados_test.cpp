// Marking dice and throwing them, the loaded-dice mode, and a throw whose
// picture file fails.
#include <gtest/gtest.h>

#include "mesa.h"

namespace quintara::prueba {
namespace {

TEST(TirarTest, FirstThrowThrowsAllFiveEvenWithMarksMadeBeforeIt) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.juego.MarcarDado(1);  // accepted, and changes nothing
    mesa.Tirar({1, 2, 3, 4, 6});
    EXPECT_EQ(mesa.Valores(), (std::vector<int>{1, 2, 3, 4, 6}));
    for (int d = 0; d < kDados; ++d) {
        EXPECT_EQ(mesa.controles.dado[d], mesa.juego.Estado.ImagenDado[d]);
        EXPECT_FALSE(mesa.juego.DadoMarcado(d));
    }
    EXPECT_EQ(mesa.juego.Estado.TirosRestantes, 2);
    EXPECT_EQ(mesa.juego.Estado.TirarTodos, 0);
    EXPECT_EQ(mesa.juego.Estado.PuedeTirar, 0);
    EXPECT_TRUE(mesa.controles.anotarHabilitado);
    // Reseed, then a face for every die and a chance for every die thrown.
    EXPECT_EQ(mesa.azar.pedidos, (std::vector<int>{0, 6, 4, 6, 3, 6, 4, 6, 3, 6, 3}));
}

TEST(TirarTest, LaterThrowsThrowOnlyTheMarkedDice) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.azar.pedidos.clear();
    mesa.Tirar({6, 5, 5, 6, 5}, "BE");
    EXPECT_EQ(mesa.Valores(), (std::vector<int>{1, 5, 3, 4, 5}));
    EXPECT_EQ(mesa.azar.pedidos, (std::vector<int>{0, 6, 6, 3, 6, 6, 6, 3}));
    EXPECT_EQ(mesa.controles.dado[1], Dado(5));
    EXPECT_EQ(mesa.juego.Estado.TirosRestantes, 1);
}

TEST(TirarTest, PressingTwiceWithoutMarkingThrowsOnce) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.azar.pedidos.clear();
    mesa.juego.Tirar();
    EXPECT_TRUE(mesa.azar.pedidos.empty());
    EXPECT_EQ(mesa.juego.Estado.TirosRestantes, 2);
}

TEST(MarcarDadoTest, MarkBlanksTheDieKeepsItsValueAndAllowsAThrow) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.juego.MarcarDado(2);
    mesa.juego.MarcarDado(2);  // again: no way to unmark
    EXPECT_TRUE(mesa.juego.DadoMarcado(2));
    EXPECT_EQ(mesa.controles.dado[2], Dado(0));
    EXPECT_EQ(mesa.juego.Estado.ValorDado[2], 3);
    EXPECT_EQ(mesa.juego.Estado.PuedeTirar, 1);
}

TEST(MarcarDadoTest, NoThrowsLeftRefusesTheMark) {
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.Comenzar2();
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.Tirar({2, 2, 2, 2, 2}, "A");
    mesa.Tirar({3, 3, 3, 3, 3}, "B");
    ASSERT_EQ(mesa.juego.Estado.TirosRestantes, 0);
    mesa.juego.Volver();
    mesa.juego.MarcarDado(4);
    EXPECT_EQ(mesa.controles.dado[4], Dado(6));
    EXPECT_EQ(mesa.juego.Estado.PuedeTirar, 0);
}

TEST(MarcarDadoTest, PictureThatFailsLeavesTheDieUnmarked) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.controles.fallan[Dado(0)] = "Bitmap image is not valid";
    EXPECT_THROW(mesa.juego.MarcarDado(0), ErrorPlataforma);
    EXPECT_FALSE(mesa.juego.DadoMarcado(0));
    EXPECT_EQ(mesa.juego.Estado.PuedeTirar, 0);
}

// A throw that fails at die C has counted the throw down, keeps C as it was,
// throws neither D nor E, looks for no combination and can be pressed again.
TEST(TirarTest, PictureThatFailsStopsTheThrowAtThatDie) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.controles.fallan[Dado(5)] = "Cannot open file /juego/5.bm";
    mesa.controles.mensajes.clear();
    EXPECT_THROW(mesa.Tirar({2, 2, 5, 2, 2}, "ABCDE"), ErrorPlataforma);
    const auto& estado = mesa.juego.Estado;
    EXPECT_EQ(mesa.Valores(), (std::vector<int>{2, 2, 3, 4, 6}));
    EXPECT_EQ(estado.ImagenDado[2], Dado(0));
    EXPECT_EQ(estado.ImagenDado[3], Dado(0));
    EXPECT_EQ(estado.TirosRestantes, 1);
    EXPECT_EQ(estado.TirarTodos, 0);
    EXPECT_EQ(estado.TipoJugada, kSinJugada);
    EXPECT_EQ(estado.PuedeTirar, 1);
    EXPECT_TRUE(mesa.controles.mensajes.empty());

    mesa.controles.fallan.clear();
    mesa.azar.guion.clear();
    mesa.azar.Tirada({2, 2, 2, 2, 2}, "CDE");
    mesa.juego.Tirar();
    EXPECT_EQ(mesa.Valores(), (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(estado.TipoJugada, 0);  // a Quintara on the third throw
}

// Loaded dice: a die copies its source when its chance draw is 0. A source
// earlier in the order already holds this throw's value; a later one still
// holds the previous throw's.
struct Carga {
    const char* nombre;
    std::vector<int> anteriores;  // values before the throw (0: never thrown)
    std::vector<int> guion;       // face, chance per die
    std::vector<int> esperados;
};

class CargadosTest : public ::testing::TestWithParam<Carga> {};

TEST_P(CargadosTest, DieTakesItsSourceValueOnAZeroChance) {
    const auto& caso = GetParam();
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.Comenzar2();
    for (int d = 0; d < kDados; ++d)
        mesa.juego.Estado.ValorDado[d] = static_cast<std::uint8_t>(caso.anteriores[d]);
    mesa.juego.Estado.UltimoBoton = "Der";
    mesa.azar.guion.assign(caso.guion.begin(), caso.guion.end());
    mesa.juego.Tirar();
    EXPECT_EQ(mesa.juego.Estado.DadosCargados, 40);
    EXPECT_EQ(mesa.Valores(), caso.esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Fuentes, CargadosTest,
    ::testing::Values(
        // First throw of the run: A cannot copy E (still 0), E copies A's new value.
        Carga{
            "PrimerTiroDelJuego", {0, 0, 0, 0, 0}, {0, 0, 1, 0, 2, 0, 3, 0, 4, 0}, {1, 2, 2, 2, 1}},
        // A and B copy E and D from the previous throw; C and D copy B and C of this one.
        Carga{"FuentesAnterioresYNuevas",
              {1, 1, 1, 4, 6},
              {0, 0, 0, 0, 4, 0, 4, 0, 2, 1},
              {6, 4, 4, 4, 3}},
        // No zero chance: every die keeps its drawn face.
        Carga{"SinSuerte", {1, 1, 1, 4, 6}, {0, 1, 1, 2, 2, 1, 3, 2, 4, 1}, {1, 2, 3, 4, 5}}),
    [](const auto& prueba) { return prueba.param.nombre; });

TEST(CargadosTest, ModeStartsOffAndOnceOnStaysOnForTheRun) {
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.Comenzar2();
    EXPECT_EQ(mesa.juego.Estado.DadosCargados, 0);
    // Plain left clicks never copy, even on a zero chance.
    mesa.juego.Estado.UltimoBoton = "Izq";
    mesa.azar.guion = {0, 0, 1, 0, 2, 0, 3, 0, 4, 0};
    mesa.juego.Tirar();
    EXPECT_EQ(mesa.Valores(), (std::vector<int>{1, 2, 3, 4, 5}));
    mesa.juego.Estado.UltimoBoton = "Der";
    mesa.Tirar({1, 1, 1, 1, 1}, "A");
    EXPECT_EQ(mesa.juego.Estado.DadosCargados, 40);
    mesa.juego.Estado.UltimoBoton = "Izq";
    mesa.juego.TerminarJuego();
    mesa.Comenzar2();
    // A turn's first throw throws all five: C takes B's value of this same throw.
    mesa.azar.guion = {0, 1, 4, 1, 2, 0, 3, 1, 4, 1};
    mesa.juego.Tirar();
    EXPECT_EQ(mesa.Valores(), (std::vector<int>{1, 5, 5, 4, 5}));
}

}  // namespace
}  // namespace quintara::prueba

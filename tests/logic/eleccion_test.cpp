// The scoring dialog's logic: open rows, the option selected in advance, the
// points of each option, confirming and going back.
#include <gtest/gtest.h>

#include "mesa.h"

namespace quintara::prueba {
namespace {

// One case of the pre-selection test: the throws and marks that lead to the dice, the cells filled
// beforehand, and what the dialog must show on opening.
struct Preseleccion {
    const char* nombre;
    std::vector<std::vector<int>> tiros;  // the first throw, then faces of the marked dice
    std::vector<std::string> marcas;      // dice marked before each later throw
    std::map<int, std::string> usadas;    // the player's cells already written
    int fila;                             // option checked when the dialog opens (0: none)
    // Expected points text; it is "0" both when a row scores nothing and when no row is checked at
    // all.
    const char* puntos;
};

class PreseleccionTest : public ::testing::TestWithParam<Preseleccion> {};

TEST_P(PreseleccionTest, ChecksTheRecommendedOptionWithItsPoints) {
    const auto& caso = GetParam();
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.Comenzar2();
    // Cells are written for player 1 before any throw. Any text, "0" included, makes a row count
    // as used, and the check at the end then expects that row disabled.
    for (const auto& [fila, texto] : caso.usadas) mesa.juego.Tabla.PonerCelda(1, fila, texto);
    // The first throw takes no marks, and throw i uses marcas[i - 1], so marcas holds one entry
    // fewer than tiros. For example, EscaleraTercerTiro has three throws and two marks.
    for (size_t i = 0; i < caso.tiros.size(); ++i)
        mesa.Tirar(caso.tiros[i], i == 0 ? "" : caso.marcas[i - 1]);
    // After the third throw the dialog opens by itself, so it is opened here only when it is not
    // already visible.
    if (!mesa.controles.visible[Ventana::Opciones]) mesa.juego.AbrirEleccion();
    // Keeps the highest checked row, or 0 when rows 1 to 11 are all unchecked, which is what
    // NadaPosible expects.
    int marcada = 0;
    for (int fila = 1; fila <= 11; ++fila)
        if (mesa.controles.opcionMarcada[fila]) marcada = fila;
    EXPECT_EQ(marcada, caso.fila);
    EXPECT_EQ(mesa.controles.puntaje, caso.puntos);
    // A choice counts as made exactly when a row was pre-selected.
    EXPECT_EQ(mesa.juego.Opciones.HayEleccion, caso.fila ? 1 : 0);
    EXPECT_EQ(mesa.juego.Opciones.JugadaRecomendada, "");
    for (int fila = 1; fila <= 11; ++fila)
        EXPECT_EQ(mesa.controles.opcionHabilitada[fila], !caso.usadas.count(fila)) << fila;
}

// Each case is named by its nombre. In the first case, 3, 3, 5, 5, 1 has two threes worth 6 and
// two fives worth 10, and Al 3 is checked even though it scores less.
INSTANTIATE_TEST_SUITE_P(
    Casos, PreseleccionTest,
    ::testing::Values(
        // Only the count of dice decides; the tie goes to the lower number.
        Preseleccion{"EmpateVaAlNumeroMenor", {{3, 3, 5, 5, 1}}, {}, {}, 3, "6"},
        Preseleccion{"MasDadosGana", {{1, 6, 6, 6, 2}}, {}, {}, 6, "18"},
        Preseleccion{"NumeroUsadoNoSeRecomienda", {{3, 3, 5, 5, 1}}, {}, {{3, "3"}}, 5, "10"},
        Preseleccion{"QuintaraServida", {{6, 6, 6, 6, 6}}, {}, {}, 10, "100"},
        Preseleccion{
            "QuintaraDobleTrasQuintaraUsada", {{6, 6, 6, 6, 6}}, {}, {{10, "50"}}, 11, "200"},
        Preseleccion{"QuintaraDobleTrasQuintaraTachada",
                     {{1, 2, 3, 4, 6}, {2, 2, 2, 2, 2}},
                     {"ABCDE"},
                     {{10, "0"}},
                     11,
                     "200"},
        Preseleccion{"QuintaraConAmbasUsadasVaAlNumero",
                     {{4, 4, 4, 4, 4}},
                     {},
                     {{10, "100"}, {11, "200"}},
                     4,
                     "20"},
        Preseleccion{"FullRotoMuestraCero", {{2, 2, 2, 5, 5}, {2, 2, 2, 6, 1}}, {"DE"}, {}, 8, "0"},
        Preseleccion{"PoquerGanaALosNumeros", {{1, 5, 5, 5, 5}}, {}, {}, 9, "45"},
        Preseleccion{"EscaleraTercerTiro",
                     {{1, 1, 3, 4, 6}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 5}},
                     {"B", "E"},
                     {},
                     7,
                     "20"},
        Preseleccion{"SinNadaAbiertoVaAQuintaraDoble",
                     {{1, 1, 2, 2, 3}},
                     {},
                     {{1, "1"}, {2, "2"}, {3, "3"}},
                     11,
                     "0"},
        Preseleccion{"SinQuintaraDobleVaAlUno",
                     {{6, 6, 4, 4, 2}},
                     {},
                     {{2, "2"}, {4, "4"}, {6, "6"}, {11, "0"}},
                     1,
                     "0"},
        Preseleccion{"NadaPosible",
                     {{6, 6, 4, 4, 2}},
                     {},
                     {{1, "1"}, {2, "2"}, {4, "4"}, {6, "6"}, {11, "0"}},
                     0,
                     "0"}),
    [](const auto& prueba) { return prueba.param.nombre; });

// One row chosen by hand, with the combination code and its points set directly rather than taken
// from a throw.
struct Opcion {
    int fila;
    int tipo;              // combination code recorded this turn
    int puntosJugada;      // its points
    const char* quintara;  // the player's Quintara cell ("" = open)
    const char* puntos;
};

class ElegirOpcionTest : public ::testing::TestWithParam<Opcion> {};

// The code, points and HayEleccion are overwritten after AbrirEleccion, so the result of
// ElegirOpcion depends only on the row and these values.
TEST_P(ElegirOpcionTest, ShowsWhatTheRowWouldScore) {
    const auto& caso = GetParam();
    Mesa mesa;
    mesa.Comenzar2();
    mesa.juego.Tabla.PonerCelda(1, kFilaQuintara, caso.quintara);
    // Number rows score face times count: Al 3 gives 3 × 3 = 9, Al 5 gives 5, Al 6 gives 6, and Al
    // 1, 2 and 4 give 0.
    mesa.juego.Estado.ValorDado = {3, 3, 5, 6, 3};
    mesa.juego.AbrirEleccion();
    mesa.juego.Estado.TipoJugada = static_cast<std::uint8_t>(caso.tipo);
    mesa.juego.Estado.PuntosJugada = caso.puntosJugada;
    mesa.juego.Opciones.HayEleccion = 0;
    mesa.juego.ElegirOpcion(caso.fila);
    EXPECT_EQ(mesa.controles.puntaje, caso.puntos);
    EXPECT_EQ(mesa.juego.Opciones.FilaElegida, caso.fila);
    EXPECT_EQ(mesa.juego.Opciones.HayEleccion, 1);
}

// Rows 7 to 10 show PuntosJugada only for certain codes: 7 or 6 for row 7, 5 for row 8, 3 or 2 for
// row 9, and 1 or 0 for row 10. Row 11 shows 200 for codes 0 or 1, and only when the Quintara cell
// holds text.
INSTANTIATE_TEST_SUITE_P(
    Filas, ElegirOpcionTest,
    ::testing::Values(Opcion{1, 8, 0, "", "0"}, Opcion{3, 8, 0, "", "9"}, Opcion{5, 8, 0, "", "5"},
                      Opcion{6, 8, 0, "", "6"}, Opcion{2, 8, 0, "", "0"}, Opcion{4, 8, 0, "", "0"},
                      Opcion{7, 7, 25, "", "25"}, Opcion{7, 6, 20, "", "20"},
                      Opcion{7, 5, 35, "", "0"}, Opcion{8, 5, 35, "", "35"},
                      Opcion{8, 4, 0, "", "0"}, Opcion{8, 2, 40, "", "0"},
                      Opcion{9, 3, 45, "", "45"}, Opcion{9, 2, 40, "", "40"},
                      Opcion{9, 8, 0, "", "0"}, Opcion{10, 1, 100, "", "100"},
                      Opcion{10, 0, 50, "", "50"}, Opcion{10, 6, 20, "", "0"},
                      Opcion{11, 0, 50, "50", "200"}, Opcion{11, 1, 100, "0", "200"},
                      Opcion{11, 1, 100, "", "0"}, Opcion{11, 2, 40, "50", "0"}));

// The pre-selection names its row as a text and reads the row back from it:
// every row has its own name, and a name of no row selects nothing.
TEST(RecomendacionTest, EachRowHasTheNameThePreselectionReadsBack) {
    const std::pair<int, const char*> nombres[] = {
        {1, "Al1"},    {2, "Al2"},       {3, "Al3"},         {4, "Al4"},
        {5, "Al5"},    {6, "Al6"},       {7, "Escalera"},    {8, "Full"},
        {9, "Poquer"}, {10, "Quintara"}, {11, "QuintaraDbl"}};
    for (const auto& [fila, nombre] : nombres) {
        EXPECT_EQ(NombreRecomendado(fila), nombre);
        EXPECT_EQ(FilaRecomendada(nombre), fila) << nombre;
    }
    // Each of these texts names no row: an empty text, a bare prefix, a number out of range, a
    // spaced name, and the totals row.
    for (const char* ajeno : {"", "Al", "Al7", "Al0", "Quintara Doble", "TOTALES"})
        EXPECT_EQ(FilaRecomendada(ajeno), 0) << ajeno;
}

// Quintara is crossed out and five fives are thrown, so the double is checked. Its 200 becomes the
// combination's points, and after Seguir it is also the whole total, 0 + 200.
TEST(ElegirOpcionTest, QuintaraDobleCountsTwoHundredIntoTheCombinationPoints) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.juego.Tabla.PonerCelda(1, kFilaQuintara, "0");
    mesa.Tirar({5, 5, 5, 5, 5});
    mesa.juego.AbrirEleccion();
    EXPECT_TRUE(mesa.controles.opcionMarcada[kFilaQuintaraDbl]);
    EXPECT_EQ(mesa.juego.Estado.PuntosJugada, 200);
    EXPECT_EQ(mesa.controles.puntaje, "200");
    mesa.juego.Seguir();
    EXPECT_EQ(mesa.Celda(1, kFilaQuintaraDbl), "200");
    EXPECT_EQ(mesa.Celda(1, kFilaTotales), "200");
}

TEST(SeguirTest, WithoutAChoiceAsksForOneAndStays) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({6, 6, 4, 4, 2});
    mesa.juego.AbrirEleccion();
    mesa.juego.Opciones.HayEleccion = 0;
    // The messages are cleared so the comparison below sees only what Seguir adds.
    mesa.controles.mensajes.clear();
    mesa.juego.Seguir();
    // Exactly one message is expected, and the dialog stays open with nothing written.
    EXPECT_EQ(mesa.controles.mensajes,
              std::vector<std::string>{"Por favor, Seleccione una jugada"});
    EXPECT_TRUE(mesa.controles.visible[Ventana::Opciones]);
    EXPECT_EQ(mesa.juego.Opciones.JugadasAnotadas, 0);
}

TEST(SeguirTest, WritesTheShownPointsIntoTheChosenRow) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({6, 6, 4, 4, 2});
    mesa.juego.AbrirEleccion();
    // The checkbox and ElegirOpcion are driven together, in the order a click would take. The Al 4
    // score is 2 × 4 = 8.
    mesa.controles.MarcarOpcion(4, true);
    mesa.juego.ElegirOpcion(4);
    mesa.juego.Seguir();
    EXPECT_EQ(mesa.Celda(1, 4), "8");
    EXPECT_FALSE(mesa.controles.visible[Ventana::Opciones]);
    EXPECT_FALSE(mesa.controles.deshabilitada[Ventana::Principal]);
    for (int fila = 1; fila <= 11; ++fila) EXPECT_FALSE(mesa.controles.opcionMarcada[fila]);
}

TEST(VolverTest, KeepsTheTurnWhereItWas) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({1, 2, 3, 4, 6});
    // Die 4, the six, is marked before the dialog opens.
    mesa.juego.MarcarDado(4);
    mesa.juego.AbrirEleccion();
    mesa.juego.Volver();
    const auto& estado = mesa.juego.Estado;
    EXPECT_FALSE(mesa.controles.visible[Ventana::Opciones]);
    EXPECT_TRUE(mesa.controles.visible[Ventana::Principal]);
    EXPECT_FALSE(mesa.controles.deshabilitada[Ventana::Principal]);
    for (int fila = 1; fila <= 11; ++fila) EXPECT_FALSE(mesa.controles.opcionMarcada[fila]);
    EXPECT_EQ(estado.TirosRestantes, 2);
    EXPECT_TRUE(mesa.juego.DadoMarcado(4));
    EXPECT_EQ(estado.JugadorActual, "Ana");
    // Only the marked die is re-thrown. The other four keep 1, 2, 3, 4, and die 4 takes the fifth
    // face, 5.
    mesa.Tirar({1, 1, 1, 1, 5}, "");
    EXPECT_EQ(mesa.Valores(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// After the dialog opened by itself on the third throw, going back leaves the
// player with no throws: only "Anotar Puntaje" can open it again.
TEST(VolverTest, AfterTheThirdThrowOnlyScoringIsLeft) {
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.Comenzar2();
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.Tirar({1, 2, 3, 4, 6}, "E");
    mesa.Tirar({1, 2, 3, 4, 6}, "E");
    ASSERT_TRUE(mesa.controles.visible[Ventana::Opciones]);
    mesa.juego.Volver();
    // The requests are cleared so the size check counts only what the Tirar and MarcarDado below
    // ask for.
    mesa.azar.pedidos.clear();
    mesa.juego.Tirar();
    mesa.juego.MarcarDado(0);
    // With no throws left, throwing makes no request and marking a die has no effect. Only scoring
    // remains enabled.
    EXPECT_EQ(mesa.azar.pedidos.size(), 0u);
    EXPECT_FALSE(mesa.juego.DadoMarcado(0));
    EXPECT_TRUE(mesa.controles.anotarHabilitado);
    mesa.juego.AbrirEleccion();
    EXPECT_TRUE(mesa.controles.visible[Ventana::Opciones]);
}

// Die 0, a five, is marked but never re-thrown, so it still counts: two fives give 10 in Al 5, and
// Al 5 is the row checked.
TEST(AbrirEleccionTest, MarkedDieThatWasNotThrownAgainStillCountsItsOldValue) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({5, 5, 1, 2, 3});
    mesa.juego.MarcarDado(0);
    mesa.juego.AbrirEleccion();
    EXPECT_EQ(mesa.juego.Estado.SumaPorNumero[5], 10);
    EXPECT_TRUE(mesa.controles.opcionMarcada[5]);
    EXPECT_EQ(mesa.controles.puntaje, "10");
}

}  // namespace
}  // namespace quintara::prueba

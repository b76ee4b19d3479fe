// Which combination a throw records, with what points, and what is announced.
#include <gtest/gtest.h>

#include "mesa.h"

namespace quintara::prueba {
namespace {

// The points and announcements are restated from the rules table on purpose:
// they are the game's exact numbers and words, so a change there has to fail here.
const std::string kQuintaraServida =
    "QUINTARA SERVIDA!!!!!, Que OOOOOOOOOOOOOOOOOOOOOOOORRRRRRRRTTTTTTTTOOOOOOOOOOO!!!!!!, "
    "Por Favor, Traigan 3 o 4 Sillas para el tremendísimo CULO de Ana!!!!!!";

struct Deteccion {
    const char* nombre;
    std::vector<int> dados;
    bool primerTiro;
    bool filaUsada;  // the player's cell in the combination's row holds a score
    int tipo;        // expected code (8: nothing recorded)
    int puntos;
    const char* anuncio;  // "" for no message
};

class DetectarJugadaTest : public ::testing::TestWithParam<Deteccion> {};

int FilaDe(const std::vector<int>& dados) {
    std::array<int, kCaras + 1> veces{};
    for (int d : dados) veces[d]++;
    for (int n : veces) {
        if (n == 5) return kFilaQuintara;
        if (n == 4) return kFilaPoquer;
        if (n == 3) return kFilaFull;
    }
    return kFilaEscalera;
}

TEST_P(DetectarJugadaTest, RecordsAndAnnouncesTheCombination) {
    const auto& caso = GetParam();
    Mesa mesa;
    mesa.Comenzar2();
    if (caso.filaUsada) mesa.juego.Tabla.PonerCelda(1, FilaDe(caso.dados), "0");
    if (!caso.primerTiro) mesa.Tirar({1, 1, 2, 2, 6});  // nothing, then throw all again
    mesa.controles.mensajes.clear();
    mesa.Tirar(caso.dados, caso.primerTiro ? "" : "ABCDE");
    EXPECT_EQ(mesa.juego.Estado.TipoJugada, caso.tipo);
    EXPECT_EQ(mesa.juego.Estado.PuntosJugada, caso.puntos);
    const std::vector<std::string> anuncios =
        *caso.anuncio ? std::vector<std::string>{caso.anuncio} : std::vector<std::string>{};
    EXPECT_EQ(mesa.controles.mensajes, anuncios);
    EXPECT_FALSE(mesa.controles.visible[Ventana::Opciones]);
}

INSTANTIATE_TEST_SUITE_P(
    Patrones, DetectarJugadaTest,
    ::testing::Values(
        Deteccion{
            "QuintaraServida", {4, 4, 4, 4, 4}, true, false, 1, 100, kQuintaraServida.c_str()},
        Deteccion{"QuintaraServidaFilaUsada",
                  {4, 4, 4, 4, 4},
                  true,
                  true,
                  1,
                  100,
                  kQuintaraServida.c_str()},
        Deteccion{"Quintara", {2, 2, 2, 2, 2}, false, false, 0, 50, "QUINTARA !!!!!, Suerte!!!"},
        Deteccion{
            "QuintaraFilaUsada", {2, 2, 2, 2, 2}, false, true, 0, 50, "QUINTARA !!!!!, Suerte!!!"},
        Deteccion{
            "PoquerServido", {2, 2, 2, 2, 5}, true, false, 3, 45, "POQUER SERVIDO, Que SUERTE!!!"},
        Deteccion{"Poquer", {5, 2, 2, 2, 2}, false, false, 2, 40, "POQUER, Que Suerte!!!"},
        Deteccion{"PoquerServidoFilaUsada", {2, 2, 2, 2, 5}, true, true, 8, 0, ""},
        Deteccion{"PoquerFilaUsada", {2, 2, 6, 2, 2}, false, true, 8, 0, ""},
        Deteccion{
            "FullServido", {2, 2, 2, 5, 5}, true, false, 5, 35, "Full SERVIDO, Que Suerte!!!"},
        Deteccion{"Full", {5, 2, 5, 2, 2}, false, false, 4, 30, "Muy Bien!!!, Full!!!"},
        Deteccion{"FullServidoFilaUsada", {2, 2, 2, 5, 5}, true, true, 8, 0, ""},
        Deteccion{"FullFilaUsada", {3, 3, 1, 1, 1}, false, true, 8, 0, ""},
        Deteccion{"EscaleraServidaBaja",
                  {1, 2, 3, 4, 5},
                  true,
                  false,
                  7,
                  25,
                  "ESCALERA SERVIDA, Que SUERTE!!!"},
        Deteccion{"EscaleraAlta", {6, 5, 4, 3, 2}, false, false, 6, 20, "Por Fin!!!, Escalera!!!"},
        Deteccion{"EscaleraServidaFilaUsada", {2, 3, 4, 5, 6}, true, true, 8, 0, ""},
        Deteccion{"EscaleraFilaUsada", {5, 4, 3, 2, 1}, false, true, 8, 0, ""},
        Deteccion{"CasiEscalera", {1, 2, 3, 4, 6}, true, false, 8, 0, ""},
        Deteccion{"ParYEscaleraCorta", {1, 1, 2, 3, 4}, false, false, 8, 0, ""},
        Deteccion{"DosPares", {1, 1, 3, 3, 6}, true, false, 8, 0, ""},
        Deteccion{"Trio", {6, 6, 6, 1, 2}, false, false, 8, 0, ""}),
    [](const auto& prueba) { return prueba.param.nombre; });

// What the turn's code and points are after a throw that records nothing new:
// it finds nothing, or what it makes has its row used. The earlier code stays,
// with 0 points. With the messages off a combination is recorded the same.
struct TrasLaTirada {
    const char* nombre;
    bool mensajes;
    int filaUsada;  // 0: none; else the first player's row holding a score
    std::vector<std::pair<std::vector<int>, const char*>> tiradas;  // faces, dice marked first
    int tipo;
    int puntos;
};

TEST(DetectarJugadaTest, TheTurnsCodeAfterAThrow) {
    const TrasLaTirada casos[] = {
        {"NadaTrasUnFull", true, 0, {{{2, 2, 2, 5, 5}, ""}, {{2, 2, 2, 6, 1}, "DE"}}, 5, 0},
        {"PoquerConSuFilaUsada",
         true,
         kFilaPoquer,
         {{{1, 2, 3, 4, 5}, ""}, {{1, 1, 1, 1, 5}, "BCD"}},
         7,
         0},
        {"SinMensajes", false, 0, {{{3, 3, 3, 3, 3}, ""}}, 1, 100},
    };
    for (const TrasLaTirada& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Mesa mesa;
        mesa.controles.mensajesActivos = caso.mensajes;
        mesa.Comenzar2();
        if (caso.filaUsada) mesa.juego.Tabla.PonerCelda(1, caso.filaUsada, "40");
        for (const auto& [caras, marcar] : caso.tiradas) mesa.Tirar(caras, marcar);
        EXPECT_EQ(mesa.juego.Estado.TipoJugada, caso.tipo);
        EXPECT_EQ(mesa.juego.Estado.PuntosJugada, caso.puntos);
        if (!caso.mensajes) {
            EXPECT_TRUE(mesa.controles.mensajes.empty());
        }
    }
}

TEST(DetectarJugadaTest, OnlyTheThirdThrowOpensTheDialogAfterItsAnnouncement) {
    Mesa mesa;
    mesa.Comenzar2();
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.Tirar({1, 2, 3, 4, 6}, "E");
    EXPECT_FALSE(mesa.controles.visible[Ventana::Opciones]);
    mesa.controles.historia.clear();
    mesa.Tirar({1, 2, 3, 4, 5}, "E");
    const auto& h = mesa.controles.historia;
    const auto anuncio = std::find(h.begin(), h.end(), "Mensaje Por Fin!!!, Escalera!!!");
    const auto dialogo = std::find(h.begin(), h.end(), "Mostrar Opciones");
    ASSERT_NE(anuncio, h.end());
    ASSERT_NE(dialogo, h.end());
    EXPECT_LT(anuncio, dialogo);
    EXPECT_TRUE(mesa.controles.deshabilitada[Ventana::Principal]);
}

}  // namespace
}  // namespace quintara::prueba

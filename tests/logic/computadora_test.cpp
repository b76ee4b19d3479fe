// A computer seat through the game's own operations: its model of the scoring
// dialog's points, and whole games played by SiguientePaso alone.
#include "computadora/computadora.h"

#include <gtest/gtest.h>

#include "computadora/optima.h"
#include "jugar_computadora.h"
#include "mesa.h"

namespace quintara::prueba {
namespace {

TEST(Computadora, PointsItExpectsAreThoseTheScoringDialogShows) {
    // Random positions of real turns, each open row chosen in the dialog.
    AzarFijo azar(7);
    for (int turno = 0; turno < 400; ++turno) {
        Mesa mesa;
        mesa.controles.mensajesActivos = false;
        mesa.Comenzar2();
        for (int fila = 1; fila <= kFilasAnotables; ++fila)
            if (azar.Extraer(3) == 0) mesa.juego.Tabla.PonerCelda(1, fila, "0");
        const int tiros = 1 + azar.Extraer(3);
        for (int t = 0; t < tiros; ++t) {
            std::vector<int> caras;
            for (int d = 0; d < kDados; ++d) caras.push_back(1 + azar.Extraer(6));
            // Loaded towards equal dice, so combinations and their breaking show up.
            if (azar.Extraer(2) == 0) caras[1] = caras[2] = caras[0];
            mesa.Tirar(caras, t == 0 ? "" : "ABCDE");
        }
        if (!mesa.controles.visible[Ventana::Opciones]) mesa.juego.AbrirEleccion();
        const PosicionTurno posicion = PosicionDe(mesa.juego);
        for (int fila = 1; fila <= kFilasAnotables; ++fila) {
            if (!mesa.controles.opcionHabilitada[fila]) continue;
            mesa.controles.MarcarOpcion(fila, true);
            mesa.juego.ElegirOpcion(fila);
            ASSERT_EQ(mesa.controles.puntaje, std::to_string(PuntosSiAnota(posicion, fila)))
                << "turn " << turno << ", row " << fila;
        }
    }
}

TEST(Computadora, FourComputerSeatsPlayAWholeGameToItsWinner) {
    ControlesFalsos controles;
    controles.mensajesActivos = false;
    AzarFijo azar(11);
    Juego juego{controles, azar, kDir};
    juego.ComenzarJuego(4, {"Compu 1", "Compu 2", "Compu 3", "Compu 4"});
    EstrategiaCodiciosa codiciosa;
    int turnos = 0;
    while (juego.JuegoEnCurso() && turnos < 4 * kFilasAnotables) {
        ASSERT_GT(JugarTurno(juego, controles, codiciosa), 0) << "turn " << turnos;
        ++turnos;
    }
    EXPECT_EQ(turnos, 4 * kFilasAnotables);
    EXPECT_TRUE(controles.visible[Ventana::Ganador]);
}

TEST(Computadora, TheComputerPlaysOnlyItsOwnSeatsWhileAGameRuns) {
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    EXPECT_FALSE(JuegaLaComputadora(mesa.juego)) << "no game";
    mesa.juego.ComenzarJuego(3, {"Ana", "Compu 1", "Beto", "Compu 2"}, {0, 1, 0, 1});
    // Seat 4 is flagged but out of a three-player game.
    const bool esperado[] = {false, true, false, false, true, false};
    for (int turno = 0; turno < 6; ++turno) {
        EXPECT_EQ(JuegaLaComputadora(mesa.juego), esperado[turno])
            << mesa.juego.Estado.JugadorActual;
        mesa.Tirar({1, 2, 3, 4, 6});
        mesa.Anotar(1 + turno / 3);
    }
    mesa.juego.TerminarJuego();
    EXPECT_FALSE(JuegaLaComputadora(mesa.juego)) << "after the game";
    // Starting without seats for the computer forgets the last game's.
    mesa.juego.ComenzarJuego(2, {"Compu 1", "Ana", "", ""});
    EXPECT_FALSE(JuegaLaComputadora(mesa.juego));
}

TEST(Computadora, ASeatWithEveryRowTypedAsksForNoStep) {
    // Every row of the computer's seat filled by typing on the sheet: it has
    // nothing to write, so it asks for no step (the windows then arm no timer)
    // until a row is open again; with its scoring dialog up, "&Seguir" with
    // nothing checked, which only "&Volver" can follow.
    Mesa mesa;
    mesa.controles.mensajesActivos = false;
    mesa.juego.ComenzarJuego(2, {"Ana", "Compu 1", "", ""}, {0, 1, 0, 0});
    for (int fila = 1; fila <= kFilasAnotables; ++fila) mesa.juego.EscribirTecleado(2, fila, "0");
    mesa.Tirar({1, 2, 3, 4, 6});
    mesa.Anotar(1);
    ASSERT_TRUE(JuegaLaComputadora(mesa.juego));
    const EstrategiaOptima optima;
    const auto paso = [&](bool eleccion) {
        return SiguientePaso(mesa.juego, optima, eleccion, 0).accion;
    };
    EXPECT_FALSE(HayPaso(mesa.juego, false));
    EXPECT_EQ(paso(false), Accion::Ninguna);
    mesa.juego.AbrirEleccion();
    EXPECT_TRUE(HayPaso(mesa.juego, true));
    EXPECT_EQ(paso(true), Accion::Seguir);
    mesa.juego.Volver();
    EXPECT_FALSE(HayPaso(mesa.juego, false));
    // A row typed empty again: it throws; filled again after that throw, it
    // asks for nothing more (it used to ask for a throw that does nothing).
    mesa.juego.EscribirTecleado(2, 4, "");
    EXPECT_TRUE(HayPaso(mesa.juego, false));
    EXPECT_EQ(paso(false), Accion::Tirar);
    mesa.Tirar({4, 4, 2, 3, 6});
    mesa.juego.EscribirTecleado(2, 4, "0");
    EXPECT_FALSE(HayPaso(mesa.juego, false));
    EXPECT_EQ(paso(false), Accion::Ninguna);
}

}  // namespace
}  // namespace quintara::prueba

// Long random sequences of everything the players can do, with the game's
// invariants checked after every action.
#include "partida_aleatoria.h"

#include <gtest/gtest.h>

#include <random>

namespace quintara::prueba {
namespace {

TEST(PartidaAleatoriaTest, InvariantsHoldForManySeeds) {
    int ganadas = 0;
    int errores = 0;
    for (unsigned semilla = 1; semilla <= 200; ++semilla) {
        std::minstd_rand elecciones(semilla);
        AzarFijo dados(semilla * 7919u);
        PartidaAleatoria partida([&] { return static_cast<std::uint32_t>(elecciones()); }, dados);
        for (int paso = 0; paso < 5000; ++paso) {
            const auto fallo = partida.Paso();
            ASSERT_EQ(fallo, "") << "seed " << semilla << ", step " << paso;
        }
        ganadas += partida.partidasGanadas;
        errores += partida.erroresMostrados;
    }
    // The driver must really reach the end of games and the error paths.
    EXPECT_GT(ganadas, 30);
    EXPECT_GT(errores, 30);
}

}  // namespace
}  // namespace quintara::prueba

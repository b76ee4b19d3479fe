// The hint: for positions of every kind, exactly what the computer seats
// decide, put first among its choices, and no choice it lists worth more to
// the strategy than the one it decides.
#include "computadora/consejo.h"

#include <gtest/gtest.h>

#include <bit>

#include "azar.h"
#include "computadora/estrategia.h"
#include "computadora/manos.h"
#include "computadora/optima.h"
#include "computadora/turno.h"

namespace quintara::prueba {
namespace {

bool Igual(const Decision& a, const Decision& b) { return a.fila == b.fila && a.tirar == b.tirar; }

// A position after a throw in a game of two to four seats: every seat with
// about as many rows used as turns played (those before the seat in play one
// more), some points a row, and dice whose code is what the throw records.
PosicionTurno PosicionAlAzar(AzarFijo& azar) {
    PosicionTurno p;
    Marcador& m = p.marcador;
    m.jugadores = 2 + azar.Extraer(3);
    m.asiento = 1 + azar.Extraer(m.jugadores);
    const int ronda = azar.Extraer(kFilasAnotables);
    for (int asiento = 1; asiento <= m.jugadores; ++asiento) {
        const int usadas = ronda + (asiento < m.asiento ? 1 : 0);
        std::uint16_t filas = 0;
        while (std::popcount(filas) < usadas)
            filas = ConFila(filas, 1 + azar.Extraer(kFilasAnotables));
        m.filasUsadas[asiento - 1] = filas;
        m.totales[asiento - 1] = usadas * (8 + azar.Extraer(20));
    }
    p.filasUsadas = m.filasUsadas[m.asiento - 1];
    for (auto& dado : p.dados) dado = static_cast<std::uint8_t>(1 + azar.Extraer(kCaras));
    if (azar.Extraer(3) == 0) p.dados[1] = p.dados[3] = p.dados[4] = p.dados[0];
    p.tirosRestantes = azar.Extraer(kTirosPorTurno);
    const bool quintaraAntes = p.tirosRestantes < 2 && azar.Extraer(8) == 0;
    const PosicionTurno registrada =
        TrasTirar(p.filasUsadas, p.tirosRestantes, Manos::Todas().Indice(p.dados), quintaraAntes);
    p.tipoJugada = registrada.tipoJugada;
    p.puntosJugada = registrada.puntosJugada;
    return p;
}

TEST(Consejo, ItIsExactlyWhatTheComputerSeatsDecide) {
    const Criterio ganar = CriterioDeLaComputadora(true);
    ASSERT_TRUE(ganar.ConChance());
    const TablaOptima& optima = TablaOptima::Compartida();
    const Criterio puntos(optima, nullptr);
    AzarFijo azar(20261220);
    for (int caso = 0; caso < 300; ++caso) {
        const PosicionTurno p = PosicionAlAzar(azar);
        SCOPED_TRACE(testing::Message()
                     << "position " << caso << ", throws left " << p.tirosRestantes);
        const int ahora = p.marcador.totales[p.marcador.asiento - 1];

        const Consejo c = Aconsejar(p, ganar);
        EXPECT_TRUE(Igual(c.decision, EstrategiaComputadora().Decidir(p)));
        ASSERT_FALSE(c.mejores.empty());
        EXPECT_TRUE(Igual(c.mejores[0].decision, c.decision));
        double mejor = 0;
        for (const Decision& d : Elecciones(p)) mejor = std::max(mejor, ganar.Chance(p, d));
        // A chance within kEmpateChance of the best is as good: the points
        // settle such a tie.
        EXPECT_NEAR(c.mejores[0].chance, mejor, kEmpateChance);
        for (std::size_t i = 2; i < c.mejores.size(); ++i)
            EXPECT_GE(c.mejores[i - 1].chance, c.mejores[i].chance - kEmpateChance);

        const Consejo cp = Aconsejar(p, puntos);
        EXPECT_TRUE(Igual(cp.decision, EstrategiaOptima().Decidir(p)));
        EXPECT_DOUBLE_EQ(cp.mejores[0].total, ahora + optima.Valor(p));
        for (const Opcion& o : cp.mejores) EXPECT_LE(o.total, cp.mejores[0].total + 1e-4);

        // In the scoring dialog only rows, the one the strategy would write first.
        const Consejo filas = Aconsejar(p, ganar, true);
        for (const Opcion& o : filas.mejores) EXPECT_TRUE(o.decision.Anota());
        if (c.decision.Anota()) {
            EXPECT_EQ(filas.mejores[0].decision.fila, c.decision.fila);
        }
    }
}

TEST(Consejo, ChoicesInWords) {
    PosicionTurno p;
    p.tirosRestantes = 1;
    p.dados = {3, 5, 3, 1, 6};
    p.tipoJugada = kSinJugada;
    const struct {
        Decision decision;
        const char* palabras;
    } casos[] = {
        {{{false, true, false, true, true}, 0}, "guardar 3 y 3"},
        {{{false, false, false, true, true}, 0}, "guardar 3, 3 y 5"},
        {{{true, true, true, true, true}, 0}, "tirar los cinco"},
        {{{}, kFilaAl1 + 2}, "anotar 6 en Al 3"},
        {{{}, kFilaQuintaraDbl}, "anotar 0 en Quintara Dbl."},
    };
    for (const auto& caso : casos) EXPECT_EQ(Describir(p, caso.decision), caso.palabras);
    p.tirosRestantes = kTirosPorTurno;
    EXPECT_EQ(Describir(p, Elecciones(p).front()), "tirar los dados");
}

}  // namespace
}  // namespace quintara::prueba

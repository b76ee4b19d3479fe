// The sheet: its labels and names, its totals, and the integer conversion
// every total relies on.
#include "planilla.h"

#include <gtest/gtest.h>

#include <set>

#include "errores.h"
#include "reglas.h"

namespace quintara {
namespace {

struct Conversion {
    const char* texto;
    bool valida;
    int valor;
};

class StrToIntTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(StrToIntTest, AcceptsSignAndDigitsOnly) {
    const auto& caso = GetParam();
    if (caso.valida) {
        EXPECT_EQ(StrToInt(caso.texto), caso.valor);
    } else {
        try {
            StrToInt(caso.texto);
            FAIL() << "accepted '" << caso.texto << "'";
        } catch (const ErrorPlataforma& error) {
            EXPECT_EQ(error.what(),
                      "'" + std::string(caso.texto) + "' is not a valid integer value");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Textos, StrToIntTest,
                         ::testing::Values(Conversion{"0", true, 0}, Conversion{"45", true, 45},
                                           Conversion{"-7", true, -7}, Conversion{"+12", true, 12},
                                           Conversion{"007", true, 7},
                                           Conversion{"2147483647", true, 2147483647},
                                           Conversion{"-2147483648", true, -2147483647 - 1},
                                           Conversion{"2147483648", false, 0},
                                           Conversion{"99999999999999999999", false, 0},
                                           Conversion{"", false, 0}, Conversion{"-", false, 0},
                                           Conversion{"+", false, 0}, Conversion{"+-3", false, 0},
                                           Conversion{"--3", false, 0}, Conversion{" 5", false, 0},
                                           Conversion{"5 ", false, 0}, Conversion{"4a", false, 0},
                                           Conversion{"abc", false, 0}, Conversion{"1.5", false, 0},
                                           Conversion{"0x10", false, 0},
                                           Conversion{"\n", false, 0}));

TEST(TotalesTest, EmptySheetTotalsZeroForAllFourSeats) {
    Planilla tabla;
    tabla.RecalcularTotales();
    for (int asiento = 1; asiento <= 4; ++asiento)
        EXPECT_EQ(tabla.Celda(asiento, kFilaTotales), "0");
}

TEST(TotalesTest, SumsRowsOneToElevenAndIgnoresTheOldTotal) {
    Planilla tabla;
    tabla.PonerCelda(1, 1, "3");
    tabla.PonerCelda(1, 11, "200");
    tabla.PonerCelda(1, 12, "9999");  // read, then discarded
    tabla.PonerCelda(2, 7, "-4");
    tabla.PonerCelda(3, 0, "12");  // a name, not a score
    const auto totales = tabla.RecalcularTotales();
    EXPECT_EQ(totales, (std::array<int, 4>{203, -4, 0, 0}));
    EXPECT_EQ(tabla.Celda(1, 12), "203");
    EXPECT_EQ(tabla.Celda(2, 12), "-4");
    EXPECT_EQ(tabla.Celda(4, 12), "0");
}

TEST(TotalesTest, TextThatIsNotANumberFailsThePassAndWritesNothing) {
    for (int fila :
         {5, static_cast<int>(kFilaTotales)}) {  // even a totals cell, which is never added
        Planilla tabla;
        tabla.PonerCelda(1, 1, "6");
        tabla.RecalcularTotales();
        tabla.PonerCelda(1, 2, "4");
        tabla.PonerCelda(3, fila, "hola");
        try {
            tabla.RecalcularTotales();
            FAIL() << "row " << fila;
        } catch (const ErrorPlataforma& error) {
            EXPECT_STREQ(error.what(), "'hola' is not a valid integer value");
        }
        EXPECT_EQ(tabla.Celda(1, 12), "6");  // the totals keep their old texts
        EXPECT_EQ(tabla.Celda(2, 12), "0");
    }
}

// A seat's used rows and total follow every write of its cells: typed junk
// refuses the total until it is cleared, numbers near the 32-bit limits wrap
// as the totals row does, and clearing the sheet forgets everything.
TEST(TotalesTest, UsedRowsAndTotalFollowEveryWrite) {
    Planilla tabla;
    tabla.PonerCelda(2, 3, "9");
    tabla.PonerCelda(2, 11, "200");
    tabla.PonerCelda(2, kFilaTotales, "5");  // the totals row is no used row
    EXPECT_EQ(tabla.FilasUsadas(2), ConFila(ConFila(0, 3), 11));
    EXPECT_EQ(tabla.Total(2), 209);
    tabla.PonerCelda(2, 3, "x");
    EXPECT_EQ(tabla.FilasUsadas(2), ConFila(ConFila(0, 3), 11));
    EXPECT_THROW(tabla.Total(2), ErrorPlataforma);
    tabla.PonerCelda(2, 3, "");
    EXPECT_EQ(tabla.FilasUsadas(2), ConFila(0, 11));
    EXPECT_EQ(tabla.Total(2), 200);
    tabla.PonerCelda(2, 1, "2147483647");
    EXPECT_EQ(tabla.Total(2), -2147483449);  // 2,147,483,847 wrapped to 32 bits
    EXPECT_EQ(tabla.RecalcularTotales()[1], tabla.Total(2));
    for (int asiento : {1, 3, 4}) {
        EXPECT_EQ(tabla.FilasUsadas(asiento), 0) << asiento;
        EXPECT_EQ(tabla.Total(asiento), 0) << asiento;
    }
    tabla.Limpiar();
    EXPECT_EQ(tabla.FilasUsadas(2), 0);
    EXPECT_EQ(tabla.Total(2), 0);
    EXPECT_THROW(tabla.Total(0), std::out_of_range);
    EXPECT_THROW(tabla.FilasUsadas(kAsientos + 1), std::out_of_range);
}

// Column 0 names every row once, the rules' rows by their rules' names, each
// number row by its number; the pre-selection tells the rows apart by them.
TEST(PlanillaTest, EveryRowHasALabelOfItsOwn) {
    Planilla tabla;
    tabla.EscribirEtiquetasYNombres({"Ana", "Beto", "", ""});
    EXPECT_EQ(tabla.Celda(0, kFilaNombres), "");  // above the labels, beside the names
    std::set<std::string> vistas;
    for (int fila = 1; fila < kFilasTabla; ++fila) {
        const std::string etiqueta = tabla.Celda(0, fila);
        EXPECT_EQ(etiqueta, Planilla::Etiqueta(fila));
        EXPECT_FALSE(etiqueta.empty()) << fila;
        EXPECT_TRUE(vistas.insert(etiqueta).second) << etiqueta << " twice";
    }
    for (int fila = kFilaAl1; fila <= kFilaAl6; ++fila) {
        const std::string numero = std::to_string(fila - kFilaAl1 + 1);
        EXPECT_TRUE(tabla.Celda(0, fila).ends_with(" " + numero)) << tabla.Celda(0, fila);
    }
    for (const ReglaJugada& regla : kJugadas) EXPECT_EQ(tabla.Celda(0, regla.fila), regla.nombre);
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        EXPECT_EQ(FilaRecomendada(NombreRecomendado(fila)), fila) << NombreRecomendado(fila);
    EXPECT_STREQ(Planilla::Etiqueta(kFilaNombres), "");
    EXPECT_STREQ(Planilla::Etiqueta(kFilasTabla), "");
}

// Names go to row 0, seat by seat; clearing empties all 65 cells, labels and
// names included; each change is told once.
TEST(PlanillaTest, NamesAndClearing) {
    Planilla tabla;
    int avisos = 0;
    tabla.AlCambiar([&] { ++avisos; });
    tabla.EscribirEtiquetasYNombres({"Ana", "Beto", "Caro", ""});
    EXPECT_EQ(tabla.Celda(1, kFilaNombres), "Ana");
    EXPECT_EQ(tabla.Celda(2, kFilaNombres), "Beto");
    EXPECT_EQ(tabla.Celda(3, kFilaNombres), "Caro");
    EXPECT_EQ(tabla.Celda(4, kFilaNombres), "");
    for (int columna = 1; columna < kColumnasTabla; ++columna)
        for (int fila = 1; fila < kFilasTabla; ++fila) tabla.PonerCelda(columna, fila, "9");
    tabla.Limpiar();
    for (int columna = 0; columna < kColumnasTabla; ++columna)
        for (int fila = 0; fila < kFilasTabla; ++fila)
            EXPECT_EQ(tabla.Celda(columna, fila), "") << columna << "," << fila;
    EXPECT_EQ(avisos, 1 + (kColumnasTabla - 1) * (kFilasTabla - 1) + 1);
}

}  // namespace
}  // namespace quintara

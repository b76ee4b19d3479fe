// The sheet's totals and the integer conversion every total relies on.
#include "planilla.h"

#include <gtest/gtest.h>

#include "errores.h"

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

TEST(PlanillaTest, LabelsNamesAndClearing) {
    Planilla tabla;
    int avisos = 0;
    tabla.AlCambiar([&] { ++avisos; });
    tabla.EscribirEtiquetasYNombres({"Ana", "Beto", "", ""});
    EXPECT_EQ(tabla.Celda(0, 0), "");
    EXPECT_EQ(tabla.Celda(0, 1), "Al 1");
    EXPECT_EQ(tabla.Celda(0, 6), "Al 6");
    EXPECT_EQ(tabla.Celda(0, 7), "Escalera");
    EXPECT_EQ(tabla.Celda(0, 11), "Quintara Dbl.");
    EXPECT_EQ(tabla.Celda(0, 12), "TOTALES");
    EXPECT_EQ(tabla.Celda(2, 0), "Beto");
    tabla.PonerCelda(1, 3, "9");
    tabla.Limpiar();
    for (int columna = 0; columna < kColumnasTabla; ++columna)
        for (int fila = 0; fila < kFilasTabla; ++fila) EXPECT_EQ(tabla.Celda(columna, fila), "");
    EXPECT_EQ(avisos, 3);
}

}  // namespace
}  // namespace quintara

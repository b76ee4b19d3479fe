// The seat that plays to win, against end games small enough to enumerate:
// every throw of its turn with every choice of dice, and its own and the other
// seats' last rows by the same enumeration. The play and its chance must be
// exactly what enumeration finds; the games it plays must win as often as it
// says.
#include "computadora/ganadora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "computadora/consejo.h"
#include "computadora/criterio.h"
#include "computadora/estrategia.h"
#include "computadora/turno.h"
#include "jugar_computadora.h"
#include "mesa.h"
#include "resto_partida.h"

namespace quintara::prueba {
namespace {

// Built once per test process (each test runs in a process of its own).
struct Tablas {
    const TablaOptima& optima = TablaOptima::Compartida();
    const Fichas fichas;
    const TablaDistribuciones distribuciones{optima, {}, &fichas};
    const EstrategiaGanadora ganadora{optima, distribuciones, fichas};

    static const Tablas& Unicas() {
        static const Tablas tablas;
        return tablas;
    }
};

using Dados = std::array<int, kDados>;    // faces 1..6, ascending
using Tirada = std::pair<Dados, double>;  // the dice after a throw, and its chance

// Every outcome of throwing the dice missing beside those kept: the new faces
// ascending, each with its chance (the orders that give it, over 6^n); worked
// out once for each hand kept.
const std::vector<Tirada>& Tiradas(const std::vector<int>& guardados) {
    static std::map<std::vector<int>, std::vector<Tirada>> sabidas;
    auto [donde, nueva] = sabidas.try_emplace(guardados);
    if (!nueva) return donde->second;
    std::vector<int> dados = guardados;
    std::function<void(int)> seguir = [&](int desde) {
        if (dados.size() == kDados) {
            std::array<int, 7> veces{};
            for (std::size_t i = guardados.size(); i < dados.size(); ++i) veces[dados[i]] += 1;
            double chance = 1;
            for (int i = 1; i <= kDados - static_cast<int>(guardados.size()); ++i)
                chance *= i / 6.0;
            for (int v : veces)
                for (int i = 2; i <= v; ++i) chance /= i;
            Dados d{};
            std::ranges::copy(dados, d.begin());
            std::ranges::sort(d);
            return donde->second.push_back({d, chance});
        }
        for (int cara = desde; cara <= 6; ++cara) {
            dados.push_back(cara);
            seguir(cara);
            dados.pop_back();
        }
    };
    seguir(1);
    return donde->second;
}

// Every hand one can keep out of five dice to throw the others again, once each.
const std::vector<std::vector<int>>& Guardables(const Dados& dados) {
    static std::map<Dados, std::vector<std::vector<int>>> sabidas;
    auto [donde, nueva] = sabidas.try_emplace(dados);
    if (!nueva) return donde->second;
    std::set<std::vector<int>> vistas;
    for (int mascara = 0; mascara < (1 << kDados) - 1; ++mascara) {
        std::vector<int> guardados;
        for (int d = 0; d < kDados; ++d)
            if (mascara >> d & 1) guardados.push_back(dados[d]);
        if (vistas.insert(guardados).second) donde->second.push_back(guardados);
    }
    return donde->second;
}

// A turn worked out by brute force, for a seat whose open rows are number rows
// and Quintara Doble, with Quintara and every other row used: nothing but five
// of a kind is then recorded, so the double pays 200 exactly when some throw
// of the turn showed five of a kind. `hoja(fila, puntos)`: what ending the
// turn by writing that is worth.
class TurnoEnumerado {
  public:
    TurnoEnumerado(std::vector<int> abiertas, std::function<double(int, int)> hoja)
        : abiertas_(std::move(abiertas)), hoja_(std::move(hoja)), sabidos_(3 * 2 * 7776, NAN) {}

    // The best play's worth before the first throw.
    double AlEmpezar() {
        double valor = 0;
        for (const auto& [d, chance] : Tiradas({})) valor += chance * Tras(2, d, false);
        return valor;
    }

    // After a throw into `dados`, with `tiros` throws left.
    double Tras(int tiros, const Dados& dados, bool quintaraAntes) {
        const bool quintara = quintaraAntes || dados[0] == dados[kDados - 1];
        double& sabido = sabidos_[(tiros * 2 + quintara) * 7776 + Clave(dados)];
        if (!std::isnan(sabido)) return sabido;
        double mejor = -1;
        for (int fila : abiertas_) {
            const int puntos = fila == kFilaQuintaraDbl
                                   ? (quintara ? 200 : 0)
                                   : fila * static_cast<int>(std::ranges::count(dados, fila));
            mejor = std::max(mejor, hoja_(fila, puntos));
        }
        if (tiros > 0) {
            for (const auto& guardados : Guardables(dados)) {
                double valor = 0;
                for (const auto& [d, chance] : Tiradas(guardados))
                    valor += chance * Tras(tiros - 1, d, quintara);
                mejor = std::max(mejor, valor);
            }
        }
        return sabido = mejor;
    }

  private:
    static int Clave(const Dados& dados) {
        int clave = 0;
        for (int cara : dados) clave = clave * 6 + cara - 1;
        return clave;
    }

    std::vector<int> abiertas_;
    std::function<double(int, int)> hoja_;
    std::vector<double> sabidos_;  // by throws left, five of a kind seen, dice
};

// The points of a last turn with only `fila` open (a number row, or the
// double with Quintara used), by enumeration: element p is their chance.
std::vector<double> UltimaFila(int fila) {
    std::vector<int> posibles{0, fila == kFilaQuintaraDbl ? 200 : 0};
    if (fila != kFilaQuintaraDbl)
        for (int n = 1; n <= kDados; ++n) posibles.push_back(n * fila);
    std::vector<double> chance(static_cast<std::size_t>(posibles.back()) + 1, 0.0);
    std::ranges::sort(posibles);
    posibles.erase(std::unique(posibles.begin(), posibles.end()), posibles.end());
    // The chance of reaching each number of points, the best play for each.
    std::vector<double> alMenos;
    for (int p : posibles)
        alMenos.push_back(TurnoEnumerado({fila}, [p](int, int puntos) {
                              return puntos >= p ? 1.0 : 0.0;
                          }).AlEmpezar());
    for (std::size_t i = 0; i < posibles.size(); ++i)
        chance[posibles[i]] = alMenos[i] - (i + 1 < posibles.size() ? alMenos[i + 1] : 0.0);
    return chance;
}

std::uint16_t SoloAbiertas(const std::vector<int>& filas) {
    std::uint16_t usadas = kTodasUsadas;
    for (int fila : filas) usadas = static_cast<std::uint16_t>(usadas & ~(1u << (fila - 1)));
    return usadas;
}

// Two seats in their last turns: the seat in play `asiento`, its rows left
// `propias` and the other seat's `otras` (none: it has finished), `diferencia`
// points ahead of it (behind when negative).
struct Final {
    const char* nombre;
    int asiento;
    std::vector<int> propias;
    std::vector<int> otras;  // at most one row
    int diferencia;
};

PosicionTurno Posicion(const Final& f) {
    PosicionTurno p;
    p.filasUsadas = SoloAbiertas(f.propias);
    p.marcador.jugadores = 2;
    p.marcador.asiento = f.asiento;
    p.marcador.filasUsadas[f.asiento - 1] = p.filasUsadas;
    p.marcador.filasUsadas[2 - f.asiento] = SoloAbiertas(f.otras);
    p.marcador.totales[f.asiento - 1] = 180 + f.diferencia;
    p.marcador.totales[2 - f.asiento] = 180;
    return p;
}

// The chance that the seat wins by enumeration: its turn played for the best
// chance, its last row if it keeps one, then the other seat's last row; an
// equal total goes to seat 1.
double ChanceEnumerada(const Final& f) {
    const std::vector<double> otro =
        f.otras.empty() ? std::vector<double>{1.0} : UltimaFila(f.otras[0]);
    const auto gana = [&](int mas) {  // with `mas` points more than now
        double chance = 0;
        for (std::size_t y = 0; y < otro.size(); ++y) {
            const int margen = f.diferencia + mas - static_cast<int>(y);
            if (margen > 0 || (margen == 0 && f.asiento == 1)) chance += otro[y];
        }
        return chance;
    };
    std::map<int, std::vector<double>> ultima;  // the row left for its last turn
    if (f.propias.size() == 2)
        for (int fila : f.propias) ultima[fila] = UltimaFila(fila);
    const auto hoja = [&](int fila, int puntos) {
        if (f.propias.size() == 1) return gana(puntos);
        const auto& queda = ultima[f.propias[0] == fila ? f.propias[1] : f.propias[0]];
        double chance = 0;
        for (std::size_t x = 0; x < queda.size(); ++x)
            chance += queda[x] * gana(puntos + static_cast<int>(x));
        return chance;
    };
    return TurnoEnumerado(f.propias, hoja).AlEmpezar();
}

TEST(EstrategiaGanadora, TheLastTurnsWinAsOftenAsEnumerationSays) {
    // Before the turn's first throw, every throw and choice ahead enumerated.
    const Final casos[] = {
        {"the game's last turn, five behind with Al 3 left", 2, {3}, {}, -5},
        {"one behind with Al 1 and the double left, the other's last row the double",
         2,
         {1, kFilaQuintaraDbl},
         {kFilaQuintaraDbl},
         -1},
        {"seat 1 ten ahead with Al 2 and the double left, the other's last row Al 6",
         1,
         {2, kFilaQuintaraDbl},
         {6},
         10},
    };
    for (const Final& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_NEAR(Tablas::Unicas().ganadora.ChanceDeGanar(Posicion(caso)), ChanceEnumerada(caso),
                    1e-9);
    }
}

TEST(EstrategiaGanadora, AnEqualTotalLosesForTheLaterSeat) {
    // Four behind with Al 4 left: one four ties. The later seat needs two; the
    // earlier seat wins with one, unless the other's double comes.
    const Final tarde{"seat 2 after seat 1 has finished", 2, {4}, {}, -4};
    const Final pronto{"seat 1 before seat 2's last turn", 1, {4}, {kFilaQuintaraDbl}, -4};
    const std::vector<double> cuatros = UltimaFila(4);
    const double alMenosUno = 1 - cuatros[0];
    const double alMenosDos = alMenosUno - cuatros[4];
    const double dobleFalla = UltimaFila(kFilaQuintaraDbl)[0];
    const EstrategiaGanadora& ganadora = Tablas::Unicas().ganadora;
    EXPECT_NEAR(ganadora.ChanceDeGanar(Posicion(tarde)), alMenosDos, 1e-9);
    EXPECT_NEAR(ganadora.ChanceDeGanar(Posicion(pronto)), dobleFalla * alMenosUno, 1e-9);
    EXPECT_NEAR(ChanceEnumerada(tarde), alMenosDos, 1e-12);  // the enumeration agrees
}

// Sixty behind in a two-player game with Al 6 and the double left (Quintara
// used), the other seat's last row Al 6, and no six in the last throw,
// through the game itself.
struct SesentaDetras {
    Mesa mesa;
    SesentaDetras() {
        mesa.controles.mensajesActivos = false;
        mesa.Comenzar2();
        for (int fila = 1; fila <= kFilasAnotables; ++fila) {
            if (fila != 5 && fila != 6) mesa.juego.Tabla.PonerCelda(1, fila, "0");
            if (fila != 6 && fila != kFilaQuintaraDbl) mesa.juego.Tabla.PonerCelda(2, fila, "0");
        }
        mesa.juego.Tabla.PonerCelda(1, kFilaQuintara, "50");
        mesa.Tirar({5, 5, 2, 3, 4});
        mesa.Anotar(5);  // Ana: 60, only Al 6 left
        for (const char* marcar : {"", "A", "A"}) mesa.Tirar({4, 5, 5, 5, 5}, marcar);
    }
};

TEST(EstrategiaGanadora, TheSeatBehindKeepsTheRiskyRowTheExpectedTotalWrites) {
    SesentaDetras sesenta;
    const PosicionTurno p = PosicionDe(sesenta.mesa.juego);
    ASSERT_EQ(p.tirosRestantes, 0);
    ASSERT_EQ(p.marcador.totales[0] - p.marcador.totales[1], 60);
    // For points the double is worth less than Al 6 (about 9 against 13), so
    // it gets the 0; but Al 6 pays 30 at most, and only the double can still
    // win: a 0 in Al 6 keeps the double for the last turn.
    EXPECT_EQ(EstrategiaOptima().Decidir(p).fila, kFilaQuintaraDbl);
    const EstrategiaGanadora& ganadora = Tablas::Unicas().ganadora;
    EXPECT_EQ(ganadora.Decidir(p).fila, 6);
    EXPECT_NEAR(ganadora.ChanceDeGanar(p), UltimaFila(kFilaQuintaraDbl)[200], 1e-9);
    // And its steps in the scoring dialog write it.
    ControlesFalsos& c = sesenta.mesa.controles;
    for (int pasos = 0; pasos < 3 && c.visible[Ventana::Opciones]; ++pasos) {
        int marcada = 0;
        for (int fila = 1; fila <= kFilasAnotables; ++fila)
            if (c.opcionMarcada[fila]) marcada = fila;
        const Paso paso = SiguientePaso(sesenta.mesa.juego, ganadora, true, marcada);
        if (paso.accion == Accion::ElegirOpcion) {
            c.MarcarOpcion(paso.valor, true);
            sesenta.mesa.juego.ElegirOpcion(paso.valor);
        } else if (paso.accion == Accion::Seguir) {
            sesenta.mesa.juego.Seguir();
        }
    }
    EXPECT_EQ(sesenta.mesa.Celda(2, 6), "0");
    EXPECT_EQ(sesenta.mesa.Celda(2, kFilaQuintaraDbl), "");
}

// A 0 in Quintara leaves the double open, a 0 in the double leaves Quintara:
// the same five of a kind then pays 200 or 50, so the first never does worse.
TEST(EstrategiaGanadora, ItWritesTheZeroInQuintaraNotInTheDouble) {
    const Tablas& t = Tablas::Unicas();
    const Decision quintara{{}, kFilaQuintara};
    const Decision doble{{}, kFilaQuintaraDbl};
    {
        SCOPED_TRACE("seat 2, eight ahead with six rows left, 2, 3, 4, 5, 5 in its last throw");
        PosicionTurno p = TrasTirar(0x1ca, 0, Manos::Todas().Indice(ValoresDados{2, 3, 4, 5, 5}),
                                    false);  // Al 2, Al 4, Escalera, Full and Poquer used
        p.marcador = {2, 2, {0x36c, 0x1ca}, {100, 108}};
        ASSERT_EQ(EstrategiaOptima().Decidir(p).fila, kFilaQuintara);
        EXPECT_EQ(t.ganadora.Decidir(p).fila, kFilaQuintara);
        EXPECT_GT(t.ganadora.ChanceDeGanar(p, quintara), t.ganadora.ChanceDeGanar(p, doble));
        // Its own play from there, with the same dice for both: the double
        // left open wins at least as often.
        const EstrategiaOptima optima;
        Diferencia diferencia;
        for (unsigned partida = 0; partida < 300; ++partida) {
            int gana[2];
            for (int i = 0; i < 2; ++i) {
                Marcador despues = p.marcador;
                despues.filasUsadas[1] =
                    ConFila(p.filasUsadas, i == 0 ? kFilaQuintara : kFilaQuintaraDbl);
                gana[i] = RestoDePartida(despues, {&optima, &t.ganadora}, partida).Jugar(1) == 2;
            }
            diferencia.Sumar(gana[0] - gana[1]);
        }
        EXPECT_GT(diferencia.Media(), -2 * diferencia.Error());
    }
    {
        SCOPED_TRACE("seat 2, 250 behind with Quintara and the double left, no five of a kind");
        PosicionTurno p = Posicion({"", 2, {kFilaQuintara, kFilaQuintaraDbl}, {}, -250});
        p.tirosRestantes = 0;
        p.dados = {1, 2, 3, 4, 6};
        // Neither can win, by enumeration: the double pays 200 at most.
        EXPECT_EQ(UltimaFila(kFilaQuintaraDbl).size(), 201u);
        EXPECT_NEAR(t.ganadora.ChanceDeGanar(p, quintara), 0, kEmpateChance);
        EXPECT_NEAR(t.ganadora.ChanceDeGanar(p, doble), 0, kEmpateChance);
        // A tie, settled by the points.
        EXPECT_EQ(t.ganadora.Decidir(p).fila, kFilaQuintara);
    }
}

TEST(EstrategiaGanadora, ATieInChanceGoesToThePoints) {
    // Seat 1, 87 behind after its first throw of 1, 1, 3, 6, 6, with "Al 6"
    // used and "Al 1" open: keeping the sixes or the ones wins exactly as
    // often (whatever comes, the turn is best ended the same way), while the
    // ones are worth about a point more. The sixes are listed first.
    PosicionTurno p;
    p.filasUsadas = 0x2f0;  // Al 5, Al 6, Escalera, Full and Quintara used
    p.tirosRestantes = 2;
    p.dados = {1, 1, 3, 6, 6};
    p.marcador = {2, 1, {0x2f0, 0x334}, {48, 135}};
    const Decision unos{TirarParaGuardar(p.dados, Veces{0, 2}), 0};
    const Decision seises{TirarParaGuardar(p.dados, Veces{0, 0, 0, 0, 0, 0, 2}), 0};
    const Tablas& t = Tablas::Unicas();
    EXPECT_NEAR(t.ganadora.ChanceDeGanar(p, unos), t.ganadora.ChanceDeGanar(p, seises),
                kEmpateChance);
    EXPECT_GT(t.optima.Valor(p, unos), t.optima.Valor(p, seises) + 0.5);
    const auto elecciones = Elecciones(p);
    const auto lugar = [&](const Decision& d) {
        return std::ranges::find_if(elecciones,
                                    [&](const Decision& e) { return MismaEleccion(p, e, d); }) -
               elecciones.begin();
    };
    ASSERT_LT(lugar(seises), lugar(unos));
    EXPECT_TRUE(MismaEleccion(p, t.ganadora.Decidir(p), unos));
    // The hint weighs them the same way: the ones first, then the sixes.
    const Consejo consejo = Aconsejar(p, Criterio(t.optima, &t.ganadora));
    ASSERT_EQ(consejo.mejores.size(), 3u);
    EXPECT_TRUE(MismaEleccion(p, consejo.mejores[0].decision, unos));
    EXPECT_TRUE(MismaEleccion(p, consejo.mejores[1].decision, seises));
}

TEST(EstrategiaGanadora, TheComputerSeatsPlayToWinOnceTheirTablesAreBuilt) {
    // They are built on the thread of a Calentamiento while it lives.
    const Calentamiento calentamiento;
    SesentaDetras sesenta;
    const PosicionTurno p = PosicionDe(sesenta.mesa.juego);
    EstrategiaComputadora().Decidir(p);
    // However long the build takes on this machine: its own wait, not a clock.
    ASSERT_TRUE(CriterioDeLaComputadora(/*esperar=*/true).ConChance())
        << "the tables to play to win were not built";
    EXPECT_EQ(EstrategiaComputadora().Decidir(p).fila, 6);
}

TEST(EstrategiaGanadora, ItsGamesWinAsOftenAsItPredicts) {
    // Two-player games against the expected-total strategy, the seats
    // alternated. From the start of each of its last three turns the chance it
    // predicts is exact but for what the next turn learns of the other seat's
    // (about 0.002 at the start of the third): the wins must agree.
    const EstrategiaRecordada ganadora(Tablas::Unicas().ganadora);
    const EstrategiaOptima optima;
    ControlesFalsos controles(false);
    controles.mensajesActivos = false;
    AzarFijo azar(20261219);
    Juego juego{controles, azar, kDir};
    const int partidas = QUINTARA_PARTIDAS_AUTOCONTROL / 50;
    double suma = 0, cuadrados = 0;
    for (int partida = 0; partida < partidas; ++partida) {
        const int asiento = 1 + partida % 2;
        std::vector<const Estrategia*> estrategias{&optima, &optima};
        estrategias[asiento - 1] = &ganadora;
        std::vector<double> predichas;
        const int ganador = JugarPartida(juego, controles, estrategias, [&](const Juego& j) {
            const PosicionTurno p = PosicionDe(j);
            if (p.marcador.asiento == asiento && std::popcount(p.filasUsadas) >= 8)
                predichas.push_back(Tablas::Unicas().ganadora.ChanceDeGanar(p));
        });
        ASSERT_NE(ganador, 0) << "game " << partida;
        ASSERT_EQ(predichas.size(), 3u);
        double diferencia = 0;  // wins less predictions, over the three turns
        for (double chance : predichas) diferencia += (ganador == asiento) - chance;
        suma += diferencia;
        cuadrados += diferencia * diferencia;
    }
    const double media = suma / partidas;
    const double error = std::sqrt((cuadrados / partidas - media * media) / (partidas - 1));
    EXPECT_NEAR(media, 0, 4 * error) << partidas << " games";
}

}  // namespace
}  // namespace quintara::prueba

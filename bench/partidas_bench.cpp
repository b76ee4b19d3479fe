// Complete games played through the game logic: four players with controls
// that draw nothing and a fixed-seed generator, and two players each playing
// the tests' reference game. One item per complete game.
#include <benchmark/benchmark.h>

#include "juego.h"
#include "mesa.h"
#include "partida_referencia.h"

namespace {

using quintara::AzarFijo;
using quintara::Juego;
using quintara::kDados;
using quintara::kFilasAnotables;
using quintara::Ventana;

// Draws nothing: keeps only the state the game reads back.
class ControlesMudos : public quintara::Controles {
  public:
    void MostrarJugadorActual(const std::string&) override {}
    void ColocarPanelModo(quintara::PanelModo, int, int) override {}
    void OcultarPanelModo(quintara::PanelModo) override {}
    void HabilitarAnotar(bool) override {}
    void CargarDado(int, int, const std::string&) override {}
    bool MensajesActivos() const override { return false; }
    void HabilitarOpcion(int fila, bool habilitada) override { habilitada_[fila] = habilitada; }
    bool OpcionHabilitada(int fila) const override { return habilitada_[fila]; }
    void MarcarOpcion(int fila, bool marcada) override {
        if (marcada) marcada_.fill(false);
        marcada_[fila] = marcada;
    }
    bool OpcionMarcada(int fila) const override { return marcada_[fila]; }
    void MostrarPuntaje(const std::string& texto) override { puntaje_ = texto; }
    std::string Puntaje() const override { return puntaje_; }
    void Mostrar(Ventana v) override { visible_[static_cast<int>(v)] = true; }
    void Ocultar(Ventana v) override { visible_[static_cast<int>(v)] = false; }
    void Habilitar(Ventana, bool) override {}
    void PermitirCierre(Ventana, bool) override {}
    void Mensaje(const std::string&) override {}
    void MostrarNombre(const std::string&) override {}
    void TituloGanador(const std::string&) override {}

    bool Visible(Ventana v) const { return visible_[static_cast<int>(v)]; }
    void Cerrar(Ventana v) { visible_[static_cast<int>(v)] = false; }

  private:
    std::array<bool, kFilasAnotables + 1> habilitada_{}, marcada_{};
    std::array<bool, 5> visible_{};
    std::string puntaje_;
};

// Throws up to three times, re-throwing the dice that do not match die A, then
// scores the option the dialog selects in advance, or the first open one.
void JugarTurno(Juego& juego, ControlesMudos& controles) {
    juego.Tirar();
    for (int tiro = 0; tiro < 2; ++tiro) {
        for (int d = 1; d < kDados; ++d)
            if (juego.Estado.ValorDado[d] != juego.Estado.ValorDado[0]) juego.MarcarDado(d);
        juego.Tirar();
    }
    if (!controles.Visible(Ventana::Opciones)) juego.AbrirEleccion();
    if (juego.Opciones.HayEleccion != 1) {
        for (int fila = 1; fila <= kFilasAnotables; ++fila) {
            if (controles.OpcionHabilitada(fila)) {
                controles.MarcarOpcion(fila, true);
                juego.ElegirOpcion(fila);
                break;
            }
        }
    }
    juego.Seguir();
}

void JugarPartidasDeCuatro(benchmark::State& state, bool notarDecisiones) {
    ControlesMudos controles;
    AzarFijo azar(20261214);
    Juego juego(controles, azar, "/juego/");
    juego.NotarDecisiones(notarDecisiones);
    for (auto _ : state) {
        juego.ComenzarJuego(4, {"Ana", "Beto", "Carla", "Dani"});
        for (int turno = 0; turno < 4 * kFilasAnotables; ++turno) JugarTurno(juego, controles);
        if (!controles.Visible(Ventana::Ganador)) state.SkipWithError("game did not end");
        controles.Cerrar(Ventana::Ganador);
        juego.TerminarJuego();
        benchmark::DoNotOptimize(juego.Opciones.PuntajeGanador);
    }
    state.SetItemsProcessed(state.iterations());
}

// As the game plays them, every decision noted for the analysis.
void PartidasDeCuatro(benchmark::State& state) { JugarPartidasDeCuatro(state, true); }
BENCHMARK(PartidasDeCuatro);

// The same games with nothing noted: the record's cost is the difference.
void PartidasDeCuatroSinNotar(benchmark::State& state) { JugarPartidasDeCuatro(state, false); }
BENCHMARK(PartidasDeCuatroSinNotar);

// The same scripted throws every game, on the tests' stand-in controls.
void PartidaDeReferencia(benchmark::State& state) {
    quintara::prueba::Mesa mesa;
    mesa.controles.mensajesActivos = false;
    const std::string total = std::to_string(quintara::prueba::kTotalReferencia);
    for (auto _ : state) {
        mesa.Comenzar2();
        for (int fila = 1; fila <= kFilasAnotables; ++fila) {
            for (int asiento = 1; asiento <= 2; ++asiento) {
                mesa.Tirar(quintara::prueba::TurnoDeReferencia(fila).caras);
                mesa.Anotar(fila);
            }
        }
        if (mesa.Celda(1, quintara::kFilaTotales) != total) state.SkipWithError("not 468");
        mesa.juego.ContinuarTrasGanador();
        mesa.controles.historia.clear();  // recorded calls would pile up over the run
        mesa.azar.pedidos.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PartidaDeReferencia);

}  // namespace

BENCHMARK_MAIN();

// The five dice: marking a die for the next throw, and the throw itself with
// its loaded-dice mode.
#include "juego.h"

namespace quintara {

namespace {

// In loaded mode each die may copy one other die, with a chance of 1 in `rango`.
struct Carga {
    int fuente;
    int rango;
};
constexpr Carga kCargas[kDados] = {{4, 4}, {3, 3}, {1, 4}, {2, 3}, {0, 3}};

constexpr int kCargados = 40;

}  // namespace

bool Juego::DadoMarcado(int dado) const { return Estado.ImagenDado[dado] == RutaDado(0); }

void Juego::MarcarDado(int dado) {
    if (Estado.TirosRestantes == 0) return;
    const std::string& ruta = RutaDado(0);
    controles_.CargarDado(dado, 0, ruta);
    Estado.ImagenDado[dado] = ruta;
    Estado.PuedeTirar = 1;
}

void Juego::Tirar() {
    if (Estado.PuedeTirar != 1) return;
    // Looked up once for the column and the record: a throw is the game's hottest path.
    const int asiento = BuscarAsiento(0);
    if (asiento != 0) Estado.ColumnaActual = static_cast<std::uint8_t>(asiento);
    azar_.Resembrar();
    if (Estado.NumJugadores >= 2) {
        // Before the points go: scoring them now was one of the choices.
        if (Estado.TirosRestantes != 0 && Estado.TirarTodos == 0) {
            Decision tirada;
            for (int dado = 0; dado < kDados; ++dado) tirada.tirar[dado] = DadoMarcado(dado);
            AnotarDecision(tirada, asiento);
        }
        Estado.PuntosJugada = 0;
        if (Estado.UltimoBoton == "Der") Estado.DadosCargados = kCargados;
        if (Estado.TirosRestantes != 0) {
            controles_.HabilitarAnotar(true);
            Estado.TirosRestantes -= 1;
            for (int dado = 0; dado < kDados; ++dado) {
                int cara = azar_.Extraer(kCaras) + 1;
                if (!DadoMarcado(dado) && Estado.TirarTodos == 0) continue;
                const int suerte = azar_.Extraer(kCargas[dado].rango);
                const int fuente = Estado.ValorDado[kCargas[dado].fuente];
                if (Estado.DadosCargados == kCargados && suerte == 0 && fuente != 0) cara = fuente;
                const std::string& ruta = RutaDado(cara);
                controles_.CargarDado(dado, cara, ruta);
                Estado.ImagenDado[dado] = ruta;
                Estado.ValorDado[dado] = static_cast<std::uint8_t>(cara);
            }
            Estado.TirarTodos = 0;
        }
        DetectarJugada();
    }
    Estado.PuedeTirar = 0;
}

}  // namespace quintara

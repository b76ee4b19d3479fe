// The turn cycle: starting a game, setting up each turn, passing the turn on,
// writing scores, the end of a game and its winner.
#include "juego.h"

#include <algorithm>
#include <optional>

#include "errores.h"

namespace quintara {

namespace {

// Left and top positions given to ColocarPanelModo; the four-player game places neither panel.
constexpr int kDosJugadoresIzquierda = 276;
constexpr int kTresJugadoresIzquierda = 363;
constexpr int kPanelesArriba = 296;

}  // namespace

// Fixes the seven face files once: with DirBase "d/", face 3 is "d/3.bm", and changing
// Estado.DirBase later does not move them.
Juego::Juego(Controles& controles, Azar& azar, std::string dirBase)
    : controles_(controles), azar_(azar) {
    Estado.DirBase = std::move(dirBase);
    for (int cara = 0; cara <= kCaras; ++cara)
        rutas_[cara] = Estado.DirBase + std::to_string(cara) + ".bm";
}

// Example: with the current name in seats 1 and 3 the answer is 3, where ActualizarJugadorActual
// would treat seat 1 as the one playing.
int Juego::BuscarAsiento(int desde) const {
    // From the last seat down, so that the first equal one found is the last.
    for (int asiento = kAsientos; asiento >= 1; --asiento)
        if (Estado.JugadorActual == Estado.Jugadores[asiento - 1]) return asiento;
    return desde;
}

void Juego::ComenzarJuego(int cantidad, const std::array<std::string, kAsientos>& nombres) {
    ComenzarJuego(cantidad, nombres, {});
}

void Juego::ComenzarJuego(int cantidad, const std::array<std::string, kAsientos>& nombres,
                          const std::array<std::uint8_t, kAsientos>& computadora) {
    controles_.Ocultar(Ventana::Comenzar);
    controles_.Mostrar(Ventana::Principal);
    Estado.Jugadores = nombres;
    Estado.Computadora = computadora;
    Estado.JugadorActual = Estado.Jugadores[0];
    controles_.MostrarJugadorActual(Estado.JugadorActual);
    controles_.PermitirCierre(Ventana::Comenzar, true);
    Estado.PuedeTirar = 1;
    // A count outside 2..4 keeps the previous NumJugadores and leaves both panels as they were.
    switch (cantidad) {
        case 2:
            Estado.NumJugadores = 2;
            controles_.ColocarPanelModo(PanelModo::DosJugadores, kDosJugadoresIzquierda,
                                        kPanelesArriba);
            controles_.OcultarPanelModo(PanelModo::TresJugadores);
            break;
        case 3:
            controles_.ColocarPanelModo(PanelModo::TresJugadores, kTresJugadoresIzquierda,
                                        kPanelesArriba);
            controles_.OcultarPanelModo(PanelModo::DosJugadores);
            Estado.NumJugadores = 3;
            break;
        case 4:
            Estado.NumJugadores = 4;
            controles_.OcultarPanelModo(PanelModo::DosJugadores);
            controles_.OcultarPanelModo(PanelModo::TresJugadores);
            break;
        default:
            break;
    }
    Tabla.EscribirEtiquetasYNombres(Estado.Jugadores);
    // Started with the count just set; NuevoTurno then clears the dice for seat 1's first throw.
    registro_.Empezar(Estado.NumJugadores);
    NuevoTurno();
}

void Juego::NuevoTurno() {
    controles_.HabilitarAnotar(false);
    DesmarcarOpciones();
    Estado.SumaPorNumero.fill(0);
    Estado.TipoJugada = kSinJugada;
    Estado.PuntosJugada = 0;
    // TirarTodos makes the turn's first throw roll all five dice, whatever is marked.
    Estado.TirarTodos = 1;
    Estado.TirosRestantes = kTirosPorTurno;
    // A blank picture that fails must not stop the score, the end of the game or
    // a new game half-way: the die keeps what it showed, and the players hear
    // of it once.
    std::optional<std::string> fallo;
    for (int dado = 0; dado < kDados; ++dado) {
        try {
            controles_.CargarDado(dado, 0, RutaDado(0));
        } catch (const ErrorPlataforma& error) {
            if (!fallo) fallo = error.what();
        }
    }
    // Only the first failure's text is shown, however many dice failed.
    if (fallo) controles_.Mensaje(*fallo);
}

// Moves to the seat after the first one whose name matches, and back to seat 1 when the last
// playing seat or no seat matches: with three players, seat 2 gives seat 3 and seat 3 gives seat
// 1. Outside a game the name is only shown again.
void Juego::ActualizarJugadorActual() {
    const auto& jugadores = Estado.Jugadores;
    const int cantidad = Estado.NumJugadores;
    if (cantidad >= 2 && cantidad <= kAsientos) {
        std::string siguiente = jugadores[0];
        for (int asiento = 1; asiento < cantidad; ++asiento) {
            if (Estado.JugadorActual == jugadores[asiento - 1]) {
                siguiente = jugadores[asiento];
                break;
            }
        }
        Estado.JugadorActual = siguiente;
    }
    controles_.MostrarJugadorActual(Estado.JugadorActual);
}

void Juego::AnotarJugada(int fila, const std::string& puntos) {
    // Noted before the sheet changes, so the record keeps the position the choice was made from.
    if (JuegoEnCurso() && registro_.Activo()) AnotarDecision({{}, fila}, BuscarAsiento(0));
    OcultarOpciones();
    controles_.Habilitar(Ventana::Principal, true);
    controles_.Ocultar(Ventana::Principal);
    controles_.Mostrar(Ventana::Principal);
    NuevoTurno();  // may show a message box: who plays is looked up after it
    Opciones.ColumnaJugador = BuscarAsiento(Opciones.ColumnaJugador);
    Tabla.PonerCelda(Opciones.ColumnaJugador, fila, puntos);
    Estado.PuedeTirar = 1;
    // A non-integer cell makes this throw, and then the play is not counted and the turn does not
    // pass.
    const auto totales = Tabla.RecalcularTotales();
    Opciones.JugadasAnotadas += 1;
    // One count for all players: with three players the game ends at the 33rd scored play.
    if (Opciones.JugadasAnotadas == Estado.NumJugadores * kFilasAnotables) TerminarPartida(totales);
    ActualizarJugadorActual();
}

void Juego::TerminarPartida(const std::array<int, kAsientos>& totales) {
    registro_.Terminar();
    Opciones.JugadasAnotadas = 0;
    // Seat 1 starts as winner, read back from the totals cell just written; a later seat takes
    // over only with a strictly higher total, so totals 150, 180, 180 give seat 2.
    Opciones.NombreGanador = Tabla.Celda(1, kFilaNombres);
    Opciones.PuntajeGanador = StrToInt(Tabla.Celda(1, kFilaTotales));
    for (int asiento = 2; asiento <= Estado.NumJugadores; ++asiento) {
        if (Opciones.PuntajeGanador < totales[asiento - 1]) {
            Opciones.NombreGanador = Tabla.Celda(asiento, kFilaNombres);
            Opciones.PuntajeGanador = totales[asiento - 1];
        }
    }
    OcultarOpciones();
    controles_.Habilitar(Ventana::Principal, false);
    controles_.MostrarNombre(Opciones.NombreGanador);
    // The winner screen cannot be closed from the window manager until ContinuarTrasGanador allows
    // it.
    controles_.PermitirCierre(Ventana::Ganador, false);
    controles_.Mostrar(Ventana::Ganador);
    controles_.TituloGanador("El Ganador es " + Opciones.NombreGanador + " con " +
                             std::to_string(Opciones.PuntajeGanador) + " puntos.");
}

void Juego::TerminarJuego() {
    controles_.MostrarJugadorActual("");
    Estado.JugadorActual.clear();
    Estado.NumJugadores = 0;
    // A record not yet terminated is restarted empty, so a game left before its winner leaves no
    // decisions.
    if (!registro_.Terminado()) registro_.Empezar(0);
    NuevoTurno();
    Tabla.Limpiar();
}

void Juego::NuevoJuego() {
    TerminarJuego();
    Opciones.JugadasAnotadas = 0;
    controles_.Ocultar(Ventana::Principal);
    // The start window stays unclosable until ComenzarJuego grants its close again.
    controles_.PermitirCierre(Ventana::Comenzar, false);
    controles_.Mostrar(Ventana::Comenzar);
}

void Juego::ContinuarTrasGanador() {
    controles_.Habilitar(Ventana::Principal, true);
    controles_.PermitirCierre(Ventana::Ganador, true);
    TerminarJuego();
    controles_.Ocultar(Ventana::Ganador);
}

void Juego::AnotarDecision(const Decision& eleccion, int asiento) {
    if (!registro_.Activo()) return;
    // Rounds count from 1: with two players and five plays scored this is round 3; the max keeps a
    // count of 0 from dividing by zero.
    const int ronda = Opciones.JugadasAnotadas / std::max<int>(Estado.NumJugadores, 1) + 1;
    registro_.Anotar({PosicionDe(*this, asiento), eleccion, ronda});
}

void Juego::EscribirTecleado(int columna, int fila, const std::string& texto) {
    // Only seat columns 1..4 and rows 1..12 take typing; names and labels do not.
    if (columna < 1 || columna > kAsientos || fila < 1 || fila > kFilaTotales) return;
    // Converted only to throw: junk leaves the cell as it was, since nothing is written yet.
    if (!texto.empty()) StrToInt(texto);
    Tabla.PonerCelda(columna, fila, texto);
}

}  // namespace quintara

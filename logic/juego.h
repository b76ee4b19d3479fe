// A game of Quintara: its state, its turn cycle, the dice, the combinations and
// the scoring choice. It touches the windows only through Controles.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "azar.h"
#include "controles.h"
#include "planilla.h"
#include "registro.h"
#include "reglas.h"

namespace quintara {

struct EstadoJuego {
    std::uint8_t PuedeTirar = 0;
    std::uint8_t ColumnaActual = 0;
    std::string UltimoBoton;  // "Der" or "Izq", set by the cup's mouse presses
    std::uint8_t TirosRestantes = 0;
    std::array<std::string, kDados> ImagenDado;
    std::uint8_t TirarTodos = 0;
    std::array<std::string, kAsientos> Jugadores;           // seats 1..4 at [0..3]
    std::string JugadorActual;                              // empty when no game runs
    std::uint8_t NumJugadores = 0;                          // 0, 2, 3 or 4
    ValoresDados ValorDado{};                               // 0 until first thrown, else 1..6
    std::array<std::uint8_t, kCaras + 1> NumeroPresente{};  // [1..6]
    std::uint8_t TipoJugada = 0;
    std::int32_t PuntosJugada = 0;
    SumasPorNumero SumaPorNumero{};  // [1..6]
    std::uint8_t PermitirSalir = 0;
    std::string DirBase;             // start directory, ending in '/'
    std::int32_t DadosCargados = 0;  // 0 off, 40 on
    // Seats 1..4 at [0..3] that the computer plays; set when a game starts.
    std::array<std::uint8_t, kAsientos> Computadora{};
};

// The scoring dialog's record, with the game tally.
struct RegistroOpciones {
    std::string JugadaRecomendada;
    std::string NombreGanador;
    std::int32_t PuntajeGanador = 0;
    std::uint8_t HayEleccion = 0;
    std::int32_t FilaElegida = 0;
    std::int32_t ColumnaJugador = 0;
    std::int32_t JugadasAnotadas = 0;
};

class Juego {
  public:
    // The main window's set-up at creation. dirBase ends in '/'.
    Juego(Controles& controles, Azar& azar, std::string dirBase);

    EstadoJuego Estado;
    RegistroOpciones Opciones;
    Planilla Tabla;

    // Turn cycle.
    void ComenzarJuego(int cantidad, const std::array<std::string, kAsientos>& nombres);
    // The same, with the seats the computer plays (1 each); the other one starts
    // a game of people only.
    void ComenzarJuego(int cantidad, const std::array<std::string, kAsientos>& nombres,
                       const std::array<std::uint8_t, kAsientos>& computadora);
    void NuevoTurno();
    void ActualizarJugadorActual();
    void AnotarJugada(int fila, const std::string& puntos);
    void TerminarJuego();
    void NuevoJuego();
    // The winner screen's continue picture: gives the main window back, ends
    // the game and closes the winner screen.
    void ContinuarTrasGanador();

    // Dice.
    void MarcarDado(int dado);
    void Tirar();
    void DetectarJugada();
    bool DadoMarcado(int dado) const;

    // Scoring choice.
    void AbrirEleccion();
    void PreseleccionarJugada();
    void JugRecNumeros();
    void ElegirOpcion(int fila);
    // What the points box would show if option `fila` were chosen now.
    int PuntosSiElige(int fila) const;
    void Seguir();
    void Volver();

    // Enter on the sheet: writes the collected text into a seat's cell. Text
    // that is not an integer is refused with the conversion's error, so it can
    // never stop the totals; the empty text clears the cell.
    void EscribirTecleado(int columna, int fila, const std::string& texto);

    // Every decision of the game under way, or of the last one to reach its
    // winner until the next starts; a game ended before that leaves none.
    const Registro& Decisiones() const { return registro_; }
    // Whether decisions are noted at all (Registro::Activar): on unless turned off.
    void NotarDecisiones(bool notar) { registro_.Activar(notar); }

    // The last seat whose name equals the current player's; `desde` when none does.
    int BuscarAsiento(int desde) const;
    bool JuegoEnCurso() const { return Estado.NumJugadores != 0; }
    const std::string& RutaDado(int cara) const { return rutas_[cara]; }  // DirBase + "<cara>.bm"

  private:
    void OcultarOpciones();
    bool PagaQuintaraDoble(int columna) const;
    void DesmarcarOpciones();  // never runs a choice action
    void TerminarPartida(const std::array<int, kAsientos>& totales);
    bool CeldaLibre(int columna, int fila) const { return Tabla.Celda(columna, fila).empty(); }
    // Notes the current player's choice with the position before it; `asiento`
    // is BuscarAsiento(0), which the caller has just looked up.
    void AnotarDecision(const Decision& eleccion, int asiento);

    Controles& controles_;
    Azar& azar_;
    std::array<std::string, kCaras + 1> rutas_;  // the faces' files, fixed once DirBase is
    Registro registro_;
};

// The current player's position, as the record notes it before a decision.
PosicionTurno PosicionDe(const Juego& juego);
// The same, for a caller that has just looked up juego.BuscarAsiento(0).
PosicionTurno PosicionDe(const Juego& juego, int asiento);

}  // namespace quintara

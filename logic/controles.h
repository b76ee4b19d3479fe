// The one seam between the game and its windows: every control operation the
// game performs. The windows implement it on Qt; tests implement it with a
// recorder, so a whole game runs without a screen.
#pragma once

#include <string>

namespace quintara {

enum class Ventana { Principal, Comenzar, About, Opciones, Ganador };
enum class PanelModo { DosJugadores, TresJugadores };

class Controles {
  public:
    virtual ~Controles() = default;

    // Main window.
    virtual void MostrarJugadorActual(const std::string& nombre) = 0;  // the "Jugador Actual" box
    virtual void ColocarPanelModo(PanelModo panel, int izquierda, int arriba) = 0;  // and show it
    virtual void OcultarPanelModo(PanelModo panel) = 0;
    virtual void HabilitarAnotar(bool habilitado) = 0;  // "Anotar Puntaje"
    // Loads the bitmap file of face `cara` (0: blank) into die 0..4. Throws
    // ErrorPlataforma, leaving the die as it was, when the file cannot be
    // opened or is not a valid bitmap.
    virtual void CargarDado(int dado, int cara, const std::string& ruta) = 0;
    virtual bool MensajesActivos() const = 0;  // "Activar Mensajes" checked

    // Scoring dialog: the eleven options, named by their sheet row 1..11. They
    // form one exclusive set. Checking an option never runs its choice action.
    virtual void HabilitarOpcion(int fila, bool habilitada) = 0;
    virtual bool OpcionHabilitada(int fila) const = 0;
    virtual void MarcarOpcion(int fila, bool marcada) = 0;
    virtual bool OpcionMarcada(int fila) const = 0;
    virtual void MostrarPuntaje(const std::string& texto) = 0;  // the points box
    virtual std::string Puntaje() const = 0;

    // Windows.
    virtual void Mostrar(Ventana ventana) = 0;
    virtual void Ocultar(Ventana ventana) = 0;
    virtual void Habilitar(Ventana ventana, bool habilitada) = 0;
    // Whether a close request from the window manager is granted (PuedeCerrar).
    virtual void PermitirCierre(Ventana ventana, bool permitido) = 0;
    // A modal message box: returns when the player has dismissed it.
    virtual void Mensaje(const std::string& texto) = 0;

    // Winner screen.
    virtual void MostrarNombre(const std::string& nombre) = 0;  // letter pictures
    virtual void TituloGanador(const std::string& titulo) = 0;
};

}  // namespace quintara

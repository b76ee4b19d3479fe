// The game's control operations carried out on the five windows.
#pragma once

#include <functional>
#include <optional>

#include "controles.h"
#include "plataforma/controles/acciones.h"

class tfQuintara;
class TfComenzar;
class TfAbout;
class TfOpciones;
class TfGanador;

namespace plataforma {
class Formulario;
}

struct Ventanas {
    tfQuintara* fQuintara = nullptr;
    TfComenzar* fComenzar = nullptr;
    TfAbout* fAbout = nullptr;
    TfOpciones* fOpciones = nullptr;
    TfGanador* fGanador = nullptr;
};

class ControlesVentanas final : public quintara::Controles {
  public:
    // Filled in as the windows are created.
    Ventanas v;
    // Makes the windows not made yet; called when one of them is needed first.
    std::function<void()> crearFaltantes;

    void MostrarJugadorActual(const std::string& nombre) override;
    void ColocarPanelModo(quintara::PanelModo panel, int izquierda, int arriba) override;
    void OcultarPanelModo(quintara::PanelModo panel) override;
    void HabilitarAnotar(bool habilitado) override;
    void CargarDado(int dado, int cara, const std::string& ruta) override;
    bool MensajesActivos() const override;

    void HabilitarOpcion(int fila, bool habilitada) override;
    bool OpcionHabilitada(int fila) const override;
    void MarcarOpcion(int fila, bool marcada) override;
    bool OpcionMarcada(int fila) const override;
    void MostrarPuntaje(const std::string& texto) override;
    std::string Puntaje() const override;

    void Mostrar(quintara::Ventana ventana) override;
    void Ocultar(quintara::Ventana ventana) override;
    void Habilitar(quintara::Ventana ventana, bool habilitada) override;
    void PermitirCierre(quintara::Ventana ventana, bool permitido) override;
    void Mensaje(const std::string& texto) override;

    void MostrarNombre(const std::string& nombre) override;
    void TituloGanador(const std::string& titulo) override;

  private:
    // The table hidden and shown again by one action (after each score) is
    // never unmapped: a Wayland compositor, and XWayland's window managers,
    // place a window shown again as a new one, so the table would move every
    // turn. Its hide waits for whatever the game asks of the windows next, or
    // for the action's end; when that is its own show, it is only raised and
    // activated, which is all a player sees on X11 either way.
    void OcultarPendiente() const;

    mutable std::optional<quintara::Ventana> porOcultar_;
    plataforma::TrasCadaAccion alTerminar_{[this] { OcultarPendiente(); }};

    plataforma::Formulario& Forma(quintara::Ventana ventana) const;
    template <class T>
    T& Creada(T* const& ventana) const;
};

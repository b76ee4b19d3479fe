// A window-less stand-in for the game's controls: keeps what the windows would
// show, can make picture files fail, and (when asked) writes down every call so
// a test reads like the story of a turn.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "controles.h"
#include "errores.h"
#include "reglas.h"

namespace quintara::prueba {

// Implements Controles by keeping what each call would show in public fields that a test reads or
// presets. The getters answer from those same fields. Most calls that change what is shown also
// append a line to historia when recording.
class ControlesFalsos : public Controles {
  public:
    // Without recording, historia stays empty; the games that TotalesSolitarios plays use it this
    // way.
    explicit ControlesFalsos(bool grabar = true) : grabar_(grabar) {}

    // What the windows show.
    std::string jugadorActual;
    // Indexed by the PanelModo value cast to int.
    std::array<bool, 2> panelVisible{};
    std::array<std::pair<int, int>, 2> panelLugar{};
    bool anotarHabilitado = false;
    std::array<std::string, kDados> dado;  // path of the picture each die shows
    bool mensajesActivos = true;
    // Slot 0 is unused. Because of at(), a row past 11 throws std::out_of_range instead of being
    // written.
    std::array<bool, kFilasAnotables + 1> opcionHabilitada{};  // [1..11]
    std::array<bool, kFilasAnotables + 1> opcionMarcada{};
    std::string puntaje = "0";
    // Only the main window starts visible. Reading another window with operator[] inserts false.
    std::map<Ventana, bool> visible{{Ventana::Principal, true}};
    std::map<Ventana, bool> deshabilitada;
    std::map<Ventana, bool> puedeCerrar;
    std::vector<std::string> mensajes;
    std::string nombreGanador, tituloGanador;

    // Picture files that fail to load, with the error they raise.
    std::map<std::string, std::string> fallan;
    // Every call, in order (only when recording).
    std::vector<std::string> historia;

    void MostrarJugadorActual(const std::string& nombre) override {
        Anotar("JugadorActual " + nombre);
        jugadorActual = nombre;
    }
    void ColocarPanelModo(PanelModo panel, int izquierda, int arriba) override {
        Anotar("Panel" + Nombre(panel) + " " + std::to_string(izquierda) + "," +
               std::to_string(arriba));
        panelVisible[static_cast<int>(panel)] = true;
        panelLugar[static_cast<int>(panel)] = {izquierda, arriba};
    }
    void OcultarPanelModo(PanelModo panel) override {
        Anotar("OcultarPanel" + Nombre(panel));
        panelVisible[static_cast<int>(panel)] = false;
    }
    void HabilitarAnotar(bool habilitado) override {
        Anotar(habilitado ? "Anotar on" : "Anotar off");
        anotarHabilitado = habilitado;
    }
    // The call is noted before it can fail, so historia shows an attempted load too. A path listed
    // in fallan raises its error and leaves dado[d] as it was. The second argument is ignored.
    void CargarDado(int d, int, const std::string& ruta) override {
        Anotar(std::string("Dado") + char('A' + d) + " " + ruta);
        if (auto fallo = fallan.find(ruta); fallo != fallan.end())
            throw ErrorPlataforma(fallo->second);
        dado[d] = ruta;
    }
    bool MensajesActivos() const override { return mensajesActivos; }
    // Enabling or disabling an option is not recorded in historia.
    void HabilitarOpcion(int fila, bool habilitada) override {
        opcionHabilitada.at(fila) = habilitada;
    }
    bool OpcionHabilitada(int fila) const override { return opcionHabilitada.at(fila); }
    void MarcarOpcion(int fila, bool marcada) override {
        // Marking one row clears every other mark first, so at most one row is ever marked.
        // Unmarking clears only that row and is not recorded.
        if (marcada) {
            Anotar("Marcar " + std::to_string(fila));
            opcionMarcada.fill(false);  // one exclusive set
        }
        opcionMarcada.at(fila) = marcada;
    }
    bool OpcionMarcada(int fila) const override { return opcionMarcada.at(fila); }
    // The score shown is not recorded in historia.
    void MostrarPuntaje(const std::string& texto) override { puntaje = texto; }
    std::string Puntaje() const override { return puntaje; }
    void Mostrar(Ventana v) override {
        Anotar("Mostrar " + Nombre(v));
        visible[v] = true;
    }
    void Ocultar(Ventana v) override {
        Anotar("Ocultar " + Nombre(v));
        visible[v] = false;
    }
    void Habilitar(Ventana v, bool habilitada) override {
        Anotar((habilitada ? "Habilitar " : "Deshabilitar ") + Nombre(v));
        // The negation is stored, so Habilitar(v, false) leaves deshabilitada[v] true.
        deshabilitada[v] = !habilitada;
    }
    void PermitirCierre(Ventana v, bool permitido) override {
        Anotar((permitido ? "PuedeCerrar " : "NoPuedeCerrar ") + Nombre(v));
        puedeCerrar[v] = permitido;
    }
    void Mensaje(const std::string& texto) override {
        Anotar("Mensaje " + texto);
        mensajes.push_back(texto);
    }
    void MostrarNombre(const std::string& nombre) override {
        Anotar("MostrarNombre " + nombre);
        nombreGanador = nombre;
    }
    void TituloGanador(const std::string& titulo) override {
        Anotar("Titulo " + titulo);
        tituloGanador = titulo;
    }

    static std::string Nombre(Ventana v) {
        static const std::map<Ventana, std::string> nombres{{Ventana::Principal, "Principal"},
                                                            {Ventana::Comenzar, "Comenzar"},
                                                            {Ventana::About, "About"},
                                                            {Ventana::Opciones, "Opciones"},
                                                            {Ventana::Ganador, "Ganador"}};
        // at() throws for a window that is missing from the table.
        return nombres.at(v);
    }
    // Every panel other than DosJugadores is named "3".
    static std::string Nombre(PanelModo p) { return p == PanelModo::DosJugadores ? "2" : "3"; }

  private:
    void Anotar(std::string linea) {
        if (grabar_) historia.push_back(std::move(linea));
    }
    bool grabar_;
};

}  // namespace quintara::prueba

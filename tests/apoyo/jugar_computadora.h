// Computer seats playing through the game's own operations, one step at a time
// as SiguientePaso asks, with the controls' stand-in in place of the windows.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "computadora/computadora.h"
#include "controles_falsos.h"
#include "juego.h"

namespace quintara::prueba {

// The computer's steps on a table without windows: the game's operations
// themselves, as the windows' actions call them.
class ManosSinVentanas : public ManosDeLaComputadora {
  public:
    ManosSinVentanas(Juego& juego, ControlesFalsos& controles)
        : juego_(juego), controles_(controles) {}
    void MarcarDado(int dado) override { juego_.MarcarDado(dado); }
    void Tirar() override { juego_.Tirar(); }
    void AnotarPuntaje() override { juego_.AbrirEleccion(); }
    void ElegirOpcion(int fila) override {
        controles_.MarcarOpcion(fila, true);
        juego_.ElegirOpcion(fila);
    }
    void Seguir() override { juego_.Seguir(); }

  private:
    Juego& juego_;
    ControlesFalsos& controles_;
};

// Works each position out once: SiguientePaso asks again at every step of one
// decision (each die it marks) with the same position, which a strategy that
// takes a while to decide need not work out again.
class EstrategiaRecordada : public Estrategia {
  public:
    explicit EstrategiaRecordada(const Estrategia& estrategia) : estrategia_(estrategia) {}
    Decision Decidir(const PosicionTurno& posicion) const override {
        if (!ultima_ || !(*ultima_ == posicion)) {
            decision_ = estrategia_.Decidir(posicion);
            ultima_ = posicion;
        }
        return decision_;
    }

  private:
    const Estrategia& estrategia_;
    mutable std::optional<PosicionTurno> ultima_;
    mutable Decision decision_;
};

// Plays the current player's turn until it passes on. Returns the operations
// it took; -1 for a turn that never ends.
inline int JugarTurno(Juego& juego, ControlesFalsos& controles, const Estrategia& estrategia) {
    const std::string jugador = juego.Estado.JugadorActual;
    const int anotadas = juego.Opciones.JugadasAnotadas;
    ManosSinVentanas manos(juego, controles);
    for (int pasos = 1; pasos <= 40; ++pasos) {
        int marcada = 0;
        for (int fila = 1; fila <= kFilasAnotables; ++fila)
            if (controles.opcionMarcada[fila]) marcada = fila;
        const Paso paso =
            SiguientePaso(juego, estrategia, controles.visible[Ventana::Opciones], marcada);
        if (paso.accion == Accion::Ninguna) return -1;
        Hacer(paso, manos);
        if (juego.Opciones.JugadasAnotadas != anotadas || juego.Estado.JugadorActual != jugador ||
            !juego.JuegoEnCurso())
            return pasos;
    }
    return -1;
}

// A whole game from its start, seat i played by estrategias[i - 1] (2 to 4 of
// them), with fair dice from `azar`; `alEmpezarTurno` is called before every
// turn. Returns the winning seat, as the winner screen names it; 0 when the
// game does not come to its end.
inline int JugarPartida(Juego& juego, ControlesFalsos& controles,
                        const std::vector<const Estrategia*>& estrategias,
                        const std::function<void(const Juego&)>& alEmpezarTurno = {}) {
    const int jugadores = static_cast<int>(estrategias.size());
    std::array<std::string, kAsientos> nombres;
    for (int i = 0; i < jugadores; ++i) nombres[i] = "Compu " + std::to_string(i + 1);
    juego.ComenzarJuego(jugadores, nombres);
    for (int turno = 0; turno < jugadores * kFilasAnotables; ++turno) {
        if (alEmpezarTurno) alEmpezarTurno(juego);
        const int asiento = juego.BuscarAsiento(0);
        if (JugarTurno(juego, controles, *estrategias[asiento - 1]) < 0) return 0;
    }
    if (!controles.visible[Ventana::Ganador]) return 0;
    int ganador = 0;
    for (int i = 0; i < jugadores; ++i)
        if (nombres[i] == juego.Opciones.NombreGanador) ganador = i + 1;
    juego.ContinuarTrasGanador();
    return ganador;
}

// Whole two-player games, both seats played by `estrategia` with fair dice
// from a fixed seed: each seat's sheet is a solitaire game of its own, since
// neither seat looks at the other's. Returns every sheet's final total, or an
// empty list when a game does not come to its end.
inline std::vector<int> TotalesSolitarios(int partidas, unsigned semilla,
                                          const Estrategia& estrategia) {
    ControlesFalsos controles(false);
    controles.mensajesActivos = false;
    AzarFijo azar(semilla);
    Juego juego{controles, azar, "/juego/"};
    juego.NotarDecisiones(false);  // nobody analyses these games
    std::vector<int> totales;
    for (int partida = 0; partida < partidas; ++partida) {
        juego.ComenzarJuego(2, {"Compu 1", "Compu 2", "", ""});
        for (int turno = 0; turno < 2 * kFilasAnotables; ++turno)
            if (JugarTurno(juego, controles, estrategia) < 0) return {};
        if (!controles.visible[Ventana::Ganador]) return {};
        for (int asiento = 1; asiento <= 2; ++asiento)
            totales.push_back(std::stoi(juego.Tabla.Celda(asiento, kFilaTotales)));
        juego.ContinuarTrasGanador();
    }
    return totales;
}

}  // namespace quintara::prueba

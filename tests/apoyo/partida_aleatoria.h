// Plays whatever the players could do next, picked by a stream of numbers, and
// checks after every action that the game still holds together.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "controles_falsos.h"
#include "juego.h"

namespace quintara::prueba {

class PartidaAleatoria {
  public:
    // `eleccion` picks among the possible actions; `azar` throws the dice.
    PartidaAleatoria(std::function<std::uint32_t()> eleccion, Azar& azar);

    // One action of a player, then the checks. Returns what broke, or "".
    std::string Paso();

    int partidasGanadas = 0;
    int erroresMostrados = 0;

  private:
    std::uint32_t Elegir(std::uint32_t n) { return n == 0 ? 0 : eleccion_() % n; }
    void Actuar();
    void ActuarEnPrincipal();
    void ActuarEnOpciones();
    void Comenzar();
    std::string Comprobar();
    std::string ComprobarPlanilla() const;
    std::string ComprobarGanador();

    std::function<std::uint32_t()> eleccion_;
    ControlesFalsos controles_{false};
    Juego juego_;
    bool tecleado_ = false;     // someone typed on the sheet during this game
    bool tiroFallido_ = false;  // the last throw stopped at a picture that failed
    int anotadas_ = 0;          // scores counted in this game
    bool totalesPendientes_ = false;
};

}  // namespace quintara::prueba

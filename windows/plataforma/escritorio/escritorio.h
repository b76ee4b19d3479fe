// The process-wide switches the desktop workarounds need, held by the one
// object that owns the game's windows and given back when it goes, so that
// nothing is left switched behind it (a test builds and drops the game many
// times in one process).
//
// - The input filter behind Habilitar (bloqueo.h): a window disabled the way
//   the game was designed keeps its look, and only this filter refuses what
//   is aimed at it. Qt's own disabling greys every control (seen on Qt 6.4,
//   every style); still needed while Qt has no disabled state that keeps the
//   enabled palette. It listens to the whole application only while a window
//   is disabled.
// - Qt's own menu effects are off while it lives: the help menu rolls itself
//   open (MenuDibujado), and Qt's roll would run on top of it where the
//   platform theme turns it on. Needed as long as MenuDibujado draws its roll.
// - The game's accessibility factory (FabricaAccesible, accesible.h) is
//   installed while it lives: Qt 6.4 has no other way to change what its own
//   widgets tell screen readers (envoltura_accesible.h). Interfaces Qt made
//   meanwhile stay with their controls, which go before it.
#pragma once

#include <memory>

namespace plataforma {

class FiltroDeBloqueo;

class Escritorio {
  public:
    Escritorio();
    ~Escritorio();
    Escritorio(const Escritorio&) = delete;
    Escritorio& operator=(const Escritorio&) = delete;

  private:
    // How many live at once (a test may hold two games): the factory goes
    // with the last.
    static int vivos_;
    std::unique_ptr<FiltroDeBloqueo> filtro_;
    bool rolloDeQt_;
    bool fundidoDeQt_;
};

}  // namespace plataforma

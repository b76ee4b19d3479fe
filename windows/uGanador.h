// The winner screen, shown over the disabled main window at the end of a game
// until the players click its continue picture.
#pragma once

#include <cstdint>
#include <string>

#include "juego.h"
#include "plataforma/formulario.h"
#include "plataforma/imagen.h"

class TfGanador : public plataforma::Formulario {
    Q_OBJECT
public:
    explicit TfGanador(quintara::Juego& juego);

    plataforma::Imagen* Image1;  // background
    plataforma::Imagen* Image2;  // continue

    std::uint8_t PuedeCerrar = 0;

    void MostrarNombre(const std::string& nombre);
    void Image2Click();

protected:
    bool AceptaCierre() const override { return PuedeCerrar == 1; }

private:
    quintara::Juego& juego_;
};

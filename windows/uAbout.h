// The about window: takes the main window's place until its back picture is
// clicked.
#pragma once

#include <cstdint>

#include "controles.h"
#include "plataforma/formulario.h"
#include "plataforma/imagen.h"

class TfAbout : public plataforma::Formulario {
    Q_OBJECT
public:
    explicit TfAbout(quintara::Controles& controles);

    plataforma::Imagen* Image1;  // background
    plataforma::Imagen* Image2;  // back

    std::uint8_t PuedeCerrar = 0;

    void Image2Click();

protected:
    bool AceptaCierre() const override { return PuedeCerrar == 1; }

private:
    quintara::Controles& controles_;
};

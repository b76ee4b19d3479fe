// The about window: takes the main window's place until its back picture is
// clicked, and offers a contact address that opens the user's mail program.
#pragma once

#include <QLabel>
#include <QUrl>
#include <cstdint>
#include <functional>

#include "controles.h"
#include "plataforma/controles/etiqueta.h"
#include "plataforma/controles/formulario.h"
#include "plataforma/controles/imagen.h"

class TfAbout : public plataforma::Formulario {
    Q_OBJECT
  public:
    explicit TfAbout(quintara::Controles& controles);

    plataforma::Imagen* Image1;  // background
    plataforma::Imagen* Image2;  // back
    QLabel *Label1, *Label2, *Label9, *Label4, *Label10;
    EtiquetaClick* Label5;  // the contact address

    std::uint8_t PuedeCerrar = 0;

    // Hands a URL to the desktop; whether anything opened it is not our
    // business. Tests put a recorder here.
    std::function<void(const QUrl&)> AbrirUrl;

    void Image2Click();
    void Label5Click();

  protected:
    bool AceptaCierre() const override { return PuedeCerrar == 1; }

  private:
    void CrearEtiquetas();

    quintara::Controles& controles_;
};

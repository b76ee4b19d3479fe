// The winner screen, shown over the disabled main window at the end of a game
// until the players click its continue picture.
#pragma once

#include <QImage>
#include <QLabel>
#include <QStringList>
#include <cstdint>
#include <string>

#include "juego.h"
#include "plataforma/controles/formulario.h"
#include "plataforma/controles/imagen.h"

class TfGanador : public plataforma::Formulario {
    Q_OBJECT
  public:
    explicit TfGanador(quintara::Juego& juego);

    plataforma::Imagen* Image1;  // background
    plataforma::Imagen* Image2;  // continue
    QLabel* Label1;
    plataforma::Imagen*
        ImgNombre;                 // the winner's name, see-through where its bottom-left colour is
    plataforma::Imagen* ImgLetra;  // hidden: one letter picture at a time

    std::uint8_t PuedeCerrar = 0;

    // Draws the name from the letter pictures of the start folder. A letter
    // picture that cannot be loaded is reported and drawn blank, and the rest
    // of the name is still drawn: the screen must come up whatever the files.
    void MostrarNombre(const std::string& nombre);
    void Image2Click();

  protected:
    bool AceptaCierre() const override { return PuedeCerrar == 1; }
    void hideEvent(QHideEvent* evento) override;

  private:
    void DibujarLetra(int posicion, const QString& archivo, const QString& blanco);
    void DibujarDoble(const QRect& destino, const QString& archivo);
    bool CargarLetra(const QString& archivo);
    void Avisar(const QString& texto);

    quintara::Juego& juego_;
    QImage lienzo_;         // made on first use and kept for the whole run
    QImage lienzoDoble_;    // the same at 2x, on a dense screen
    QStringList avisados_;  // errors already shown while drawing this name
};

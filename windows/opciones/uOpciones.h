// The scoring dialog "Que desea Hacer?": the eleven rows the player may score,
// as one exclusive set drawn in two frames, and the points of the chosen one.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <array>

#include "juego.h"
#include "plataforma/controles/anunciador.h"
#include "plataforma/controles/botones.h"
#include "plataforma/controles/formulario.h"
#include "plataforma/controles/nota.h"
#include "plataforma/controles/resalte.h"

class TfOpciones : public plataforma::Formulario {
    Q_OBJECT
  public:
    explicit TfOpciones(quintara::Juego& juego);

    QGroupBox* RadioGroup1;
    QGroupBox* RadioGroup2;
    // The options by name, where something reaches them by name; Opcion(fila) for all.
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton5;
    QRadioButton *RadioButton7, *RadioButton8, *RadioButton11, *RadioButton12;
    plataforma::BotonImagen* BitBtn2;
    QLabel* Label1;
    QLineEdit* Edit1;
    plataforma::BotonImagen* BitBtn1;
    // A right click on the dialog: the computer's hint, with its key.
    QMenu* MenuOpciones;
    QAction* AccionConsejo;
    // The hint until the player's next action: an outline round the row the
    // computer would choose, and its words below the buttons, where the
    // dialog grows to hold them.
    plataforma::Resalte* ResalteOpcion;
    plataforma::Nota* NotaConsejo;
    plataforma::Anunciador* Anuncio;  // the hint said to screen readers

    // The option of a sheet row, 1..11.
    QRadioButton* Opcion(int fila) const { return opciones_.at(fila - 1); }
    // Checks or unchecks without running the option's choice.
    void MarcarOpcion(int fila, bool marcada);

    // After the points box showed `puntos`: every open option tells screen
    // readers what it would score, the chosen one what the box shows.
    void PuntajeMostrado(const QString& puntos);

    // `texto` (rich text) below, the option of `fila` outlined (none: 0),
    // `hablado` said to screen readers. Checks nothing, chooses nothing.
    void MostrarConsejo(const QString& texto, const QString& hablado, int fila);
    void OcultarConsejo();

    void RadioButtonClick(int fila);  // every option shares it
    void BitBtn1Click();
    void BitBtn2Click();

  protected:
    bool AceptaCierre() const override { return false; }  // leaves only by its buttons
    void showEvent(QShowEvent* evento) override;

  private:
    void CrearOpciones();
    // The options and buttons are the computer's in its turns: a player's
    // click on an option only puts the computer's choice back on show.
    bool JuegaLaComputadora() const;
    void MostrarEleccion();
    void DescribirPuntos();

    quintara::Juego& juego_;
    QButtonGroup* grupo_;
    std::array<QRadioButton*, quintara::kFilasAnotables> opciones_{};
};

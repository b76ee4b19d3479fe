// The analysis of the last game, once it has reached its winner: for each
// seat what its decisions cost against those the computer would have made,
// and its costliest ones. A plain window of two tables, as large as they are;
// its button or Escape closes it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <string>

#include "computadora/analisis.h"
#include "plataforma/controles/formulario.h"

class TfAnalisis : public plataforma::Formulario {
    Q_OBJECT
  public:
    TfAnalisis();

    QLabel* Explicacion;
    QTableWidget* Resumen;   // a row a seat
    QLabel* Titulo;          // over Costosas
    QTableWidget* Costosas;  // each seat's costliest decisions
    QPushButton* BotonCerrar;

    // Fills the window with `analisis`, the seats named by `nombres` (seat 1
    // first), and fits it to what it shows.
    void Mostrar(const quintara::Analisis& analisis,
                 const std::array<std::string, quintara::kAsientos>& nombres);
};

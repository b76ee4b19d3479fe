// The analysis of the last game, once it has reached its winner: for each
// seat what its decisions cost against those the computer would have made,
// and its costliest ones, with their dice as the game draws them; beside the
// tables, each seat's chance of winning turn by turn, those decisions marked
// on it, and the one chosen there or in the table shown below it. A plain
// window, as large as what it shows; its button or Escape closes it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "analisis/caras.h"
#include "analisis/detalle_decision.h"
#include "analisis/grafico_chance.h"
#include "computadora/analisis.h"
#include "plataforma/controles/formulario.h"

namespace quintara {
class Juego;
}

class TfAnalisis : public plataforma::Formulario {
    Q_OBJECT
  public:
    TfAnalisis();

    QLabel* Explicacion;
    QTableWidget* Resumen;   // a row a seat
    QLabel* Titulo;          // over Costosas
    QTableWidget* Costosas;  // each seat's costliest decisions
    QLabel* TituloGrafico;   // over Grafico
    GraficoChance* Grafico;
    DetalleDecision* Detalle;
    QPushButton* BotonCerrar;

    // Fills the window with `analisis` of the game `juego` just played, its
    // seats' names and dice pictures, and fits it to what it shows.
    void Mostrar(const quintara::Analisis& analisis, const quintara::Juego& juego);

    // The decision of Grafico->Decisiones() a row of Costosas shows; -1 for none.
    int DecisionDeFila(int fila) const;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Elegida(int decision);  // on the chart or in the table

    CarasDeDados caras_;
    std::vector<int> decisionDeFila_;
    QStringList nombres_;
    bool conChance_ = false;
};

// One of the costliest decisions, shown below the analysis's chart once it
// is chosen there or in the table: its turn and seat, its dice as the game
// draws them, what was done, what was best and what it cost. It keeps its
// size whatever it shows, so that the window does not jump.
#pragma once

#include <QLabel>
#include <QStackedLayout>
#include <QWidget>

#include "analisis/caras.h"
#include "computadora/analisis.h"

// A throw's five dice, the game's pictures, for screen readers a graphic
// named by its faces.
class FilaDeDados : public QWidget {
  public:
    FilaDeDados(const CarasDeDados& caras, QWidget* padre);
    void Mostrar(const quintara::ValoresDados& dados);
    const quintara::ValoresDados& Dados() const { return dados_; }
    QSize sizeHint() const override;

    static constexpr int kLado = 30;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    const CarasDeDados& caras_;
    quintara::ValoresDados dados_{};
};

class DetalleDecision : public QWidget {
  public:
    DetalleDecision(const CarasDeDados& caras, QWidget* padre);

    // `decision` of the seat `nombre`; with nullptr, how to choose one.
    void Mostrar(const quintara::DecisionPesada* decision, const QString& nombre, bool conChance);

    QLabel* Invitacion;
    QLabel* Cuando;  // "Turno 7, Ana"
    FilaDeDados* Dados;
    QLabel* Hizo;
    QLabel* Mejor;
    QLabel* Costo;

  private:
    QStackedLayout* paginas_;
};

// Each seat's chance of winning turn by turn, as a chart drawn with Qt's
// painter: a line per seat in its colour through the start of every turn and
// the end, and on it the seat's costliest decisions, which a click, or the
// arrow keys and Enter, choose. Screen readers hear the chart by its name and
// each point as the keys reach it ("Turno 7, Ana, 62 %").
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "computadora/analisis.h"

// The seats' colours, seat 1 first: the game gives them none elsewhere. Told
// apart by most colour-blind eyes too (Okabe and Ito's palette).
QColor ColorDeAsiento(int asiento);

class GraficoChance : public QWidget {
    Q_OBJECT
  public:
    explicit GraficoChance(QWidget* padre);

    // What the keys and screen readers go through: for each seat, its line
    // from the first turn to the end, its marked decisions between the turns
    // they were made in.
    struct Punto {
        int asiento = 0;
        double x = 0;  // the turn (ronda); a decision within its turn; kFin at the end
        double chance = 0;
        int decision = -1;  // which of Decisiones(), or -1 for a turn's start or the end
    };
    static constexpr int kFin = quintara::kFilasAnotables + 1;

    // The seats' lines from the analysis; the marks are each seat's costliest
    // decisions in the analysis's order. Nothing is chosen.
    void Mostrar(const quintara::Analisis& analisis, const QStringList& nombres);

    const std::vector<Punto>& Puntos() const { return puntos_; }
    const std::vector<quintara::DecisionPesada>& Decisiones() const { return decisiones_; }
    QString Texto(int punto) const;         // as screen readers hear it
    QRect Zona(int punto) const;            // where it is drawn
    int Actual() const { return actual_; }  // the point the keys are on
    int Elegida() const { return elegida_; }

    // The decision chosen elsewhere (the table): marked, and the keys go to it.
    void Elegir(int decision);
    // What a click or Enter on the point does: the keys go to it and, when it
    // is a marked decision, it is chosen (DecisionElegida).
    void ElegirPunto(int punto);

    QSize sizeHint() const override { return {420, 250}; }

  signals:
    void DecisionElegida(int decision);  // chosen on the chart

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    QRectF Area() const;  // where the lines go
    QPointF Lugar(double x, double chance) const;
    void Mover(int punto);  // the keys' point, told to screen readers
    void ContarFoco();
    QString Nombre(int asiento) const;
    int Vecino(int desde, int paso) const;       // along its seat's line
    int Extremo(int desde, int paso) const;      // its line's first or last
    int OtroAsiento(int desde, int paso) const;  // the nearest point of the next seat's
    void DibujarEjes(QPainter& pintor, const QRectF& area) const;
    void DibujarLineas(QPainter& pintor) const;
    void DibujarLeyenda(QPainter& pintor, const QRectF& area) const;

    QStringList nombres_;
    int asientos_ = 0;
    bool conChance_ = false;
    std::vector<Punto> puntos_;
    std::vector<quintara::DecisionPesada> decisiones_;
    int actual_ = -1;
    int elegida_ = -1;
};

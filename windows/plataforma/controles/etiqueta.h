// A label that answers a click, like a link.
#pragma once

#include <QLabel>

class EtiquetaClick : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void Click();  // left press and release inside

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    bool pulsado_ = false;
};

// An opaque box of `fondo` behind the label's text, in `color`.
void Pintar(QLabel* etiqueta, const QColor& color, const QColor& fondo);

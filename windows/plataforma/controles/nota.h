// A note laid over part of a window: text on a pale card, as wide as it is
// given and as tall as its text. It takes no click and no key: what is under
// it answers them as before.
#pragma once

#include <QLabel>

namespace plataforma {

class Nota : public QLabel {
    Q_OBJECT
  public:
    explicit Nota(QWidget* padre);

    // Shows `texto` (rich text) with its top-left corner at `lugar`, `ancho` wide.
    void Mostrar(const QString& texto, QPoint lugar, int ancho);

  protected:
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace plataforma

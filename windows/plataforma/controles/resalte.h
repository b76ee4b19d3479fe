// An outline drawn around a control, over it, without taking anything from
// it: clicks and keys go on to the control as before, and the control keeps
// its own look inside the outline.
#pragma once

#include <QWidget>

namespace plataforma {

class Resalte : public QWidget {
    Q_OBJECT
  public:
    // Hidden until it goes round a control of `padre`.
    explicit Resalte(QWidget* padre);

    void Rodear(const QWidget* control);  // where the control is now

  protected:
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace plataforma

// Picture buttons: one that takes the keyboard focus like any push button, and
// one that never does and fires its click by the rule of a speed button.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "plataforma/escritorio/doble_click.h"

namespace plataforma {

class BotonImagen : public QPushButton {
    Q_OBJECT
  public:
    explicit BotonImagen(QWidget* padre);

    // Shows the picture beside the caption, at its own size when it fits.
    void FijarImagen(const QPixmap& imagen);
    // The same for an embedded picture, decoded only when the button is painted.
    void FijarRecurso(const char* nombre);
    // What a left click on it does, for a key or a screen reader that press it.
    virtual void Pulsar();

  signals:
    void MouseDown(Qt::MouseButton boton, QPoint punto);  // any button

  protected:
    bool event(QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    // A press only when this button took the double click's first click.
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

  private:
    void AjustarIcono(QSize imagen);

    PrimerClick primerClick_;
};

// Never takes the focus, so only the mouse works it. Its click fires on the
// first release of any mouse button that follows a press of the left button,
// if the pointer is then inside; a press of another button alone fires nothing.
class BotonRapido : public BotonImagen {
    Q_OBJECT
  public:
    explicit BotonRapido(QWidget* padre);

    // The press, the release and the click of the left button, inside.
    void Pulsar() override;

  signals:
    void MouseUp(Qt::MouseButton boton, QPoint punto);

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    bool armado_ = false;  // a left press is waiting for its release
};

// An option that answers a click anywhere on it, not only on its mark and text.
class BotonRadio : public QRadioButton {
    Q_OBJECT
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& punto) const override { return rect().contains(punto); }
};

}  // namespace plataforma

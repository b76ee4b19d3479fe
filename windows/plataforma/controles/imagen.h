// A picture control: draws its picture at its top-left corner, optionally with
// the bottom-left colour see-through, and reports clicks and context requests.
// On a dense screen it draws the picture's 2x variant when it has one.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "plataforma/escritorio/doble_click.h"

namespace plataforma {

class Imagen : public QWidget {
    Q_OBJECT
  public:
    explicit Imagen(QWidget* padre);

    void FijarTransparente(bool transparente) { transparente_ = transparente; }
    // A click on it does something: screen readers offer to press it.
    void FijarPulsable(bool pulsable) { pulsable_ = pulsable; }
    bool Pulsable() const { return pulsable_; }
    // What a left click on it does, for a key or a screen reader that press it.
    void Pulsar() {
        if (pulsable_) emit Click();
    }
    // `doble`, when given, is the same picture at twice the size (see CargarDoble).
    void Cargar(const QImage& imagen, const QImage& doble = {});
    void Cargar(const QPixmap& imagen) { Cargar(imagen.toImage()); }
    // An embedded picture, decoded when first needed: windows that stay hidden
    // never pay for their pictures, and start-up does not wait for them.
    void CargarRecurso(const char* nombre);
    const QImage& Picture() const;  // empty when it shows nothing; always the 1x picture
    // What is painted, at the density of the screen the control is on.
    const QPixmap& Dibujo() const;

  signals:
    void Click();         // left press and release inside
    void ContextPopup();  // the request for a context menu (right click)

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    // A press only when this picture took the double click's first click.
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

  private:
    void Decodificar() const;
    void Preparar() const;

    bool transparente_ = false;
    bool pulsable_ = false;
    bool pulsado_ = false;
    PrimerClick primerClick_;
    mutable QString pendiente_;     // the embedded picture still to decode
    mutable QString recurso_;       // the embedded picture shown, once decoded
    mutable QString recursoDoble_;  // its 2x variant, decoded only on a dense screen
    mutable QImage original_;
    mutable QImage doble_;
    mutable QPixmap dibujo_;
    mutable int escalaDibujo_ = 0;  // the density dibujo_ was made for
};

}  // namespace plataforma

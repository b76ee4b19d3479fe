// A picture control: draws its picture at its top-left corner, optionally with
// the bottom-left colour see-through, and reports clicks and context requests.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace plataforma {

class Imagen : public QWidget {
    Q_OBJECT
  public:
    explicit Imagen(QWidget* padre);

    void FijarTransparente(bool transparente) { transparente_ = transparente; }
    void Cargar(const QImage& imagen);
    void Cargar(const QPixmap& imagen) { Cargar(imagen.toImage()); }
    // An embedded picture, decoded when first needed: windows that stay hidden
    // never pay for their pictures, and start-up does not wait for them.
    void CargarRecurso(const char* nombre);
    const QImage& Picture() const;  // empty when it shows nothing

  signals:
    void Click();         // left press and release inside
    void ContextPopup();  // the request for a context menu (right click)

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

  private:
    void Decodificar() const;

    bool transparente_ = false;
    bool pulsado_ = false;
    mutable QString pendiente_;  // the embedded picture still to decode
    mutable QImage original_;
    mutable QPixmap dibujo_;
};

}  // namespace plataforma

// A pop-up menu that draws its items' pictures at their own size rather than
// the style's small icon size, and rolls open from its corner: left to right
// and top to bottom, a frame at a time.
#pragma once

#include <QMenu>
#include <QTimer>
#include <chrono>

namespace plataforma {

class MenuDibujado : public QMenu {
    Q_OBJECT
  public:
    static constexpr std::chrono::milliseconds kCuadro{14};  // between two frames of the roll

    MenuDibujado(const QString& titulo, QWidget* padre, int ladoImagen = 32);

    // A sub-menu of the same kind, with the picture beside its title.
    MenuDibujado* AgregarGrupo(const QString& titulo, const QIcon& imagen);

    // How many frames the roll takes: more for a larger menu, 10 for the
    // help menu, whose frames then span 140 ms.
    int Cuadros() const;

  signals:
    // Each frame of the roll, once painted: `cuadro` of Cuadros().
    void Cuadro(int cuadro);

  protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

  private:
    void Avanzar();
    void Mostrar(double parte);  // the top-left part of it, 0 to 1 of each side

    QTimer rollo_;
    int cuadro_ = 0;
};

}  // namespace plataforma

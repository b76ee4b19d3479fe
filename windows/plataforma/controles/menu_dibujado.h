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
    // How long the roll waits for the window system to say the menu is on the
    // screen before it starts anyway.
    static constexpr std::chrono::milliseconds kSinExponer{500};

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
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Avanzar();
    void Desenrollar();          // the first frame a kCuadro from now
    void Mostrar(double parte);  // the top-left part of it, 0 to 1 of each side

    QTimer rollo_;
    QTimer exposicion_;  // running while the shown menu is not yet on the screen
    int cuadro_ = 0;
};

}  // namespace plataforma

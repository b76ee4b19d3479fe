// A pop-up menu that draws its items' pictures at their own size rather than
// the style's small icon size, and rolls open from its corner: left to right
// and top to bottom.
#pragma once

#include <QMenu>

class QVariantAnimation;

namespace plataforma {

class MenuDibujado : public QMenu {
    Q_OBJECT
  public:
    MenuDibujado(const QString& titulo, QWidget* padre, int ladoImagen = 32);

    // A sub-menu of the same kind, with the picture beside its title.
    MenuDibujado* AgregarGrupo(const QString& titulo, const QIcon& imagen);

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void Mostrar(double parte);  // the top-left part of it, 0 to 1 of each side

    QVariantAnimation* rollo_;
};

}  // namespace plataforma

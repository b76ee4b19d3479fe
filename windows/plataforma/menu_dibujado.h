// A pop-up menu that draws its items' pictures at their own size rather than
// the style's small icon size, and rolls open from its corner: left to right
// and top to bottom.
#pragma once

#include <QMenu>

namespace plataforma {

class MenuDibujado : public QMenu {
    Q_OBJECT
  public:
    MenuDibujado(const QString& titulo, QWidget* padre, int ladoImagen = 32);

    // A sub-menu of the same kind, with the picture beside its title.
    MenuDibujado* AgregarGrupo(const QString& titulo, const QPixmap& imagen);
};

}  // namespace plataforma

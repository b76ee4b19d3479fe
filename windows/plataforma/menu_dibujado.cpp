#include "menu_dibujado.h"

#include <QProxyStyle>

namespace plataforma {

namespace {

class EstiloMenu : public QProxyStyle {
  public:
    EstiloMenu(int lado, QObject* dueno) : lado_(lado) { setParent(dueno); }

    int pixelMetric(PixelMetric metrica, const QStyleOption* opcion,
                    const QWidget* control) const override {
        if (metrica == PM_SmallIconSize) return lado_;
        return QProxyStyle::pixelMetric(metrica, opcion, control);
    }

  private:
    int lado_;
};

}  // namespace

MenuDibujado::MenuDibujado(const QString& titulo, QWidget* padre, int ladoImagen)
    : QMenu(titulo, padre) {
    setStyle(new EstiloMenu(ladoImagen, this));
}

MenuDibujado* MenuDibujado::AgregarGrupo(const QString& titulo, const QIcon& imagen) {
    auto* grupo = new MenuDibujado(titulo, this);
    grupo->menuAction()->setIcon(imagen);
    addMenu(grupo);
    return grupo;
}

}  // namespace plataforma

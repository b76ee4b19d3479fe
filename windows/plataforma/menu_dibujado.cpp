#include "menu_dibujado.h"

#include <QApplication>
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

// Qt rolls a menu open only when the general effects switch is on as well,
// which the platform theme decides; and a theme's fade would replace the roll.
void RodarMenus() {
    if (!QApplication::isEffectEnabled(Qt::UI_General)) {
        // The general switch would also wake the other effects: they stay off.
        for (Qt::UIEffect otro : {Qt::UI_AnimateCombo, Qt::UI_AnimateTooltip, Qt::UI_FadeTooltip,
                                  Qt::UI_AnimateToolBox})
            QApplication::setEffectEnabled(otro, false);
        QApplication::setEffectEnabled(Qt::UI_General);
    }
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
}

}  // namespace

MenuDibujado::MenuDibujado(const QString& titulo, QWidget* padre, int ladoImagen)
    : QMenu(titulo, padre) {
    setStyle(new EstiloMenu(ladoImagen, this));
    RodarMenus();
}

MenuDibujado* MenuDibujado::AgregarGrupo(const QString& titulo, const QPixmap& imagen) {
    auto* grupo = new MenuDibujado(titulo, this);
    grupo->menuAction()->setIcon(QIcon(imagen));
    addMenu(grupo);
    return grupo;
}

}  // namespace plataforma

#include "plataforma/controles/menu_dibujado.h"

#include <QProxyStyle>
#include <QVariantAnimation>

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
    : QMenu(titulo, padre), rollo_(new QVariantAnimation(this)) {
    setStyle(new EstiloMenu(ladoImagen, this));
    // Qt's own roll shows the menu only once it has rolled open, and only when
    // the platform theme allows it; this one is the same on every theme. The
    // game switches Qt's off while it runs (plataforma::Escritorio).
    rollo_->setStartValue(0.0);
    rollo_->setEndValue(1.0);
    connect(rollo_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& parte) { Mostrar(parte.toDouble()); });
    connect(rollo_, &QVariantAnimation::finished, this, [this] { clearMask(); });
}

MenuDibujado* MenuDibujado::AgregarGrupo(const QString& titulo, const QIcon& imagen) {
    auto* grupo = new MenuDibujado(titulo, this);
    grupo->menuAction()->setIcon(imagen);
    addMenu(grupo);
    return grupo;
}

void MenuDibujado::Mostrar(double parte) {
    setMask(QRegion(0, 0, qMax(1, qRound(width() * parte)), qMax(1, qRound(height() * parte))));
}

void MenuDibujado::showEvent(QShowEvent* evento) {
    // Open at once, so it takes the mouse from the first moment, and let it
    // show more of itself, from its top-left corner, over a few frames.
    rollo_->stop();
    Mostrar(0);
    rollo_->setDuration(qBound(50, (width() + height()) / 3, 120));
    rollo_->start();
    QMenu::showEvent(evento);
}

}  // namespace plataforma

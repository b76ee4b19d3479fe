#include "plataforma/controles/accesible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "plataforma/controles/imagen.h"

namespace plataforma {

namespace {

// A picture control as screen readers see it: pressed like a button when a
// click on it does something.
class ImagenAccesible : public QAccessibleWidget {
  public:
    explicit ImagenAccesible(Imagen* imagen) : QAccessibleWidget(imagen) {}

    QAccessible::Role role() const override {
        return Pulsable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        return Pulsable() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override {
        if (Pulsable() && accion == pressAction())
            emit static_cast<Imagen*>(widget())->Click();
        else
            QAccessibleWidget::doAction(accion);
    }

  private:
    bool Pulsable() const { return static_cast<const Imagen*>(widget())->Pulsable(); }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    if (clase != QLatin1String(Imagen::staticMetaObject.className())) return nullptr;
    auto* imagen = qobject_cast<Imagen*>(objeto);
    return imagen ? new ImagenAccesible(imagen) : nullptr;
}

}  // namespace

void InstalarImagenesAccesibles() {
    static const bool instalada = (QAccessible::installFactory(Fabrica), true);
    (void)instalada;
}

void Describir(QWidget* control, const QString& descripcion) {
    if (control->accessibleDescription() == descripcion) return;
    control->setAccessibleDescription(descripcion);
    QAccessibleEvent evento(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
}

}  // namespace plataforma

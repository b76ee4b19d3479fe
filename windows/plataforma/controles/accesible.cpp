#include "plataforma/controles/accesible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <utility>

#include "plataforma/controles/formulario.h"
#include "plataforma/controles/imagen.h"
#include "plataforma/escritorio/envoltura_accesible.h"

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

QAccessibleInterface* DeLaClase(const QString& clase, QObject* objeto) {
    if (clase != QLatin1String(Imagen::staticMetaObject.className())) return nullptr;
    auto* imagen = qobject_cast<Imagen*>(objeto);
    return imagen ? new ImagenAccesible(imagen) : nullptr;
}

// The control whose own interface is being made: the factory steps aside for
// Qt's (or gives the picture's) and wraps it once made.
QObject* haciendo = nullptr;

}  // namespace

QAccessibleInterface* FabricaAccesible(const QString& clase, QObject* objeto) {
    if (!objeto || !objeto->isWidgetType()) return nullptr;
    auto* control = static_cast<QWidget*>(objeto);
    if (objeto == haciendo || !qobject_cast<Formulario*>(control->window()))
        return DeLaClase(clase, objeto);
    QObject* antes = std::exchange(haciendo, objeto);
    QAccessibleInterface* propia = QAccessible::queryAccessibleInterface(objeto);
    haciendo = antes;
    return propia ? EnvolverAccesible(control, propia) : nullptr;
}

void Describir(QWidget* control, const QString& descripcion) {
    if (control->accessibleDescription() == descripcion) return;
    control->setAccessibleDescription(descripcion);
    QAccessibleEvent evento(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
}

}  // namespace plataforma

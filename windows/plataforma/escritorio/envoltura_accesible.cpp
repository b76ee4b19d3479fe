#include "plataforma/escritorio/envoltura_accesible.h"

#include <QAbstractButton>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "plataforma/controles/acciones.h"
#include "plataforma/controles/botones.h"
#include "plataforma/controles/imagen.h"
#include "plataforma/controles/teclas.h"

namespace plataforma {

namespace {

constexpr const char* kRol = "plataforma_rol";

bool SePulsa(const QWidget* control) {
    if (auto* imagen = qobject_cast<const Imagen*>(control)) return imagen->Pulsable();
    return qobject_cast<const QAbstractButton*>(control) != nullptr;
}

class Envoltura : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    Envoltura(QWidget* control, QAccessibleInterface* deQt)
        : control_(control), deQt_(deQt), idDeQt_(QAccessible::uniqueId(deQt)) {}
    // Qt's goes with it; when the cache already took it, nothing is left to take.
    ~Envoltura() override { QAccessible::deleteAccessibleInterface(idDeQt_); }

    bool isValid() const override { return control_ && deQt_->isValid(); }
    QObject* object() const override { return deQt_->object(); }
    QWindow* window() const override { return deQt_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation tipo) const override {
        return deQt_->relations(tipo);
    }
    QAccessibleInterface* focusChild() const override { return deQt_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return deQt_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return deQt_->parent(); }
    QAccessibleInterface* child(int i) const override { return deQt_->child(i); }
    int childCount() const override { return deQt_->childCount(); }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        return deQt_->indexOfChild(hijo);
    }
    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Name && control_ && !control_->accessibleName().isEmpty())
            return control_->accessibleName();
        return deQt_->text(tipo);
    }
    void setText(QAccessible::Text tipo, const QString& texto) override {
        deQt_->setText(tipo, texto);
    }
    QRect rect() const override { return deQt_->rect(); }
    QAccessible::Role role() const override {
        const QVariant rol = control_ ? control_->property(kRol) : QVariant();
        return rol.isValid() ? QAccessible::Role(rol.toInt()) : deQt_->role();
    }
    QAccessible::State state() const override {
        QAccessible::State estado = deQt_->state();
        if (control_ && !control_->isWindow() && !AtiendeEntrada(control_)) {
            estado.disabled = true;
            estado.focusable = false;
        }
        return estado;
    }
    QColor foregroundColor() const override { return deQt_->foregroundColor(); }
    QColor backgroundColor() const override { return deQt_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::ActionInterface)
            return deQt_->actionInterface() ? static_cast<QAccessibleActionInterface*>(this)
                                            : nullptr;
        return deQt_->interface_cast(tipo);
    }

    QStringList actionNames() const override {
        if (!control_ || !AtiendeEntrada(control_)) return {};
        return deQt_->actionInterface()->actionNames();
    }
    QString localizedActionName(const QString& accion) const override {
        return deQt_->actionInterface()->localizedActionName(accion);
    }
    QString localizedActionDescription(const QString& accion) const override {
        return deQt_->actionInterface()->localizedActionDescription(accion);
    }
    void doAction(const QString& accion) override {
        if (!control_ || !AtiendeEntrada(control_)) return;
        const bool pulsa = accion == pressAction() || accion == toggleAction();
        if (pulsa && SePulsa(control_))
            Pulsar(control_);
        else
            deQt_->actionInterface()->doAction(accion);
    }
    // As toolkits give them: mnemonic, the menu's path, the shortcut.
    QStringList keyBindingsForAction(const QString& accion) const override {
        QStringList combinaciones = deQt_->actionInterface()->keyBindingsForAction(accion);
        const QList<QKeySequence> teclas = control_ ? TeclasDe(control_) : QList<QKeySequence>();
        const bool pulsa = accion == pressAction() || accion == toggleAction();
        if (teclas.isEmpty() || !pulsa) return combinaciones;
        QStringList nombres;
        for (const QKeySequence& tecla : teclas) nombres << tecla.toString();
        while (combinaciones.size() < 2) combinaciones << QString();
        return combinaciones.mid(0, 2) << nombres.join(QStringLiteral(", "));
    }

  private:
    QPointer<QWidget> control_;
    QAccessibleInterface* deQt_;
    QAccessible::Id idDeQt_;
};

}  // namespace

QAccessibleInterface* EnvolverAccesible(QWidget* control, QAccessibleInterface* deQt) {
    return new Envoltura(control, deQt);
}

void FijarRol(QWidget* control, QAccessible::Role rol) { control->setProperty(kRol, int(rol)); }

}  // namespace plataforma

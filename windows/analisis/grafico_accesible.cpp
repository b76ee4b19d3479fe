/*
 * Presents GraficoChance to assistive technology as a chart. Its children are the points, each a
 * list item with a name, a screen rectangle, focus and selection state, and a press action. A
 * factory installed once maps each GraficoChance to a GraficoAccesible. That wrapper creates a
 * PuntoAccesible for a point index on first request, registers it, and keeps its id, so later
 * requests return the same interface; the wrapper deletes these interfaces when it is destroyed.
 * Each point holds only a QPointer to the chart and an index, and reads the chart's state on every
 * query.
 */
#include "analisis/grafico_accesible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>

#include "analisis/grafico_chance.h"

// A point of the chart; it reads the chart each time, so it stays right when
// the chart is shown anew, and is no longer valid once its point is gone.
class PuntoAccesible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PuntoAccesible(GraficoChance* grafico, int punto) : grafico_(grafico), punto_(punto) {}

    // The QPointer becomes null when the chart is destroyed, and the index falls out of range when
    // the chart's points shrink; either case makes the point invalid.
    bool isValid() const override { return grafico_ && punto_ < int(grafico_->Puntos().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return grafico_ ? grafico_->window()->windowHandle() : nullptr;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grafico_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text tipo) const override {
        return tipo == QAccessible::Name && isValid() ? grafico_->Texto(punto_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect zona = grafico_->Zona(punto_);
        // Zona is in chart coordinates; accessibility rectangles are global, so it is mapped to
        // global coordinates.
        return QRect(grafico_->mapToGlobal(zona.topLeft()), zona.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State estado;
        if (!isValid()) return estado;
        estado.focusable = true;
        estado.focused = grafico_->hasFocus() && grafico_->Actual() == punto_;
        // Points whose decision is negative cannot be selected and offer no press action.
        estado.selectable = Decision() >= 0;
        estado.selected = estado.selectable && grafico_->Elegida() == Decision();
        return estado;
    }
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // A marked decision is chosen as Enter chooses it.
    QStringList actionNames() const override {
        return isValid() && Decision() >= 0 ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& accion) override {
        // Checks again here, since a client may call an action it listed earlier, after the chart
        // has changed.
        if (accion == pressAction() && isValid() && Decision() >= 0) grafico_->ElegirPunto(punto_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // Needs a valid point; every caller checks isValid first.
    int Decision() const { return grafico_->Puntos()[std::size_t(punto_)].decision; }

    QPointer<GraficoChance> grafico_;
    int punto_;
};

class GraficoAccesible : public QAccessibleWidget {
  public:
    explicit GraficoAccesible(GraficoChance* grafico)
        : QAccessibleWidget(grafico, QAccessible::Chart) {}
    ~GraficoAccesible() override {
        for (const auto& [punto, id] : hijos_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(Grafico()->Puntos().size()); }
    QAccessibleInterface* child(int punto) const override {
        if (punto < 0 || punto >= childCount()) return nullptr;
        // Inserts a 0 placeholder only the first time a point is asked for; the map is mutable
        // because child is const.
        auto [donde, nuevo] = hijos_.try_emplace(punto, 0);
        if (nuevo)
            donde->second =
                QAccessible::registerAccessibleInterface(new PuntoAccesible(Grafico(), punto));
        // Registered interfaces stay in QAccessible's cache until the destructor removes them by
        // id.
        return QAccessible::accessibleInterface(donde->second);
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        for (const auto& [punto, id] : hijos_)
            if (QAccessible::accessibleInterface(id) == hijo) return punto;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        // Reports the current point as focused only while the chart itself has focus.
        return Grafico()->hasFocus() ? child(Grafico()->Actual()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Coordinates arrive in screen space; they are mapped into the chart, and the first point
        // whose zone contains them wins.
        const QPoint en = Grafico()->mapFromGlobal(QPoint(x, y));
        for (int punto = 0; punto < childCount(); ++punto)
            if (Grafico()->Zona(punto).contains(en)) return child(punto);
        return nullptr;
    }

  private:
    GraficoChance* Grafico() const { return static_cast<GraficoChance*>(widget()); }
    mutable std::map<int, QAccessible::Id> hijos_;
};

namespace {

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    // The factory is called for every class, so the class name is compared before the cast.
    if (clase != QLatin1String(GraficoChance::staticMetaObject.className())) return nullptr;
    auto* grafico = qobject_cast<GraficoChance*>(objeto);
    return grafico ? new GraficoAccesible(grafico) : nullptr;
}

}  // namespace

void InstalarGraficoAccesible() {
    // The initializer of a function-local static runs once, so repeated calls do not install the
    // factory again.
    static const bool instalada = (QAccessible::installFactory(Fabrica), true);
    (void)instalada;
}

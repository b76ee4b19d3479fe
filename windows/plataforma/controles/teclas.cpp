/*
 * AsignarTeclas stores the keys on the control as a dynamic property, which TeclasDe reads back.
 * It also creates one window-wide shortcut per key, each calling Pulsar, and sets the tooltip to
 * the control's name followed by the key names. Pulsar checks the control's type in order and
 * calls that type's own press; a control that matches none of them does nothing.
 */
#include "plataforma/controles/teclas.h"

#include <QAction>
#include <QShortcut>
#include <QVariant>

#include "plataforma/controles/botones.h"
#include "plataforma/controles/imagen.h"

namespace plataforma {

namespace {

constexpr const char* kPropiedad = "plataforma_teclas";

QString Nombre(const QKeySequence& tecla) {
    // Only the first key decides whether a Spanish name is used. Any other sequence is shown in
    // Qt's portable text.
    switch (tecla[0].key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("Intro");
        case Qt::Key_Space:
            return QStringLiteral("Espacio");
        case Qt::Key_Escape:
            return QStringLiteral("Esc");
        default:
            return tecla.toString(QKeySequence::PortableText);
    }
}

}  // namespace

void Pulsar(QWidget* control) {
    if (auto* boton = qobject_cast<BotonImagen*>(control))
        boton->Pulsar();
    else if (auto* imagen = qobject_cast<Imagen*>(control))
        imagen->Pulsar();
    else if (auto* otro = qobject_cast<QAbstractButton*>(control))
        otro->click();
}

void AsignarTeclas(QWidget* control, const QList<QKeySequence>& teclas) {
    control->setProperty(kPropiedad, QVariant::fromValue(teclas));
    for (const QKeySequence& tecla : teclas) {
        // The shortcut is owned by the window, and its connection uses the control as context, so
        // it stops calling once the control is gone.
        auto* atajo = new QShortcut(tecla, control->window());
        atajo->setContext(Qt::WindowShortcut);
        QObject::connect(atajo, &QShortcut::activated, control, [control] { Pulsar(control); });
    }
    QString nombre = control->accessibleName();
    if (auto* boton = qobject_cast<QAbstractButton*>(control); boton && nombre.isEmpty())
        nombre = boton->text().remove(QLatin1Char('&')).trimmed();
    control->setToolTip(QStringLiteral("%1 (%2)").arg(nombre, NombresDeTeclas(teclas)));
}

void AsignarTeclas(QAction* accion, QWidget* ventana, const QList<QKeySequence>& teclas) {
    // Qt itself shows an action's shortcuts in the menu. Adding the action to the window keeps the
    // keys working while the menu is closed.
    accion->setShortcuts(teclas);
    accion->setShortcutContext(Qt::WindowShortcut);
    ventana->addAction(accion);
}

QList<QKeySequence> TeclasDe(const QWidget* control) {
    return control->property(kPropiedad).value<QList<QKeySequence>>();
}

QString NombresDeTeclas(const QList<QKeySequence>& teclas) {
    QStringList nombres;
    for (const QKeySequence& tecla : teclas)
        if (!nombres.contains(Nombre(tecla))) nombres << Nombre(tecla);
    // No keys give an empty string and one key gives its name alone, e.g. "F5"; with three, the
    // last is joined by "o": "Intro, Espacio o Esc".
    if (nombres.size() < 2) return nombres.join(QString());
    const QString ultimo = nombres.takeLast();
    return nombres.join(QStringLiteral(", ")) + QStringLiteral(" o ") + ultimo;
}

}  // namespace plataforma

#include "plataforma/escritorio/envoltura_accesible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "plataforma/controles/acciones.h"
#include "plataforma/controles/botones.h"
#include "plataforma/controles/imagen.h"
#include "plataforma/controles/mensajes.h"
#include "plataforma/controles/teclas.h"

namespace plataforma {

namespace {

constexpr const char* kRol = "plataforma_rol";

// A window held by Habilitar is never the active one for screen readers.
// When the window manager hands it the keyboard (the window that held the
// keyboard went away), the input filter keeps the keys from it and brings
// the window that holds it back (bloqueo.h): the holder stays the active one
// all the while, so that a reader does not say it anew.
bool ActivaParaElLector(const QWidget* ventana, bool activa) {
    if (!ventana->isEnabled()) return false;
    const QWidget* conTeclado = QApplication::activeWindow();
    const bool retenida = conTeclado && !conTeclado->isEnabled();
    return activa || (retenida && ventana->isVisible());
}

bool SePulsa(const QWidget* control) {
    if (auto* imagen = qobject_cast<const Imagen*>(control)) return imagen->Pulsable();
    return qobject_cast<const QAbstractButton*>(control) != nullptr;
}

class Envoltura : public QAccessibleInterface,
                  public QAccessibleActionInterface,
                  public QAccessibleTextInterface,
                  public QAccessibleEditableTextInterface {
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
        if (tipo == QAccessible::Value && !Escribible()) return;
        deQt_->setText(tipo, texto);
    }
    QRect rect() const override { return deQt_->rect(); }
    QAccessible::Role role() const override {
        const QVariant rol = control_ ? control_->property(kRol) : QVariant();
        return rol.isValid() ? QAccessible::Role(rol.toInt()) : deQt_->role();
    }
    QAccessible::State state() const override {
        QAccessible::State estado = deQt_->state();
        if (control_ && control_->isWindow())
            estado.active = ActivaParaElLector(control_, estado.active);
        if (control_ && !control_->isWindow() && !AtiendeEntrada(control_)) {
            estado.disabled = true;
            estado.focusable = false;
            estado.focused = false;
        }
        if (estado.readOnly) estado.editable = false;
        return estado;
    }
    QColor foregroundColor() const override { return deQt_->foregroundColor(); }
    QColor backgroundColor() const override { return deQt_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        switch (tipo) {
            case QAccessible::ActionInterface:
                return deQt_->actionInterface() ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
            case QAccessible::TextInterface:
                return Texto() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
            case QAccessible::EditableTextInterface:
                // Offered even while read-only, since readers keep the interfaces
                // they were first told of; the edits are refused then.
                return deQt_->editableTextInterface()
                           ? static_cast<QAccessibleEditableTextInterface*>(this)
                           : nullptr;
            default:
                return deQt_->interface_cast(tipo);
        }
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
        // The reader waits for this call to return: a box comes after it.
        const CajasDespues despues;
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

    // Text, as Qt's, but for a run of attributes and a word or sentence at
    // the end of the text (where the cursor of a box whose text was just set
    // stands). Qt 6.4 gives a line edit empty runs, which readers that join
    // the runs up to the text's length end one character short ("Bet" for
    // "Beto"); and it never returns from the word or sentence at the end.
    QString attributes(int offset, int* inicio, int* fin) const override {
        const QString atributos = Texto()->attributes(offset, inicio, fin);
        const int largo = Texto()->characterCount();
        if (*inicio >= *fin && offset >= 0 && offset < largo) *inicio = 0, *fin = largo;
        return atributos;
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType limite, int* inicio,
                         int* fin) const override {
        const int largo = Texto()->characterCount();
        const int donde = offset == -2 ? Texto()->cursorPosition() : offset == -1 ? largo : offset;
        const bool porTrozos = limite == QAccessible::CharBoundary ||
                               limite == QAccessible::WordBoundary ||
                               limite == QAccessible::SentenceBoundary;
        if (porTrozos && donde == largo) {
            *inicio = *fin = largo;
            return {};
        }
        return Texto()->textAtOffset(donde, limite, inicio, fin);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType limite, int* inicio,
                             int* fin) const override {
        return Texto()->textBeforeOffset(offset, limite, inicio, fin);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType limite, int* inicio,
                            int* fin) const override {
        return Texto()->textAfterOffset(offset, limite, inicio, fin);
    }
    void selection(int indice, int* inicio, int* fin) const override {
        Texto()->selection(indice, inicio, fin);
    }
    int selectionCount() const override { return Texto()->selectionCount(); }
    void addSelection(int inicio, int fin) override { Texto()->addSelection(inicio, fin); }
    void removeSelection(int indice) override { Texto()->removeSelection(indice); }
    void setSelection(int indice, int inicio, int fin) override {
        Texto()->setSelection(indice, inicio, fin);
    }
    int cursorPosition() const override { return Texto()->cursorPosition(); }
    void setCursorPosition(int posicion) override { Texto()->setCursorPosition(posicion); }
    QString text(int inicio, int fin) const override { return Texto()->text(inicio, fin); }
    int characterCount() const override { return Texto()->characterCount(); }
    QRect characterRect(int offset) const override { return Texto()->characterRect(offset); }
    int offsetAtPoint(const QPoint& punto) const override { return Texto()->offsetAtPoint(punto); }
    void scrollToSubstring(int inicio, int fin) override {
        Texto()->scrollToSubstring(inicio, fin);
    }

    // A read-only box, or one of a window that takes no input, takes no text
    // from a reader either.
    void deleteText(int inicio, int fin) override {
        if (Escribible()) deQt_->editableTextInterface()->deleteText(inicio, fin);
    }
    void insertText(int offset, const QString& texto) override {
        if (Escribible()) deQt_->editableTextInterface()->insertText(offset, texto);
    }
    void replaceText(int inicio, int fin, const QString& texto) override {
        if (Escribible()) deQt_->editableTextInterface()->replaceText(inicio, fin, texto);
    }

  private:
    QAccessibleTextInterface* Texto() const { return deQt_->textInterface(); }
    bool Escribible() const {
        return control_ && AtiendeEntrada(control_) && !deQt_->state().readOnly;
    }

    QPointer<QWidget> control_;
    QAccessibleInterface* deQt_;
    QAccessible::Id idDeQt_;
};

}  // namespace

QAccessibleInterface* EnvolverAccesible(QWidget* control, QAccessibleInterface* deQt) {
    return new Envoltura(control, deQt);
}

void FijarRol(QWidget* control, QAccessible::Role rol) { control->setProperty(kRol, int(rol)); }

void ElegibleConElLector(QComboBox* lista) {
    QAbstractItemView* vista = lista->view();
    QObject::connect(vista->selectionModel(), &QItemSelectionModel::selectionChanged, lista,
                     [lista, vista](const QItemSelection& elegidos) {
                         const QModelIndexList indices = elegidos.indexes();
                         if (!AtiendeEntrada(lista) || indices.size() != 1 ||
                             indices.first().row() == lista->currentIndex())
                             return;
                         // The keys and the pointer move the open list's current item with
                         // the selection; a reader's Toggle selects without moving it.
                         if (vista->isVisible() && indices.first() == vista->currentIndex()) return;
                         const int fila = indices.first().row();
                         lista->hidePopup();
                         lista->setCurrentIndex(fila);
                         emit lista->activated(fila);
                         emit lista->textActivated(lista->currentText());
                     });
}

}  // namespace plataforma

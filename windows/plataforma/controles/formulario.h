// A top-level window of the game: no title-bar buttons, a fixed client area
// unless asked otherwise, and close requests from the window manager granted
// only when the window says so.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace plataforma {

struct EstiloFormulario {
    bool encima = false;           // stays on top of other windows
    bool redimensionable = false;  // a sizeable border instead of a fixed one
    bool dialogo = false;          // screen readers hear a dialog, not the application's frame
};

class Formulario : public QWidget {
    Q_OBJECT
  public:
    Formulario(const QString& titulo, QSize cliente, EstiloFormulario estilo = {});

    void FijarCliente(QSize cliente);
    void Centrar();  // on the screen the window is on
    // Enter anywhere in the window presses this button, as in a dialog, and a
    // push button is drawn as the default one, as desktop users expect.
    void FijarBotonPorDefecto(QAbstractButton* boton);
    bool EsDialogo() const { return dialogo_; }
    // The first window made that is not a dialog (the game's table), while it
    // lives. Every dialog belongs to it: shown as its transient child, so that
    // every window manager and Wayland compositor keeps the dialog over it and
    // places it there when the dialog has no place of its own (on X11 the
    // dialog's own place still holds).
    static Formulario* Principal();

  signals:
    void Cerrado();  // a close was granted

  protected:
    // Asked on every close request; the default grants it.
    virtual bool AceptaCierre() const { return true; }

    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    bool redimensionable_;
    bool dialogo_;
    QPointer<QAbstractButton> porDefecto_;
};

}  // namespace plataforma

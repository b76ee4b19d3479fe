// Disabling a window the way the game was designed to look: Qt's setEnabled()
// greys every control of a disabled window (Qt 6.4, every style), but the
// table under the scoring dialog keeps its look and only refuses the
// player's input. Needed while Qt offers no disabled state that keeps the
// enabled palette; the window tests compare the table's pixels before and
// after, which tells.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace plataforma {

// Refuses the input aimed at a window disabled by Habilitar, or at any of its
// controls: an application-wide event filter, since a window's own filter
// never sees what goes to its controls. Escritorio holds it; it is in place
// only while a window is disabled, so that no event pays for it before then.
class FiltroDeBloqueo : public QObject {
  public:
    FiltroDeBloqueo();
    ~FiltroDeBloqueo() override;

    // Habilitar tells it of each window it disables or enables.
    void Anotar(QWidget* ventana, bool deshabilitada);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QList<QPointer<QWidget>> deshabilitadas_;
    bool instalado_ = false;
};

// Enables or disables a top-level window. isEnabled() tells which; its
// controls keep their enabled look, and while it is disabled every mouse, key,
// wheel and shortcut event aimed at it or at a control of it is dropped. A
// press on it, or the window manager activating it, brings the program's other
// visible windows back to the front (out of the task bar if minimized), so the
// window that holds the game is never lost behind it. Only while a
// FiltroDeBloqueo lives: without one it throws std::logic_error.
void Habilitar(QWidget* ventana, bool habilitada);

}  // namespace plataforma

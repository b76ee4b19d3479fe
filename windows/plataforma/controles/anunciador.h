// Words said once to screen readers without moving the keyboard focus: a
// notification that shows itself anew with the words as its name, which is
// what screen readers read out of a notification. It takes no room and draws
// nothing.
#pragma once

#include <QWidget>

namespace plataforma {

class Anunciador : public QWidget {
    Q_OBJECT
  public:
    explicit Anunciador(QWidget* padre);

    void Anunciar(const QString& texto);
    QString Ultimo() const { return accessibleName(); }  // what it said last

  protected:
    // Its window shown again would show it again, and screen readers would
    // say its words once more: it hides with its window.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace plataforma

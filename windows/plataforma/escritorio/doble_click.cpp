#include "plataforma/escritorio/doble_click.h"

#include <QApplication>
#include <QInputEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <optional>

namespace plataforma {

namespace {

bool EsPulsacion(QEvent::Type tipo) {
    return tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick;
}

// The time of the player's last press or release, of a key or a mouse button.
class UltimaEntrada : public QObject {
  public:
    static quint64 Marca() { return marca_; }
    static void Instalar() {
        static QPointer<UltimaEntrada> filtro;
        if (filtro) return;
        filtro = new UltimaEntrada;
        filtro->setParent(qApp);
        qApp->installEventFilter(filtro);
    }

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        const bool cuenta = EsPulsacion(tipo) || tipo == QEvent::MouseButtonRelease ||
                            tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease;
        if (!cuenta) return false;
        // Events made by the program itself carry no time.
        const quint64 marca = static_cast<QInputEvent*>(evento)->timestamp();
        if (marca != 0) marca_ = marca;
        return false;
    }

  private:
    static inline quint64 marca_ = 0;
};

class Guarda : public QObject {
  public:
    explicit Guarda(QWidget* control) : QObject(control), control_(control) {
        control->installEventFilter(this);
        control->window()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        QWidget* ventana = control_->window();
        const QEvent::Type tipo = evento->type();
        if (objeto == ventana && (tipo == QEvent::Show || tipo == QEvent::EnabledChange)) {
            if (ventana->isVisible() && ventana->isEnabled()) {
                const quint64 marca = UltimaEntrada::Marca();
                desde_ = marca ? std::optional(marca) : std::nullopt;
            }
            return false;
        }
        if (objeto != control_ || !EsPulsacion(tipo) || !desde_) return false;
        const quint64 marca = static_cast<QMouseEvent*>(evento)->timestamp();
        const auto intervalo = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return marca >= *desde_ && marca - *desde_ < intervalo;
    }

  private:
    QWidget* control_;
    std::optional<quint64> desde_;  // when its window became usable, if known
};

}  // namespace

void IgnorarDobleClickAlVolver(QWidget* control) {
    UltimaEntrada::Instalar();
    new Guarda(control);
}

}  // namespace plataforma

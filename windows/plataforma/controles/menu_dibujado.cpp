#include "plataforma/controles/menu_dibujado.h"

#include <QProxyStyle>
#include <QWindow>

#include "plataforma/escritorio/mascara.h"

namespace plataforma {

namespace {

class EstiloMenu : public QProxyStyle {
  public:
    EstiloMenu(int lado, QObject* dueno) : lado_(lado) { setParent(dueno); }

    int pixelMetric(PixelMetric metrica, const QStyleOption* opcion,
                    const QWidget* control) const override {
        if (metrica == PM_SmallIconSize) return lado_;
        return QProxyStyle::pixelMetric(metrica, opcion, control);
    }

  private:
    int lado_;
};

}  // namespace

MenuDibujado::MenuDibujado(const QString& titulo, QWidget* padre, int ladoImagen)
    : QMenu(titulo, padre) {
    setStyle(new EstiloMenu(ladoImagen, this));
    // Qt's own roll shows the menu only once it has rolled open, and only when
    // the platform theme allows it; this one is the same on every theme. The
    // game switches Qt's off while it runs (plataforma::Escritorio).
    rollo_.setInterval(kCuadro);
    rollo_.setTimerType(Qt::PreciseTimer);
    connect(&rollo_, &QTimer::timeout, this, [this] { Avanzar(); });
    exposicion_.setSingleShot(true);
    exposicion_.setInterval(kSinExponer);
    connect(&exposicion_, &QTimer::timeout, this, [this] { Desenrollar(); });
}

MenuDibujado* MenuDibujado::AgregarGrupo(const QString& titulo, const QIcon& imagen) {
    auto* grupo = new MenuDibujado(titulo, this);
    grupo->menuAction()->setIcon(imagen);
    addMenu(grupo);
    return grupo;
}

int MenuDibujado::Cuadros() const { return qBound(4, (width() + height()) / 40, 10); }

void MenuDibujado::Mostrar(double parte) {
    // Each frame reaches the screen before the next.
    DescubrirConMascara(
        this, QRegion(0, 0, qMax(1, qRound(width() * parte)), qMax(1, qRound(height() * parte))));
}

void MenuDibujado::Avanzar() {
    ++cuadro_;
    Mostrar(double(cuadro_) / Cuadros());
    const bool ultimo = cuadro_ >= Cuadros();
    if (ultimo) {
        rollo_.stop();
        clearMask();  // all of it is painted by now: nothing changes on screen
    }
    emit Cuadro(cuadro_);
}

void MenuDibujado::Desenrollar() {
    exposicion_.stop();
    rollo_.start();
}

void MenuDibujado::showEvent(QShowEvent* evento) {
    // Open at once, so it takes the mouse from the first moment, and let it
    // show more of itself, from its top-left corner, frame by frame; whole at
    // once where a mask cannot roll it (Wayland).
    //
    // The frames count from when the window system has put the window on the
    // screen (its expose), not from this show: the X server maps it a moment
    // later, and on a busy machine the first frames were painted before
    // anyone could see them. A platform that never tells still rolls it open,
    // kSinExponer later.
    cuadro_ = 0;
    if (MascaraVisible()) {
        Mostrar(0);
        if (QWindow* ventana = windowHandle()) ventana->installEventFilter(this);
        exposicion_.start();
    } else {
        cuadro_ = Cuadros();
        clearMask();
    }
    // Not what it held when it went, the group used last highlighted: a
    // freshly opened menu shows no highlight until the pointer or a key
    // moves onto an item.
    RepintarAlMostrar(this);
    QMenu::showEvent(evento);
}

void MenuDibujado::hideEvent(QHideEvent* evento) {
    exposicion_.stop();
    rollo_.stop();
    QMenu::hideEvent(evento);
}

bool MenuDibujado::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Expose && objeto == windowHandle() && exposicion_.isActive() &&
        windowHandle()->isExposed())
        Desenrollar();
    return QMenu::eventFilter(objeto, evento);
}

}  // namespace plataforma

#include "plataforma/escritorio/sin_botones.h"

#include <QGuiApplication>
#include <QWidget>

#include "plataforma/escritorio/registro.h"

#if QUINTARA_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace plataforma {

namespace {

// From the Motif window manager's header, which nothing installs any more.
constexpr std::uint32_t kFunciones = 1u << 0, kDecoraciones = 1u << 1;
constexpr std::uint32_t kRedimensionar = 1u << 1, kMover = 1u << 2, kCerrar = 1u << 5;
constexpr std::uint32_t kBorde = 1u << 1, kAsas = 1u << 2, kTitulo = 1u << 3;

#if QUINTARA_XCB
xcb_connection_t* ConexionX() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The property's atom, asked of the X server once per connection. The question
// goes out when the first window is made and the answer is taken when one is
// first shown, by which time it has come: no show waits a round trip for it.
class AtomoPistas {
  public:
    void Pedir(xcb_connection_t* c) {
        if (!c || conexion_ == c) return;
        static const char kNombre[] = "_MOTIF_WM_HINTS";
        conexion_ = c;
        pedido_ = xcb_intern_atom(c, 0, sizeof kNombre - 1, kNombre);
        respondido_ = false;
        xcb_flush(c);
    }
    xcb_atom_t Atomo(xcb_connection_t* c) {
        Pedir(c);
        if (respondido_) return atomo_;
        respondido_ = true;
        xcb_intern_atom_reply_t* respuesta = xcb_intern_atom_reply(c, pedido_, nullptr);
        atomo_ = respuesta ? respuesta->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(respuesta);
        if (atomo_ == XCB_ATOM_NONE) conexion_ = nullptr;  // asked again next time
        return atomo_;
    }

  private:
    xcb_connection_t* conexion_ = nullptr;
    xcb_intern_atom_cookie_t pedido_{};
    bool respondido_ = false;
    xcb_atom_t atomo_ = XCB_ATOM_NONE;
};

AtomoPistas& AtomoMotif() {
    static AtomoPistas atomo;
    return atomo;
}
#endif

void Escribir([[maybe_unused]] QWidget* ventana, [[maybe_unused]] const PistasMotif& pistas) {
#if QUINTARA_XCB
    xcb_connection_t* c = ConexionX();
    if (!c || !ventana->windowHandle()) return;
    const xcb_atom_t atomo = AtomoMotif().Atomo(c);
    if (atomo == XCB_ATOM_NONE) return;
    const std::uint32_t datos[5] = {pistas.banderas, pistas.funciones, pistas.decoraciones, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(ventana->winId()), atomo, atomo, 32,
                        5, datos);
    xcb_flush(c);
    qCDebug(lcEscritorio) << "Motif hints written for" << ventana->objectName();
#endif
}

// Qt writes its own hints whenever it creates the native window or its flags
// change; ours go on top just before each show, which is when a window
// manager reads them.
class Pistas : public QObject {
  public:
    Pistas(QWidget* ventana, bool redimensionable)
        : QObject(ventana), pistas_(PistasSinBotones(redimensionable)) {
        ventana->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && objeto == parent())
            Escribir(static_cast<QWidget*>(objeto), pistas_);
        return false;
    }

  private:
    PistasMotif pistas_;
};

}  // namespace

PistasMotif PistasSinBotones(bool redimensionable) {
    // Close stays among the functions: the game answers close requests itself.
    PistasMotif p{kFunciones | kDecoraciones, kMover | kCerrar, kBorde | kTitulo};
    if (redimensionable) p.funciones |= kRedimensionar, p.decoraciones |= kAsas;
    return p;
}

void SinBotones(QWidget* ventana, bool redimensionable) {
    const Qt::WindowFlags botones = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                    Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    ventana->setWindowFlags((ventana->windowFlags() & ~botones) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint);
    new Pistas(ventana, redimensionable);
#if QUINTARA_XCB
    AtomoMotif().Pedir(ConexionX());
#endif
}

}  // namespace plataforma

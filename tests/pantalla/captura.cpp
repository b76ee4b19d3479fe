/*
 * Reads back what an X server shows, over an xcb connection of its own. The constructor connects
 * and finds the chosen screen's root window, and every other method returns early when Valida
 * fails. Tomar fetches a root rectangle as a depth-24 Z-pixmap and copies it row by row into an
 * RGB32 image, and Filmar calls it in a loop. GestorDeVentanas reads window-manager properties,
 * and GestorListo probes with throwaway windows. Each server reply is released through Respuesta.
 */
#include "captura.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// xcb hands replies back as malloc'd memory, so a unique_ptr with std::free releases each one on
// every return path.
template <class T>
using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

CapturaX::CapturaX() {
    int pantalla = 0;
    conexion_ = xcb_connect(nullptr, &pantalla);
    if (xcb_connection_has_error(conexion_)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conexion_));
    // The screen number that xcb_connect filled in picks the root: the iterator is advanced that
    // many times past the first screen.
    for (int i = 0; i < pantalla; ++i) xcb_screen_next(&it);
    raiz_ = it.data->root;
}

CapturaX::~CapturaX() { xcb_disconnect(conexion_); }

// raiz_ stays 0 when the constructor returned early on a connection error, so either check alone
// marks the object unusable.
bool CapturaX::Valida() const { return raiz_ != 0 && !xcb_connection_has_error(conexion_); }

QImage CapturaX::Tomar(const QRect& rect) {
    if (!Valida() || rect.isEmpty()) return {};
    const auto cookie =
        xcb_get_image(conexion_, XCB_IMAGE_FORMAT_Z_PIXMAP, raiz_, static_cast<int16_t>(rect.x()),
                      static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                      static_cast<uint16_t>(rect.height()), ~0u);
    Respuesta<xcb_get_image_reply_t> r(xcb_get_image_reply(conexion_, cookie, nullptr), &std::free);
    // Four bytes per pixel are required; for example, 100x50 needs 20000 bytes. Any other depth, a
    // shorter reply or no reply yields a null image.
    const auto bytes = static_cast<qsizetype>(rect.width()) * rect.height() * 4;
    if (!r || r->depth != 24 || xcb_get_image_data_length(r.get()) < bytes) return {};
    QImage imagen(rect.size(), QImage::Format_RGB32);
    const uint8_t* datos = xcb_get_image_data(r.get());
    for (int y = 0; y < rect.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        // Rows are taken as packed at width*4 bytes each, so row y starts y*width*4 bytes into the
        // reply.
        std::memcpy(fila, datos + qsizetype(y) * rect.width() * 4, size_t(rect.width()) * 4);
        // The server leaves the fourth byte at 0; Qt's RGB32 holds 0xff there.
        for (int x = 0; x < rect.width(); ++x) fila[x] |= 0xff000000u;
    }
    return imagen;
}

QString CapturaX::GestorDeVentanas() {
    if (!Valida()) return {};
    auto atomo = [this](const char* nombre) {
        const auto cookie =
            xcb_intern_atom(conexion_, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre);
        Respuesta<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(conexion_, cookie, nullptr),
                                             &std::free);
        // An atom the server could not intern comes back as XCB_ATOM_NONE.
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    auto propiedad = [this](xcb_window_t ventana, xcb_atom_t cual) {
        const auto cookie =
            xcb_get_property(conexion_, 0, ventana, cual, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
        Respuesta<xcb_get_property_reply_t> r(xcb_get_property_reply(conexion_, cookie, nullptr),
                                              &std::free);
        if (!r) return QByteArray();
        return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    };
    const QByteArray marca = propiedad(raiz_, atomo("_NET_SUPPORTING_WM_CHECK"));
    // The property holds a window id, copied in host byte order; fewer than 4 bytes means no
    // manager has announced itself.
    if (marca.size() < 4) return {};
    xcb_window_t ventana = 0;
    std::memcpy(&ventana, marca.constData(), sizeof ventana);
    const QByteArray nombre = propiedad(ventana, atomo("_NET_WM_NAME"));
    // A manager whose name cannot be read still yields "?", so callers see it as present.
    return nombre.isEmpty() ? QStringLiteral("?") : QString::fromUtf8(nombre);
}

bool CapturaX::GestorListo(std::chrono::milliseconds limite) {
    if (!Valida()) return false;
    xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(conexion_)).data;
    const auto hasta = std::chrono::steady_clock::now() + limite;
    // A window mapped while the manager is still starting can be lost for
    // good (openbox drops what it was asked before its loop runs): a new one
    // each second, until one is framed.
    while (std::chrono::steady_clock::now() < hasta) {
        const xcb_window_t sonda = xcb_generate_id(conexion_);
        xcb_create_window(conexion_, XCB_COPY_FROM_PARENT, sonda, raiz_, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, pantalla->root_visual, 0, nullptr);
        xcb_map_window(conexion_, sonda);
        xcb_flush(conexion_);
        // Each attempt lasts at most one second, cut short by the overall deadline; for example,
        // 2500 ms gives attempts of 1 s, 1 s and 0.5 s.
        const auto intento =
            std::min(hasta, std::chrono::steady_clock::now() + std::chrono::seconds(1));
        bool enmarcada = false;
        while (!enmarcada && std::chrono::steady_clock::now() < intento) {
            Respuesta<xcb_query_tree_reply_t> arbol(
                xcb_query_tree_reply(conexion_, xcb_query_tree(conexion_, sonda), nullptr),
                &std::free);
            // Framing shows as the probe window being reparented away from the root; the tree is
            // polled every 20 ms.
            enmarcada = arbol && arbol->parent != raiz_;
            if (!enmarcada) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        xcb_destroy_window(conexion_, sonda);
        xcb_flush(conexion_);
        if (enmarcada) return true;
    }
    return false;
}

void CapturaX::ApartarPuntero() {
    if (!Valida()) return;
    xcb_warp_pointer(conexion_, XCB_NONE, raiz_, 0, 0, 0, 0, 0, 0);
    // The GetInputFocus round trip returns only after the server has handled the warp sent before
    // it.
    std::free(xcb_get_input_focus_reply(conexion_, xcb_get_input_focus(conexion_), nullptr));
}

std::vector<CapturaX::Cuadro> CapturaX::Filmar(const QRect& rect, const std::atomic<bool>& seguir,
                                               std::atomic<int>& leidas) {
    std::vector<Cuadro> cuadros;
    // The loop stops when seguir goes false or a read fails. leidas counts every successful read,
    // including pictures dropped as unchanged.
    while (seguir) {
        QImage imagen = Tomar(rect);
        if (imagen.isNull()) break;
        ++leidas;
        // Each picture is compared only with the last one kept, and its time is taken after the
        // read.
        if (cuadros.empty() || imagen != cuadros.back().imagen)
            cuadros.push_back({std::chrono::steady_clock::now(), std::move(imagen)});
    }
    return cuadros;
}

/*
 * Implements EsperaMapeo over an XCB connection to the default display. The constructor selects
 * substructure-notify events on the chosen screen's root window, so maps of top-level windows
 * arrive as events, and interns the _NET_WM_NAME atom once. Esperar pulls events through Siguiente
 * until a deadline and checks each mapped window's title through Titulo. Descartar should run
 * before a new program starts, so that maps already queued cannot match its title. The connection
 * lives as long as the object.
 */
#include "mapeo.h"

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

using Reloj = std::chrono::steady_clock;

EsperaMapeo::EsperaMapeo() {
    int pantalla = 0;
    conexion_ = xcb_connect(nullptr, &pantalla);
    if (xcb_connection_has_error(conexion_)) throw std::runtime_error("cannot open the X display");
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conexion_));
    // xcb_connect stores the screen number in pantalla, and stepping the roots iterator that many
    // times reaches that screen's root.
    for (int i = 0; i < pantalla; ++i) xcb_screen_next(&it);
    raiz_ = it.data->root;
    const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conexion_, raiz_, XCB_CW_EVENT_MASK, &mascara);
    nombreNet_ = Atomo("_NET_WM_NAME");
    xcb_flush(conexion_);
}

EsperaMapeo::~EsperaMapeo() { xcb_disconnect(conexion_); }

xcb_atom_t EsperaMapeo::Atomo(const char* nombre) {
    auto cookie = xcb_intern_atom(conexion_, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(conexion_, cookie, nullptr), &std::free);
    // A failed request gives XCB_ATOM_NONE instead of throwing.
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void EsperaMapeo::Descartar() {
    // A round trip: every event sent before it is then in the queue.
    std::free(xcb_get_input_focus_reply(conexion_, xcb_get_input_focus(conexion_), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(conexion_)) std::free(e);
}

xcb_generic_event_t* EsperaMapeo::Siguiente(Reloj::time_point hasta) {
    for (;;) {
        if (xcb_generic_event_t* e = xcb_poll_for_event(conexion_)) return e;
        const auto falta =
            std::chrono::duration_cast<std::chrono::milliseconds>(hasta - Reloj::now());
        // A null return ends Esperar's loop, either when the deadline has passed or when the
        // connection has broken.
        if (falta.count() <= 0 || xcb_connection_has_error(conexion_)) return nullptr;
        pollfd fd{xcb_get_file_descriptor(conexion_), POLLIN, 0};
        // duration_cast truncates, so adding 1 ms keeps poll from waking just before the deadline
        // and spinning. The result is ignored because the loop polls the queue again either way.
        poll(&fd, 1, static_cast<int>(falta.count()) + 1);
    }
}

std::string EsperaMapeo::Titulo(xcb_window_t ventana) {
    // The first non-empty value wins, trying _NET_WM_NAME before WM_NAME. The length of 256 is in
    // 32-bit units, so up to 1024 bytes.
    for (xcb_atom_t atomo : {nombreNet_, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        auto cookie =
            xcb_get_property(conexion_, 0, ventana, atomo, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(conexion_, cookie, nullptr), &std::free);
        if (r && xcb_get_property_value_length(r.get()) > 0)
            return {static_cast<const char*>(xcb_get_property_value(r.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(r.get()))};
    }
    return {};
}

Reloj::time_point EsperaMapeo::Esperar(const std::string& titulo,
                                       std::chrono::milliseconds limite) {
    const auto hasta = Reloj::now() + limite;
    while (xcb_generic_event_t* e = Siguiente(hasta)) {
        // The time is taken before Titulo's round trip, so the title query is not part of the
        // measured moment.
        const auto llegada = Reloj::now();
        // Masking with 0x7f clears the bit that marks events sent by clients, so synthetic map
        // notifications count too.
        const bool mapeo = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t ventana = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
        std::free(e);
        if (mapeo && Titulo(ventana) == titulo) return llegada;
    }
    return Reloj::time_point::max();
}

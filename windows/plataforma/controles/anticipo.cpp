/*
 * Decodes a list of embedded pictures on a background thread while the windows' thread goes on,
 * which takes each finished one through Tomar. Under the mutex each entry moves from Pendiente to
 * Decodificando and then Lista. Taking or abandoning an entry makes it Tomada, and the thread
 * skips or drops those. The windows' thread never waits for a decode: whichever thread reaches an
 * entry first decides its fate. The destructor abandons whatever is left and joins the thread.
 */
#include "plataforma/controles/anticipo.h"

#include <QImageReader>
#include <algorithm>

#include "plataforma/controles/bitmap.h"
#include "plataforma/escritorio/wayland.h"

namespace plataforma {

// Only the first live instance is registered, and its destructor clears it.
DecodificacionAnticipada* DecodificacionAnticipada::actual_ = nullptr;

DecodificacionAnticipada::DecodificacionAnticipada(const QStringList& rutas) {
    pinturas_.reserve(std::size_t(rutas.size()));
    for (const QString& ruta : rutas) pinturas_.push_back({ruta, Estado::Pendiente, {}});
    if (!actual_) actual_ = this;
    // Started last, once pinturas_ is filled, because Decodificar reads it at once.
    hilo_ = std::thread([this] { Decodificar(); });
}

std::unique_ptr<DecodificacionAnticipada> DecodificacionAnticipada::ParaElPrimerCuadro(
    const QStringList& rutas) {
    const bool sesionWayland = EnWayland() || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!sesionWayland) return nullptr;
    return std::make_unique<DecodificacionAnticipada>(rutas);
}

DecodificacionAnticipada::~DecodificacionAnticipada() {
    if (actual_ == this) actual_ = nullptr;
    {
        // What the thread has not come to is of no use now.
        std::lock_guard bloqueo(mutex_);
        // Skipped entries let the join return soon. One already decoding finishes and is then
        // dropped by the Tomada check.
        for (Pintura& p : pinturas_)
            if (p.estado == Estado::Pendiente) p.estado = Estado::Tomada;
    }
    hilo_.join();
}

void DecodificacionAnticipada::Decodificar() {
    std::unique_lock bloqueo(mutex_);
    for (Pintura& p : pinturas_) {
        if (p.estado != Estado::Pendiente) continue;  // the windows' thread took it first
        p.estado = Estado::Decodificando;
        const QString ruta = p.ruta;
        // The lock is released while decoding so that Tomar never blocks on it.
        bloqueo.unlock();
        QImage imagen = DecodificarRecurso(ruta);
        bloqueo.lock();
        if (p.estado == Estado::Tomada) continue;  // the windows' thread did not wait for it
        p.imagen = std::move(imagen);
        p.estado = Estado::Lista;
    }
    bloqueo.unlock();
    QImageReader::supportedImageFormats();  // asks each plugin, which loads them all
}

QImage DecodificacionAnticipada::Tomar(const QString& ruta) {
    std::lock_guard bloqueo(mutex_);
    const auto p = std::find_if(pinturas_.begin(), pinturas_.end(),
                                [&](const Pintura& q) { return q.ruta == ruta; });
    if (p == pinturas_.end()) return {};
    const bool lista = p->estado == Estado::Lista;
    // Marked taken even when not ready, so the thread skips or discards it. A second Tomar for the
    // same path returns a null image.
    p->estado = Estado::Tomada;
    return lista ? std::exchange(p->imagen, {}) : QImage();
}

QStringList DecodificacionAnticipada::NoTomadas() const {
    std::lock_guard bloqueo(mutex_);
    QStringList rutas;
    for (const Pintura& p : pinturas_)
        if (p.estado != Estado::Tomada) rutas << p.ruta;
    return rutas;
}

}  // namespace plataforma

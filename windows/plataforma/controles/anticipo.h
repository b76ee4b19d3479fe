// The embedded pictures of a window's first frame, decoded on a thread of
// their own from the moment the windows start being built. Until that frame,
// the windows' thread builds the windows and starts the platform (on Wayland
// it loads its graphics libraries, some 25 ms on one core), and the second
// core has nothing to do; decoding in the first paint made the screen wait
// for it. QImage may be decoded on any thread; the pixmaps are still made
// where they are painted. Then it loads Qt's image plugins, which the first
// paint would otherwise load: Qt's Fusion style reads its group box's frame
// from a picture file whose format Qt guesses by asking every plugin.
//
// Made only where a window shows with its first frame: in a Wayland session,
// natively or through XWayland, the compositor shows nothing of a window
// before its first buffer, so the first paint is part of start-up. On X11 the
// table is on the screen once mapped, before it is painted, and the thread
// would only cost memory (some 0.15 to 0.3 MiB: its own malloc arena and the
// code it runs).
//
// Whoever makes it holds the thread (Aplicacion, which goes before
// QApplication): its end waits for the thread, which by then has long
// finished. While one lives, LeerRecurso takes its pictures from it.
#pragma once

#include <QImage>
#include <QStringList>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plataforma {

class DecodificacionAnticipada {
  public:
    // Starts decoding the embedded pictures at `rutas`, in that order, and
    // then loading the image plugins.
    explicit DecodificacionAnticipada(const QStringList& rutas);
    ~DecodificacionAnticipada();
    DecodificacionAnticipada(const DecodificacionAnticipada&) = delete;
    DecodificacionAnticipada& operator=(const DecodificacionAnticipada&) = delete;

    // One for `rutas` where the first frame is part of start-up (above);
    // none elsewhere.
    static std::unique_ptr<DecodificacionAnticipada> ParaElPrimerCuadro(const QStringList& rutas);

    // The one living now (the first made, when a test holds two games).
    static DecodificacionAnticipada* Actual() { return actual_; }

    // The picture at `ruta`, decoded ahead, handed over once. One the thread
    // has not finished is left to the caller, and the thread skips or drops
    // it: the windows' thread never waits for the other, so a busy second core
    // never makes the first paint slower than decoding there. Null when the
    // caller is to decode it itself.
    QImage Tomar(const QString& ruta);
    // The pictures not handed over yet.
    QStringList NoTomadas() const;

  private:
    enum class Estado { Pendiente, Decodificando, Lista, Tomada };
    struct Pintura {
        QString ruta;
        Estado estado = Estado::Pendiente;
        QImage imagen;
    };
    void Decodificar();

    static DecodificacionAnticipada* actual_;
    mutable std::mutex mutex_;
    std::vector<Pintura> pinturas_;
    std::thread hilo_;  // started by the constructor, joined by the destructor
};

}  // namespace plataforma

/*
 * Builds the winner screen at a fixed position from a background and a continue picture. Clicking
 * the continue picture hands control back to Juego::ContinuarTrasGanador. MostrarNombre accepts
 * the winner's name but does nothing with it.
 */
#include "uGanador.h"

#include "plataforma/acciones.h"
#include "plataforma/diseno.h"

using plataforma::Crear;
using plataforma::Imagen;

TfGanador::TfGanador(quintara::Juego& juego) : Formulario(QString(), QSize(489, 589)), juego_(juego) {
    setObjectName(QStringLiteral("fGanador"));
    Image1 = Crear<Imagen>(this, {"Image1", {-24, 0, 521, 617}, nullptr, {}, Qt::ArrowCursor, "ganador_fondo"});
    Image2 = Crear<Imagen>(this, {"Image2", {0, 528, 65, 57}, nullptr, {}, Qt::PointingHandCursor,
                                  "ganador_continuar"});
    plataforma::Conectar(Image2, &Imagen::Click, this, [this] { Image2Click(); });
    // Fixed screen coordinates rather than centring with Centrar.
    move(314, 107);
}

void TfGanador::MostrarNombre(const std::string&) {
    // The name in letter pictures comes with the screen's own drawing.
}

void TfGanador::Image2Click() { juego_.ContinuarTrasGanador(); }

/*
 * Builds the about window from a background picture and a clickable back picture, centred on
 * screen. Clicking the back picture asks the shared Controles to swap this window for the main one
 * and sets PuedeCerrar so that AceptaCierre lets it close.
 */
#include "uAbout.h"

#include "plataforma/acciones.h"
#include "plataforma/diseno.h"

using plataforma::Crear;
using plataforma::Imagen;

namespace {
// An outer size of 659 x 524 with a sizeable border of 4 and a caption of 19.
constexpr QSize kCliente(651, 497);
}  // namespace

TfAbout::TfAbout(quintara::Controles& controles)
    : Formulario(QStringLiteral("Acerca De..."), kCliente, {.encima = true, .redimensionable = true}),
      controles_(controles) {
    setObjectName(QStringLiteral("fAbout"));
    Image1 = Crear<Imagen>(this, {"Image1", {0, -16, 657, 521}, nullptr, {}, Qt::ArrowCursor, "about_fondo"});
    Image2 = Crear<Imagen>(this, {"Image2", {-8, 392, 113, 113}, nullptr, {}, Qt::PointingHandCursor,
                                  "about_volver"});
    plataforma::Conectar(Image2, &Imagen::Click, this, [this] { Image2Click(); });
    Centrar();
}

void TfAbout::Image2Click() {
    // Hides this window before showing the main one; setting PuedeCerrar to 1 afterwards is what
    // lets a later close request succeed.
    controles_.Ocultar(quintara::Ventana::About);
    controles_.Mostrar(quintara::Ventana::Principal);
    PuedeCerrar = 1;
}

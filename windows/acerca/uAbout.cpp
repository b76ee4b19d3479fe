/*
 * Builds the about window as a fixed layout: a background picture, a back picture that acts as a
 * button, and comic-font labels, one of which is a clickable contact address. Clicking the back
 * picture hides this window, shows the main one through the shared Controles, and sets the flag
 * that AceptaCierre checks, so the window accepts closing only after that click. The address click
 * goes through AbrirUrl, which the constructor points at the desktop's URL handler.
 */
#include "acerca/uAbout.h"

#include <QDesktopServices>

#include "manifiesto.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/controles/diseno.h"
#include "plataforma/escritorio/fondo.h"
#include "version.h"

using plataforma::Crear;
using plataforma::Imagen;
using plataforma::kComic;

namespace {

// Where players write with questions and bug reports.
constexpr const char* kCorreoContacto = "quintara@example.org";

// An outer size of 659 x 524 with a sizeable border of 4 and a caption of 19.
constexpr QSize kCliente(651, 497);

const QColor kBlanco(255, 255, 255);
const QColor kNegro(0, 0, 0);

// A named function gives AbrirUrl a plain default that a replacement can simply overwrite.
void AbrirEnEscritorio(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace

TfAbout::TfAbout(quintara::Controles& controles)
    : Formulario(QStringLiteral("Acerca De..."), kCliente,
                 {.encima = true, .redimensionable = true, .dialogo = true}),
      AbrirUrl(AbrirEnEscritorio),
      controles_(controles) {
    setObjectName(QStringLiteral("fAbout"));
    setFont(plataforma::Fuente({kComic, 15}, font()));
    // Created first, so it lies beneath its later siblings in Qt's stacking order; its -16 top and
    // 521 height make it overhang the client area.
    Image1 = Crear<Imagen>(this, {"Image1",
                                  {0, -16, 657, 521},
                                  nullptr,
                                  {},
                                  Qt::ArrowCursor,
                                  arte::imagen::about_fondo,
                                  "Fondo"});
    Image2 = Crear<Imagen>(this, {"Image2",
                                  {-8, 392, 113, 113},
                                  nullptr,
                                  {},
                                  Qt::PointingHandCursor,
                                  arte::imagen::about_volver,
                                  "Volver",
                                  "Return; Enter; Space; Esc"});
    Image2->FijarPulsable(true);
    // What Enter, Space and Escape press has the focus, for screen readers.
    Image2->setFocusPolicy(Qt::TabFocus);
    // Must run before the connections below, because Label5 does not exist until here.
    CrearEtiquetas();
    plataforma::Conectar(Image2, &Imagen::Click, this, [this] { Image2Click(); });
    plataforma::Conectar(Label5, &EtiquetaClick::Click, this, [this] { Label5Click(); });
    // Centres the window only after every child has been created.
    Centrar();
}

void TfAbout::CrearEtiquetas() {
    Label1 = Crear<QLabel>(this, {"Label1", {368, 24, 0, 0}, "Quintara!!", {kComic, 35, true}});
    Label2 =
        Crear<QLabel>(this, {"Label2", {408, 72, 0, 0}, "Version " QUINTARA_VERSION, {kComic, 19}});
    Label9 = Crear<QLabel>(
        this, {"Label9", {336, 280, 0, 0}, "Si encuentra algun Bug, (Cosa que dudo", {kComic, 15}});
    Label4 = Crear<QLabel>(
        this, {"Label4", {352, 312, 0, 0}, "Mucho), o por cualquier consulta,", {kComic, 15}});
    Label10 = Crear<QLabel>(
        this, {"Label10", {336, 344, 0, 0}, "por favor escriba a esta dirección :", {kComic, 15}});
    Label5 = Crear<EtiquetaClick>(
        this, {"Label5", {376, 384, 0, 0}, kCorreoContacto, {kComic, 16}, Qt::PointingHandCursor});
    // The underline is added after Crear, so the label is re-fitted with adjustSize to the changed
    // font.
    QFont subrayada = Label5->font();
    subrayada.setUnderline(true);
    Label5->setFont(subrayada);
    Label5->adjustSize();
    // Titles sit on the desktop colour, and the body text sits on black.
    for (QLabel* etiqueta : {Label1, Label2}) Pintar(etiqueta, kBlanco, ColorEscritorio());
    for (QLabel* etiqueta : {Label9, Label4, Label10}) Pintar(etiqueta, kBlanco, kNegro);
    Pintar(Label5, QColor(0, 0, 255), ColorEscritorio());
}

void TfAbout::Image2Click() {
    // The order is to hide this window and then show the main one, so both are never shown
    // together; PuedeCerrar then lets AceptaCierre pass.
    controles_.Ocultar(quintara::Ventana::About);
    controles_.Mostrar(quintara::Ventana::Principal);
    PuedeCerrar = 1;
}

void TfAbout::Label5Click() {
    // Built from the same constant that Label5 shows, so the link and the text cannot differ.
    AbrirUrl(QUrl(QStringLiteral("mailto:") + QLatin1String(kCorreoContacto)));
}

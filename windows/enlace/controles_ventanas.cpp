/*
 * Carries out the game's control operations on the five Qt windows held in v. Nearly every
 * operation reaches its window through Creada, which first runs any hide still pending and asks
 * crearFaltantes for windows not made yet. Hiding the visible main window is put off in
 * porOcultar_. The hide then happens at the next operation, at the action's end through
 * alTerminar_, or on a zero-delay timer. A Mostrar of that window in between cancels the hide, so
 * the window is raised and activated without being unmapped.
 */
#include "enlace/controles_ventanas.h"

#include <QTimer>
#include <stdexcept>

#include "acerca/uAbout.h"
#include "comenzar/uComenzar.h"
#include "ganador/uGanador.h"
#include "opciones/uOpciones.h"
#include "plataforma/controles/bitmap.h"
#include "plataforma/controles/mensajes.h"
#include "plataforma/escritorio/activar.h"
#include "plataforma/escritorio/bloqueo.h"
#include "principal/uQuintara.h"

using quintara::PanelModo;
using quintara::Ventana;

namespace {

QString Q(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace

// The pointer is taken by reference to the field in v, so the second check sees whatever
// crearFaltantes stored there.
template <class T>
T& ControlesVentanas::Creada(T* const& ventana) const {
    // A pending hide is done before any window is touched, so every later request finds the main
    // window hidden as the game asked.
    OcultarPendiente();
    // With crearFaltantes empty, or if it leaves the field null, the next line throws instead of
    // dereferencing null.
    if (!ventana && crearFaltantes) crearFaltantes();
    if (!ventana) throw std::logic_error("window used before it was created");
    return *ventana;
}

void ControlesVentanas::MostrarJugadorActual(const std::string& nombre) {
    Creada(v.fQuintara).Edit1->setText(Q(nombre));
}

void ControlesVentanas::ColocarPanelModo(PanelModo panel, int izquierda, int arriba) {
    tfQuintara& f = Creada(v.fQuintara);
    QFrame* p = panel == PanelModo::DosJugadores ? f.panel2Jugadores : f.Panel3Jugadores;
    p->move(izquierda, arriba);
    p->show();
    p->raise();
}

void ControlesVentanas::OcultarPanelModo(PanelModo panel) {
    tfQuintara& f = Creada(v.fQuintara);
    (panel == PanelModo::DosJugadores ? f.panel2Jugadores : f.Panel3Jugadores)->hide();
}

void ControlesVentanas::HabilitarAnotar(bool habilitado) {
    Creada(v.fQuintara).BitBtn6->setEnabled(habilitado);
}

void ControlesVentanas::CargarDado(int dado, int cara, const std::string& ruta) {
    // Loaded first, so a file that fails leaves the die as it was.
    const QImage imagen = plataforma::CargarBitmap(ruta);
    tfQuintara& f = Creada(v.fQuintara);
    plataforma::Imagen* control = f.Dado(dado);
    // Only on a screen scaled above 1 is the 2x file looked up; otherwise an empty image is passed
    // as the dense picture.
    const bool denso = plataforma::EscalaPara(control) > 1;
    control->Cargar(imagen, denso ? plataforma::CargarDoble(Q(ruta), imagen.size()) : QImage());
    // Runs after the new picture is loaded, so the window reacts to the die as it now looks.
    f.DadoCambiado(dado, cara);
}

bool ControlesVentanas::MensajesActivos() const { return Creada(v.fQuintara).MJ->isChecked(); }

void ControlesVentanas::HabilitarOpcion(int fila, bool habilitada) {
    Creada(v.fOpciones).Opcion(fila)->setEnabled(habilitada);
}

bool ControlesVentanas::OpcionHabilitada(int fila) const {
    return Creada(v.fOpciones).Opcion(fila)->isEnabled();
}

void ControlesVentanas::MarcarOpcion(int fila, bool marcada) {
    Creada(v.fOpciones).MarcarOpcion(fila, marcada);
}

bool ControlesVentanas::OpcionMarcada(int fila) const {
    return Creada(v.fOpciones).Opcion(fila)->isChecked();
}

void ControlesVentanas::MostrarPuntaje(const std::string& texto) {
    TfOpciones& f = Creada(v.fOpciones);
    f.Edit1->setText(Q(texto));
    f.PuntajeMostrado(Q(texto));
}

std::string ControlesVentanas::Puntaje() const {
    return Creada(v.fOpciones).Edit1->text().toStdString();
}

plataforma::Formulario& ControlesVentanas::Forma(Ventana ventana) const {
    switch (ventana) {
        case Ventana::Principal:
            return Creada(v.fQuintara);
        case Ventana::Comenzar:
            return Creada(v.fComenzar);
        case Ventana::About:
            return Creada(v.fAbout);
        case Ventana::Opciones:
            return Creada(v.fOpciones);
        case Ventana::Ganador:
            return Creada(v.fGanador);
    }
    // Reached only for a value outside the named cases, since every case above returns.
    throw std::logic_error("unknown window");
}

void ControlesVentanas::OcultarPendiente() const {
    // porOcultar_ is cleared before hiding because Forma calls Creada, which calls back here; the
    // cleared value ends that round trip.
    if (!porOcultar_) return;
    const Ventana ventana = *porOcultar_;
    porOcultar_.reset();
    Forma(ventana).hide();
}

void ControlesVentanas::Mostrar(Ventana ventana) {
    // Example: a score action calls Ocultar(Principal) and then Mostrar(Principal); porOcultar_
    // equals Principal, so it is cleared, show is skipped and the still-mapped window is only
    // raised and activated.
    const bool seguiaVisible = porOcultar_ == ventana;
    if (seguiaVisible) porOcultar_.reset();
    plataforma::Formulario& f = Forma(ventana);
    if (!seguiaVisible) f.show();
    f.raise();
    plataforma::Activar(&f);
}

void ControlesVentanas::Ocultar(Ventana ventana) {
    plataforma::Formulario& f = Forma(ventana);
    // Any other window, or a main window already hidden, is hidden at once; only a visible main
    // window has its hide put off.
    if (ventana != Ventana::Principal || !f.isVisible()) return f.hide();
    porOcultar_ = ventana;
    // A game operation called outside any action still hides it.
    QTimer::singleShot(0, &f, [this] { OcultarPendiente(); });
}

void ControlesVentanas::Habilitar(Ventana ventana, bool habilitada) {
    plataforma::Habilitar(&Forma(ventana), habilitada);
}

void ControlesVentanas::PermitirCierre(Ventana ventana, bool permitido) {
    // The windows' closing checks treat only 1 as allowed.
    const std::uint8_t bandera = permitido ? 1 : 0;
    switch (ventana) {
        case Ventana::Comenzar:
            Creada(v.fComenzar).PuedeCerrar = bandera;
            break;
        case Ventana::About:
            Creada(v.fAbout).PuedeCerrar = bandera;
            break;
        case Ventana::Ganador:
            Creada(v.fGanador).PuedeCerrar = bandera;
            break;
        case Ventana::Principal:  // the game keeps that flag itself: Estado.PermitirSalir
        case Ventana::Opciones:   // never lets itself be closed
            break;
    }
}

void ControlesVentanas::Mensaje(const std::string& texto) { plataforma::Mensaje(Q(texto)); }

void ControlesVentanas::MostrarNombre(const std::string& nombre) {
    Creada(v.fGanador).MostrarNombre(nombre);
}

void ControlesVentanas::TituloGanador(const std::string& titulo) {
    Creada(v.fGanador).setWindowTitle(Q(titulo));
}

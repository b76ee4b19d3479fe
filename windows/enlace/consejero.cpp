/*
 * Serves the hint and the analysis. Aconsejar and Analizar act only when the game allows them and
 * Listo finds the computer's criterion ready; otherwise Listo starts the background Calentamiento,
 * shows "Pensando…", sets the busy cursor and records the request in pendiente_. When the tables
 * are ready, the Calentamiento's callback queues a call through conexiones_ that runs Responder,
 * which clears the wait and repeats the request. TrasLaAccion runs after every action: recien_
 * lets the action that showed a hint keep it, any later action hides the hint and drops a pending
 * request, and the menu items follow the game.
 */
#include "enlace/consejero.h"

#include <QApplication>

#include "comenzar/uComenzar.h"
#include "computadora/analisis.h"
#include "computadora/consejo.h"
#include "enlace/textos_consejo.h"
#include "juego.h"
#include "opciones/uOpciones.h"
#include "plataforma/escritorio/bloqueo.h"
#include "principal/uQuintara.h"

Consejero::Consejero(const Ventanas& ventanas) : v_(ventanas), tras_([this] { TrasLaAccion(); }) {
    // Told apart by name among what the event loop delivers: the tables' word
    // that they are ready comes to it.
    conexiones_.setObjectName(QStringLiteral("consejero"));
    plataforma::Conectar(v_.fQuintara->AccionConsejo, &QAction::triggered, &conexiones_,
                         [this] { Aconsejar(); });
    plataforma::Conectar(v_.fOpciones->AccionConsejo, &QAction::triggered, &conexiones_,
                         [this] { Aconsejar(); });
    plataforma::Conectar(v_.fQuintara->AccionAnalisis, &QAction::triggered, &conexiones_,
                         [this] { Analizar(); });
    // The items start enabled to match the game before any action has run.
    Actualizar();
}

Consejero::~Consejero() {
    // The busy cursor was pushed once for the wait, so one restore balances it.
    if (Pensando()) QApplication::restoreOverrideCursor();
}

TfAnalisis& Consejero::Analisis() {
    if (!analisis_) {
        analisis_ = std::make_unique<TfAnalisis>();
        // Its close is no player's action on a control of it: the table comes
        // back whichever way it closed.
        QObject::connect(analisis_.get(), &plataforma::Formulario::Cerrado, &conexiones_,
                         [this] { plataforma::Ejecutar([this] { AnalisisCerrado(); }); });
    }
    return *analisis_;
}

void Consejero::Aconsejar() {
    const quintara::Juego& juego = v_.fQuintara->juego();
    if (!quintara::HayConsejo(juego) || !Listo(Pendiente::Consejo)) return;
    const bool enDialogo = v_.fOpciones->isVisible();
    const quintara::PosicionTurno p = quintara::PosicionDe(juego);
    const quintara::Consejo consejo =
        quintara::Aconsejar(p, quintara::CriterioDeLaComputadora(true), enDialogo);
    const TextosConsejo textos = TextosDe(consejo, p, enDialogo);
    if (enDialogo) {
        // Row 0 is passed when the hint has no best choices.
        const int fila = consejo.mejores.empty() ? 0 : consejo.mejores.front().decision.fila;
        v_.fOpciones->MostrarConsejo(textos.nota, textos.hablado, fila);
    } else {
        std::array<bool, quintara::kDados> guardar{};
        // Dice are marked to keep only when the hint does not score and at least one throw of the
        // turn is used; a hint rethrowing dice 1, 4 and 5 marks dice 2 and 3 to keep.
        if (!consejo.decision.Anota() && p.tirosRestantes < quintara::kTirosPorTurno)
            for (int d = 0; d < quintara::kDados; ++d) guardar[d] = !consejo.decision.tirar[d];
        v_.fQuintara->MostrarConsejo(textos.nota, textos.hablado, guardar);
    }
    // recien_ lets the TrasLaAccion of this same action skip hiding the hint it just showed.
    mostrado_ = recien_ = true;
}

void Consejero::Analizar() {
    const quintara::Juego& juego = v_.fQuintara->juego();
    if (!quintara::HayAnalisis(juego) || !Listo(Pendiente::Analisis)) return;
    TfAnalisis& ventana = Analisis();
    ventana.Mostrar(quintara::Analizar(juego.Decisiones(), quintara::CriterioDeLaComputadora(true)),
                    juego);
    // The table stays disabled until AnalisisCerrado enables it again, whichever way the window
    // closed.
    plataforma::Habilitar(v_.fQuintara, false);
    ventana.show();
    ventana.raise();
    ventana.activateWindow();
}

void Consejero::AnalisisCerrado() {
    plataforma::Habilitar(v_.fQuintara, true);
    v_.fQuintara->raise();
    v_.fQuintara->activateWindow();
}

bool Consejero::Listo(Pendiente pedido) {
    if (quintara::CriterioListo()) return true;
    Calentar();
    // An earlier hint is hidden before "Pensando…" takes its place.
    if (mostrado_) Ocultar();
    const QString pensando = QString::fromUtf8("Pensando…");
    if (pedido == Pendiente::Analisis) {
        v_.fQuintara->Anuncio->Anunciar(pensando);
    } else {
        if (v_.fOpciones->isVisible())
            v_.fOpciones->MostrarConsejo(pensando, pensando, 0);
        else
            v_.fQuintara->MostrarConsejo(pensando, pensando, {});
        mostrado_ = true;
    }
    // The cursor is pushed only when no wait is under way, so DejarDePensar's single restore
    // always balances it.
    if (!Pensando()) QApplication::setOverrideCursor(Qt::BusyCursor);
    pendiente_ = pedido;
    recien_ = true;
    return false;
}

void Consejero::Responder() {
    // The request is copied first because DejarDePensar resets pendiente_ to Nada.
    const Pendiente pedido = pendiente_;
    DejarDePensar();
    if (mostrado_) Ocultar();
    if (pedido == Pendiente::Consejo)
        Aconsejar();
    else if (pedido == Pendiente::Analisis)
        Analizar();
}

void Consejero::DejarDePensar() {
    if (!Pensando()) return;
    pendiente_ = Pendiente::Nada;
    QApplication::restoreOverrideCursor();
}

void Consejero::Calentar() {
    // One Calentamiento is kept per Consejero; later calls do nothing.
    if (calentamiento_) return;
    calentamiento_.emplace([this] {
        // Said on the tables' thread, answered on the windows'; the answer
        // comes only if nothing dropped it meanwhile.
        QMetaObject::invokeMethod(
            &conexiones_,
            [this] {
                // If the player's action cleared pendiente_ in the meantime, the answer is dropped
                // here.
                if (Pensando()) plataforma::Ejecutar([this] { Responder(); });
            },
            Qt::QueuedConnection);
    });
}

void Consejero::TrasLaAccion() {
    if (recien_) {
        // The action that showed or asked for the hint consumes the flag, so only the next action
        // hides it.
        recien_ = false;
    } else {
        if (mostrado_) Ocultar();
        DejarDePensar();
    }
    Actualizar();
    // From the start dialog on: the names take a player longer than the tables.
    if (v_.fComenzar->isVisible() || v_.fQuintara->juego().JuegoEnCurso()) Calentar();
}

void Consejero::Actualizar() {
    const quintara::Juego& juego = v_.fQuintara->juego();
    const bool consejo = quintara::HayConsejo(juego);
    v_.fQuintara->AccionConsejo->setEnabled(consejo);
    v_.fOpciones->AccionConsejo->setEnabled(consejo);
    v_.fQuintara->AccionAnalisis->setEnabled(quintara::HayAnalisis(juego));
}

void Consejero::Ocultar() {
    v_.fQuintara->OcultarConsejo();
    v_.fOpciones->OcultarConsejo();
    mostrado_ = false;
}

#include "enlace/turno_computadora.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "acerca/uAbout.h"
#include "comenzar/uComenzar.h"
#include "ganador/uGanador.h"
#include "juego.h"
#include "opciones/uOpciones.h"
#include "plataforma/controles/acciones.h"
#include "principal/descripciones.h"
#include "principal/uQuintara.h"

namespace {

// Each step of a computer turn, and when its pause is armed or dropped, for a
// player's report: QT_LOGGING_RULES="quintara.computadora.debug=true".
Q_LOGGING_CATEGORY(lcComputadora, "quintara.computadora", QtWarningMsg)

const char* NombreDe(quintara::Accion accion) {
    switch (accion) {
        case quintara::Accion::MarcarDado:
            return "marca el dado";
        case quintara::Accion::Tirar:
            return "tira";
        case quintara::Accion::AnotarPuntaje:
            return "anota";
        case quintara::Accion::ElegirOpcion:
            return "elige la fila";
        case quintara::Accion::Seguir:
            return "sigue";
        case quintara::Accion::Ninguna:
            break;
    }
    return "nada";
}

}  // namespace

TurnoComputadora::TurnoComputadora(const Ventanas& ventanas, const quintara::Estrategia& estrategia)
    : v_(ventanas), estrategia_(estrategia) {
    temporizador_.setSingleShot(true);
    // A whole pause: a coarse timer may end it 5% early.
    temporizador_.setTimerType(Qt::PreciseTimer);
    temporizador_.setInterval(kPausa);
    connect(&temporizador_, &QTimer::timeout, this, [this] { Vencer(); });
}

TurnoComputadora::~TurnoComputadora() { Escuchar(false); }

bool TurnoComputadora::PuedeJugar() const {
    if (!v_.fQuintara || !v_.fComenzar || !v_.fAbout || !v_.fOpciones || !v_.fGanador) return false;
    const quintara::Juego& juego = v_.fQuintara->juego();
    return quintara::HayPaso(juego, v_.fOpciones->isVisible()) && v_.fQuintara->isVisible() &&
           !v_.fComenzar->isVisible() && !v_.fAbout->isVisible() && !v_.fGanador->isVisible();
}

bool TurnoComputadora::LeeUnJugador() const {
    if (QApplication::activePopupWidget()) return true;
    // The game's own windows may block the others; only a box is read.
    QWidget* modal = QApplication::activeModalWidget();
    const QWidget* propias[] = {v_.fQuintara, v_.fComenzar, v_.fAbout, v_.fOpciones, v_.fGanador};
    return modal && std::find(std::begin(propias), std::end(propias), modal) == std::end(propias);
}

bool TurnoComputadora::SeVeLaMesa() const {
    const QWidget* mesa = v_.fOpciones && v_.fOpciones->isVisible()
                              ? static_cast<QWidget*>(v_.fOpciones)
                              : v_.fQuintara;
    return mesa && mesa->windowHandle() && mesa->windowHandle()->isExposed();
}

std::optional<std::chrono::milliseconds> TurnoComputadora::Restante() const {
    if (!temporizador_.isActive()) return std::nullopt;
    return temporizador_.remainingTimeAsDuration();
}

void TurnoComputadora::Escuchar(bool escuchar) {
    if (escuchar == escuchando_) return;
    escuchando_ = escuchar;
    if (escuchar)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TurnoComputadora::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    const bool ventana = (tipo == QEvent::Show || tipo == QEvent::Hide) && objeto->isWidgetType() &&
                         static_cast<QWidget*>(objeto)->isWindow();
    const bool expuesta = tipo == QEvent::Expose && objeto->isWindowType();
    // Later, when Qt has counted the window in or out of its pop-ups and
    // modal boxes.
    if ((ventana || expuesta) && !revisionPendiente_) {
        revisionPendiente_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                revisionPendiente_ = false;
                Revisar();
            },
            Qt::QueuedConnection);
    }
    return false;
}

void TurnoComputadora::Armar() {
    if (LeeUnJugador() || !SeVeLaMesa()) {
        if (!esperando_) qCDebug(lcComputadora) << "next step waits until the table can be seen";
        temporizador_.stop();
        esperando_ = true;
        return;
    }
    esperando_ = false;
    temporizador_.start();
    qCDebug(lcComputadora) << "next step armed," << temporizador_.interval() << "ms";
}

void TurnoComputadora::Reanudar() {
    if (enPaso_) return;  // the step itself says what comes next
    if (!PuedeJugar()) return Detener();
    Escuchar(true);
    if (Pendiente()) return;
    epocaArmada_ = epoca_;
    Armar();
}

void TurnoComputadora::Revisar() {
    if (enPaso_ || !Pendiente()) return;  // a step in progress arms the next itself
    if (!PuedeJugar()) return Detener();
    const bool corriendo = temporizador_.isActive();
    const bool libre = !LeeUnJugador() && SeVeLaMesa();
    // Running on while the table can be seen, or waiting on while it cannot.
    if (corriendo == libre) return;
    Armar();
}

void TurnoComputadora::Detener() {
    if (Pendiente()) qCDebug(lcComputadora) << "pending step dropped";
    temporizador_.stop();
    esperando_ = false;
    ++epoca_;
    Escuchar(false);
}

void TurnoComputadora::Vencer() {
    if (enPaso_ || epocaArmada_ != epoca_) return;
    if (LeeUnJugador() || !SeVeLaMesa()) return Armar();  // waits for the table
    DarPaso();
}

bool TurnoComputadora::DarPaso() {
    if (enPaso_ || !PuedeJugar()) return false;
    const TfOpciones& o = *v_.fOpciones;
    const bool eleccion = o.isVisible();
    int marcada = 0;
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila)
        if (o.Opcion(fila)->isChecked()) marcada = fila;
    const quintara::Paso paso =
        quintara::SiguientePaso(v_.fQuintara->juego(), estrategia_, eleccion, marcada);
    const bool enDialogo =
        paso.accion == quintara::Accion::ElegirOpcion || paso.accion == quintara::Accion::Seguir;
    if (paso.accion == quintara::Accion::Ninguna || enDialogo != eleccion) return false;
    // No row left open to it (rows typed on the sheet): "&Seguir" would only
    // complain. Back to the table, where the players may end the game.
    const bool sinFila = paso.accion == quintara::Accion::Seguir && marcada == 0;
    temporizador_.stop();
    esperando_ = false;
    enPaso_ = true;
    ++pasos_;
    qCDebug(lcComputadora).nospace()
        << "step " << pasos_ << ": "
        << QString::fromStdString(v_.fQuintara->juego().Estado.JugadorActual)
        << (sinFila ? " has no row left, goes back" : " ") << (sinFila ? "" : NombreDe(paso.accion))
        << " " << paso.valor;
    bool terminado = plataforma::Ejecutar([&] {
        if (sinFila)
            v_.fOpciones->BitBtn2Click();
        else
            quintara::Hacer(paso, *this);
    });
    terminado = terminado && !sinFila;
    enPaso_ = false;
    // An error stops the turn; the players' next action lets it try again.
    if (terminado)
        Reanudar();
    else
        Detener();
    return terminado;
}

void TurnoComputadora::MarcarDado(int dado) { v_.fQuintara->DadoClick(dado); }

void TurnoComputadora::Tirar() {
    // A left click: a right press a player left on the cup must not load the
    // dice for the computer.
    tfQuintara& p = *v_.fQuintara;
    p.JUGARMouseDown(Qt::LeftButton);
    p.JUGARMouseUp(Qt::LeftButton);
    p.JUGARClick();
}

void TurnoComputadora::AnotarPuntaje() { v_.fQuintara->BitBtn6Click(); }

void TurnoComputadora::ElegirOpcion(int fila) {
    TfOpciones& o = *v_.fOpciones;
    if (!o.Opcion(fila)->isEnabled())  // no player could click it either
        throw std::logic_error("the computer chose a used row");
    o.Opcion(fila)->setChecked(true);
    o.RadioButtonClick(fila);
}

void TurnoComputadora::Seguir() {
    // Players who cannot see the sheet hear what the computer scored.
    const quintara::Juego& juego = v_.fQuintara->juego();
    const QString jugador = QString::fromStdString(juego.Estado.JugadorActual);
    const QString puntos = v_.fOpciones->Edit1->text();
    const int fila = juego.Opciones.FilaElegida;
    const bool elegida = juego.Opciones.HayEleccion == 1;
    v_.fOpciones->BitBtn1Click();
    if (elegida)
        v_.fQuintara->Anuncio->Anunciar(
            AnuncioAnotado(jugador, puntos, QString::fromUtf8(quintara::Planilla::Etiqueta(fila))));
}

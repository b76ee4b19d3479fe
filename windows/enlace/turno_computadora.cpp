#include "enlace/turno_computadora.h"

#include <QApplication>
#include <QLoggingCategory>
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
    temporizador_.setInterval(kPausa);
    connect(&temporizador_, &QTimer::timeout, this, [this] { Vencer(); });
}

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

void TurnoComputadora::Reanudar() {
    if (enPaso_) return;  // the step itself says what comes next
    if (!PuedeJugar()) return Detener();
    if (temporizador_.isActive()) return;
    epocaArmada_ = epoca_;
    temporizador_.start();
    qCDebug(lcComputadora) << "next step armed," << temporizador_.interval() << "ms";
}

void TurnoComputadora::Detener() {
    if (temporizador_.isActive()) qCDebug(lcComputadora) << "pending step dropped";
    temporizador_.stop();
    ++epoca_;
}

void TurnoComputadora::Vencer() {
    if (epocaArmada_ != epoca_) return;
    if (LeeUnJugador()) return temporizador_.start();  // ask again later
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

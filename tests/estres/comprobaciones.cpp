/*
 * Checks the real application after each event and returns the first broken rule, with a dump of
 * window and game state appended. Comprobar runs four checks: windows, game state, message boxes
 * and the computer's turn. Ventanas keeps the last visibility of the hint, analysis and winner
 * screen, so it counts and checks each of them only on the call where it appears. Mensajes keeps
 * indices into the recorded boxes, so each message is judged once. archivosRotos widens which
 * errors are allowed. FotoDelTurno and Estado only describe state, for comparisons and failure
 * reports.
 */
#include "comprobaciones.h"

#include <QRegularExpression>
#include <algorithm>

#include "computadora/consejo.h"
#include "mesa_ventanas.h"
#include "vigilante.h"

namespace {

// A window a player can act in: shown and enabled.
bool Usable(const QWidget& w) { return w.isVisible() && w.isEnabled(); }

// One window as its name plus "+v"/"-v" and "+e"/"-e", for example "opciones+v-e".
QString Bandera(const char* nombre, const QWidget& w) {
    return QStringLiteral("%1%2%3").arg(QLatin1String(nombre), w.isVisible() ? "+v" : "-v",
                                        w.isEnabled() ? "+e" : "-e");
}

// The only errors a run with good picture files may show: a typed text that
// is not a number, refused on the sheet.
const QRegularExpression kEntero(QStringLiteral("^'.*' is not a valid integer value$"),
                                 QRegularExpression::DotMatchesEverythingOption);
// Picture file errors, accepted only when archivosRotos is set.
const QRegularExpression kArchivo(
    QStringLiteral("^(Cannot open file .*|Bitmap image is not valid)$"),
    QRegularExpression::DotMatchesEverythingOption);

}  // namespace

QString Comprobador::Comprobar() {
    if (!AplicacionVigilada::escapadas.isEmpty())
        return QStringLiteral("an exception crossed the event loop: ") +
               AplicacionVigilada::escapadas.join(" | ");
    // All four checks are evaluated before the loop, so counters and message indices advance even
    // when an earlier check fails. Only the first failure is reported.
    for (const QString& fallo : {Ventanas(), Juego(), Mensajes(), Computadora()})
        if (!fallo.isEmpty()) return fallo + QStringLiteral(" [") + Estado() + QLatin1Char(']');
    return {};
}

QString Comprobador::Ventanas() {
    Aplicacion& a = *m_.app;
    tfQuintara& p = a.fQuintara();
    // The start dialog and the about window hand over to the main window
    // without enabling it, so they lead back only to an enabled one.
    const bool vuelve = Usable(p) || Usable(a.fOpciones()) || Usable(a.fGanador()) ||
                        Usable(a.fAnalisis()) ||
                        ((Usable(a.fComenzar()) || Usable(a.fAbout())) && p.isEnabled());
    if (!vuelve) return QStringLiteral("no visible window leads back to the main window");
    // The scoring dialog must leave the main window disabled beneath it.
    if (a.fOpciones().isVisible() && p.isEnabled())
        return QStringLiteral("the main window takes clicks under the scoring dialog");
    // The analysis is shown only outside a game, and only over a disabled main window.
    if (a.fAnalisis().isVisible()) {
        if (p.isEnabled()) return QStringLiteral("the main window takes clicks under the analysis");
        if (a.juego().JuegoEnCurso()) return QStringLiteral("the analysis is up in a game");
    }
    const bool consejo = a.consejero().Aconsejando();
    if (consejo && !quintara::HayConsejo(a.juego()))
        return QStringLiteral("a hint on show where there is none");
    // Adding the bool counts only rising edges, so a hint shown across three calls counts once.
    consejos += consejo && !consejoVisible_;
    consejoVisible_ = consejo;
    analisis += a.fAnalisis().isVisible() && !analisisVisible_;
    analisisVisible_ = a.fAnalisis().isVisible();
    const bool ganador = a.fGanador().isVisible();
    // The winner screen's checks run only on the call where it first appears.
    if (ganador && !ganadorVisible_) {
        ++ganadores;
        if (p.isEnabled())
            return QStringLiteral("the main window takes clicks under the winner screen");
        if (!a.fGanador().windowTitle().startsWith(QLatin1String("El Ganador es ")))
            return QStringLiteral("winner screen titled ") + a.fGanador().windowTitle();
    }
    ganadorVisible_ = ganador;
    return {};
}

QString Comprobador::Juego() const {
    const quintara::Juego& j = m_.app->juego();
    const auto& e = j.Estado;
    const int n = e.NumJugadores;
    if (n != 0 && n != 2 && n != 3 && n != 4) return QStringLiteral("NumJugadores %1").arg(n);
    // With no game there is no current player.
    if (n == 0 && !e.JugadorActual.empty()) return QStringLiteral("a current player and no game");
    if (n != 0) {
        const auto fin = e.Jugadores.begin() + n;
        if (std::find(e.Jugadores.begin(), fin, e.JugadorActual) == fin)
            return QStringLiteral("current player '%1' does not play")
                .arg(QString::fromStdString(e.JugadorActual));
        const int anotadas = j.Opciones.JugadasAnotadas;
        // A negative tally, or one that reaches n times the rows (the last score resets it to 0),
        // is a fault.
        if (anotadas < 0 || anotadas >= n * quintara::kFilasAnotables)
            return QStringLiteral("JugadasAnotadas %1 with %2 players").arg(anotadas).arg(n);
    }
    // Broken picture files can stop a throw partway, so this state is excused then.
    if (e.PuedeTirar == 1 && e.TirosRestantes == 0 && !archivosRotos)
        return QStringLiteral("the cup would throw with no throws left");
    // The main window's box must show the current player's name exactly.
    if (m_.app->fQuintara().Edit1->text() != QString::fromStdString(e.JugadorActual))
        return QStringLiteral("the box shows '%1' as the current player")
            .arg(m_.app->fQuintara().Edit1->text());
    return {};
}

QString Comprobador::Mensajes() {
    const Buzon& b = m_.buzon;
    // The index is left on a rejected message, so the same message fails again on later calls.
    for (; errores_ < b.errores.size(); ++errores_) {
        const QString& e = b.errores[errores_];
        // A refused integer is always allowed. A picture error is allowed only when files are
        // broken.
        if (!kEntero.match(e).hasMatch() && !(archivosRotos && kArchivo.match(e).hasMatch()))
            return QStringLiteral("unexpected error shown: ") + e;
    }
    for (; avisos_ < b.avisos.size(); ++avisos_) {
        const QString& a = b.avisos[avisos_];
        // Warnings must never carry a picture error unless files are broken on purpose.
        if (!archivosRotos && kArchivo.match(a).hasMatch())
            return QStringLiteral("picture error shown: ") + a;
    }
    return {};
}

QString Comprobador::Computadora() const {
    Aplicacion& a = *m_.app;
    const TurnoComputadora& turno = a.turno();
    // The table counts as up only when no start, about or winner window covers it.
    const bool mesaArriba = a.fQuintara().isVisible() && !a.fComenzar().isVisible() &&
                            !a.fAbout().isVisible() && !a.fGanador().isVisible();
    const bool suTurno = quintara::JuegaLaComputadora(a.juego()) && mesaArriba;
    // A computer step may wait only while the computer plays at an uncovered table.
    if (turno.Pendiente() && !suTurno)
        return QStringLiteral("a computer step waits outside the computer's turn");
    // It stops only on a picture error, or with no row left open to it (rows
    // typed on the sheet), where no one could go on either.
    const bool filaAbierta = quintara::PosicionDe(a.juego()).filasUsadas != 0x7ff;
    // On the computer's turn a step must be waiting. The exceptions are broken pictures and a seat
    // with every row used.
    if (suTurno && !turno.Pendiente() && !archivosRotos && filaAbierta)
        return QStringLiteral("the computer's turn stands still");
    return {};
}

QString Comprobador::FotoDelTurno() const {
    Aplicacion& a = *m_.app;
    const quintara::Juego& j = a.juego();
    const auto& e = j.Estado;
    // Fields are separated by '|': player and last button, each die's value and image, counters
    // and button states, the dialog's checked rows and box text, then every sheet cell row by row
    // across the seats.
    QString foto = QString::fromStdString(e.JugadorActual + "|" + e.UltimoBoton + "|");
    for (int d = 0; d < quintara::kDados; ++d)
        foto += QStringLiteral("%1 %2,")
                    .arg(e.ValorDado[d])
                    .arg(QString::fromStdString(e.ImagenDado[d]));
    foto += QStringLiteral("|%1 %2 %3 %4|%5 ")
                .arg(e.TirosRestantes)
                .arg(e.PuedeTirar)
                .arg(e.DadosCargados)
                .arg(a.fQuintara().BitBtn6->isEnabled())
                .arg(a.fOpciones().isVisible());
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila)
        foto += a.fOpciones().Opcion(fila)->isChecked() ? QString::number(fila) : QString();
    foto += QLatin1Char(' ') + a.fOpciones().Edit1->text() + QLatin1Char('|');
    for (int fila = 0; fila <= quintara::kFilaTotales; ++fila)
        for (int col = 1; col <= quintara::kAsientos; ++col)
            foto += QString::fromStdString(j.Tabla.Celda(col, fila)) + QLatin1Char(',');
    return foto;
}

QString Comprobador::Estado() const {
    Aplicacion& a = *m_.app;
    const auto& e = a.juego().Estado;
    // One line: each window's flags, then the game's counters and whether a computer step waits.
    return QStringList{Bandera("principal", a.fQuintara()),
                       Bandera("comenzar", a.fComenzar()),
                       Bandera("about", a.fAbout()),
                       Bandera("opciones", a.fOpciones()),
                       Bandera("ganador", a.fGanador()),
                       Bandera("analisis", a.fAnalisis()),
                       QStringLiteral("jugadores=%1 actual='%2' anotadas=%3 tiros=%4 puedeTirar=%5 "
                                      "computadora=%6 paso pendiente=%7")
                           .arg(e.NumJugadores)
                           .arg(QString::fromStdString(e.JugadorActual))
                           .arg(a.juego().Opciones.JugadasAnotadas)
                           .arg(e.TirosRestantes)
                           .arg(e.PuedeTirar)
                           .arg(quintara::JuegaLaComputadora(a.juego()))
                           .arg(a.turno().Pendiente())}
        .join(' ');
}

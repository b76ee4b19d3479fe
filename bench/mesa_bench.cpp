/*
 * Drives the game's real Qt windows as a player would. PrepararEntorno readies the platform and
 * working folder before QApplication exists. MesaBench then routes messages to a counter, builds
 * the windows with the fixed generator and shows the main one. Every action goes through Click,
 * and JugarPartida chains Comenzar, the throws and Anotar for each turn, then checks the winner
 * screen.
 */
#include "mesa_bench.h"

#include <QDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "avisos_offscreen.h"

void PrepararEntorno() {
    CallarAvisosOffscreen();
    // A platform the caller already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // If the folder cannot be entered or lacks 1.bm, the process exits with status 2.
    if (!QDir::setCurrent(QStringLiteral(QUINTARA_DIR_JUEGO)) ||
        !QFile::exists(QStringLiteral("1.bm"))) {
        std::fprintf(stderr, "no dice pictures in %s: build the game first\n", QUINTARA_DIR_JUEGO);
        std::exit(2);
    }
}

MesaBench::MesaBench(unsigned semilla) : azar(semilla) {
    // The previous handler is kept so the destructor can restore it.
    anterior_ = plataforma::CambiarMostrador(
        [this](plataforma::TipoMensaje, const QString&) { ++mensajes; });
    ventanas = std::make_unique<Aplicacion>(azar);
    ventanas->fQuintara().show();
    QApplication::processEvents();
}

MesaBench::~MesaBench() {
    // The windows go first, so messages raised while they close are still counted.
    ventanas.reset();
    plataforma::CambiarMostrador(anterior_);
}

void MesaBench::Click(QWidget* control) {
    // Through the window, as the window system delivers it.
    QWidget* ventana = control->window();
    // QTest::mouseClick on a QWindow takes window coordinates, so the control's centre is mapped
    // into its window.
    QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(ventana, control->rect().center()));
}

void MesaBench::Comenzar(int jugadores) {
    Click(ventanas->fQuintara().NuevoJuego);
    TfComenzar& f = ventanas->fComenzar();
    // Only the first game sets the player count (Home, then Down until the count is reached) and
    // the names; later games reuse what the dialog holds.
    if (!nombres_) {
        QTest::keyClick(f.CantJugadores, Qt::Key_Home);
        while (f.CantJugadores->currentText().toInt() < jugadores)
            QTest::keyClick(f.CantJugadores, Qt::Key_Down);
        const QString nombres[] = {QStringLiteral("Ana"), QStringLiteral("Beto"),
                                   QStringLiteral("Caro"), QStringLiteral("Dani")};
        for (int i = 0; i < jugadores; ++i) QTest::keyClicks(f.Jugs[i], nombres[i]);
        nombres_ = true;
    }
    Click(f.BitBtn1);
}

void MesaBench::MarcarDistintosDeA() {
    const auto& valores = ventanas->juego().Estado.ValorDado;
    for (int d = 1; d < quintara::kDados; ++d)
        if (valores[d] != valores[0]) Click(ventanas->fQuintara().Dado(d));
}

void MesaBench::Anotar() {
    TfOpciones& f = ventanas->fOpciones();
    if (!f.isVisible()) Click(ventanas->fQuintara().BitBtn6);
    // When HayEleccion is 1, no row is clicked and BitBtn1 confirms whatever the dialog already
    // has selected.
    if (ventanas->juego().Opciones.HayEleccion != 1) {
        for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila) {
            if (f.Opcion(fila)->isEnabled()) {
                Click(f.Opcion(fila));
                break;
            }
        }
    }
    Click(f.BitBtn1);
}

void MesaBench::Continuar() { Click(ventanas->fGanador().Image2); }

bool MesaBench::JugarPartida() {
    Comenzar();
    // Two players times kFilasAnotables turns fills every row of both sheets.
    for (int turno = 0; turno < 2 * quintara::kFilasAnotables; ++turno) {
        Tirar();
        for (int tiro = 0; tiro < 2; ++tiro) {
            MarcarDistintosDeA();
            Tirar();
        }
        Anotar();
        // Paint and delete what the turn left queued, as the event loop would.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The result is true only if the winner screen appeared after the last turn and Continuar hid
    // it.
    if (!ventanas->fGanador().isVisible()) return false;
    Continuar();
    return !ventanas->fGanador().isVisible();
}

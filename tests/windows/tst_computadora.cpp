// Computer seats on the real windows: a whole game of one player against three
// to the winner screen and on to the next game, the players' clicks that do
// nothing in a computer turn, the actions that stop it, a die picture that
// fails in it, and the start dialog's toggles.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>

#include "mesa_ventanas.h"

using namespace std::chrono_literals;

namespace {

// The players' throws are scripted as usual; once the script runs out, the
// faces come from a fixed list, in order, and loaded dice never take.
class AzarDeMesa : public quintara::prueba::AzarGuionado {
  public:
    int Extraer(int n) override {
        if (!guion.empty()) return AzarGuionado::Extraer(n);
        pedidos.push_back(n);
        static constexpr int kCaras[] = {3, 5, 2, 6, 6, 1, 4, 6, 2, 5, 5, 3, 1, 6, 4, 4, 2,
                                         6, 3, 5, 1, 2, 6, 5, 4, 3, 6, 1, 5, 5, 5, 2, 4};
        if (n != 6) return 1;
        return kCaras[siguiente_++ % std::size(kCaras)] - 1;
    }

  private:
    std::size_t siguiente_ = 0;
};

// A table whose game plays with AzarDeMesa.
struct MesaCompu {
    AzarDeMesa azar;  // outlives the windows that use it
    Mesa m;
    TurnoComputadora& turno() { return m.app->turno(); }
    TfComenzar& c() { return m.app->fComenzar(); }
    TfOpciones& o() { return m.app->fOpciones(); }
    const std::string& Actual() { return m.juego().Estado.JugadorActual; }

    explicit MesaCompu(std::chrono::milliseconds pausa = 0ms) {
        m.app.reset();
        m.app = std::make_unique<Aplicacion>(azar);
        m.p().show();
        QVERIFY(QTest::qWaitForWindowExposed(&m.p()));
        turno().FijarPausa(pausa);
    }

    // Through the start dialog: names with a leading '*' are the computer's,
    // the toggle clicked on an empty box, which names it.
    void Comenzar(const QStringList& nombres) {
        m.Click(m.p().NuevoJuego);
        m.ElegirCantidad(int(nombres.size()));
        for (int i = 0; i < nombres.size(); ++i) {
            c().Jugs[i]->clear();
            if (c().Compus[i]->isChecked()) m.Click(c().Compus[i]);
            if (nombres[i] == QLatin1String("*"))
                m.Click(c().Compus[i]);
            else
                QTest::keyClicks(c().Jugs[i], nombres[i]);
        }
        m.Click(c().BitBtn1);
    }
    void Tirar(const std::vector<int>& caras) {
        azar.Tirada(caras);
        m.Click(m.p().JUGAR);
    }
    int Marcada() {
        for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila)
            if (o().Opcion(fila)->isChecked()) return fila;
        return 0;
    }
    // Everything a click could change, in one text.
    QString Foto() {
        const quintara::EstadoJuego& e = m.juego().Estado;
        QString foto = m.FotoDeLosDados();
        foto += QStringLiteral("|%1 %2 %3 %4|")
                    .arg(e.TirosRestantes)
                    .arg(e.PuedeTirar)
                    .arg(e.DadosCargados)
                    .arg(m.p().BitBtn6->isEnabled());
        foto +=
            QStringLiteral("%1 %2 %3|").arg(o().isVisible()).arg(Marcada()).arg(o().Edit1->text());
        for (int fila = 0; fila <= quintara::kFilaTotales; ++fila)
            for (int col = 1; col <= quintara::kAsientos; ++col)
                foto += QString::fromStdString(m.juego().Tabla.Celda(col, fila)) + ",";
        return foto;
    }
    // The computer's steps, one at a time, until `hasta` holds.
    bool PasosHasta(const std::function<bool()>& hasta) {
        for (int i = 0; i < 40 && !hasta(); ++i)
            if (!turno().DarPaso()) return false;
        return hasta();
    }
};

// What the scoring dialog showed each time it went away.
struct Cierre {
    std::string jugador;
    int fila;
    QString puntos;
    int pasosAbierto;  // computer steps taken while it was up
};

class Testigo : public QObject {
  public:
    explicit Testigo(MesaCompu& mesa) : mesa_(mesa) { mesa.o().installEventFilter(this); }
    std::vector<Cierre> cierres;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Show) abierto_ = mesa_.turno().Pasos();
        if (evento->type() == QEvent::Hide)
            cierres.push_back({mesa_.Actual(), mesa_.Marcada(), mesa_.o().Edit1->text(),
                               mesa_.turno().Pasos() - abierto_});
        return false;
    }

  private:
    MesaCompu& mesa_;
    int abierto_ = 0;
};

// What the computer's pause did while something stood in front of the table.
struct Lectura {
    bool vista = false;   // it was up
    bool corria = false;  // the pause ran meanwhile
    int pasos = 0;        // steps taken meanwhile, even with a pause's end under it
};

// The game's real message box for the messages that come while it lives,
// instead of the test's recorder: while one is up it notes what the pause
// does, lets a pause end under it as time would, and then presses OK.
class CajaVerdadera {
  public:
    CajaVerdadera(MesaCompu& t, Lectura& l) : anterior_(plataforma::CambiarMostrador({})) {
        QTimer::singleShot(0, &guardia_, [&t, &l] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY2(caja, "no message box up");
            const int antes = t.turno().Pasos();
            l.vista = true;
            l.corria = t.turno().Restante().has_value();
            t.turno().Vencer();
            l.pasos = t.turno().Pasos() - antes;
            caja->button(QMessageBox::Ok)->click();
        });
    }
    ~CajaVerdadera() { plataforma::CambiarMostrador(anterior_); }

  private:
    plataforma::Mostrador anterior_;
    QObject guardia_;  // a box that never comes leaves no call behind
};

int Total(Mesa& m, int asiento) {
    return std::stoi(m.juego().Tabla.Celda(asiento, quintara::kFilaTotales));
}

}  // namespace

class TstComputadora : public QObject {
    Q_OBJECT
  private slots:
    void UnaPersonaContraTresHastaElGanador();
    void LosClicksDeLosJugadoresNoHacenNada_data();
    void LosClicksDeLosJugadoresNoHacenNada();
    void DetenerSinPasosTardios_data();
    void DetenerSinPasosTardios();
    void EsperaAlMenuDeAyuda();
    void DadoQueNoSeCargaDetieneYReintenta();
    void SinComputadoraNadaEspera();
    void Conmutadores();
    void ConmutadoresEntreJuegos();
    void SeAnuncianSusTiradasYSuPuntaje();
    void LaPausaCuentaDesdeQueSeVeLaMesa_data();
    void LaPausaCuentaDesdeQueSeVeLaMesa();
};

void TstComputadora::UnaPersonaContraTresHastaElGanador() {
    MesaCompu t;
    Testigo testigo(t);
    t.Comenzar({"Ana", "*", "*", "*"});
    QCOMPARE(t.c().Jug2->text(), QStringLiteral("Compu 1"));
    QCOMPARE(t.c().Jugs[3]->text(), QStringLiteral("Compu 3"));
    const std::vector<std::vector<int>> tiros = {{1, 2, 3, 4, 6}, {2, 2, 2, 5, 5}, {6, 6, 6, 6, 1},
                                                 {3, 3, 4, 5, 6}, {5, 5, 5, 1, 2}, {1, 2, 3, 4, 5},
                                                 {4, 4, 4, 4, 4}, {6, 6, 2, 3, 1}, {2, 3, 4, 5, 6},
                                                 {1, 1, 1, 2, 2}, {6, 6, 6, 6, 6}};
    for (int ronda = 0; ronda < quintara::kFilasAnotables; ++ronda) {
        QCOMPARE(t.Actual(), std::string("Ana"));
        QVERIFY(!t.turno().Pendiente());  // nothing waits in a person's turn
        t.Tirar(tiros[ronda]);
        t.m.Click(t.m.p().BitBtn6);
        QVERIFY(t.o().isVisible());
        int abierta = 1;
        while (!t.o().Opcion(abierta)->isEnabled()) ++abierta;
        t.m.Click(t.o().Opcion(abierta));
        t.m.Click(t.o().BitBtn1);
        // Three computer turns, on the timer, with no one touching anything.
        QTRY_VERIFY_WITH_TIMEOUT(t.Actual() == "Ana" || t.m.app->fGanador().isVisible(),
                                 espera::Limite(10000));
    }
    QVERIFY2(t.m.buzon.errores.isEmpty(), qPrintable(t.m.buzon.errores.join('\n')));
    // Every score of the computer went through the dialog, its row checked and
    // shown for a step of its own before "&Seguir", and got into the sheet.
    QCOMPARE(int(testigo.cierres.size()), 4 * quintara::kFilasAnotables);
    for (const Cierre& c : testigo.cierres) {
        QVERIFY2(c.fila != 0, c.jugador.c_str());
        if (c.jugador == "Ana") continue;
        QVERIFY2(c.pasosAbierto >= 1, c.jugador.c_str());
        const int asiento = c.jugador.back() - '0' + 1;
        QCOMPARE(QString::fromStdString(t.m.juego().Tabla.Celda(asiento, c.fila)), c.puntos);
    }
    TfGanador& g = t.m.app->fGanador();
    QVERIFY(g.isVisible());
    int ganador = 1;
    for (int asiento = 2; asiento <= 4; ++asiento)
        if (Total(t.m, asiento) > Total(t.m, ganador)) ganador = asiento;
    QCOMPARE(g.windowTitle(), QStringLiteral("El Ganador es %1 con %2 puntos.")
                                  .arg(QString::fromStdString(t.m.juego().Tabla.Celda(ganador, 0)))
                                  .arg(Total(t.m, ganador)));
    QVERIFY(!t.turno().Pendiente());
    // On to the next game, the dialog as it was left.
    t.m.Click(g.Image2);
    t.m.Click(t.m.p().NuevoJuego);
    for (int i = 1; i < 4; ++i) QVERIFY(t.c().Compus[i]->isChecked());
    QVERIFY(!t.c().Compus[0]->isChecked());
    t.m.Click(t.c().BitBtn1);
    QCOMPARE(t.Actual(), std::string("Ana"));
    QCOMPARE(t.m.juego().Estado.Computadora, (std::array<std::uint8_t, 4>{0, 1, 1, 1}));
    t.Tirar({1, 2, 3, 4, 6});
    t.m.Click(t.m.p().BitBtn6);
    t.m.Click(t.o().BitBtn1);
    QTRY_COMPARE_WITH_TIMEOUT(t.Actual(), std::string("Ana"), espera::Limite(10000));
    QCOMPARE(QString::fromStdString(t.m.juego().Tabla.Celda(4, 0)), QStringLiteral("Compu 3"));
}

void TstComputadora::LosClicksDeLosJugadoresNoHacenNada_data() {
    QTest::addColumn<bool>("enDialogo");  // the computer's scoring dialog is up
    QTest::addColumn<std::function<void(MesaCompu&)>>("click");
    using F = std::function<void(MesaCompu&)>;
    QTest::newRow("dado") << false << F([](MesaCompu& t) { t.m.ClickDado(2); });
    QTest::newRow("dado, derecho")
        << false << F([](MesaCompu& t) { t.m.ClickDado(3, Qt::RightButton); });
    QTest::newRow("cubilete") << false << F([](MesaCompu& t) { t.Tirar({6, 6, 6, 6, 6}); });
    QTest::newRow("cubilete, izquierdo y derecho") << false << F([](MesaCompu& t) {
        QWindow* w = t.m.p().windowHandle();
        const QPoint punto = t.m.p().JUGAR->mapTo(&t.m.p(), t.m.p().JUGAR->rect().center());
        QTest::mousePress(w, Qt::LeftButton, {}, punto);
        QTest::mousePress(w, Qt::RightButton, {}, punto);
        QTest::mouseRelease(w, Qt::RightButton, {}, punto);
        QTest::mouseRelease(w, Qt::LeftButton, {}, punto);
    });
    QTest::newRow("Anotar Puntaje") << false << F([](MesaCompu& t) { t.m.Click(t.m.p().BitBtn6); });
    QTest::newRow("opcion") << true << F([](MesaCompu& t) {
        for (int fila = quintara::kFilasAnotables; fila >= 1; --fila)
            if (t.o().Opcion(fila)->isEnabled() && !t.o().Opcion(fila)->isChecked())
                return t.m.Click(t.o().Opcion(fila));
    });
    QTest::newRow("flecha en las opciones") << true << F([](MesaCompu& t) {
        if (QRadioButton* r = t.o().Opcion(t.Marcada())) {
            r->setFocus();
            QTest::keyClick(r, Qt::Key_Down);
        }
    });
    QTest::newRow("&Seguir") << true << F([](MesaCompu& t) { t.m.Click(t.o().BitBtn1); });
    QTest::newRow("&Volver") << true << F([](MesaCompu& t) { t.m.Click(t.o().BitBtn2); });
    QTest::newRow("Alt+S") << true << F([](MesaCompu& t) {
        QTest::keyClick(t.o().windowHandle(), Qt::Key_S, Qt::AltModifier);
    });
    QTest::newRow("Alt+V") << true << F([](MesaCompu& t) {
        QTest::keyClick(t.o().windowHandle(), Qt::Key_V, Qt::AltModifier);
    });
}

void TstComputadora::LosClicksDeLosJugadoresNoHacenNada() {
    QFETCH(bool, enDialogo);
    QFETCH(std::function<void(MesaCompu&)>, click);
    MesaCompu t(1h);  // steps only when asked
    t.Comenzar({"*", "Ana"});
    QVERIFY(t.turno().Pendiente());
    // Thrown once and a die marked: the cup would throw again.
    QVERIFY(t.PasosHasta([&] {
        const quintara::EstadoJuego& e = t.m.juego().Estado;
        return e.TirosRestantes < 3 && e.PuedeTirar == 1;
    }));
    if (enDialogo) {
        QVERIFY(t.PasosHasta([&] { return t.o().isVisible(); }));
        QVERIFY(t.Marcada() != 0);
    }
    const QString antes = t.Foto();
    click(t);
    QCoreApplication::processEvents();
    QCOMPARE(t.Foto(), antes);
    QVERIFY(t.m.buzon.Todos().isEmpty());
    // The computer goes on with its turn and ends it.
    QVERIFY(t.turno().Pendiente());
    QVERIFY(t.PasosHasta([&] { return t.Actual() == "Ana"; }));
    QCOMPARE(t.m.juego().Estado.DadosCargados, 0);
    QCOMPARE(t.m.juego().Opciones.JugadasAnotadas, 1);
}

void TstComputadora::DetenerSinPasosTardios_data() {
    QTest::addColumn<std::function<void(MesaCompu&)>>("detener");
    QTest::addColumn<std::function<void(MesaCompu&)>>("volver");  // back to the game, if it can
    using F = std::function<void(MesaCompu&)>;
    const F nada = [](MesaCompu&) {};
    QTest::newRow(" &Nuevo") << F([](MesaCompu& t) { t.m.Click(t.m.p().NuevoJuego); })
                             << F([](MesaCompu& t) { t.m.Click(t.c().BitBtn1); });
    QTest::newRow("&Cerrar") << F([](MesaCompu& t) { t.m.Click(t.m.p().BitBtn4); }) << nada;
    QTest::newRow("acerca de") << F([](MesaCompu& t) { t.m.Click(t.m.p().SpeedButton1); })
                               << F([](MesaCompu& t) { t.m.Click(t.m.app->fAbout().Image2); });
    QTest::newRow("salir") << F([](MesaCompu& t) { t.m.Click(t.m.p().BitBtn3); }) << nada;
    QTest::newRow("ganador") << F([](MesaCompu& t) {
        t.m.juego().Opciones.JugadasAnotadas = 21;  // the computer's score ends the game
        t.turno().FijarPausa(0ms);
        QTRY_VERIFY(t.m.app->fGanador().isVisible());
    }) << F([](MesaCompu& t) { t.m.Click(t.m.app->fGanador().Image2); });
}

void TstComputadora::DetenerSinPasosTardios() {
    QFETCH(std::function<void(MesaCompu&)>, detener);
    QFETCH(std::function<void(MesaCompu&)>, volver);
    constexpr auto pausa = 30ms;
    MesaCompu t(pausa);
    t.Comenzar({"*", "Ana"});
    QVERIFY(t.turno().Pendiente());
    detener(t);
    QVERIFY(!t.turno().Pendiente());
    QVERIFY(!t.turno().DarPaso());
    const QString antes = t.Foto();
    const int pasos = t.turno().Pasos();
    // A step armed before the stop would have come by now.
    SIN_FALLO(espera::PasaElIntervalo(pausa, "a step armed before the stop"));
    QCOMPARE(t.Foto(), antes);
    QCOMPARE(t.turno().Pasos(), pasos);
    volver(t);
    // Back at the table in the computer's turn, it plays again; anywhere else
    // nothing waits.
    const bool suTurno = t.m.p().isVisible() && t.Actual() == "Compu 1";
    QCOMPARE(t.turno().Pendiente(), suTurno);
    if (suTurno) QTRY_COMPARE(t.Actual(), std::string("Ana"));
    QVERIFY(t.m.buzon.errores.isEmpty());
}

void TstComputadora::EsperaAlMenuDeAyuda() {
    MesaCompu t(1h);
    t.Comenzar({"*", "Ana"});
    QVERIFY(t.turno().DarPaso());  // its first throw
    QTest::mousePress(t.m.p().windowHandle(), Qt::LeftButton, {},
                      t.m.p().BitBtn2->mapTo(&t.m.p(), QPoint(10, 10)));
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    t.turno().FijarPausa(0ms);
    const QString antes = t.Foto();
    const int pasos = t.turno().Pasos();
    SIN_FALLO(espera::PasaElIntervalo(0ms, "a step under the menu"));
    QCOMPARE(t.Foto(), antes);
    QCOMPARE(t.turno().Pasos(), pasos);
    QVERIFY(t.turno().Pendiente());
    menu->close();
    QTRY_COMPARE(t.Actual(), std::string("Ana"));
}

void TstComputadora::DadoQueNoSeCargaDetieneYReintenta() {
    MesaCompu t(1h);
    t.Comenzar({"*", "Ana"});
    const QString ruta = t.m.RutaCara(3);
    const QByteArray bueno = LeerArchivo(ruta);
    QVERIFY(QFile::remove(ruta));
    t.azar.Tirada({1, 2, 3, 4, 5});
    QVERIFY(!t.turno().DarPaso());  // the throw stops at die C
    QCOMPARE(t.m.buzon.errores, QStringList{QStringLiteral("Cannot open file %1").arg(ruta)});
    QVERIFY(!t.turno().Pendiente());  // the turn waits for the players
    QVERIFY(t.m.p().isEnabled());
    // Any action of theirs, even a click that does nothing, lets it try again.
    EscribirArchivo(ruta, bueno);
    t.azar.guion.clear();
    t.m.ClickDado(0);
    QVERIFY(t.turno().Pendiente());
    QVERIFY(t.PasosHasta([&] { return t.Actual() == "Ana"; }));
    QCOMPARE(int(t.m.buzon.errores.size()), 1);
}

void TstComputadora::SinComputadoraNadaEspera() {
    // People only: the timer is never armed, so a game at rest costs nothing.
    MesaCompu t;
    t.Comenzar({"Ana", "Beto"});
    QVERIFY(!t.turno().Pendiente());
    t.Tirar({1, 2, 3, 4, 6});
    t.m.ClickDado(0);
    t.m.Click(t.m.p().BitBtn6);
    QVERIFY(!t.turno().Pendiente());
    t.m.Click(t.o().BitBtn1);
    QVERIFY(!t.turno().Pendiente());
    QCOMPARE(t.turno().Pasos(), 0);
    QCOMPARE(t.m.juego().Estado.Computadora, (std::array<std::uint8_t, 4>{}));
}

void TstComputadora::Conmutadores() {
    MesaCompu t;
    TfComenzar& c = t.c();
    t.m.Click(t.m.p().NuevoJuego);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(c.Compus[i]->geometry(), QRect(337, 40 + 32 * i, 25, 25));
        QCOMPARE(c.Compus[i]->toolTip(), QStringLiteral("Jugador controlado por la computadora"));
        QVERIFY(c.Compus[i]->isCheckable());
        QVERIFY(!c.Compus[i]->isEnabled());  // no count chosen: no name can be typed
        QCOMPARE(c.Jugs[i]->geometry(), QRect(176, 40 + 32 * i, 153, 25));
    }
    QCOMPARE(c.BitBtn1->geometry(), QRect(248, 8, 81, 25));
    QCOMPARE(c.CantJugadores->geometry(), QRect(176, 10, 57, 25));
    t.m.ElegirCantidad(4);
    QTest::keyClicks(c.Jug1, QStringLiteral("Compu 1"));
    t.m.Click(c.Compus[2]);
    QCOMPARE(c.Jug3->text(), QStringLiteral("Compu 2"));  // a name no box holds
    QTest::keyClicks(c.Jugs[3], QStringLiteral("Zoe"));
    t.m.Click(c.Compus[3]);
    QCOMPARE(c.Jugs[3]->text(), QStringLiteral("Zoe"));  // a name typed stays
    t.m.Click(c.Compus[2]);
    QVERIFY(!c.Compus[2]->isChecked());
    QCOMPARE(c.Jug3->text(), QStringLiteral("Compu 2"));
    // The checks and their messages are those of any name.
    t.m.Click(c.Compus[1]);
    c.Jug2->clear();
    t.m.Click(c.BitBtn1);
    QCOMPARE(t.m.buzon.avisos,
             QStringList{QString::fromUtf8("Por favor, Llene correctamente el campo ¨Nombre / "
                                           "Apodo Jugador 2:¨ y vuelva a intentarlo")});
    QVERIFY(c.isVisible());
    // A smaller count lets go of the seats it drops, as it empties their names.
    t.m.ElegirCantidad(2);
    QVERIFY(c.Compus[1]->isChecked());
    for (int i : {2, 3}) {
        QVERIFY(!c.Compus[i]->isChecked());
        QVERIFY(!c.Compus[i]->isEnabled());
    }
}

void TstComputadora::ConmutadoresEntreJuegos() {
    MesaCompu t(1h);
    t.Comenzar({"Ana", "*", "Beto"});
    QCOMPARE(t.m.juego().Estado.Computadora, (std::array<std::uint8_t, 4>{0, 1, 0, 0}));
    t.m.Click(t.m.p().NuevoJuego);
    QVERIFY(t.c().Compus[1]->isChecked());
    QCOMPARE(t.c().Jug2->text(), QStringLiteral("Compu 1"));
    t.m.Click(t.c().Compus[1]);  // the same name, now a person's seat
    t.m.Click(t.c().Compus[0]);
    t.m.Click(t.c().BitBtn1);
    QCOMPARE(t.m.juego().Estado.Computadora, (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
    QVERIFY(t.turno().Pendiente());
    QCOMPARE(t.Actual(), std::string("Ana"));  // a name typed is kept, seat 1 is the computer's
}

// Players who cannot see the table hear each of the computer's throws and
// what it scored, once each.
void TstComputadora::SeAnuncianSusTiradasYSuPuntaje() {
    MesaCompu t;
    t.Comenzar({"Ana", "*"});
    t.Tirar({1, 2, 3, 4, 6});
    t.m.Click(t.m.p().BitBtn6);
    t.m.Click(t.o().BitBtn1);
    QStringList oido;
    struct Oido : QObject {
        QStringList* lista;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show) *lista << static_cast<QWidget*>(o)->accessibleName();
            return false;
        }
    } oyente;
    oyente.lista = &oido;
    t.m.p().Anuncio->installEventFilter(&oyente);
    QVERIFY(t.PasosHasta([&] { return t.Actual() == "Ana"; }));
    t.m.p().Anuncio->removeEventFilter(&oyente);
    QVERIFY2(oido.size() >= 2, qPrintable(oido.join(u'|')));
    for (int i = 0; i + 1 < oido.size(); ++i)
        QVERIFY2(oido[i].startsWith(QString::fromUtf8("Salió ")), qPrintable(oido[i]));
    // The one row of the sheet it filled, its points and its label.
    const quintara::Planilla& hoja = t.m.juego().Tabla;
    int fila = 0;
    for (int f = 1; f <= quintara::kFilasAnotables; ++f)
        if (!hoja.Celda(2, f).empty()) fila = f;
    QVERIFY(fila != 0);
    QCOMPARE(oido.last(), QString::fromUtf8("Compu 1 anotó %1 en %2")
                              .arg(QString::fromStdString(hoja.Celda(2, fila)),
                                   QString::fromUtf8(quintara::Planilla::Etiqueta(fila))));
}

void TstComputadora::LaPausaCuentaDesdeQueSeVeLaMesa_data() {
    // Brings something up in front of the table in the computer's turn and
    // takes it away, noting what the pause did while it was up.
    QTest::addColumn<std::function<void(MesaCompu&, Lectura&)>>("delante");
    using F = std::function<void(MesaCompu&, Lectura&)>;
    QTest::newRow("el aviso de su tirada") << F([](MesaCompu& t, Lectura& l) {
        t.azar.Tirada({6, 6, 6, 6, 6});
        CajaVerdadera caja(t, l);
        QVERIFY(t.turno().DarPaso());
        QCOMPARE(t.m.juego().Estado.TirosRestantes, 2);
    });
    // The scoring dialog, opened as the box goes, stays a whole pause from the
    // moment it is on the screen before the computer chooses or goes on.
    QTest::newRow("el aviso de su tercer tiro, que abre el dialogo")
        << F([](MesaCompu& t, Lectura& l) {
               t.azar.Tirada({1, 1, 1, 1, 2});  // a four, the fifth die thrown again twice
               const quintara::EstadoJuego& e = t.m.juego().Estado;
               QVERIFY(t.PasosHasta([&] { return e.TirosRestantes == 1 && e.PuedeTirar == 1; }));
               t.m.buzon.Vaciar();
               {
                   CajaVerdadera caja(t, l);
                   QVERIFY(t.turno().DarPaso());
               }
               QCOMPARE(e.TirosRestantes, 0);
               QVERIFY(t.o().isVisible());
               QVERIFY(!t.turno().Restante());  // not on the screen yet
               QVERIFY(t.turno().Pendiente());
           });
    QTest::newRow("el menu de ayuda") << F([](MesaCompu& t, Lectura& l) {
        QTRY_VERIFY(t.turno().Restante());
        QTest::mousePress(t.m.p().windowHandle(), Qt::LeftButton, {},
                          t.m.p().BitBtn2->mapTo(&t.m.p(), QPoint(10, 10)));
        QMenu* menu = t.m.p().PopupMenu1;
        QVERIFY(menu->isVisible());
        QTRY_VERIFY(!t.turno().Restante());
        const int antes = t.turno().Pasos();
        l.vista = true;
        t.turno().Vencer();
        l.pasos = t.turno().Pasos() - antes;
        QVERIFY(t.turno().Pendiente());
        menu->close();
    });
    QTest::newRow("un aviso del menu de ayuda") << F([](MesaCompu& t, Lectura& l) {
        QTRY_VERIFY(t.turno().Restante());
        QTest::mousePress(t.m.p().windowHandle(), Qt::LeftButton, {},
                          t.m.p().BitBtn2->mapTo(&t.m.p(), QPoint(10, 10)));
        QMenu* menu = t.m.p().PopupMenu1;
        QAction* ultima = menu->actions().constLast();  // "Como Jugar?", a leaf
        QVERIFY(!ultima->menu());
        CajaVerdadera caja(t, l);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ultima).center());
        QVERIFY(!menu->isVisible());
    });
    QTest::newRow("la ventana acerca de") << F([](MesaCompu& t, Lectura& l) {
        QTRY_VERIFY(t.turno().Restante());
        t.m.Click(t.m.p().SpeedButton1);
        QVERIFY(t.m.app->fAbout().isVisible());
        l.vista = true;
        l.corria = t.turno().Restante().has_value();
        QVERIFY(!t.turno().Pendiente());  // dropped: the table is gone
        t.m.Click(t.m.app->fAbout().Image2);
        QVERIFY(!t.turno().Restante());  // the table not on the screen yet
        QVERIFY(t.turno().Pendiente());
    });
}

// The computer's pause never runs on under a message box, the help menu or the
// about window: each of its steps comes a whole pause after the table can be
// seen again. The pause here is an hour, which the test ends itself.
void TstComputadora::LaPausaCuentaDesdeQueSeVeLaMesa() {
    QFETCH(std::function<void(MesaCompu&, Lectura&)>, delante);
    MesaCompu t(1h);
    t.Comenzar({"*", "Ana"});
    Lectura l;
    delante(t, l);
    if (QTest::currentTestFailed()) return;
    QVERIFY(l.vista);
    QVERIFY2(!l.corria, "the pause ran while it was up");
    QCOMPARE(l.pasos, 0);
    const int pasos = t.turno().Pasos();
    QTRY_VERIFY(t.turno().Restante());
    QVERIFY2(*t.turno().Restante() > 59min, "the pause did not start anew when it went");
    QCOMPARE(t.turno().Pasos(), pasos);
    // The pause's end brings the next step, and the turn goes on to its end.
    t.turno().Vencer();
    QCOMPARE(t.turno().Pasos(), pasos + 1);
    QVERIFY(t.PasosHasta([&] { return t.Actual() == "Ana"; }));
    QVERIFY(t.m.buzon.errores.isEmpty());
}

QTEST_MAIN(TstComputadora)
#include "tst_computadora.moc"

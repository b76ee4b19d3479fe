// Which window is visible when, and every close request from the window
// manager refused along a game, as the windows hand over to each other.
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "mesa_ventanas.h"
#include "version.h"

namespace {

// One step of the walk through a game: the action done on the shared Mesa, the windows that must
// be visible after it, and whether the main table must still take input.
struct Paso {
    const char* accion;
    std::function<void(Mesa&)> hacer;
    QStringList visibles;  // object names, in creation order
    bool principalHabilitada;
};

// The order of this list sets the order of the names Visibles returns, so each step's expected
// list must follow it, for example "fQuintara" before "fGanador".
QList<plataforma::Formulario*> Formularios(Mesa& m) {
    return {&m.app->fQuintara(), &m.app->fComenzar(), &m.app->fAbout(), &m.app->fOpciones(),
            &m.app->fGanador()};
}

// Object names of the listed windows visible now, in the list's order; empty when none is visible.
QStringList Visibles(Mesa& m) {
    QStringList nombres;
    for (auto* v : Formularios(m))
        if (v->isVisible()) nombres << v->objectName();
    return nombres;
}

const QStringList kPrincipal{"fQuintara"};

}  // namespace

class TstCoreografia : public QObject {
    Q_OBJECT
  private slots:
    void VentanasDeArranque();
    void TablaDeTransiciones();
    void SalirTerminaElPrograma();
};

// Right after start only the table shows. Each window keeps a fixed title, and none of the five
// offers a system menu, close button or minimize and maximize buttons. The winner window has a
// fixed size and place and does not stay on top.
void TstCoreografia::VentanasDeArranque() {
    Mesa m;
    QCOMPARE(Visibles(m), kPrincipal);
    const QList<std::pair<plataforma::Formulario*, QString>> titulos = {
        {&m.app->fQuintara(), "Quintara " QUINTARA_VERSION},
        {&m.app->fComenzar(), "Quintara 1.0!!    -    Comenzar el Juego"},
        {&m.app->fAbout(), "Acerca De..."},
        {&m.app->fOpciones(), "Que desea Hacer?"},
    };
    for (const auto& [v, titulo] : titulos) QCOMPARE(v->windowTitle(), titulo);
    for (auto* v : Formularios(m)) {
        QVERIFY(!(v->windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(!(v->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    }
    QCOMPARE(m.app->fGanador().size(), QSize(489, 589));
    QCOMPARE(m.app->fGanador().pos(), QPoint(314, 107));
    QVERIFY(!(m.app->fGanador().windowFlags() & Qt::WindowStaysOnTopHint));
}

// The steps run in order on one Mesa, so each starts where the one before left off. "Comenzar sin
// cantidad" must leave the start dialog open, and the third throw must bring up the scoring dialog
// by itself with the table disabled.
void TstCoreografia::TablaDeTransiciones() {
    const Paso pasos[] = {
        {" &Nuevo", [](Mesa& m) { m.Click(m.p().NuevoJuego); }, {"fComenzar"}, true},
        {"Comenzar sin cantidad",
         [](Mesa& m) { m.Click(m.app->fComenzar().BitBtn1); },
         {"fComenzar"},
         true},
        {"Comenzar",
         [](Mesa& m) {
             // With a player count and two names given, Comenzar closes the dialog and hands back
             // to the table.
             m.ElegirCantidad(2);
             QTest::keyClicks(m.app->fComenzar().Jug1, QStringLiteral("Ana"));
             QTest::keyClicks(m.app->fComenzar().Jug2, QStringLiteral("Beto"));
             m.Click(m.app->fComenzar().BitBtn1);
         },
         kPrincipal, true},
        {"Anotar Puntaje", &Mesa::AbrirPuntaje, {"fQuintara", "fOpciones"}, false},
        {"&Volver", [](Mesa& m) { m.Click(m.app->fOpciones().BitBtn2); }, kPrincipal, true},
        {"tercer tiro",
         [](Mesa& m) {
             // Die 0 is marked before each throw, so it is the one thrown again. The second of
             // these throws is the turn's third.
             m.ClickDado(0);
             m.Tirar({5, 1, 1, 1, 1}, "A");
             m.ClickDado(0);
             m.Tirar({6, 1, 1, 1, 1}, "A");
         },
         {"fQuintara", "fOpciones"},
         false},
        {"&Seguir", [](Mesa& m) { m.Click(m.app->fOpciones().BitBtn1); }, kPrincipal, true},
        {"acerca de", [](Mesa& m) { m.Click(m.p().SpeedButton1); }, {"fAbout"}, true},
        {"volver de acerca de", [](Mesa& m) { m.app->fAbout().Image2Click(); }, kPrincipal, true},
        {"ultima jugada", &Mesa::UltimaJugada, {"fQuintara", "fGanador"}, false},
        {"continuar", [](Mesa& m) { m.Click(m.app->fGanador().Image2); }, kPrincipal, true},
        {" &Nuevo otra vez", [](Mesa& m) { m.Click(m.p().NuevoJuego); }, {"fComenzar"}, true},
        {"Comenzar otra vez", [](Mesa& m) { m.Click(m.app->fComenzar().BitBtn1); }, kPrincipal,
         true},
        {"ultima jugada otra vez", &Mesa::UltimaJugada, {"fQuintara", "fGanador"}, false},
        {"continuar otra vez", [](Mesa& m) { m.app->fGanador().Image2Click(); }, kPrincipal, true},
        {"&Cerrar", [](Mesa& m) { m.Click(m.p().BitBtn4); }, kPrincipal, true},
    };
    Mesa m;
    for (const Paso& paso : pasos) {
        paso.hacer(m);
        const QByteArray que = QByteArray("after ") + paso.accion;
        // Any error the mailbox gathered fails the step, with all of its messages joined in the
        // report.
        QVERIFY2(m.buzon.errores.isEmpty(), qPrintable(m.buzon.errores.join('\n')));
        QVERIFY2(Visibles(m) == paso.visibles, que + ": " + Visibles(m).join(',').toUtf8());
        QVERIFY2(m.p().isEnabled() == paso.principalHabilitada, que);
        // Every visible window refuses a close request from the window manager.
        for (auto* v : Formularios(m)) {
            if (!v->isVisible()) continue;
            // close() returns false when the request is refused, and the window must also stay
            // visible.
            QVERIFY2(!v->close(), que + ": " + v->objectName().toUtf8());
            QVERIFY(v->isVisible());
        }
    }
}

// Leaving in the middle of a game through BitBtn3 emits Cerrado exactly once, hides the table and
// leaves PermitirSalir at 1.
void TstCoreografia::SalirTerminaElPrograma() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({2, 2, 3, 4, 6});
    QSignalSpy cerrado(&m.p(), &plataforma::Formulario::Cerrado);
    m.Click(m.p().BitBtn3);
    QCOMPARE(cerrado.count(), 1);
    QVERIFY(!m.p().isVisible());
    QCOMPARE(m.juego().Estado.PermitirSalir, 1);
}

QTEST_MAIN(TstCoreografia)
#include "tst_coreografia.moc"

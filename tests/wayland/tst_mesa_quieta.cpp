// What a Wayland compositor needs of the windows to keep the table in its
// place and every dialog over it, checked offscreen: the table hidden and
// shown again by one action is never unmapped, while every other hide of it
// happens as before and at once; every dialog is the table's transient child
// while it shows, and nobody's once hidden.
#include <QTest>
#include <QWindow>

#include "mesa_ventanas.h"

namespace {

// The hides and shows a window goes through.
class Testigo : public QObject {
  public:
    explicit Testigo(QWidget* ventana) { ventana->installEventFilter(this); }
    int ocultada = 0, mostrada = 0;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Hide) ++ocultada;
        if (evento->type() == QEvent::Show) ++mostrada;
        return false;
    }
};

void ComprobarDeLaMesa(Mesa& m, plataforma::Formulario& dialogo) {
    const QByteArray que = dialogo.objectName().toUtf8();
    QVERIFY2(dialogo.isVisible(), que);
    QVERIFY2(dialogo.windowHandle(), que);
    QVERIFY2(dialogo.windowHandle()->transientParent() == m.p().windowHandle(), que);
    QVERIFY2(dialogo.windowType() == Qt::Dialog, que);
    const Qt::WindowFlags botones = Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    QVERIFY2(!(dialogo.windowFlags() & botones), que);
}

}  // namespace

class TstMesaQuieta : public QObject {
    Q_OBJECT
  private slots:
    void AnotarNoOcultaLaMesa();
    void LasDemasOcultacionesSonInmediatas();
    void LosDialogosSonDeLaMesa();
};

void TstMesaQuieta::AnotarNoOcultaLaMesa() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    for (int turno = 0; turno < 3; ++turno) {
        m.AbrirPuntaje();
        QVERIFY(m.app->fOpciones().isVisible());
        Testigo testigo(&m.p());
        const QPoint lugar = m.p().pos();
        const WId ventana = m.p().winId();
        m.Click(m.app->fOpciones().BitBtn1);  // "&Seguir"
        QVERIFY(!m.app->fOpciones().isVisible());
        QCOMPARE(testigo.ocultada, 0);
        QCOMPARE(testigo.mostrada, 0);
        QVERIFY(m.p().isVisible());
        QVERIFY(m.p().isEnabled());
        QCOMPARE(m.p().pos(), lugar);
        QCOMPARE(m.p().winId(), ventana);
        // Raised and given the keyboard, as a table shown again would be.
        QVERIFY(QTest::qWaitForWindowActive(&m.p()));
        QCoreApplication::processEvents();  // nothing left to hide it later
        QCOMPARE(testigo.ocultada, 0);
    }
}

void TstMesaQuieta::LasDemasOcultacionesSonInmediatas() {
    Mesa m;
    // " &Nuevo", through its button and straight from the game.
    m.Click(m.p().NuevoJuego);
    QVERIFY(!m.p().isVisible());
    QVERIFY(m.app->fComenzar().isVisible());
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QVERIFY(m.p().isVisible());
    m.juego().NuevoJuego();
    QVERIFY(!m.p().isVisible());
    QVERIFY(m.app->fComenzar().isVisible());
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    // The about window takes the table's place.
    Testigo testigo(&m.p());
    m.Click(m.p().SpeedButton1);
    QCOMPARE(testigo.ocultada, 1);
    QVERIFY(!m.p().isVisible());
    QVERIFY(m.app->fAbout().isVisible());
}

void TstMesaQuieta::LosDialogosSonDeLaMesa() {
    Mesa m;
    m.Click(m.p().NuevoJuego);
    ComprobarDeLaMesa(m, m.app->fComenzar());
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QVERIFY(!m.app->fComenzar().windowHandle()->transientParent());
    m.AbrirPuntaje();
    ComprobarDeLaMesa(m, m.app->fOpciones());
    m.Click(m.app->fOpciones().BitBtn2);  // "&Volver"
    QVERIFY(!m.app->fOpciones().windowHandle()->transientParent());
    m.UltimaJugada();
    ComprobarDeLaMesa(m, m.app->fGanador());
    m.Click(m.app->fGanador().Image2);
    QVERIFY(!m.app->fGanador().isVisible());
    m.Click(m.p().SpeedButton1);
    ComprobarDeLaMesa(m, m.app->fAbout());
    QCOMPARE(m.p().windowType(), Qt::Window);
}

QTEST_MAIN(TstMesaQuieta)
#include "tst_mesa_quieta.moc"

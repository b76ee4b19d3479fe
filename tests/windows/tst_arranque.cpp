// The table's start-up: in a Wayland session the pictures its first frame
// shows are decoded ahead on a thread of their own, which is gone with the
// game; on X11 there is no such thread. The first table built in its process:
// pictures already shown are kept by the process and not read again, so a
// later table takes fewer of them. The offscreen platform stands for either,
// told by WAYLAND_DISPLAY as a session tells it. What the folded table's first
// frame does not show is made right after it, or sooner when something needs
// it, and then is as if made with the rest.
#include <QTest>

#include "mesa_ventanas.h"
#include "plataforma/controles/anticipo.h"

class TstArranque : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qputenv("WAYLAND_DISPLAY", "wayland-prueba"); }
    void PrimerCuadroConLasPinturasAnticipadas();
    void NingunHiloQuedaTrasElJuego();
    void EnX11NoSeAnticipa();
    void LaPlanillaLlegaTrasLaPrimeraPintura();
    void UnaAccionAntesDeLaPrimeraPintura_data();
    void UnaAccionAntesDeLaPrimeraPintura();
};

namespace {

// What players and screen readers meet of the main window: its controls in
// the order they stack and screen readers list them, with their names, places
// and whether they are shown.
QStringList Controles(const QWidget& ventana) {
    QStringList controles;
    for (QObject* hijo : ventana.children()) {
        const auto* control = qobject_cast<QWidget*>(hijo);
        if (!control || control->isWindow()) continue;
        const QRect r = control->geometry();
        controles << QStringLiteral("%1 \"%2\" %3,%4 %5x%6 %7")
                         .arg(control->objectName(), control->accessibleName())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(control->isVisibleTo(&ventana) ? "visible" : "oculto");
    }
    return controles;
}

// The controls the Tab key can reach, in the order it reaches them.
QStringList OrdenDelTabulador(const QWidget& ventana) {
    QStringList orden;
    for (QWidget* w = ventana.nextInFocusChain(); w != &ventana; w = w->nextInFocusChain())
        if (!w->isWindow() && (w->focusPolicy() & Qt::TabFocus)) orden << w->objectName();
    return orden;
}

// Records the order in which the window is painted and given new children.
class Sucesos : public QObject {
  public:
    explicit Sucesos(QWidget* ventana) { ventana->installEventFilter(this); }
    QStringList vistos;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) vistos << QStringLiteral("pintura");
        if (evento->type() == QEvent::ChildAdded) vistos << QStringLiteral("hijo");
        return false;
    }
};

}  // namespace

// The table's first frame takes every picture decoded ahead for it: none is
// decoded for nothing, nor kept after it.
void TstArranque::PrimerCuadroConLasPinturasAnticipadas() {
    Mesa m;
    const auto* anticipo = plataforma::DecodificacionAnticipada::Actual();
    QVERIFY(anticipo);
    m.p().grab();
    QCOMPARE(anticipo->NoTomadas(), QStringList());
}

// A game built and dropped, its table painted or not, leaves no thread behind.
void TstArranque::NingunHiloQuedaTrasElJuego() {
    for (bool pintada : {false, true}) {
        const QSet<QString> antes = HilosDelProceso();
        {
            Mesa m;
            QVERIFY(plataforma::DecodificacionAnticipada::Actual());
            if (pintada) m.p().grab();
        }
        QVERIFY(SoloQuedanLosHilos(antes));
        QCOMPARE(plataforma::DecodificacionAnticipada::Actual(), nullptr);
    }
}

// On X11 the table is on the screen before its first paint: nothing to
// decode ahead, no thread, no memory for it.
void TstArranque::EnX11NoSeAnticipa() {
    qunsetenv("WAYLAND_DISPLAY");
    const QSet<QString> antes = HilosDelProceso();
    Mesa m;
    QCOMPARE(plataforma::DecodificacionAnticipada::Actual(), nullptr);
    QCOMPARE(HilosDelProceso() - antes, QSet<QString>());
    m.p().grab();
    qputenv("WAYLAND_DISPLAY", "wayland-prueba");
}

// The sheet and the hint's note come only after the first paint, and then
// stack, read and take the Tab key as they did when the table was made in one
// go, and look as on a table made whole before it was shown.
void TstArranque::LaPlanillaLlegaTrasLaPrimeraPintura() {
    const QStringList apilados{
        "Panel1",  "JUGAR",        "Image2",  "NuevoJuego",      "BitBtn4",         "BitBtn2",
        "BitBtn5", "SpeedButton1", "BitBtn3", "BitBtn6",         "GroupBox1",       "MJ",
        "Anuncio", "Tabla",        "Texto",   "panel2Jugadores", "Panel3Jugadores", "NotaConsejo"};
    const QStringList tabulador{"NuevoJuego", "BitBtn4", "BitBtn2", "BitBtn5", "BitBtn3",
                                "BitBtn6",    "Edit1",   "MJ",      "Tabla",   "Texto"};
    QStringList controles;
    {
        Mesa entera;
        controles = Controles(entera.p());
    }
    Mesa m(Mesa::SinMostrar);
    tfQuintara& t = m.app->VentanaInicial();
    QVERIFY(!t.Tabla && !t.Texto && !t.NotaConsejo);
    Sucesos sucesos(&t);
    t.show();
    QVERIFY(QTest::qWaitFor([&] { return t.Tabla != nullptr; }, 20000));
    QVERIFY(t.Texto && t.NotaConsejo);
    QCOMPARE(sucesos.vistos.first(), QStringLiteral("pintura"));
    QVERIFY(t.Tabla->isVisible());
    QCOMPARE(Controles(t), controles);
    QStringList nombres;
    for (const QString& control : Controles(t)) nombres << control.section(' ', 0, 0);
    QCOMPARE(nombres, apilados);
    QCOMPARE(OrdenDelTabulador(t), tabulador);
}

void TstArranque::UnaAccionAntesDeLaPrimeraPintura_data() {
    QTest::addColumn<QString>("boton");
    QTest::newRow("Posiciones") << QStringLiteral("BitBtn5");
    QTest::newRow("Nuevo") << QStringLiteral("NuevoJuego");
}

// A press that comes before the first paint (a screen reader's, which needs
// no frame) finds the sheet made, and the paint, when it comes, makes none
// again. " &Nuevo" hides the table for the start dialog: it is painted once
// the game has begun.
void TstArranque::UnaAccionAntesDeLaPrimeraPintura() {
    QFETCH(QString, boton);
    Mesa m(Mesa::SinMostrar);
    tfQuintara& t = m.app->VentanaInicial();
    Sucesos sucesos(&t);
    t.show();
    t.findChild<QAbstractButton*>(boton)->click();
    QVERIFY(!sucesos.vistos.contains(QStringLiteral("pintura")));
    QVERIFY(t.Tabla && t.NotaConsejo);
    QVERIFY(t.Tabla->isVisibleTo(&t));
    if (boton == QStringLiteral("BitBtn5")) QCOMPARE(t.height(), tfQuintara::kAltoDesplegado);
    if (boton == QStringLiteral("NuevoJuego")) {
        m.ElegirCantidad(2);
        TfComenzar& f = m.app->fComenzar();
        for (int i : {0, 1}) {
            f.Jugs[i]->clear();
            QTest::keyClicks(f.Jugs[i], i == 0 ? QStringLiteral("Ana") : QStringLiteral("Luis"));
        }
        m.Click(f.BitBtn1);
        QVERIFY2(t.isVisible(), qPrintable(m.buzon.Todos().join('\n')));
    }
    QVERIFY(
        QTest::qWaitFor([&] { return sucesos.vistos.contains(QStringLiteral("pintura")); }, 20000));
    QCoreApplication::processEvents();
    QCOMPARE(t.findChildren<plataforma::RejillaCadenas*>().size(), 1);
    QCOMPARE(t.findChildren<plataforma::Nota*>().size(), 1);
    if (boton == QStringLiteral("NuevoJuego"))
        QCOMPARE(t.Tabla->model()->index(0, 1).data().toString(), QStringLiteral("Ana"));
}

QTEST_MAIN(TstArranque)
#include "tst_arranque.moc"

// The table's start-up: in a Wayland session the pictures its first frame
// shows are decoded ahead on a thread of their own, which is gone with the
// game; on X11 there is no such thread. The first table built in its process:
// pictures already shown are kept by the process and not read again, so a
// later table takes fewer of them. The offscreen platform stands for either,
// told by WAYLAND_DISPLAY as a session tells it.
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
};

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

QTEST_MAIN(TstArranque)
#include "tst_arranque.moc"

// The table's start-up: the pictures its first frame shows are decoded ahead
// on a thread of their own, which is gone with the game. The first table
// built in its process: pictures already shown are kept by the process and
// not read again, so a later table takes fewer of them.
#include <QDir>
#include <QTest>

#include "mesa_ventanas.h"
#include "plataforma/controles/anticipo.h"

namespace {

int Hilos() {
    return int(
        QDir(QStringLiteral("/proc/self/task"), {}, QDir::NoSort, QDir::Dirs | QDir::NoDotAndDotDot)
            .count());
}

}  // namespace

class TstArranque : public QObject {
    Q_OBJECT
  private slots:
    void PrimerCuadroConLasPinturasAnticipadas();
    void NingunHiloQuedaTrasElJuego();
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
    const int antes = Hilos();
    for (bool pintada : {false, true}) {
        {
            Mesa m;
            if (pintada) m.p().grab();
        }
        QCOMPARE(Hilos(), antes);
        QCOMPARE(plataforma::DecodificacionAnticipada::Actual(), nullptr);
    }
}

QTEST_MAIN(TstArranque)
#include "tst_arranque.moc"

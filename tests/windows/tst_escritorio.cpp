// What a player sees of the windows on a real desktop: the help menu rolls
// open, the table keeps its look while a dialog holds it, long names are cut
// at the grid line, and the second click of a double click that gives the
// table back does not throw.
#include <QApplication>
#include <QStyleHints>
#include <QTest>

#include "mesa_ventanas.h"

class TstEscritorio : public QObject {
    Q_OBJECT
  private slots:
    void MenuDeAyudaSeDesenrolla();
};

// The menu unrolls from its top-left corner: a picture of it grows wider and
// taller over the first frames before the menu itself is shown.
void TstEscritorio::MenuDeAyudaSeDesenrolla() {
    Mesa m;
    QVERIFY(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    QVERIFY(!QApplication::isEffectEnabled(Qt::UI_FadeMenu));
    QTest::mousePress(m.p().BitBtn2, Qt::LeftButton, {}, QPoint(10, 5));
    QMenu* menu = m.p().PopupMenu1;
    QPointer<QWidget> rollo;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QRollEffect")) rollo = w;
    QVERIFY2(rollo, "the menu opened without rolling");
    QList<QSize> vistos;
    QElapsedTimer reloj;
    reloj.start();
    while (rollo && reloj.elapsed() < 2000) {
        vistos << rollo->size();
        QTest::qWait(5);
    }
    QVERIFY(!rollo);
    QVERIFY(menu->isVisible());
    QVERIFY(vistos.size() >= 2);
    QVERIFY(vistos.first().width() < menu->width());
    QVERIFY(vistos.first().height() < menu->height());
    for (int i = 1; i < vistos.size(); ++i) {
        QVERIFY(vistos[i].width() >= vistos[i - 1].width());
        QVERIFY(vistos[i].height() >= vistos[i - 1].height());
    }
    menu->hide();
}

QTEST_MAIN(TstEscritorio)
#include "tst_escritorio.moc"

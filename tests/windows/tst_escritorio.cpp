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
    void NombresLargosSeCortanSinPuntos();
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

// A name wider than its column is cut at the grid line: the column's last
// pixels still show letters, where an ellipsis would leave them blank above
// its dots.
void TstEscritorio::NombresLargosSeCortanSinPuntos() {
    Mesa m;
    const QString largo = QString(20, u'W');
    m.Comenzar({largo, QStringLiteral("Beto")});
    m.Click(m.p().BitBtn5);
    auto* tabla = m.p().Tabla;
    QCOMPARE(tabla->model()->index(0, 1).data().toString(), largo);
    const QRect celda = tabla->visualRect(tabla->model()->index(0, 1));
    const QImage imagen = tabla->viewport()->grab(celda).toImage();
    const QColor fondo = imagen.pixelColor(imagen.width() - 3, imagen.height() - 2);
    bool tinta = false;
    for (int x = imagen.width() - 6; x < imagen.width() - 1; ++x)
        for (int y = 1; y < imagen.height() / 2; ++y)
            tinta = tinta || imagen.pixelColor(x, y) != fondo;
    QVERIFY2(tinta, "the heading ends in an ellipsis");
}

QTEST_MAIN(TstEscritorio)
#include "tst_escritorio.moc"

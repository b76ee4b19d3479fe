// The start dialog: which boxes take typing, the checks with their messages,
// Enter, and its contents kept from one game to the next.
#include <QTest>

#include "disposicion.h"
#include "mesa_ventanas.h"

namespace {

// Builds the warning the dialog gives for an unfilled field. The field's name goes between the ¨
// marks exactly as passed, so callers pass a name box's label with its trailing colon and the
// count's caption without one.
QString Campo(const QString& campo) {
    return QString::fromUtf8("Por favor, Llene correctamente el campo ¨%1¨ y vuelva a intentarlo")
        .arg(campo);
}

}  // namespace

class TstComenzar : public QObject {
    Q_OBJECT
  private slots:
    void Aspecto();
    void CantidadDecideQueNombresSeEscriben_data();
    void CantidadDecideQueNombresSeEscriben();
    void Validacion_data();
    void Validacion();
    void EnterPulsaComenzar();
    void GuardaElContenidoEntreJuegos();
};

// Opens the dialog from the table's NuevoJuego button, then checks what it shows before anything
// is chosen: no count selected (index -1), the counts 2 to 4 in that order, and a window kept
// above the table.
void TstComenzar::Aspecto() {
    Mesa m;
    m.Click(m.p().NuevoJuego);
    TfComenzar& f = m.app->fComenzar();
    QVERIFY(f.isVisible());
    QCOMPARE(f.windowTitle(), QStringLiteral("Quintara 1.0!!    -    Comenzar el Juego"));
    QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(f.CantJugadores->currentIndex(), -1);
    QStringList cantidades;
    for (int i = 0; i < f.CantJugadores->count(); ++i) cantidades << f.CantJugadores->itemText(i);
    QCOMPARE(cantidades, (QStringList{"2", "3", "4"}));
    // Every control whole inside the window (the computer toggles too, made
    // when it was first shown), every caption whole, no two on each other.
    const QList<QWidget*> controles = f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Requiring at least fifteen children keeps the layout loop below from passing on a nearly
    // empty list.
    QVERIFY(controles.size() >= 15);
    // Hidden controls are skipped both as the control checked and as the one it might overlap.
    // Each visible pair is tested in both orders, so an overlap fails even if Solapados looks only
    // one way.
    for (QWidget* c : controles) {
        if (!c->isVisibleTo(&f)) continue;
        QVERIFY2(FueraDeLaVentana(c).isEmpty(), qPrintable(FueraDeLaVentana(c)));
        if (auto* l = qobject_cast<QLabel*>(c))
            QVERIFY2(TextoNoCabe(l).isEmpty(), qPrintable(TextoNoCabe(l)));
        for (QWidget* otro : controles)
            if (otro != c && otro->isVisibleTo(&f))
                QVERIFY2(Solapados(c, otro).isEmpty(), qPrintable(Solapados(c, otro)));
    }
    QVERIFY2(NoCabe(f.BitBtn1, f.BitBtn1->text(), f.BitBtn1->size()).isEmpty(),
             qPrintable(NoCabe(f.BitBtn1, f.BitBtn1->text(), f.BitBtn1->size())));
    // A row a seat, in order: its label, its name, its toggle, on one line.
    QVERIFY(EnLaMismaLinea(f.Label1, f.CantJugadores));
    QVERIFY(EnLaMismaLinea(f.CantJugadores, f.BitBtn1));
    // For each seat, the label whose buddy is that seat's name box is found. If several labels
    // point at the same box, the last one found is kept.
    for (int i = 0; i < quintara::kAsientos; ++i) {
        QLabel* etiqueta = nullptr;
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->buddy() == f.Jugs[i]) etiqueta = l;
        QVERIFY(etiqueta);
        QCOMPARE(etiqueta->text(), QStringLiteral("Nombre / Apodo Jugador %1:").arg(i + 1));
        QVERIFY(EnLaMismaLinea(etiqueta, f.Jugs[i]));
        QVERIFY(EnLaMismaLinea(f.Jugs[i], f.Compus[i]));
        // Chains the rows: seat 0 sits below the count box, and each later seat sits below the one
        // before it, so the seats read top to bottom in order.
        QVERIFY(Encima(i == 0 ? static_cast<QWidget*>(f.CantJugadores) : f.Jugs[i - 1], f.Jugs[i]));
    }
}

void TstComenzar::CantidadDecideQueNombresSeEscriben_data() {
    QTest::addColumn<int>("antes");    // count chosen before typing into all four boxes; 0: none
    QTest::addColumn<int>("despues");  // count chosen after typing; 0: none
    QTest::addColumn<QStringList>("quedan");
    // With no count chosen, no box takes typing, so all four stay empty. Lowering the count after
    // typing empties the seats it drops: 4 then 2 leaves only "a" and "b".
    QTest::newRow("sin cantidad") << 0 << 0 << QStringList{"", "", "", ""};
    QTest::newRow("2") << 2 << 0 << QStringList{"a", "b", "", ""};
    QTest::newRow("3") << 3 << 0 << QStringList{"a", "b", "c", ""};
    QTest::newRow("4") << 4 << 0 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("4 y luego 2 vacia 3 y 4") << 4 << 2 << QStringList{"a", "b", "", ""};
    QTest::newRow("4 y luego 3 vacia 4") << 4 << 3 << QStringList{"a", "b", "c", ""};
}

void TstComenzar::CantidadDecideQueNombresSeEscriben() {
    QFETCH(int, antes);
    QFETCH(int, despues);
    QFETCH(QStringList, quedan);
    Mesa m;
    m.Click(m.p().NuevoJuego);
    TfComenzar& f = m.app->fComenzar();
    const QStringList letras{"a", "b", "c", "d"};
    if (antes) m.ElegirCantidad(antes);
    // Always types into all four boxes. Whether a box keeps its letter depends only on the count
    // chosen so far.
    for (int i = 0; i < 4; ++i) QTest::keyClicks(f.Jugs[i], letras[i]);
    if (despues) m.ElegirCantidad(despues);
    for (int i = 0; i < 4; ++i) QCOMPARE(f.Jugs[i]->text(), quedan[i]);
}

void TstComenzar::Validacion_data() {
    QTest::addColumn<int>("cantidad");  // 0: none chosen
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<QString>("mensaje");  // empty: the game starts
    const QString iguales = QStringLiteral(
        "Por favor, use un Nombre / Apodo distinto para cada jugador y vuelva a intentarlo");
    // The rows show the order of the checks. The count is checked first, then missing names,
    // naming the highest empty seat (1 and 3 empty names 3). A missing name wins over repeated
    // names. Names are compared exactly: case and trailing spaces make them differ, and a name of
    // only spaces counts as filled.
    QTest::newRow("sin cantidad") << 0 << QStringList{}
                                  << Campo(QStringLiteral("Cantidad de Jugadores"));
    QTest::newRow("falta 1") << 2 << QStringList{"", "Beto"}
                             << Campo(QStringLiteral("Nombre / Apodo Jugador 1:"));
    QTest::newRow("falta 2") << 2 << QStringList{"Ana", ""}
                             << Campo(QStringLiteral("Nombre / Apodo Jugador 2:"));
    QTest::newRow("faltan 1 y 3: nombra el 3")
        << 3 << QStringList{"", "Beto", ""} << Campo(QStringLiteral("Nombre / Apodo Jugador 3:"));
    QTest::newRow("falta 4") << 4 << QStringList{"Ana", "Beto", "Caro", ""}
                             << Campo(QStringLiteral("Nombre / Apodo Jugador 4:"));
    QTest::newRow("iguales") << 3 << QStringList{"Ana", "Beto", "Ana"} << iguales;
    QTest::newRow("falta uno y hay iguales: falta")
        << 3 << QStringList{"Ana", "Ana", ""} << Campo(QStringLiteral("Nombre / Apodo Jugador 3:"));
    QTest::newRow("solo espacios vale") << 2 << QStringList{" ", "Beto"} << QString();
    QTest::newRow("mayusculas distinguen") << 2 << QStringList{"ana", "Ana"} << QString();
    QTest::newRow("espacio distingue") << 2 << QStringList{"Ana", "Ana "} << QString();
    QTest::newRow("cuatro") << 4 << QStringList{"Ana", "Beto", "Caro", "Dani"} << QString();
}

void TstComenzar::Validacion() {
    QFETCH(int, cantidad);
    QFETCH(QStringList, nombres);
    QFETCH(QString, mensaje);
    Mesa m;
    m.Click(m.p().NuevoJuego);
    TfComenzar& f = m.app->fComenzar();
    if (cantidad) m.ElegirCantidad(cantidad);
    // Types only as many boxes as the row gives names for; the "sin cantidad" row types none.
    for (int i = 0; i < nombres.size(); ++i) QTest::keyClicks(f.Jugs[i], nombres[i]);
    m.Click(f.BitBtn1);
    // A failed check gives exactly one warning, keeps the dialog open and the table hidden, and
    // leaves the game at zero players. A passing check gives no warning, shows the table and sets
    // the chosen count.
    QCOMPARE(m.buzon.avisos, mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    QCOMPARE(f.isVisible(), !mensaje.isEmpty());
    QCOMPARE(m.p().isVisible(), mensaje.isEmpty());
    QCOMPARE(int(m.juego().Estado.NumJugadores), mensaje.isEmpty() ? cantidad : 0);
    for (int i = 0; i < nombres.size(); ++i) QCOMPARE(f.Jugs[i]->text(), nombres[i]);  // kept
}

void TstComenzar::EnterPulsaComenzar() {
    Mesa m;
    m.Click(m.p().NuevoJuego);
    TfComenzar& f = m.app->fComenzar();
    QVERIFY(f.BitBtn1->isDefault());  // drawn as the button Enter presses
    m.ElegirCantidad(2);
    QTest::keyClicks(f.Jug1, QStringLiteral("Ana"));
    // Return in Jug1 while Jug2 is still empty runs the same checks as clicking BitBtn1. The
    // keypad Enter, once both names are filled, starts the game with the first seat's player to
    // move.
    QTest::keyClick(f.Jug1, Qt::Key_Return);
    QCOMPARE(m.buzon.avisos, QStringList{Campo(QStringLiteral("Nombre / Apodo Jugador 2:"))});
    QTest::keyClicks(f.Jug2, QStringLiteral("Beto"));
    QTest::keyClick(f.Jug2, Qt::Key_Enter);
    QVERIFY(!f.isVisible());
    QCOMPARE(m.juego().Estado.JugadorActual, std::string("Ana"));
}

// Plays one three-seat game through the dialog, then reopens it. The dialog must still hold the
// count and the names, so pressing BitBtn1 unchanged starts a new three-seat game. The table then
// shows the first name in Edit1, with the three-player panel visible and the two-player panel
// hidden.
void TstComenzar::GuardaElContenidoEntreJuegos() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto"), QStringLiteral("Caro")});
    m.Click(m.p().NuevoJuego);
    TfComenzar& f = m.app->fComenzar();
    QVERIFY(f.isVisible());
    QCOMPARE(f.CantJugadores->currentText(), QStringLiteral("3"));
    QCOMPARE(f.Jug3->text(), QStringLiteral("Caro"));
    m.Click(f.BitBtn1);
    QVERIFY(m.buzon.avisos.isEmpty());
    QCOMPARE(int(m.juego().Estado.NumJugadores), 3);
    QCOMPARE(m.p().Edit1->text(), QStringLiteral("Ana"));
    QVERIFY(m.p().Panel3Jugadores->isVisible());
    QVERIFY(!m.p().panel2Jugadores->isVisible());
}

QTEST_MAIN(TstComenzar)
#include "tst_comenzar.moc"

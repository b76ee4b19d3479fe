// The main window's own behaviour: start-up, "Posiciones", the dice, the cup's
// mouse handling, the help menu and typing on the sheet.
#include <QScreen>
#include <QTest>

#include "mesa_ventanas.h"
#include "version.h"

// Each slot builds its own Mesa, which holds the real main window (p()), the game behind it
// (juego()), dice that throw scripted faces (azar) and a mailbox that collects every message shown
// (buzon). The slots act on the widgets by mouse or keys and then check the widgets, the game
// state and the mailbox together. Slots ending in _data supply the rows their same-named slot runs
// once per row; the window starts folded at 456 by 296 with no game.
class TstPrincipal : public QObject {
    Q_OBJECT
  private slots:
    void ArrancaPlegadaYSinJuego();
    void PosicionesDespliegaYRecentra();
    void MenuDeAyudaMuestraSuTexto_data();
    void MenuDeAyudaMuestraSuTexto();
    void MenuDeAyudaSeAbreDondeSePulsa();
    void RatonSobreElCubilete_data();
    void RatonSobreElCubilete();
    void EstallidoBajoLosBotones();
    void DadosSeMarcanConCualquierBoton_data();
    void DadosSeMarcanConCualquierBoton();
    void TecleoEnLaPlanilla_data();
    void TecleoEnLaPlanilla();
    void TecleoLoCuentanLosTotales();
};

void TstPrincipal::ArrancaPlegadaYSinJuego() {
    Mesa m;
    QCOMPARE(m.p().size(), QSize(456, 296));
    QCOMPARE(m.p().windowTitle(), QStringLiteral("Quintara " QUINTARA_VERSION));
    QVERIFY(m.p().MJ->isChecked());
    QVERIFY(!m.p().BitBtn6->isEnabled());
    QVERIFY(m.p().Dado(0)->Picture().isNull());
    QVERIFY(m.p().Dado(1)->Picture().isNull());
    // Die C is the one die that shows a picture before any game; kept to prove the right click
    // below marks nothing.
    const QImage blanco = m.p().Dado(2)->Picture();
    m.Click(m.p().JUGAR);
    m.ClickDado(0);
    m.ClickDado(2, Qt::RightButton);
    // Nothing thrown, nothing marked.
    QVERIFY(m.azar.pedidos.empty());
    QVERIFY(m.p().Dado(0)->Picture().isNull());
    QCOMPARE(m.p().Dado(2)->Picture(), blanco);
    QCOMPARE(m.juego().Estado.TirosRestantes, 0);
    QVERIFY(m.buzon.Todos().isEmpty());
}

void TstPrincipal::PosicionesDespliegaYRecentra() {
    Mesa m;
    const QRect pantalla = m.p().screen()->geometry();
    // The first press of BitBtn5 unfolds the 296-pixel window to 540, the second folds it back and
    // the third unfolds it again; after each, the frame stays centred on the screen within one
    // pixel.
    for (int alto : {540, 296, 540}) {
        m.Click(m.p().BitBtn5);
        QCOMPARE(m.p().height(), alto);
        const QRect marco = m.p().frameGeometry();
        QVERIFY(qAbs(marco.center().y() - pantalla.center().y()) <= 1);
        QVERIFY(qAbs(marco.center().x() - pantalla.center().x()) <= 1);
    }
}

namespace {

// Follows the path one text at a time and stops at the first action whose text matches: with
// "Poquer/Servido" it finds "Poquer", then looks for "Servido" in its submenu. A match that has no
// submenu while path remains, or no match at all, gives null.
QAction* Hoja(QMenu* menu, const QStringList& camino) {
    for (QAction* a : menu->actions()) {
        if (a->text() != camino.first()) continue;
        if (camino.size() == 1) return a;
        return a->menu() ? Hoja(a->menu(), camino.mid(1)) : nullptr;
    }
    return nullptr;
}

}  // namespace

void TstPrincipal::MenuDeAyudaMuestraSuTexto_data() {
    QTest::addColumn<QString>("camino");
    QTest::addColumn<QString>("texto");
    // The help texts restated from the menu on purpose: their exact words and
    // points are what players must read, so a change to the menu has to fail here.
    const QString q = QStringLiteral("Esta compuesta por los 5 dados Iguales, y vale %1 puntos");
    const QString p = QStringLiteral("Esta compuesto por 4 dados Iguales, y vale %1 puntos");
    const QString f = QStringLiteral(
        "Esta compuesto por 3 dados Iguales y otros 2 dados iguales, pero distintos a los 3 "
        "primeros, y vale %1 puntos");
    const QString e = QStringLiteral(
        "Esta compuesta por los 5 dados con numeros consecutivos, ya sea del 1 al 5 o del 2 al 6, "
        "y vale %1 puntos");
    // The %1 of each shared text takes the points of that play, so a changed score in the menu
    // fails the row.
    QTest::newRow("q1") << "Quintara/Simple" << q.arg(50);
    QTest::newRow("q2") << "Quintara/Servida" << q.arg(100);
    QTest::newRow("q3") << "Quintara/Doble"
                        << QString::fromUtf8(
                               "Es cuando ya has hecho una quintara, por lo tanto tiene mucho mas "
                               "valor, generalmente "
                               "el que realize esta jugada ganará automaticamente el partido, pero "
                               "en esta version, "
                               "valdrá 200 puntos, lo cual prácticamente lo mismo.");
    QTest::newRow("p1") << "Poquer/Simple" << p.arg(40);
    QTest::newRow("p2") << "Poquer/Servido" << p.arg(45);
    QTest::newRow("f1") << "Full/Simple" << f.arg(30);
    QTest::newRow("f2") << "Full/Servido" << f.arg(35);
    QTest::newRow("e1") << "Escalera/Simple" << e.arg(20);
    QTest::newRow("e2") << "Escalera/Servida" << e.arg(25);
    // Six rows, n1 to n6, one per "Al" item of the "Números" submenu.
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("n%d", n)
            << QString::fromUtf8("Números/Al %1").arg(n)
            << QString::fromUtf8("El valor es la suma de todos los dados con el Nº %1").arg(n);
    QTest::newRow("servido")
        << "Servido o Simple?"
        << QStringLiteral(
               "La diferencia entre un Juego Servido o Simple, es que en el juego simple, uno "
               "puede armar una jugada utilizando como maximo 3 tiros, en cambio, la jugada "
               "servida se da cuando sale en el primer tiro...");
    QTest::newRow("como")
        << "Como Jugar?"
        << QStringLiteral(
               "El Juego consiste en tratar de conseguir la mayor cantidad de puntos combinando "
               "los 5 dados, con 3 tiros por turno, y 11 turnos por Jugador");
}

void TstPrincipal::MenuDeAyudaMuestraSuTexto() {
    QFETCH(QString, camino);
    QFETCH(QString, texto);
    Mesa m;
    QAction* hoja = Hoja(m.p().PopupMenu1, camino.split(u'/'));
    QVERIFY(hoja);
    // Triggering the action runs it without popping the menu; it must show exactly one notice with
    // the row's text.
    hoja->trigger();
    QCOMPARE(m.buzon.avisos, QStringList{texto});
}

void TstPrincipal::MenuDeAyudaSeAbreDondeSePulsa() {
    Mesa m;
    QMenu* menu = m.p().PopupMenu1;
    QCOMPARE(menu->actions().size(), 7);
    // The first five items are the submenus named in the help rows; the last two are "Servido o
    // Simple?" and "Como Jugar?".
    for (int i = 0; i < 5; ++i) QVERIFY(menu->actions()[i]->menu());
    QTest::mousePress(m.p().BitBtn2, Qt::RightButton, {}, QPoint(10, 5));
    QTRY_VERIFY(menu->isVisible());
    // A press at (10, 5) puts the menu at the frame's top-left plus (125, 35): the press point
    // plus a fixed (115, 30).
    QCOMPARE(menu->pos(), m.p().frameGeometry().topLeft() + QPoint(10 + 115, 5 + 30));
    menu->hide();
    // The popup must not leave the button drawn pressed.
    QVERIFY(!m.p().BitBtn2->isDown());
}

void TstPrincipal::RatonSobreElCubilete_data() {
    // tira is whether a throw happened, ultimo the game's last button and cargados its count of
    // loaded dice.
    QTest::addColumn<QString>("gestos");  // p/s: press/release; I/D: left/right; F: release outside
    QTest::addColumn<bool>("tira");
    QTest::addColumn<QString>("ultimo");
    QTest::addColumn<int>("cargados");
    QTest::newRow("click izquierdo") << "pI sI" << true << "Izq" << 0;
    QTest::newRow("click derecho solo") << "pD sD" << false << "Der" << 0;
    // A right press while the left is held turns the throw into a loaded one: 40 loaded and "Der",
    // whichever button is released first.
    QTest::newRow("izquierdo, derecho, suelta derecho") << "pI pD sD sI" << true << "Der" << 40;
    QTest::newRow("izquierdo, derecho, suelta izquierdo") << "pI pD sI sD" << true << "Der" << 40;
    QTest::newRow("suelta fuera") << "pI FI" << false << "Izq" << 0;
}

void TstPrincipal::RatonSobreElCubilete() {
    QFETCH(QString, gestos);
    QFETCH(bool, tira);
    QFETCH(QString, ultimo);
    QFETCH(int, cargados);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    // Queued before the gestures, since the release that throws needs these faces; die E's 6 is
    // checked at the end.
    m.azar.Tirada({1, 2, 3, 4, 6});
    QWidget* cubilete = m.p().JUGAR;
    const QPoint dentro = cubilete->rect().center();
    bool izquierdoAbajo = false;
    for (const QString& g : gestos.split(u' ')) {
        const Qt::MouseButton boton = g[1] == u'I' ? Qt::LeftButton : Qt::RightButton;
        if (g[0] == u'p')
            QTest::mousePress(cubilete, boton, {}, dentro);
        else
            QTest::mouseRelease(cubilete, boton, {}, g[0] == u'F' ? QPoint(-20, -20) : dentro);
        // Any left release, even one outside the cup, ends the left hold; right gestures leave it
        // as it was.
        if (boton == Qt::LeftButton) izquierdoAbajo = g[0] == u'p';
        // The burst shows exactly while the left button is held on the cup.
        QCOMPARE(m.p().Image2->isVisible(), izquierdoAbajo);
    }
    // A throw uses one of the turn's three, leaving 2; with no throw all 3 remain.
    QCOMPARE(m.juego().Estado.TirosRestantes, tira ? 2 : 3);
    QCOMPARE(QString::fromStdString(m.juego().Estado.UltimoBoton), ultimo);
    QCOMPARE(m.juego().Estado.DadosCargados, cargados);
    if (tira) QCOMPARE(m.CaraMostrada(4), 6);
}

void TstPrincipal::EstallidoBajoLosBotones() {
    Mesa m;
    tfQuintara& p = m.p();
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QTest::mousePress(p.JUGAR, Qt::LeftButton);
    QVERIFY(p.Image2->isVisible());
    // Children are painted in order: the burst after the cup, the buttons after the burst.
    const QObjectList orden = p.children();
    QVERIFY(orden.indexOf(p.Image2) > orden.indexOf(p.JUGAR));
    // Each of these buttons must come after the burst among the window's children, so the burst
    // never covers them.
    for (QWidget* boton : std::initializer_list<QWidget*>{p.NuevoJuego, p.BitBtn4, p.BitBtn2,
                                                          p.BitBtn5, p.SpeedButton1, p.BitBtn3})
        QVERIFY2(orden.indexOf(boton) > orden.indexOf(p.Image2), qPrintable(boton->objectName()));
    // The release ends in a throw, so its faces are scripted first.
    m.azar.Tirada({1, 2, 3, 4, 6});  // the release throws
    QTest::mouseRelease(p.JUGAR, Qt::LeftButton);
}

void TstPrincipal::DadosSeMarcanConCualquierBoton_data() {
    QTest::addColumn<int>("boton");
    QTest::newRow("izquierdo") << int(Qt::LeftButton);
    QTest::newRow("derecho") << int(Qt::RightButton);
}

void TstPrincipal::DadosSeMarcanConCualquierBoton() {
    QFETCH(int, boton);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({1, 2, 3, 4, 6});
    // Faces 1, 2, 3, 4, 6: die d shows d + 1 except die E, which shows 6.
    for (int d = 0; d < quintara::kDados; ++d) QCOMPARE(m.CaraMostrada(d), d == 4 ? 6 : d + 1);
    m.ClickDado(3, Qt::MouseButton(boton));
    // A marked die shows face 0 and the game records it as marked.
    QCOMPARE(m.CaraMostrada(3), 0);
    QVERIFY(m.juego().DadoMarcado(3));
    // Only die D is thrown again: it takes the 5, while die A keeps its 1 though the script offers
    // 1 there too.
    m.Tirar({1, 1, 1, 5, 1}, "D");
    QCOMPARE(m.CaraMostrada(3), 5);
    QCOMPARE(m.CaraMostrada(0), 1);
}

void TstPrincipal::TecleoEnLaPlanilla_data() {
    // despues is the cell after Enter and error the one message expected, empty for none.
    QTest::addColumn<QString>("antes");  // the cell's text before
    QTest::addColumn<QString>("tecleo");
    QTest::addColumn<QString>("despues");
    QTest::addColumn<QString>("error");
    QTest::newRow("numero") << ""
                            << "45"
                            << "45"
                            << "";
    QTest::newRow("negativo") << ""
                              << "-3"
                              << "-3"
                              << "";
    QTest::newRow("vacio borra") << "30"
                                 << ""
                                 << ""
                                 << "";
    // A text that is not an integer keeps the cell's old 30 and reports the conversion error.
    QTest::newRow("no es numero") << "30"
                                  << "4x"
                                  << "30"
                                  << "'4x' is not a valid integer value";
}

void TstPrincipal::TecleoEnLaPlanilla() {
    QFETCH(QString, antes);
    QFETCH(QString, tecleo);
    QFETCH(QString, despues);
    QFETCH(QString, error);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    // Beto's Full cell, column 2, is set in the game before the click so the row starts from
    // antes.
    m.juego().Tabla.PonerCelda(2, quintara::kFilaFull, antes.toStdString());
    m.Click(m.p().BitBtn5);  // unfold the sheet
    auto* tabla = m.p().Tabla;
    // The click lands in the centre of the cell as the view draws it, which selects column 2 of
    // the Full row.
    m.Click(tabla->viewport(), Qt::LeftButton,
            tabla->visualRect(tabla->model()->index(quintara::kFilaFull, 2)).center());
    QCOMPARE(tabla->Col(), 2);
    QCOMPARE(tabla->Row(), int(quintara::kFilaFull));
    QTest::keyClicks(tabla, tecleo);
    QCOMPARE(m.p().Texto->text(), tecleo);
    // Keys only collect in Texto; the game's cell changes at Enter.
    QCOMPARE(QString::fromStdString(m.juego().Tabla.Celda(2, quintara::kFilaFull)),
             antes);  // nothing yet
    QTest::keyClick(tabla, Qt::Key_Return);
    QCOMPARE(m.p().Texto->text(), QString());
    QCOMPARE(QString::fromStdString(m.juego().Tabla.Celda(2, quintara::kFilaFull)), despues);
    QCOMPARE(tabla->model()->index(quintara::kFilaFull, 2).data().toString(), despues);
    QCOMPARE(m.buzon.errores, error.isEmpty() ? QStringList() : QStringList{error});
}

void TstPrincipal::TecleoLoCuentanLosTotales() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    auto* tabla = m.p().Tabla;
    tabla->setFocus();
    // The cursor then goes right to Beto's column, takes "7", goes back left and takes "0": Enter
    // writes "70" into the cell the cursor is on, Ana's row 2.
    QTest::keyClick(tabla, Qt::Key_Down);  // from Ana's "Al 1" down to "Al 2"
    QTest::keyClick(tabla, Qt::Key_Right);
    QTest::keyClicks(tabla, QStringLiteral("7"));
    QTest::keyClick(tabla, Qt::Key_Left);  // the collected text survives moving
    QTest::keyClicks(tabla, QStringLiteral("0"));
    QTest::keyClick(tabla, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(m.juego().Tabla.Celda(1, 2)), QStringLiteral("70"));
    // Ana scores her first throw; the totals pass counts the typed cell too.
    m.Tirar({1, 1, 1, 5, 6});
    m.Click(m.p().BitBtn6);
    m.Click(m.app->fOpciones().BitBtn1);
    QCOMPARE(QString::fromStdString(m.juego().Tabla.Celda(1, quintara::kFilaTotales)),
             QStringLiteral("73"));

    // 45 typed into Beto's Full: the row is used for him from then on.
    QTest::keyClick(tabla, Qt::Key_Right);
    for (int fila = 2; fila < quintara::kFilaFull; ++fila) QTest::keyClick(tabla, Qt::Key_Down);
    QTest::keyClicks(tabla, QStringLiteral("45"));
    QTest::keyClick(tabla, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(m.juego().Tabla.Celda(2, quintara::kFilaFull)),
             QStringLiteral("45"));
    m.Tirar({2, 2, 2, 5, 5});
    m.Click(m.p().BitBtn6);
    TfOpciones& f = m.app->fOpciones();
    // 2, 2, 2, 5, 5 is a Full, but the typed 45 has used that row for Beto, so its option is
    // disabled.
    QVERIFY(!f.RadioButton2->isEnabled());
    QVERIFY(f.RadioButton8->isChecked());  // " Al 2" instead of the Full
    m.Click(f.BitBtn1);
    // " Al 2" gives three twos, 6 points, so Beto's total is 45 plus 6, 51.
    QCOMPARE(QString::fromStdString(m.juego().Tabla.Celda(2, quintara::kFilaTotales)),
             QStringLiteral("51"));
}

// Creates the application and runs each private slot, with its data rows, in order.
QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"

// The whole game by the keyboard alone, added without changing a key the game
// already gives a meaning: function keys press the cup, the dice and the help
// button; Enter, Space and Escape leave the winner screen and the about
// window; the sheet keeps every character typed on it, and the cup and the
// about button still never take the focus.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "mesa_ventanas.h"

namespace {

void Tecla(QWidget* ventana, int tecla, Qt::KeyboardModifiers modificadores = {}) {
    QTest::keyClick(ventana->windowHandle(), Qt::Key(tecla), modificadores);
}

// The window comes to the front as the player's keys expect it.
void Activa(QWidget* ventana) {
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana));
}

}  // namespace

class TstTeclado : public QObject {
    Q_OBJECT
  private slots:
    void F5TiraComoUnClickIzquierdo();
    void DeF6aF10MarcanLosDados_data();
    void DeF6aF10MarcanLosDados();
    void LaPlanillaConservaSusTeclas();
    void CubileteYAcercaDeNoTomanElFoco();
    void F1AbreElMenuDeAyudaDondeUnaPulsacion();
    void SalirDeAcercaDeYDelGanador_data();
    void SalirDeAcercaDeYDelGanador();
    void ElDialogoEmpiezaEnLaFilaElegida();
    void UnaPartidaEnteraConElTeclado();
};

// F5 is a left click: the throw, and never the loaded dice, even right after a
// right press on the cup.
void TstTeclado::F5TiraComoUnClickIzquierdo() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    Activa(&m.p());
    QTest::mousePress(m.p().JUGAR, Qt::RightButton);
    QTest::mouseRelease(m.p().JUGAR, Qt::RightButton);
    QCOMPARE(m.juego().Estado.UltimoBoton, std::string("Der"));
    m.azar.Tirada({1, 2, 3, 4, 6});
    Tecla(&m.p(), Qt::Key_F5);
    QCOMPARE(m.juego().Estado.TirosRestantes, 2);
    QCOMPARE(m.juego().Estado.UltimoBoton, std::string("Izq"));
    QCOMPARE(int(m.juego().Estado.DadosCargados), 0);
    QCOMPARE(m.CaraMostrada(4), 6);
    QVERIFY(m.p().Image2->isHidden());
}

void TstTeclado::DeF6aF10MarcanLosDados_data() {
    QTest::addColumn<int>("dado");
    QTest::addColumn<int>("tecla");
    for (int d = 0; d < quintara::kDados; ++d)
        QTest::addRow("%c", 'A' + d) << d << int(Qt::Key_F6) + d;
}

void TstTeclado::DeF6aF10MarcanLosDados() {
    QFETCH(int, dado);
    QFETCH(int, tecla);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    Activa(&m.p());
    m.Tirar({1, 2, 3, 4, 6});
    Tecla(&m.p(), tecla);
    for (int d = 0; d < quintara::kDados; ++d) QCOMPARE(m.juego().DadoMarcado(d), d == dado);
    std::vector<int> caras{1, 2, 3, 4, 6};
    caras[dado] = 5;
    m.azar.Tirada(caras, std::string(1, char('A' + dado)));
    Tecla(&m.p(), Qt::Key_F5);
    QCOMPARE(m.CaraMostrada(dado), 5);
}

// With the sheet in focus, characters and Enter still write on it; the
// function keys are the table's.
void TstTeclado::LaPlanillaConservaSusTeclas() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    Activa(&m.p());
    m.Click(m.p().BitBtn5);
    m.p().Tabla->setFocus();
    m.p().Tabla->Seleccionar(2, quintara::kFilaFull);
    QTest::keyClicks(m.p().Tabla, QStringLiteral("4"));
    m.azar.Tirada({1, 2, 3, 4, 6});
    Tecla(&m.p(), Qt::Key_F5);
    Tecla(&m.p(), Qt::Key_F6);
    QTest::keyClicks(m.p().Tabla, QStringLiteral("5"));
    Tecla(&m.p(), Qt::Key_Return);
    QCOMPARE(m.juego().Tabla.Celda(2, quintara::kFilaFull), std::string("45"));
    QCOMPARE(m.juego().Estado.TirosRestantes, 2);
    QVERIFY(m.juego().DadoMarcado(0));
    QCOMPARE(m.p().Tabla, QApplication::focusWidget());
}

void TstTeclado::CubileteYAcercaDeNoTomanElFoco() {
    Mesa m;
    QCOMPARE(m.p().JUGAR->focusPolicy(), Qt::NoFocus);
    QCOMPARE(m.p().SpeedButton1->focusPolicy(), Qt::NoFocus);
    for (int i = 0; i < 20; ++i) {
        Tecla(&m.p(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != m.p().JUGAR);
        QVERIFY(QApplication::focusWidget() != m.p().SpeedButton1);
    }
}

// Where a press in the middle of "&Ayuda" pops it; its items then work with
// the arrows and Enter.
void TstTeclado::F1AbreElMenuDeAyudaDondeUnaPulsacion() {
    Mesa m;
    Activa(&m.p());
    Tecla(&m.p(), Qt::Key_F1);
    QMenu* menu = m.p().PopupMenu1;
    QTRY_VERIFY(menu->isVisible());
    const QPoint centro = m.p().BitBtn2->rect().center();
    QCOMPARE(menu->pos(), m.p().frameGeometry().topLeft() + centro + QPoint(115, 30));
    QTest::keyClick(menu, Qt::Key_Up);  // from the bottom: "Como Jugar?"
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(m.buzon.avisos.size(), 1);
    QVERIFY(m.buzon.avisos[0].startsWith(QStringLiteral("El Juego consiste")));
}

void TstTeclado::SalirDeAcercaDeYDelGanador_data() {
    QTest::addColumn<int>("tecla");
    QTest::newRow("Intro") << int(Qt::Key_Return);
    QTest::newRow("Intro del teclado numerico") << int(Qt::Key_Enter);
    QTest::newRow("Espacio") << int(Qt::Key_Space);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// F12 opens the about window; each key presses its back picture, and on the
// winner screen its continue picture, as a click does.
void TstTeclado::SalirDeAcercaDeYDelGanador() {
    QFETCH(int, tecla);
    Mesa m;
    Activa(&m.p());
    Tecla(&m.p(), Qt::Key_F12);
    TfAbout& a = m.app->fAbout();
    QVERIFY(a.isVisible() && !m.p().isVisible());
    Activa(&a);
    Tecla(&a, tecla);
    QVERIFY(!a.isVisible());
    QVERIFY(m.p().isVisible());

    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.UltimaJugada();
    TfGanador& g = m.app->fGanador();
    QVERIFY(g.isVisible() && !m.p().isEnabled());
    Activa(&g);
    Tecla(&g, tecla);
    QVERIFY(!g.isVisible());
    QVERIFY(m.p().isEnabled());
    QCOMPARE(int(m.juego().Estado.NumJugadores), 0);
}

// The focus starts on the row chosen in advance: Space there keeps it, and
// "&Seguir" writes it.
void TstTeclado::ElDialogoEmpiezaEnLaFilaElegida() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({3, 3, 5, 5, 1});
    m.Click(m.p().BitBtn6);
    TfOpciones& o = m.app->fOpciones();
    Activa(&o);
    QCOMPARE(QApplication::focusWidget(), o.Opcion(3));  // " Al 3", 6 points
    Tecla(&o, Qt::Key_Space);
    QVERIFY(o.Opcion(3)->isChecked());
    QCOMPARE(o.Edit1->text(), QStringLiteral("6"));
    Tecla(&o, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(m.juego().Tabla.Celda(1, 3), std::string("6"));
}

// Two players, keys only: the start dialog, eleven turns each with marks and
// the third throw opening the scoring dialog, an announcement, a throw
// refused for want of a mark, "&Volver", the winner screen, and the next game.
void TstTeclado::UnaPartidaEnteraConElTeclado() {
    Mesa m;
    tfQuintara& p = m.p();
    TfComenzar& c = m.app->fComenzar();
    TfOpciones& o = m.app->fOpciones();
    Activa(&p);
    Tecla(&p, Qt::Key_N, Qt::AltModifier);
    Activa(&c);
    QCOMPARE(QApplication::focusWidget(), c.CantJugadores);
    Tecla(&c, Qt::Key_Down);  // "2"
    Tecla(&c, Qt::Key_Tab);   // down the form: the first name
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ana"));
    Tecla(&c, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Beto"));
    Tecla(&c, Qt::Key_Return);
    QVERIFY(p.isVisible() && !c.isVisible());
    QCOMPARE(int(m.juego().Estado.NumJugadores), 2);
    // What each player's turn ends with: a row the game picks in advance for it.
    const std::vector<std::vector<int>> finales = {
        {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2},  // Quintara, then Quintara Doble
        {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3},
        {4, 4, 4, 4, 4}, {5, 5, 5, 5, 5}, {6, 6, 6, 6, 6},  // Al 1 .. Al 6
        {1, 2, 3, 4, 5}, {2, 2, 3, 3, 3}, {4, 4, 4, 4, 2},  // Escalera, Full, Poquer
    };
    for (int turno = 0; turno < 2 * quintara::kFilasAnotables; ++turno) {
        const std::vector<int>& final = finales[turno / 2];
        Activa(&p);
        m.azar.Tirada({1, 1, 1, 1, 1});  // served five of a kind: announced
        Tecla(&p, Qt::Key_F5);
        Tecla(&p, Qt::Key_F5);  // nothing marked: refused
        QCOMPARE(m.juego().Estado.TirosRestantes, 2);
        for (int tecla = Qt::Key_F6; tecla <= Qt::Key_F10; ++tecla) Tecla(&p, tecla);
        m.azar.Tirada(final, "ABCDE");
        Tecla(&p, Qt::Key_F5);
        Tecla(&p, Qt::Key_F6);
        m.azar.Tirada(final, "A");
        Tecla(&p, Qt::Key_F5);  // the third: the dialog opens by itself
        QVERIFY(o.isVisible());
        Activa(&o);
        if (turno == 0) {  // back to the table, and there again by "Anotar Puntaje"
            Tecla(&o, Qt::Key_V, Qt::AltModifier);
            QVERIFY(!o.isVisible());
            Activa(&p);
            for (int i = 0; i < 10 && QApplication::focusWidget() != p.BitBtn6; ++i)
                Tecla(&p, Qt::Key_Tab);
            Tecla(&p, Qt::Key_Space);
            QVERIFY(o.isVisible());
            Activa(&o);
        }
        QCOMPARE(m.juego().Opciones.HayEleccion, 1);
        QCOMPARE(QApplication::focusWidget(), o.Opcion(m.juego().Opciones.FilaElegida));
        Tecla(&o, Qt::Key_S, Qt::AltModifier);
        QVERIFY2(!o.isVisible(), qPrintable(QStringLiteral("turn %1").arg(turno)));
    }
    // Each turn's served five of a kind was announced, and nothing went wrong.
    QVERIFY(m.buzon.avisos.size() >= 2 * quintara::kFilasAnotables);
    QVERIFY(m.buzon.avisos.first().startsWith(QStringLiteral("QUINTARA SERVIDA")));
    QVERIFY(m.buzon.errores.isEmpty());
    TfGanador& g = m.app->fGanador();
    QTRY_VERIFY(g.isVisible());
    Activa(&g);
    Tecla(&g, Qt::Key_Return);
    QVERIFY(!g.isVisible());
    Activa(&p);
    Tecla(&p, Qt::Key_N, Qt::AltModifier);  // the next game, the same names
    Activa(&c);
    Tecla(&c, Qt::Key_Return);
    QCOMPARE(int(m.juego().Estado.NumJugadores), 2);
    m.azar.Tirada({6, 5, 4, 3, 2});
    Activa(&p);
    Tecla(&p, Qt::Key_F5);
    QCOMPARE(m.juego().Estado.TirosRestantes, 2);
}

QTEST_MAIN(TstTeclado)
#include "tst_teclado.moc"

// The scoring dialog: one exclusive set across two frames, pre-selection on
// show, "&Seguir", "&Volver", and the disabled main window beneath it.
#include <QTest>

#include "mesa_ventanas.h"

// Every slot builds its own Mesa, so no game, dialog state or message box carries from one test
// into the next.
class TstOpciones : public QObject {
    Q_OBJECT
  private slots:
    void Aspecto();
    void PreseleccionAlMostrar_data();
    void PreseleccionAlMostrar();
    void UnSoloConjuntoEnDosMarcos();
    void MarcarDesdeElJuegoNoElige();
    void SeguirSinEleccionAvisa();
    void VolverDevuelveElTurno();
    void PrincipalInutilizableDebajo();
    void AtajoYClickAnotanUnaVez();
};

namespace {

// Starts a two-player game with Ana to play, throws the given faces and presses BitBtn6. Once this
// returns, the scoring dialog is shown over a disabled main window.
void Abrir(Mesa& m, const std::vector<int>& caras) {
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar(caras);
    m.Click(m.p().BitBtn6);
}

// Returns the checked rows in ascending order, empty when none is checked. More than one entry
// would mean the options were not exclusive.
QList<int> Marcadas(TfOpciones& f) {
    QList<int> filas;
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila)
        if (f.Opcion(fila)->isChecked()) filas.append(fila);
    return filas;
}

}  // namespace

void TstOpciones::Aspecto() {
    Mesa m;
    TfOpciones& f = m.app->fOpciones();
    QCOMPARE(f.windowTitle(), QStringLiteral("Que desea Hacer?"));
    QCOMPARE(f.size(), QSize(304, 224));
    QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(f.Edit1->text(), QStringLiteral("0"));
    QCOMPARE(f.RadioButton12->text(), QStringLiteral(" Al 6"));
    QCOMPARE(f.RadioButton5->text(), QStringLiteral("Quintara Doble"));
    // Both frames' options belong to the dialog itself.
    QCOMPARE(f.RadioButton1->parentWidget(), &f);
    QCOMPARE(f.RadioButton7->parentWidget(), &f);
}

void TstOpciones::PreseleccionAlMostrar_data() {
    QTest::addColumn<std::vector<int>>("caras");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QString>("puntos");
    // With 3,3,5,5,1, rows 3 and 5 both hold a pair. The lower one is pre-selected: row 3 scores
    // 3+3 = 6, where row 5 would give 10. Five sixes pre-select row 10 at 100, and a straight
    // pre-selects row 7 at 25.
    QTest::newRow("empate de numeros: el menor") << std::vector<int>{3, 3, 5, 5, 1} << 3 << "6";
    QTest::newRow("quintara servida") << std::vector<int>{6, 6, 6, 6, 6} << 10 << "100";
    QTest::newRow("escalera servida") << std::vector<int>{2, 3, 4, 5, 6} << 7 << "25";
}

void TstOpciones::PreseleccionAlMostrar() {
    QFETCH(std::vector<int>, caras);
    QFETCH(int, fila);
    QFETCH(QString, puntos);
    Mesa m;
    Abrir(m, caras);
    TfOpciones& f = m.app->fOpciones();
    QVERIFY(f.isVisible());
    QCOMPARE(Marcadas(f), QList<int>{fila});
    QCOMPARE(f.Edit1->text(), puntos);
}

// Row 5 shows 5+5 = 10. Row 8 sits in the other frame, yet checking it unchecks row 5, and it
// scores 0 because the faces are no full. Seguir then writes that 0 into the table.
void TstOpciones::UnSoloConjuntoEnDosMarcos() {
    Mesa m;
    Abrir(m, {3, 3, 5, 5, 1});
    TfOpciones& f = m.app->fOpciones();
    m.Click(f.RadioButton11);  // " Al 5"
    QCOMPARE(Marcadas(f), QList<int>{5});
    QCOMPARE(f.Edit1->text(), QStringLiteral("10"));
    m.Click(f.RadioButton2);  // "Full", in the other frame
    QCOMPARE(Marcadas(f), QList<int>{8});
    QCOMPARE(f.Edit1->text(), QStringLiteral("0"));
    m.Click(f.BitBtn1);
    QVERIFY(!f.isVisible());
    QCOMPARE(m.juego().Tabla.Celda(1, quintara::kFilaFull), std::string("0"));
    QVERIFY(Marcadas(f).isEmpty());  // unchecked on hiding
}

// A check made by the game neither sets HayEleccion nor recomputes the points box, so Edit1 keeps
// the 6 of the pre-selection.
void TstOpciones::MarcarDesdeElJuegoNoElige() {
    Mesa m;
    Abrir(m, {3, 3, 5, 5, 1});
    TfOpciones& f = m.app->fOpciones();
    m.juego().Opciones.HayEleccion = 0;
    f.MarcarOpcion(4, true);
    QCOMPARE(Marcadas(f), QList<int>{4});
    QCOMPARE(m.juego().Opciones.HayEleccion, 0);
    QCOMPARE(f.Edit1->text(), QStringLiteral("6"));  // still the pre-selection's points
    f.MarcarOpcion(4, false);
    QVERIFY(Marcadas(f).isEmpty());
}

// With no choice recorded, Seguir only warns; the dialog stays up and the main window stays
// disabled.
void TstOpciones::SeguirSinEleccionAvisa() {
    Mesa m;
    Abrir(m, {3, 3, 5, 5, 1});
    TfOpciones& f = m.app->fOpciones();
    m.juego().Opciones.HayEleccion = 0;
    m.buzon.Vaciar();
    m.Click(f.BitBtn1);
    QCOMPARE(m.buzon.avisos, QStringList{QStringLiteral("Por favor, Seleccione una jugada")});
    QVERIFY(f.isVisible());
    QVERIFY(!m.p().isEnabled());
}

// Volver gives back the turn with its throws untouched, so one more throw still works and brings
// the count from 2 to 1.
void TstOpciones::VolverDevuelveElTurno() {
    Mesa m;
    Abrir(m, {3, 3, 5, 5, 1});
    TfOpciones& f = m.app->fOpciones();
    m.Click(f.BitBtn2);
    QVERIFY(!f.isVisible());
    QVERIFY(m.p().isEnabled());
    QVERIFY(m.p().isVisible());
    QVERIFY(Marcadas(f).isEmpty());
    QCOMPARE(m.juego().Estado.TirosRestantes, 2);
    m.ClickDado(4);
    m.Tirar({1, 1, 1, 1, 3}, "E");
    QCOMPARE(m.CaraMostrada(4), 3);
    QCOMPARE(m.juego().Estado.TirosRestantes, 1);
}

// The clicks on die 0 and on BitBtn4 must do nothing while the dialog is up: the face stays 3 and
// the game keeps its two players.
void TstOpciones::PrincipalInutilizableDebajo() {
    Mesa m;
    Abrir(m, {3, 3, 5, 5, 1});
    QVERIFY(!m.p().isEnabled());
    m.ClickDado(0);
    m.Click(m.p().BitBtn4);  // "&Cerrar" would end the game
    QCOMPARE(m.CaraMostrada(0), 3);
    QCOMPARE(int(m.juego().Estado.NumJugadores), 2);
}

// Qt answers Alt+S with a click 100 ms later: a mouse click on "&Seguir" in
// between scored, and then the late click scored the next player's turn
// without a throw. The mnemonic must act at once, so the dialog is gone
// before any other click can reach it.
void TstOpciones::AtajoYClickAnotanUnaVez() {
    Mesa m;
    Abrir(m, {1, 1, 1, 5, 6});
    TfOpciones& f = m.app->fOpciones();
    QTest::keyClick(f.windowHandle(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(m.juego().Opciones.JugadasAnotadas, 1);
    QVERIFY(!f.isVisible());
    // The wait passes the time of the deferred click. After it, still only one play is scored, the
    // turn has passed to Beto, and the table cell at row 1, column 2 stays empty.
    SIN_FALLO(espera::PasaElClickDiferido());
    QCOMPARE(m.juego().Opciones.JugadasAnotadas, 1);
    QCOMPARE(m.juego().Estado.JugadorActual, std::string("Beto"));
    QCOMPARE(m.app->fQuintara().Tabla->model()->index(1, 2).data().toString(), QString());
}

QTEST_MAIN(TstOpciones)
#include "tst_opciones.moc"

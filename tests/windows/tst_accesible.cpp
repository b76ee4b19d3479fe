// What a screen reader gets from the windows: a Spanish name for every control
// a player uses, read through Qt's accessibility interfaces as an assistive
// tool reads them, and descriptions that follow the game as it goes. (The
// offscreen platform has no accessibility bus, so the change notifications
// themselves are seen by tools/atspi.sh on a virtual display.)
#include <QAccessible>
#include <QTest>
#include <functional>

#include "mesa_ventanas.h"

namespace {

QAccessibleInterface* Interfaz(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

QString Nombre(QWidget* control) { return Interfaz(control)->text(QAccessible::Name); }
QString Descripcion(QWidget* control) { return Interfaz(control)->text(QAccessible::Description); }

using Control = std::function<QWidget*(Mesa&)>;

}  // namespace

Q_DECLARE_METATYPE(Control)

class TstAccesible : public QObject {
    Q_OBJECT
  private slots:
    void CadaControlTieneNombre_data();
    void CadaControlTieneNombre();
    void DadosYCubileteSiguenElTurno();
    void AnotarDiceSiSePuede();
    void LaOpcionElegidaLlevaSusPuntos();
    void ElGanadorSeLeeComoTexto();
    void LasImagenesQueSePulsanSonBotones();
};

void TstAccesible::CadaControlTieneNombre_data() {
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("nombre");
    auto fila = [](const char* nombre, Control c) {
        QTest::newRow(nombre) << c << QString::fromUtf8(nombre);
    };
    fila("Nuevo juego", [](Mesa& m) { return m.p().NuevoJuego; });
    fila("Cerrar el juego", [](Mesa& m) { return m.p().BitBtn4; });
    fila("Ayuda", [](Mesa& m) { return m.p().BitBtn2; });
    fila("Posiciones", [](Mesa& m) { return m.p().BitBtn5; });
    fila("Acerca de Quintara", [](Mesa& m) { return m.p().SpeedButton1; });
    fila("Salir", [](Mesa& m) { return m.p().BitBtn3; });
    for (int d = 0; d < quintara::kDados; ++d) {
        static const char* const dados[] = {"Dado A", "Dado B", "Dado C", "Dado D", "Dado E"};
        fila(dados[d], [d](Mesa& m) { return m.p().Dado(d); });
    }
    fila("Cubilete", [](Mesa& m) { return m.p().JUGAR; });
    fila("Anotar Puntaje", [](Mesa& m) { return m.p().BitBtn6; });
    fila("Jugador Actual", [](Mesa& m) { return m.p().Edit1; });
    fila("Activar Mensajes", [](Mesa& m) { return m.p().MJ; });
    fila("Planilla de puntajes", [](Mesa& m) { return m.p().Tabla; });
    fila("Modo 2 Jugadores", [](Mesa& m) { return m.p().panel2Jugadores; });
    fila("Modo 3 Jugadores", [](Mesa& m) { return m.p().Panel3Jugadores; });
    fila("Cantidad de Jugadores", [](Mesa& m) { return m.app->fComenzar().CantJugadores; });
    fila("Nombre / Apodo Jugador 3", [](Mesa& m) { return m.app->fComenzar().Jug3; });
    fila("Comenzar", [](Mesa& m) { return m.app->fComenzar().BitBtn1; });
    fila("Quintara Doble", [](Mesa& m) { return m.app->fOpciones().RadioButton5; });
    fila("Puntaje", [](Mesa& m) { return m.app->fOpciones().Edit1; });
    fila("Seguir", [](Mesa& m) { return m.app->fOpciones().BitBtn1; });
    fila("Continuar", [](Mesa& m) { return m.app->fGanador().Image2; });
    fila("Nombre del ganador", [](Mesa& m) { return m.app->fGanador().ImgNombre; });
    fila("El Ganador es...", [](Mesa& m) { return m.app->fGanador().Label1; });
    fila("Volver", [](Mesa& m) { return m.app->fAbout().Image2; });
}

void TstAccesible::CadaControlTieneNombre() {
    QFETCH(Control, control);
    QFETCH(QString, nombre);
    Mesa m;
    QCOMPARE(Nombre(control(m)), nombre);
}

void TstAccesible::DadosYCubileteSiguenElTurno() {
    Mesa m;
    tfQuintara& p = m.p();
    const QString tirar = QStringLiteral("tirar los dados, ");
    QCOMPARE(Descripcion(p.JUGAR), tirar + "sin partida");
    QCOMPARE(Descripcion(p.Dado(0)), QStringLiteral("sin tirar"));
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QCOMPARE(Descripcion(p.JUGAR), tirar + "quedan 3 tiros");

    m.Tirar({5, 2, 3, 4, 6});
    QCOMPARE(Descripcion(p.Dado(0)), QStringLiteral("5"));
    QCOMPARE(Descripcion(p.Dado(4)), QStringLiteral("6"));
    QCOMPARE(Descripcion(p.JUGAR), tirar + "quedan 2 tiros");

    m.ClickDado(0);
    QCOMPARE(Descripcion(p.Dado(0)), QStringLiteral("5, marcado"));
    QCOMPARE(Descripcion(p.Dado(1)), QStringLiteral("2"));
    m.Tirar({1, 2, 3, 4, 6}, "A");  // kept dice draw a face too, which they ignore
    QCOMPARE(Descripcion(p.Dado(0)), QStringLiteral("1"));
    QCOMPARE(Descripcion(p.JUGAR), tirar + "queda 1 tiro");

    // Scoring starts the next turn: every die blank again, three throws.
    m.Click(p.BitBtn6);
    m.Click(m.app->fOpciones().BitBtn1);
    for (int d = 0; d < quintara::kDados; ++d)
        QCOMPARE(Descripcion(p.Dado(d)), QStringLiteral("sin tirar"));
    QCOMPARE(Descripcion(p.JUGAR), tirar + "quedan 3 tiros");
}

void TstAccesible::AnotarDiceSiSePuede() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QVERIFY(Interfaz(m.p().BitBtn6)->state().disabled);
    m.Tirar({1, 2, 3, 4, 6});
    QVERIFY(!Interfaz(m.p().BitBtn6)->state().disabled);
    QCOMPARE(Interfaz(m.p().Edit1)->text(QAccessible::Value), QStringLiteral("Ana"));
}

void TstAccesible::LaOpcionElegidaLlevaSusPuntos() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({2, 2, 3, 5, 6});
    m.Click(m.p().BitBtn6);
    TfOpciones& o = m.app->fOpciones();
    QVERIFY(o.Opcion(2)->isChecked());  // "Al 2", the best number
    QCOMPARE(Descripcion(o.Opcion(2)), QStringLiteral("4 puntos"));
    m.Click(o.Opcion(6));
    QCOMPARE(Descripcion(o.Opcion(6)), QStringLiteral("6 puntos"));
    QCOMPARE(Descripcion(o.Opcion(2)), QString());
}

void TstAccesible::ElGanadorSeLeeComoTexto() {
    Mesa m;
    m.app->fGanador().MostrarNombre("Beto");
    QCOMPARE(Descripcion(m.app->fGanador().ImgNombre), QStringLiteral("Beto"));
}

void TstAccesible::LasImagenesQueSePulsanSonBotones() {
    Mesa m;
    QCOMPARE(Interfaz(m.p().Dado(2))->role(), QAccessible::Button);
    QCOMPARE(Interfaz(m.app->fGanador().Image2)->role(), QAccessible::Button);
    QCOMPARE(Interfaz(m.app->fAbout().Image2)->role(), QAccessible::Button);
    QCOMPARE(Interfaz(m.p().Image1)->role(), QAccessible::Graphic);
    QCOMPARE(Interfaz(m.app->fGanador().ImgNombre)->role(), QAccessible::Graphic);
    // Pressed through the screen reader, a die is marked as by a click.
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({5, 2, 3, 4, 6});
    QAccessibleActionInterface* acciones = Interfaz(m.p().Dado(2))->actionInterface();
    QVERIFY(acciones);
    acciones->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Descripcion(m.p().Dado(2)), QStringLiteral("3, marcado"));
    QCOMPARE(m.CaraMostrada(2), 0);
}

QTEST_MAIN(TstAccesible)
#include "tst_accesible.moc"

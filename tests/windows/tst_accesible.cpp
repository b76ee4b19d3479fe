// What a screen reader gets from the windows: a Spanish name for every control
// a player uses, read through Qt's accessibility interfaces as an assistive
// tool reads them, and descriptions that follow the game as it goes. (The
// offscreen platform has no accessibility bus, so the change notifications
// themselves are seen by tools/atspi.sh on a virtual display.)
#include <QAccessible>
#include <QTest>
#include <functional>
#include <optional>
#include <utility>

#include "mesa_ventanas.h"
#include "plataforma/controles/formulario.h"
#include "plataforma/controles/imagen.h"
#include "plataforma/escritorio/escritorio.h"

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
    void UnaVentanaRetenidaNoAtiendeANadie_data();
    void UnaVentanaRetenidaNoAtiendeANadie();
    void LaAccionDeUnaOpcionLaElige_data();
    void LaAccionDeUnaOpcionLaElige();
    void VentanasSonMarcoYDialogos();
    void CadaTeclaEsLaCombinacionDeSuControl_data();
    void CadaTeclaEsLaCombinacionDeSuControl();
    void LaCantidadSeLlamaPorSuEtiqueta();
    void LasCeldasSeLeenConSusEncabezados();
    void CadaTiradaSeAnunciaUnaVez();
    void ElCubileteDiceQueFaltaMarcar();
    void LaFabricaVaConSuEscritorio();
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
    QCOMPARE(Descripcion(o.Opcion(2)), QStringLiteral("4 puntos"));  // what it would score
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

void TstAccesible::UnaVentanaRetenidaNoAtiendeANadie_data() {
    QTest::addColumn<std::function<void(Mesa&)>>("intento");
    using Intento = std::function<void(Mesa&)>;
    const auto pulsar = [](Control c) {
        return Intento([c](Mesa& m) {
            Interfaz(c(m))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        });
    };
    QTest::newRow("lector: cubilete") << pulsar([](Mesa& m) { return m.p().JUGAR; });
    QTest::newRow("lector: Nuevo") << pulsar([](Mesa& m) { return m.p().NuevoJuego; });
    QTest::newRow("lector: dado") << pulsar([](Mesa& m) { return m.p().Dado(0); });
    QTest::newRow("lector: Ayuda") << pulsar([](Mesa& m) { return m.p().BitBtn2; });
    QTest::newRow("lector: Acerca de") << pulsar([](Mesa& m) { return m.p().SpeedButton1; });
    QTest::newRow("lector: Salir") << pulsar([](Mesa& m) { return m.p().BitBtn3; });
    QTest::newRow("animateClick: Nuevo") << Intento([](Mesa& m) {
        m.p().NuevoJuego->animateClick();  // its click comes 100 ms later
    });
    QTest::newRow("click: Cerrar") << Intento([](Mesa& m) { m.p().BitBtn4->click(); });
    QTest::newRow("click: cubilete") << Intento([](Mesa& m) { emit m.p().JUGAR->clicked(); });
    QTest::newRow("tecla F5") << Intento(
        [](Mesa& m) { QTest::keyClick(m.p().windowHandle(), Qt::Key_F5); });
    QTest::newRow("tecla F6") << Intento(
        [](Mesa& m) { QTest::keyClick(m.p().windowHandle(), Qt::Key_F6); });
}

// While the scoring dialog holds the table, nothing aimed at the table does
// anything, however it comes, and screen readers are told its controls are
// not enabled; they are again once the dialog gives it back.
void TstAccesible::UnaVentanaRetenidaNoAtiendeANadie() {
    QFETCH(std::function<void(Mesa&)>, intento);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({2, 2, 3, 4, 6});
    m.ClickDado(0);
    m.Click(m.p().BitBtn6);
    TfOpciones& o = m.app->fOpciones();
    QVERIFY(o.isVisible());
    tfQuintara& p = m.p();
    for (QWidget* c : std::initializer_list<QWidget*>{p.JUGAR, p.NuevoJuego, p.Dado(0), p.MJ,
                                                      p.Tabla, p.BitBtn2}) {
        QVERIFY2(Interfaz(c)->state().disabled, qPrintable(c->objectName()));
        QAccessibleActionInterface* acciones = Interfaz(c)->actionInterface();
        QVERIFY2(!acciones || acciones->actionNames().isEmpty(), qPrintable(c->objectName()));
    }
    intento(m);
    SIN_FALLO(espera::PasaElClickDiferido());
    QCOMPARE(m.juego().Estado.TirosRestantes, 2);
    QCOMPARE(m.CaraMostrada(0), 0);
    QCOMPARE(m.CaraMostrada(1), 2);
    QCOMPARE(int(m.juego().Estado.NumJugadores), 2);
    QVERIFY(o.isVisible());
    QVERIFY(p.isVisible());
    QVERIFY(!m.app->fComenzar().isVisible());
    QVERIFY(!m.app->fAbout().isVisible());
    QVERIFY(!p.PopupMenu1->isVisible());
    QVERIFY(m.buzon.Todos().isEmpty());

    m.Click(o.BitBtn2);  // "&Volver"
    QVERIFY(!Interfaz(p.JUGAR)->state().disabled);
    QVERIFY(!Interfaz(p.Dado(0))->state().disabled);
    m.azar.Tirada({1, 2, 3, 4, 6}, "A");
    Interfaz(p.JUGAR)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m.juego().Estado.TirosRestantes, 1);  // the marked die thrown again
}

void TstAccesible::LaAccionDeUnaOpcionLaElige_data() {
    QTest::addColumn<QString>("accion");
    QTest::newRow("Toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("Press") << QAccessibleActionInterface::pressAction();
}

// " Al 5" is chosen in advance with 10 points; the screen reader's action on
// "Escalera" chooses it as a click does, and "&Seguir" writes what it shows.
void TstAccesible::LaAccionDeUnaOpcionLaElige() {
    QFETCH(QString, accion);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({5, 5, 1, 2, 4});
    m.Click(m.p().BitBtn6);
    TfOpciones& o = m.app->fOpciones();
    QVERIFY(o.Opcion(5)->isChecked());
    QCOMPARE(o.Edit1->text(), QStringLiteral("10"));
    Interfaz(o.RadioButton1)->actionInterface()->doAction(accion);
    QVERIFY(o.RadioButton1->isChecked());
    QVERIFY(!o.Opcion(5)->isChecked());
    QCOMPARE(o.Edit1->text(), QStringLiteral("0"));
    QCOMPARE(Descripcion(o.RadioButton1), QStringLiteral("0 puntos"));
    Interfaz(o.BitBtn1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m.juego().Tabla.Celda(1, quintara::kFilaEscalera), std::string("0"));
    QCOMPARE(m.juego().Tabla.Celda(1, 5), std::string());
}

// Screen readers hear the table as the application's frame and the other
// four windows as its dialogs.
void TstAccesible::VentanasSonMarcoYDialogos() {
    Mesa m;
    QCOMPARE(Interfaz(&m.p())->role(), QAccessible::Window);
    for (QWidget* v : std::initializer_list<QWidget*>{&m.app->fComenzar(), &m.app->fAbout(),
                                                      &m.app->fOpciones(), &m.app->fGanador()})
        QVERIFY2(Interfaz(v)->role() == QAccessible::Dialog, qPrintable(v->objectName()));
    QCOMPARE(Nombre(&m.app->fOpciones()), QStringLiteral("Que desea Hacer?"));
    // The table's panels are no windows.
    QCOMPARE(Interfaz(m.p().Panel1)->role(), QAccessible::Pane);
    QCOMPARE(Interfaz(m.p().panel2Jugadores)->role(), QAccessible::Pane);
}

void TstAccesible::CadaTeclaEsLaCombinacionDeSuControl_data() {
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("combinacion");  // the shortcut, last of the key bindings
    QTest::addColumn<QString>("ayuda");        // the tooltip
    auto fila = [](const char* nombre, Control c, const char* combinacion, const char* ayuda) {
        QTest::newRow(nombre) << c << QString::fromUtf8(combinacion) << QString::fromUtf8(ayuda);
    };
    fila(
        "cubilete", [](Mesa& m) { return m.p().JUGAR; }, "F5", "Cubilete (F5)");
    fila(
        "dado A", [](Mesa& m) { return m.p().Dado(0); }, "F6", "Dado A (F6)");
    fila(
        "dado E", [](Mesa& m) { return m.p().Dado(4); }, "F10", "Dado E (F10)");
    fila(
        "ayuda", [](Mesa& m) { return m.p().BitBtn2; }, "F1", "Ayuda (F1)");
    fila(
        "acerca de", [](Mesa& m) { return m.p().SpeedButton1; }, "F12", "Acerca de Quintara (F12)");
    fila(
        "continuar", [](Mesa& m) { return m.app->fGanador().Image2; }, "Return, Enter, Space, Esc",
        "Continuar (Intro, Espacio o Esc)");
    fila(
        "volver", [](Mesa& m) { return m.app->fAbout().Image2; }, "Return, Enter, Space, Esc",
        "Volver (Intro, Espacio o Esc)");
}

void TstAccesible::CadaTeclaEsLaCombinacionDeSuControl() {
    QFETCH(Control, control);
    QFETCH(QString, combinacion);
    QFETCH(QString, ayuda);
    Mesa m;
    QWidget* c = control(m);
    QCOMPARE(c->toolTip(), ayuda);
    m.app->fGanador().show();  // a window that takes input offers its actions
    m.app->fAbout().show();
    QAccessibleActionInterface* acciones = Interfaz(c)->actionInterface();
    QVERIFY(acciones);
    const QStringList combinaciones =
        acciones->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(combinaciones.size(), 3);
    QCOMPARE(combinaciones.last(), combinacion);
    // "&Ayuda" keeps its mnemonic in front.
    if (c == m.p().BitBtn2)
        QCOMPARE(combinaciones.first(), QKeySequence(Qt::ALT | Qt::Key_A).toString());
}

// Once a count is chosen, the list is still read by its label, and the label
// says which control it names.
void TstAccesible::LaCantidadSeLlamaPorSuEtiqueta() {
    Mesa m;
    m.Click(m.p().NuevoJuego);
    m.ElegirCantidad(3);
    TfComenzar& c = m.app->fComenzar();
    QCOMPARE(Nombre(c.CantJugadores), QStringLiteral("Cantidad de Jugadores"));
    QCOMPARE(Interfaz(c.CantJugadores)->text(QAccessible::Value), QStringLiteral("3"));
    const auto etiquetas = Interfaz(c.CantJugadores)->relations(QAccessible::Label);
    QCOMPARE(etiquetas.size(), 1);
    QCOMPARE(etiquetas.first().first->object(), c.Label1);
    QCOMPARE(Interfaz(c.Jug3)->relations(QAccessible::Label).size(), 1);
}

// A cell is read with its player and its row, and the sheet's headings carry
// them too, not Qt's hidden numbers.
void TstAccesible::LasCeldasSeLeenConSusEncabezados() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.juego().EscribirTecleado(1, quintara::kFilaFull, "35");
    QAccessibleTableInterface* tabla = Interfaz(m.p().Tabla)->tableInterface();
    QVERIFY(tabla);
    const auto leer = [&](int fila, int columna) {
        QAccessibleInterface* celda = tabla->cellAt(fila, columna);
        return celda ? celda->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    QCOMPARE(leer(quintara::kFilaFull, 1), QStringLiteral("Ana, Full, 35"));
    QCOMPARE(leer(quintara::kFilaFull, 2), QStringLiteral("Beto, Full"));
    QCOMPARE(leer(0, 2), QStringLiteral("Beto"));
    QAbstractItemModel* modelo = m.p().Tabla->model();
    QCOMPARE(modelo->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ana"));
    QCOMPARE(modelo->headerData(quintara::kFilaFull, Qt::Vertical).toString(),
             QStringLiteral("Full"));
    QCOMPARE(tabla->columnDescription(2), QStringLiteral("Beto"));
}

namespace {

// What the table's announcer said, each time it showed itself.
class Oyente : public QObject {
  public:
    explicit Oyente(QWidget* anunciador) { anunciador->installEventFilter(this); }
    QStringList oido;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) oido << static_cast<QWidget*>(objeto)->accessibleName();
        return false;
    }
};

// The message box replaced while it lives; the one that was in place comes
// back when it goes, before what the replacement refers to.
class CajaCambiada {
  public:
    explicit CajaCambiada(plataforma::Mostrador nueva)
        : anterior_(plataforma::CambiarMostrador(std::move(nueva))) {}
    ~CajaCambiada() { plataforma::CambiarMostrador(std::move(anterior_)); }
    CajaCambiada(const CajaCambiada&) = delete;
    CajaCambiada& operator=(const CajaCambiada&) = delete;

  private:
    plataforma::Mostrador anterior_;
};

}  // namespace

// Each throw is said once, with all five dice, before the announcement of
// what it made.
void TstAccesible::CadaTiradaSeAnunciaUnaVez() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    Oyente oyente(m.p().Anuncio);
    QCOMPARE(Interfaz(m.p().Anuncio)->role(), QAccessible::Notification);
    const CajaCambiada caja([&oyente](plataforma::TipoMensaje, const QString& texto) {
        oyente.oido << QStringLiteral("caja: ") + texto;
    });
    m.Tirar({3, 3, 5, 6, 1});
    m.ClickDado(2);
    m.ClickDado(4);
    m.Tirar({3, 3, 3, 6, 3}, "CE");
    QCOMPARE(oyente.oido, (QStringList{QString::fromUtf8("Salió 3, 3, 5, 6, 1"),
                                       QString::fromUtf8("Salió 3, 3, 3, 6, 3"),
                                       QStringLiteral("caja: POQUER, Que Suerte!!!")}));
}

// A press with no die marked throws nothing; the cup then says why, and so
// does the announcer, until a die is marked.
void TstAccesible::ElCubileteDiceQueFaltaMarcar() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({1, 2, 3, 4, 6});
    m.Click(m.p().JUGAR);
    QCOMPARE(m.juego().Estado.TirosRestantes, 2);
    QCOMPARE(Descripcion(m.p().JUGAR),
             QStringLiteral("tirar los dados, quedan 2 tiros, marque un dado para volver a tirar"));
    QCOMPARE(m.p().Anuncio->Ultimo(), QStringLiteral("Marque un dado para volver a tirar"));
    m.ClickDado(1);
    QCOMPARE(Descripcion(m.p().JUGAR), QStringLiteral("tirar los dados, quedan 2 tiros"));
}

// The game's accessibility factory is held by the desktop's owner: a picture
// control made once the last Escritorio has gone is what Qt makes of any
// widget; while one lives, one that answers a click is a button.
void TstAccesible::LaFabricaVaConSuEscritorio() {
    const auto rol = [] {
        plataforma::Formulario ventana(QStringLiteral("Prueba"), QSize(100, 100));
        auto* imagen = new plataforma::Imagen(&ventana);
        imagen->FijarPulsable(true);
        return Interfaz(imagen)->role();
    };
    {
        const plataforma::Escritorio primero;
        {
            const plataforma::Escritorio segundo;
            QCOMPARE(rol(), QAccessible::Button);
        }
        QCOMPARE(rol(), QAccessible::Button);  // the first still holds it
    }
    QCOMPARE_NE(rol(), QAccessible::Button);
    // And the game's own, made and dropped, gives it back as well.
    std::optional<Mesa> m(std::in_place);
    QCOMPARE(Interfaz(m->p().Dado(2))->role(), QAccessible::Button);
    m.reset();
    QCOMPARE_NE(rol(), QAccessible::Button);
}

QTEST_MAIN(TstAccesible)
#include "tst_accesible.moc"

// What a player sees of the windows on a real desktop: the help menu rolls
// open, the table keeps its look while a dialog holds it, the window manager
// is asked for a title and a border only, long names are cut at the grid
// line, and the second click of a double click that gives the table back does
// not throw.
#include <QApplication>
#include <QMessageBox>
#include <QStyleHints>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "mesa_ventanas.h"
#include "plataforma/escritorio/sin_botones.h"

#if QUINTARA_XCB
#include <xcb/xcb.h>
#endif

namespace {

QPoint CentroDelCubilete(Mesa& m) { return m.p().JUGAR->geometry().center(); }

// Moves the button's window so that the button lies over the cup, as it can
// on a player's screen: both clicks of a double click land on one spot.
void SobreElCubilete(Mesa& m, QWidget* boton) {
    const QPoint cubilete = m.p().mapToGlobal(CentroDelCubilete(m));
    QWidget* ventana = boton->window();
    ventana->move(ventana->pos() + cubilete - boton->mapToGlobal(boton->rect().center()));
}

// Bits as the Motif window manager defines them: which fields of the hints
// count, what it may do to the window, and what it draws around it.
constexpr std::uint32_t Funciones = 1, Decoraciones = 2;
constexpr std::uint32_t Redimensionar = 2, Mover = 4, Minimizar = 8, Maximizar = 16, Cerrar = 32;
constexpr std::uint32_t Borde = 2, Asas = 4, Titulo = 8, Menu = 16;

}  // namespace

class TstEscritorio : public QObject {
    Q_OBJECT
  private slots:
    void MenuDeAyudaSeDesenrolla();
    void PrincipalDeshabilitadaConservaSuAspecto_data();
    void PrincipalDeshabilitadaConservaSuAspecto();
    void PrincipalDeshabilitadaNoAtiendeAlJugador();
    void PulsarLaPrincipalDevuelveLaVentanaMinimizada_data();
    void PulsarLaPrincipalDevuelveLaVentanaMinimizada();
    void VentanasSinBotonesEnElTitulo();
    void PistasQueLeeElGestorDeVentanas_data();
    void PistasQueLeeElGestorDeVentanas();
    void NombresLargosSeCortanSinPuntos();
    void DobleClickQueDevuelveLaMesaNoTira_data();
    void DobleClickQueDevuelveLaMesaNoTira();
    void DobleClickQueCierraUnAvisoNoMarcaUnDado_data();
    void DobleClickQueCierraUnAvisoNoMarcaUnDado();
};

// The menu opens at once, taking the mouse from the first moment, and shows
// more of itself from its top-left corner over the first frames: wider and
// taller, until the whole of it is shown.
void TstEscritorio::MenuDeAyudaSeDesenrolla() {
    Mesa m;
    QTest::mousePress(m.p().BitBtn2, Qt::LeftButton, {}, QPoint(10, 5));
    plataforma::MenuDibujado* menu = m.p().PopupMenu1;
    QCOMPARE(QApplication::activePopupWidget(), menu);
    // What it shows as it opens and after each frame but the last, however
    // slowly the frames come.
    QList<QRect> vistos{menu->mask().boundingRect()};
    const QMetaObject::Connection cuadro =
        connect(menu, &plataforma::MenuDibujado::Cuadro, this, [&vistos, menu] {
            if (!menu->mask().isEmpty()) vistos << menu->mask().boundingRect();
        });
    QTRY_VERIFY(menu->mask().isEmpty());  // all of it
    disconnect(cuadro);
    QVERIFY(menu->isVisible());
    QVERIFY(vistos.size() >= 2);
    QCOMPARE(vistos.first().topLeft(), QPoint(0, 0));
    QVERIFY(vistos.first().width() < menu->width() / 2);
    QVERIFY(vistos.first().height() < menu->height() / 2);
    for (int i = 1; i < vistos.size(); ++i) {
        QCOMPARE(vistos[i].topLeft(), QPoint(0, 0));
        QVERIFY(vistos[i].width() >= vistos[i - 1].width());
        QVERIFY(vistos[i].height() >= vistos[i - 1].height());
    }
    menu->hide();
}

void TstEscritorio::PrincipalDeshabilitadaConservaSuAspecto_data() {
    QTest::addColumn<std::function<void(Mesa&)>>("deshabilitar");
    QTest::newRow("bajo el dialogo de puntaje") << std::function<void(Mesa&)>(&Mesa::AbrirPuntaje);
    QTest::newRow("bajo la pantalla del ganador")
        << std::function<void(Mesa&)>(&Mesa::UltimaJugada);
}

// The cup, the buttons, the felt, the sheet and the mode panel all keep the
// colours they have when the window takes input.
void TstEscritorio::PrincipalDeshabilitadaConservaSuAspecto() {
    QFETCH(std::function<void(Mesa&)>, deshabilitar);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Click(m.p().BitBtn5);  // the sheet and the "Modo" panel in view
    deshabilitar(m);
    QVERIFY(!m.p().isEnabled());
    const QImage deshabilitada = m.p().grab().toImage();
    m.p().setEnabled(true);
    const QImage habilitada = m.p().grab().toImage();
    QCOMPARE(deshabilitada, habilitada);
}

// Clicks, keys, mnemonics and the help menu are refused as long as the
// scoring dialog is up, although nothing looks greyed.
void TstEscritorio::PrincipalDeshabilitadaNoAtiendeAlJugador() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Click(m.p().BitBtn5);
    m.AbrirPuntaje();
    tfQuintara& p = m.p();
    QWindow* ventana = p.windowHandle();
    QTest::keyClick(ventana, Qt::Key_N, Qt::AltModifier);  // " &Nuevo"
    QTest::keyClick(ventana, Qt::Key_C, Qt::AltModifier);  // "&Cerrar"
    QTest::mousePress(p.BitBtn2, Qt::LeftButton, {}, QPoint(10, 5));
    QVERIFY(!p.PopupMenu1->isVisible());
    QTest::mouseRelease(p.BitBtn2, Qt::LeftButton, {}, QPoint(10, 5));
    m.Click(p.MJ);
    m.Click(p.JUGAR);
    m.ClickDado(0);
    p.Tabla->setFocus();
    QTest::keyClicks(p.Tabla, QStringLiteral("45\r"));
    QTest::keyClick(p.Tabla, Qt::Key_Return);
    QVERIFY(p.MJ->isChecked());
    QVERIFY(!m.app->fComenzar().isVisible());
    QCOMPARE(int(m.juego().Estado.NumJugadores), 2);
    QCOMPARE(m.juego().Estado.TirosRestantes, 2);
    QCOMPARE(m.CaraMostrada(0), 2);
    QVERIFY(p.Texto->text().isEmpty());
    QVERIFY(m.app->fOpciones().isVisible());
}

void TstEscritorio::PulsarLaPrincipalDevuelveLaVentanaMinimizada_data() {
    QTest::addColumn<std::function<void(Mesa&)>>("deshabilitar");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<bool>("porLaBarra");  // activated from the task bar, not clicked
    const auto anotar = std::function<void(Mesa&)>(&Mesa::AbrirPuntaje);
    const auto ultima = std::function<void(Mesa&)>(&Mesa::UltimaJugada);
    QTest::newRow("puntaje, click") << anotar << "fOpciones" << false;
    QTest::newRow("puntaje, barra") << anotar << "fOpciones" << true;
    QTest::newRow("ganador, click") << ultima << "fGanador" << false;
    QTest::newRow("ganador, barra") << ultima << "fGanador" << true;
}

void TstEscritorio::PulsarLaPrincipalDevuelveLaVentanaMinimizada() {
    QFETCH(std::function<void(Mesa&)>, deshabilitar);
    QFETCH(QString, ventana);
    QFETCH(bool, porLaBarra);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    deshabilitar(m);
    QWidget* dialogo =
        ventana == "fOpciones" ? static_cast<QWidget*>(&m.app->fOpciones()) : &m.app->fGanador();
    dialogo->showMinimized();
    QTRY_VERIFY(dialogo->isMinimized());
    if (porLaBarra) {
        m.p().activateWindow();
    } else {
        m.Click(m.p().Panel1);
    }
    QTRY_VERIFY(!dialogo->isMinimized());
    QVERIFY(dialogo->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), dialogo);
    QVERIFY(!m.p().isEnabled());
}

// Every window asks for a title and a border only: no system menu, no
// minimize or maximize box, in Qt's flags and in the Motif hints that some
// window managers read instead; the about window keeps its sizeable border.
void TstEscritorio::VentanasSinBotonesEnElTitulo() {
    Mesa m;
    const Qt::WindowFlags botones = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                    Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    for (QWidget* v : std::initializer_list<QWidget*>{&m.p(), &m.app->fComenzar(), &m.app->fAbout(),
                                                      &m.app->fOpciones(), &m.app->fGanador(),
                                                      &m.app->fAnalisis()}) {
        const QByteArray nombre = v->objectName().toUtf8();
        QVERIFY2(!(v->windowFlags() & botones), nombre);
        QVERIFY2(v->windowFlags().testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint), nombre);
    }
    for (bool redimensionable : {false, true}) {
        const plataforma::PistasMotif p = plataforma::PistasSinBotones(redimensionable);
        QCOMPARE(p.banderas, Funciones | Decoraciones);
        QCOMPARE(p.decoraciones, Borde | Titulo | (redimensionable ? Asas : 0u));
        QCOMPARE(p.funciones & (Minimizar | Maximizar | Redimensionar | Mover),
                 Mover | (redimensionable ? Redimensionar : 0u));
        QVERIFY(!(p.decoraciones & Menu));
    }
}

void TstEscritorio::PistasQueLeeElGestorDeVentanas_data() {
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<std::uint32_t>("funciones");
    QTest::addColumn<std::uint32_t>("decoraciones");
    const std::uint32_t fija = Mover | Cerrar, redimensionable = Redimensionar | Mover | Cerrar;
    QTest::newRow("principal") << "fQuintara" << fija << (Borde | Titulo);
    QTest::newRow("comenzar") << "fComenzar" << fija << (Borde | Titulo);
    QTest::newRow("acerca") << "fAbout" << redimensionable << (Borde | Asas | Titulo);
    QTest::newRow("opciones") << "fOpciones" << fija << (Borde | Titulo);
    QTest::newRow("ganador") << "fGanador" << fija << (Borde | Titulo);
    QTest::newRow("analisis") << "fAnalisis" << fija << (Borde | Titulo);
}

// The hints each shown window really holds on the X server, read from outside
// the game as xprop reads them, whatever the code that writes them believes.
// Only on X11 (ctest's ventanas_escritorio_x11, on a virtual display).
void TstEscritorio::PistasQueLeeElGestorDeVentanas() {
    QFETCH(QString, ventana);
    QFETCH(std::uint32_t, funciones);
    QFETCH(std::uint32_t, decoraciones);
#if QUINTARA_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the window manager's hints are X11's: run with QT_QPA_PLATFORM=xcb");
    Mesa m;
    QWidget* v = ventana == "fQuintara"   ? static_cast<QWidget*>(&m.p())
                 : ventana == "fComenzar" ? static_cast<QWidget*>(&m.app->fComenzar())
                 : ventana == "fAbout"    ? static_cast<QWidget*>(&m.app->fAbout())
                 : ventana == "fOpciones" ? static_cast<QWidget*>(&m.app->fOpciones())
                 : ventana == "fGanador"  ? static_cast<QWidget*>(&m.app->fGanador())
                                          : static_cast<QWidget*>(&m.app->fAnalisis());
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    // Whatever the game has sent is on the server once a round trip of its
    // own connection has come back.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11 && x11->connection());
    std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()),
                                        nullptr));

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(xcb_connect(nullptr, nullptr),
                                                                     xcb_disconnect);
    QVERIFY2(!xcb_connection_has_error(c.get()), "no second connection to the display");
    static const char kNombre[] = "_MOTIF_WM_HINTS";
    std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> atomo(
        xcb_intern_atom_reply(c.get(), xcb_intern_atom(c.get(), 1, sizeof kNombre - 1, kNombre),
                              nullptr),
        std::free);
    QVERIFY2(atomo && atomo->atom != XCB_ATOM_NONE, "the server has never heard of the hints");
    std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> propiedad(
        xcb_get_property_reply(c.get(),
                               xcb_get_property(c.get(), 0, xcb_window_t(v->winId()), atomo->atom,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 5),
                               nullptr),
        std::free);
    QVERIFY2(propiedad && propiedad->type != XCB_ATOM_NONE, "the window has no Motif hints");
    QCOMPARE(propiedad->type, atomo->atom);
    QCOMPARE(int(propiedad->format), 32);
    QCOMPARE(xcb_get_property_value_length(propiedad.get()), 5 * 4);
    const auto* valores =
        static_cast<const std::uint32_t*>(xcb_get_property_value(propiedad.get()));
    const std::vector<std::uint32_t> leidas(valores, valores + 5);
    // Flags, functions, decorations, input mode, status: no minimize or
    // maximize among the functions, no window menu among the decorations.
    QCOMPARE(leidas,
             (std::vector<std::uint32_t>{Funciones | Decoraciones, funciones, decoraciones, 0, 0}));
    QVERIFY(!(leidas[1] & (Minimizar | Maximizar)));
    QVERIFY(!(leidas[2] & Menu));
    v->hide();
#else
    QSKIP("built without libxcb");
#endif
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

void TstEscritorio::DobleClickQueDevuelveLaMesaNoTira_data() {
    QTest::addColumn<bool>("seguir");  // else "Comenzar"
    QTest::addColumn<int>("despues");  // ms from the release to the press on the cup
    QTest::addColumn<bool>("tira");
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::newRow("Comenzar, segundo click") << false << 0 << false;
    QTest::newRow("Comenzar, al borde") << false << intervalo - 1 << false;
    QTest::newRow("Comenzar, pasado el intervalo") << false << intervalo << true;
    QTest::newRow("&Seguir, segundo click") << true << 0 << false;
    QTest::newRow("&Seguir, al borde") << true << intervalo - 1 << false;
    QTest::newRow("&Seguir, pasado el intervalo") << true << intervalo << true;
}

// The cup lies under "Comenzar" and "&Seguir": the second click of a double
// click on them lands on it once the table is back, and must not throw for a
// player who never aimed at the cup; a press once the interval has passed does.
// Both clicks land on one spot of the screen, as a player's double click does.
void TstEscritorio::DobleClickQueDevuelveLaMesaNoTira() {
    QFETCH(bool, seguir);
    QFETCH(int, despues);
    QFETCH(bool, tira);
    Mesa m;
    if (seguir) {
        m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
        m.AbrirPuntaje();
        SobreElCubilete(m, m.app->fOpciones().BitBtn1);
        m.Click(m.app->fOpciones().BitBtn1);
        QCOMPARE(m.juego().Estado.JugadorActual, std::string("Beto"));
    } else {
        SobreElCubilete(m, m.app->fComenzar().BitBtn1);
        m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    }
    QVERIFY(m.p().isVisible() && m.p().isEnabled());
    QCOMPARE(m.juego().Estado.TirosRestantes, 3);
    // The release that gave the table back; press and release share a time.
    const int suelta = QTest::lastMouseTimestamp - QTest::mouseDoubleClickInterval;
    QTest::lastMouseTimestamp = suelta + despues - 1;
    m.azar.Tirada({5, 5, 5, 5, 5}, "ABCDE");
    QTest::mouseClick(m.p().windowHandle(), Qt::LeftButton, {}, CentroDelCubilete(m));
    QCOMPARE(m.juego().Estado.TirosRestantes, tira ? 2 : 3);
    QVERIFY(m.p().Image2->isHidden());
    QVERIFY(m.buzon.errores.isEmpty());
}

void TstEscritorio::DobleClickQueCierraUnAvisoNoMarcaUnDado_data() {
    QTest::addColumn<bool>("enElAviso");  // the first click closes a message box over the die
    QTest::addColumn<int>("despues");     // ms from the first click's release to the second press
    QTest::addColumn<bool>("marca");
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::newRow("aviso, segundo click") << true << 0 << false;
    QTest::newRow("aviso, al borde") << true << intervalo - 1 << false;
    QTest::newRow("aviso, pasado el intervalo") << true << intervalo << true;
    QTest::newRow("doble click en el dado") << false << 0 << true;
}

// An announcement's box over the dice, closed by a double click: its second
// click lands on a die, which the player never aimed at; a double click on
// the die itself still marks it.
void TstEscritorio::DobleClickQueCierraUnAvisoNoMarcaUnDado() {
    QFETCH(bool, enElAviso);
    QFETCH(int, despues);
    QFETCH(bool, marca);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({1, 2, 3, 4, 6});
    QWidget* dado = m.p().Dado(0);
    const QPoint punto = dado->mapToGlobal(dado->rect().center());
    QMessageBox aviso(QMessageBox::NoIcon, QStringLiteral("Quintara"),
                      QStringLiteral("POQUER, Que Suerte!!!"), QMessageBox::Ok, &m.p());
    if (enElAviso) {
        aviso.open();
        QVERIFY(QTest::qWaitForWindowExposed(&aviso));
        QAbstractButton* ok = aviso.button(QMessageBox::Ok);
        aviso.move(aviso.pos() + punto - ok->mapToGlobal(ok->rect().center()));
        QTest::mouseClick(aviso.windowHandle(), Qt::LeftButton, {}, aviso.mapFromGlobal(punto));
        QTRY_VERIFY(!aviso.isVisible());
    } else {
        m.ClickDado(0);
    }
    const int suelta = QTest::lastMouseTimestamp - QTest::mouseDoubleClickInterval;
    QTest::lastMouseTimestamp = suelta + despues - 1;
    QTest::mouseClick(m.p().windowHandle(), Qt::LeftButton, {}, m.p().mapFromGlobal(punto));
    QCOMPARE(m.CaraMostrada(0), marca ? 0 : 1);
    QCOMPARE(m.juego().DadoMarcado(0), marca);
}

QTEST_MAIN(TstEscritorio)
#include "tst_escritorio.moc"

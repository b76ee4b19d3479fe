// Thousands of random clicks, keys and close requests thrown at the real
// windows, with dice from a seeded generator. Turns are favoured so that
// games get to their end; after every event the checks of Comprobador run.
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <chrono>
#include <functional>
#include <random>
#include <stdexcept>

#include "comprobaciones.h"
#include "mesa_ventanas.h"
#include "teclado.h"
#include "vigilante.h"

using Rotura = std::function<void(Mesa&)>;
// Drives the application's windows with seeded random events and checks, after each one, that the
// state still holds. Recorrido builds the events the visible windows allow, each with a weight. A
// popup, if one is open, narrows them to its own events. Paso picks one event by weight, runs it,
// flushes the event queue and asks Comprobador for a verdict. The game's dice come from azar_ and
// the choice of events from rng_, both seeded alike, so a seed replays a run. The test slots check
// that Comprobador catches known breakages and an escaped exception, then run eight seeds and
// leave through VolverYSalir.
Q_DECLARE_METATYPE(Rotura)

namespace {

// One candidate event for a step. peso counts only against the other events offered in the same
// step, so a zero weight is never rolled and is reached only as Paso's fallback.
struct Accion {
    double peso;
    const char* nombre;
    std::function<void()> hacer;
    bool delTurno = false;  // acts on the turn: refused in a computer turn
};

// A key on a window brought to the front first, as the player's keys reach it.
void Tecla(QWidget* ventana, int tecla) {
    // If the window is not active within a second the key is dropped, so it never lands in
    // whatever window still has focus.
    ventana->activateWindow();
    if (QTest::qWaitForWindowActive(ventana, 1000))
        QTest::keyClick(ventana->windowHandle(), Qt::Key(tecla));
}

// Player names at the edges: a repeat, empty and blank names, 300 characters, separators, control
// characters, emoji and CJK. Built once and shared by every call.
const QStringList& Nombres() {
    static const QStringList nombres{"Ana",
                                     "Beto",
                                     "Ana",
                                     QString::fromUtf8("José María"),
                                     QString::fromUtf8("Ñandú"),
                                     "",
                                     " ",
                                     "   ",
                                     QString(300, u'x'),
                                     "a/b",
                                     "c\\d",
                                     "x\x01y\x7fz",
                                     QString::fromUtf8("🎲 Dado 😀"),
                                     QString::fromUtf8("名前"),
                                     "\t"};
    return nombres;
}

// What may be typed on the sheet: mostly digits, so that numbers get written.
const QStringList& TeclasPlanilla() {
    // Ten of the 24 entries are digits, and "\r" is listed twice, which doubles the chance of
    // Enter.
    static const QStringList teclas{"0",
                                    "1",
                                    "2",
                                    "3",
                                    "4",
                                    "5",
                                    "6",
                                    "7",
                                    "8",
                                    "9",
                                    "\r",
                                    "\r",
                                    "-",
                                    "+",
                                    "a",
                                    "Z",
                                    " ",
                                    "\x01",
                                    "\x1b",
                                    "\b",
                                    "\x7f",
                                    "\t",
                                    QString::fromUtf8("ñ"),
                                    QString::fromUtf8("😀")};
    return teclas;
}

// One seeded session: the Mesa with its Aplicacion, the checker watching it, the event log and
// counters read by the test, and the two generators.
class Recorrido {
  public:
    // The old Aplicacion is destroyed before the new one is built on azar_, so only one set of
    // windows exists. An unexposed main window throws rather than run events against nothing.
    explicit Recorrido(unsigned semilla) : azar_(semilla), rng_(semilla) {
        // The game plays with the seeded generator instead of the scripted one.
        m_.app.reset();
        m_.app = std::make_unique<Aplicacion>(azar_);
        m_.p().show();
        if (!QTest::qWaitForWindowExposed(&m_.p()))
            throw std::runtime_error("main window not exposed");
        // The contact link would start the desktop's mail program.
        m_.app->fAbout().AbrirUrl = [this](const QUrl&) { ++enlaces; };
        // The computer's pause ends only as one of the random events, so that
        // what comes between two of its steps is up to the seed.
        m_.app->turno().FijarPausa(std::chrono::hours(1));
    }

    // One random event, then the checks; "" while all holds.
    QString Paso();
    // Back to the main window through the control of whatever window is
    // up, then out through the exit button.
    void VolverYSalir();

    Mesa m_;
    // Built from m_, so it must stay declared after m_, which is constructed first.
    Comprobador comprobador{m_};
    QStringList historia;               // the last events, for a failure report
    int enlaces = 0;                    // contact links opened
    int pasosEnTurnoDeComputadora = 0;  // events thrown in while the computer played

  private:
    // Uniform in [0, n-1], so n must be at least 1. Callers pass the sizes of non-empty lists and
    // rects.
    int Azar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <class T>
    const T& Uno(const QList<T>& lista) {
        return lista[Azar(int(lista.size()))];
    }

    std::vector<Accion> Posibles();
    void EnPopup(std::vector<Accion>& a, QWidget* popup);
    void EnPrincipal(std::vector<Accion>& a);
    void EnComenzar(std::vector<Accion>& a);
    void EnOpciones(std::vector<Accion>& a);
    void EnGanador(std::vector<Accion>& a);
    void EnAbout(std::vector<Accion>& a);
    void EnAnalisis(std::vector<Accion>& a);
    void Cierres(std::vector<Accion>& a, plataforma::Formulario& f);
    void Clicks(std::vector<Accion>& a, QWidget* control, double izquierdo, double derecho,
                const char* nombre, bool delTurno = false);
    void Click(QWidget* control, Qt::MouseButton boton);
    void IzquierdoLuegoDerecho();

    quintara::AzarFijo azar_;  // made before the windows that use it
    // Kept apart from azar_ so choosing events does not shift the game's dice, and the reverse.
    std::mt19937 rng_;
};

// Roulette by weight: subtract each weight from the roll until it falls inside one. With weights
// 100, 20 and 1 (total 121), a roll of 110 passes the first (110 ≥ 100), becomes 10, and picks the
// second.
QString Recorrido::Paso() {
    std::vector<Accion> acciones = Posibles();
    double total = 0;
    for (const Accion& a : acciones) total += a.peso;
    double tiro = std::uniform_real_distribution<double>(0, total)(rng_);
    // A fallback in case rounding leaves the roll at or past the last weight.
    const Accion* elegida = &acciones.back();
    for (const Accion& a : acciones) {
        if (tiro < a.peso) {
            elegida = &a;
            break;
        }
        tiro -= a.peso;
    }
    historia << QString::fromUtf8(elegida->nombre);
    // Only the last 25 names are kept, enough for the failure report.
    if (historia.size() > 25) historia.removeFirst();
    // No one acts for the computer: what a click on its turn could change stays.
    const bool suyo = elegida->delTurno && quintara::JuegaLaComputadora(m_.juego());
    const QString antes = suyo ? comprobador.FotoDelTurno() : QString();
    elegida->hacer();
    // Lets the queued effects of the event land before the turn is compared and the checks run.
    QCoreApplication::processEvents();
    if (suyo && comprobador.FotoDelTurno() != antes)
        return QStringLiteral("a player's %1 changed the computer's turn: %2 became %3")
            .arg(QString::fromUtf8(elegida->nombre), antes, comprobador.FotoDelTurno());
    // Counted after the event, so this counts steps that leave the computer still playing.
    if (quintara::JuegaLaComputadora(m_.juego())) ++pasosEnTurnoDeComputadora;
    return comprobador.Comprobar();
}

// With a popup open, only its events and the end of the pause are offered. Otherwise every visible
// window adds its events to one pool, so two windows up at once compete in the same roll.
std::vector<Accion> Recorrido::Posibles() {
    std::vector<Accion> a;
    // The computer's steps come often, so that its games end too; over a menu
    // a step only waits.
    const bool menu = QApplication::activePopupWidget() != nullptr;
    // The one-hour pause set in the constructor ends only through this event's Vencer. Its weight
    // of 100 against about 40 on the main window makes computer turns move fast.
    if (m_.app->turno().Pendiente())
        a.push_back({menu ? 2.0 : 100.0, "fin de la pausa de la computadora",
                     [this] { m_.app->turno().Vencer(); }});
    if (QWidget* popup = QApplication::activePopupWidget()) {
        EnPopup(a, popup);
        return a;
    }
    Aplicacion& app = *m_.app;
    if (app.fQuintara().isVisible()) EnPrincipal(a);
    if (app.fComenzar().isVisible()) EnComenzar(a);
    if (app.fOpciones().isVisible()) EnOpciones(a);
    if (app.fGanador().isVisible()) EnGanador(a);
    if (app.fAbout().isVisible()) EnAbout(a);
    if (app.fAnalisis().isVisible()) EnAnalisis(a);
    // Keeps the total weight above zero, so Paso can still roll.
    if (a.empty()) a.push_back({1, "nada visible", [] {}});  // the checks will say so
    return a;
}

// Tries up to 20 random points and gives up silently if none lands on the control or a child of
// it.
void Recorrido::Click(QWidget* control, Qt::MouseButton boton) {
    // A random point where the click reaches this control and not a
    // neighbour drawn over it (the exit button covers a column of the about
    // button, and a click there would end the program).
    const QRect r = control->visibleRegion().boundingRect();
    if (r.isEmpty()) return;
    QWidget* ventana = control->window();
    for (int intento = 0; intento < 20; ++intento) {
        // The point is in the control's own coordinates, inside the bounding box of its visible
        // part.
        const QPoint punto = r.topLeft() + QPoint(Azar(r.width()), Azar(r.height()));
        QWidget* debajo = ventana->childAt(control->mapTo(ventana, punto));
        // A null point is skipped, since QTest's mouse helpers read it as the widget's centre. A
        // point whose topmost widget is a neighbour is retried.
        if (punto.isNull() || !debajo || (debajo != control && !control->isAncestorOf(debajo)))
            continue;
        m_.Click(control, boton, punto);
        return;
    }
}

// A control with nothing visible adds no events. A side with zero weight adds none, so one control
// may give a left event, a right event, both or neither.
void Recorrido::Clicks(std::vector<Accion>& a, QWidget* control, double izquierdo, double derecho,
                       const char* nombre, bool delTurno) {
    if (control->visibleRegion().isEmpty()) return;
    if (izquierdo > 0)
        a.push_back(
            {izquierdo, nombre, [this, control] { Click(control, Qt::LeftButton); }, delTurno});
    if (derecho > 0)
        a.push_back(
            {derecho, nombre, [this, control] { Click(control, Qt::RightButton); }, delTurno});
}

// Two ways to close, 0.3 each: the widget's close() and a close request on its platform window.
void Recorrido::Cierres(std::vector<Accion>& a, plataforma::Formulario& f) {
    a.push_back({0.3, "close()", [&f] { f.close(); }});
    // The window manager's path: a close event from the platform window.
    a.push_back({0.3, "cierre del gestor de ventanas", [&f] {
                     if (QWindow* w = f.windowHandle()) w->close();
                 }});
}

// A menu gets a click on a random visible, non-separator item at weight 4 and four navigation keys
// at 1 each. The player-count list gets a click on a random row. Escape and a click on the main
// window's Posiciones button are offered for any popup.
void Recorrido::EnPopup(std::vector<Accion>& a, QWidget* popup) {
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        a.push_back({4, "item del menu", [this, menu] {
                         QList<QAction*> items;
                         for (QAction* i : menu->actions())
                             if (!i->isSeparator() && i->isVisible()) items << i;
                         if (!items.isEmpty())
                             m_.Click(menu, Qt::LeftButton,
                                      menu->actionGeometry(Uno(items)).center());
                     }});
        for (int tecla : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return, Qt::Key_Left})
            a.push_back(
                {1, "tecla en el menu", [menu, tecla] { QTest::keyClick(menu, Qt::Key(tecla)); }});
    } else if (auto* combo = m_.app->fComenzar().CantJugadores; combo->view()->isVisible()) {
        a.push_back({4, "item de la lista", [this, combo] {
                         QAbstractItemView* v = combo->view();
                         // A row may be scrolled partly out of view, so its rect is clipped to the
                         // viewport before its centre is taken.
                         const QRect r = v->visualRect(v->model()->index(Azar(combo->count()), 0));
                         m_.Click(v->viewport(), Qt::LeftButton,
                                  r.intersected(v->viewport()->rect()).center());
                     }});
    }
    a.push_back({1.5, "Escape en el popup", [popup] { QTest::keyClick(popup, Qt::Key_Escape); }});
    a.push_back({1, "click fuera del popup", [this] { Click(m_.p().BitBtn5, Qt::LeftButton); }});
}

// f scales every weight to 0.03 while the window is disabled. For example, the dice cup drops from
// 20 to 0.6. New game is weighted 8 outside a game and 0.1 inside one, so running games are seldom
// abandoned.
void Recorrido::EnPrincipal(std::vector<Accion>& a) {
    tfQuintara& p = m_.p();
    // Clicks on a disabled window must do nothing; a few are tried.
    const double f = p.isEnabled() ? 1 : 0.03;
    const bool enJuego = m_.juego().JuegoEnCurso();
    Clicks(a, p.NuevoJuego, f * (enJuego ? 0.1 : 8), f * 0.1, " &Nuevo");
    Clicks(a, p.BitBtn4, f * 0.1, f * 0.1, "&Cerrar");
    Clicks(a, p.BitBtn2, f * 0.5, f * 0.3, "&Ayuda");
    Clicks(a, p.BitBtn5, f * 0.5, f * 0.1, "Posiciones");
    Clicks(a, p.SpeedButton1, f * 0.3, f * 0.1, "acerca de");
    Clicks(a, p.BitBtn3, 0, f * 0.2, "salir (derecho)");  // a left click would end the program
    // The heaviest event on this window, so throws dominate and games advance.
    Clicks(a, p.JUGAR, f * 20, f * 1, "cubilete", true);
    if (p.isEnabled())
        a.push_back(
            {1.5, "cubilete izquierdo y derecho", [this] { IzquierdoLuegoDerecho(); }, true});
    Clicks(a, p.BitBtn6, f * 8, f * 0.4, "Anotar Puntaje", true);
    // Follows the same rule as the new-game button: rare during a game.
    a.push_back({f * (enJuego ? 0.05 : 1), "Alt+N",
                 [&p] { QTest::keyClick(p.windowHandle(), Qt::Key_N, Qt::AltModifier); }});
    a.push_back({f * 0.05, "Alt+C",
                 [&p] { QTest::keyClick(p.windowHandle(), Qt::Key_C, Qt::AltModifier); }});
    // The hint changes nothing, in a computer's turn either. Keys go to the
    // window the player has in front.
    a.push_back({f * 1, "F2", [&p] { Tecla(&p, Qt::Key_F2); }, true});
    a.push_back({f * (enJuego ? 0.05 : 2), "F3", [&p] { Tecla(&p, Qt::Key_F3); }});
    // Each die gets its own pair of events, so holding dice grows with their number.
    for (QWidget* dado : p.Dados) Clicks(a, dado, f * 1.2, f * 0.8, "dado", true);
    Clicks(a, p.MJ, f * 0.4, f * 0.1, "Activar Mensajes");
    for (QWidget* otro : {static_cast<QWidget*>(p.Edit1), static_cast<QWidget*>(p.Image1),
                          static_cast<QWidget*>(p.GroupBox1)})
        Clicks(a, otro, f * 0.1, f * 0.1, "otro control");
    // A click somewhere in the sheet's viewport, at a random visible point.
    Clicks(a, p.Tabla->viewport(), f * 1, f * 0.3, "celda");
    a.push_back(
        {f * 4, "tecla en la planilla", [this] { Teclear(m_.p().Tabla, Uno(TeclasPlanilla())); }});
    a.push_back({f * 0.5, "flecha en la planilla", [this] {
                     QTest::keyClick(m_.p().Tabla,
                                     Qt::Key(Uno(QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                                            Qt::Key_Right})));
                 }});
    Cierres(a, p);
}

// Both buttons stay pressed together, and the release order is a coin toss.
void Recorrido::IzquierdoLuegoDerecho() {
    // Loaded dice: the right button pressed while the left one is held.
    QWindow* w = m_.p().windowHandle();
    // The centre of the cup is mapped into the main window's coordinates, because the events go to
    // its platform window, not to the button.
    const QPoint punto = m_.p().JUGAR->mapTo(&m_.p(), m_.p().JUGAR->rect().center());
    const bool sueltaDerechoPrimero = Azar(2) == 0;
    QTest::mousePress(w, Qt::LeftButton, {}, punto);
    QTest::mousePress(w, Qt::RightButton, {}, punto);
    QTest::mouseRelease(w, sueltaDerechoPrimero ? Qt::RightButton : Qt::LeftButton, {}, punto);
    QTest::mouseRelease(w, sueltaDerechoPrimero ? Qt::LeftButton : Qt::RightButton, {}, punto);
}

// Name events pick one of the kAsientos seats at random. Ctrl+A before typing makes the new name
// replace the old one.
void Recorrido::EnComenzar(std::vector<Accion>& a) {
    TfComenzar& c = m_.app->fComenzar();
    const double f = c.isEnabled() ? 1 : 0.03;
    Clicks(a, c.CantJugadores, f * 1.5, f * 0.2, "lista de cantidad");
    a.push_back({f * 1.5, "flecha en la lista", [this, &c] {
                     QTest::keyClick(c.CantJugadores, Azar(2) ? Qt::Key_Down : Qt::Key_Up);
                 }});
    a.push_back({f * 3, "teclear un nombre", [this, &c] {
                     QLineEdit* caja = c.Jugs[Azar(quintara::kAsientos)];
                     Click(caja, Qt::LeftButton);
                     QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
                     Teclear(caja, Uno(Nombres()));
                 }});
    a.push_back({f * 2, "pegar un nombre",
                 [this, &c] { Pegar(c.Jugs[Azar(quintara::kAsientos)], Uno(Nombres())); }});
    a.push_back({f * 2, "Enter en un nombre", [this, &c] {
                     QTest::keyClick(c.Jugs[Azar(quintara::kAsientos)], Qt::Key_Return);
                 }});
    Clicks(a, c.BitBtn1, f * 4, f * 0.3, "Comenzar");
    for (QWidget* compu : c.Compus) Clicks(a, compu, f * 0.6, f * 0.1, "computadora");
    // Right clicks only: left clicks on a name box are part of typing a name.
    for (QWidget* caja : c.Jugs) Clicks(a, caja, 0, f * 0.1, "nombre (derecho)");
    Clicks(a, c.Label1, f * 0.1, f * 0.1, "etiqueta");
    Cierres(a, c);
}

// One option event per scorable row, 1 to kFilasAnotables. Seguir weighs 12 so the scoring dialog
// usually ends the turn.
void Recorrido::EnOpciones(std::vector<Accion>& a) {
    TfOpciones& o = m_.app->fOpciones();
    const double f = o.isEnabled() ? 1 : 0.03;
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila)
        Clicks(a, o.Opcion(fila), f * 0.4, f * 0.1, "opcion", true);
    Clicks(a, o.BitBtn1, f * 12, f * 0.3, "&Seguir", true);
    Clicks(a, o.BitBtn2, f * 1, f * 0.2, "&Volver", true);
    // A mnemonic right before a click must not act twice.
    a.push_back({f * 1, "Alt+S",
                 [&o] { QTest::keyClick(o.windowHandle(), Qt::Key_S, Qt::AltModifier); }, true});
    a.push_back({f * 0.3, "Alt+V",
                 [&o] { QTest::keyClick(o.windowHandle(), Qt::Key_V, Qt::AltModifier); }, true});
    a.push_back({f * 0.3, "flecha en las opciones",
                 [this, &o] {
                     // A disabled option cannot take focus, so the arrow event does nothing for
                     // it.
                     QRadioButton* opcion = o.Opcion(1 + Azar(quintara::kFilasAnotables));
                     if (!opcion->isEnabled()) return;
                     opcion->setFocus();
                     QTest::keyClick(o.windowHandle(), Azar(2) ? Qt::Key_Down : Qt::Key_Up);
                 },
                 true});
    a.push_back({f * 0.5, "F2 en las opciones", [&o] { Tecla(&o, Qt::Key_F2); }, true});
    Clicks(a, o.Edit1, f * 0.1, f * 0.1, "puntaje");
    Clicks(a, o.RadioGroup1, f * 0.1, f * 0.1, "marco");
    Cierres(a, o);
}

void Recorrido::EnGanador(std::vector<Accion>& a) {
    TfGanador& g = m_.app->fGanador();
    const double f = g.isEnabled() ? 1 : 0.03;
    // Image2 is this window's way out, weighted well above its background.
    Clicks(a, g.Image2, f * 5, f * 0.5, "continuar");
    Clicks(a, g.Image1, f * 0.5, f * 0.5, "fondo del ganador");
    Cierres(a, g);
}

void Recorrido::EnAbout(std::vector<Accion>& a) {
    TfAbout& b = m_.app->fAbout();
    const double f = b.isEnabled() ? 1 : 0.03;
    Clicks(a, b.Image2, f * 5, f * 0.5, "volver de acerca de");
    Clicks(a, b.Image1, f * 0.5, f * 0.5, "fondo de acerca de");
    // Clicks reach AbrirUrl, which the constructor replaced with a counter.
    Clicks(a, b.Label5, f * 0.5, f * 0.2, "enlace de contacto");
    Cierres(a, b);
}

// These weights are not scaled by enabled state, unlike the other windows.
void Recorrido::EnAnalisis(std::vector<Accion>& a) {
    TfAnalisis& an = m_.app->fAnalisis();
    Clicks(a, an.BotonCerrar, 3, 0.3, "cerrar el análisis");
    a.push_back({2, "Escape en el análisis", [&an] { Tecla(&an, Qt::Key_Escape); }});
    Clicks(a, an.Costosas->viewport(), 0.5, 0.2, "tabla del análisis");
    Cierres(a, an);
}

// Clears popups, lets a computer turn finish, leaves each secondary window by its own control and
// starts a two-player game if the start dialog is up. It then requires an enabled main window,
// whose exit button must emit Cerrado exactly once.
void Recorrido::VolverYSalir() {
    Aplicacion& app = *m_.app;
    // A loop, because closing a sub-menu leaves its parent menu as the active popup.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();  // a sub-menu and its menu
    // The computer's scoring dialog leaves by the computer's own hand.
    app.turno().FijarPausa(std::chrono::milliseconds(0));
    // With no pause, the computer closes its own scoring dialog. QTRY_VERIFY waits for that before
    // the player's buttons are used.
    if (quintara::JuegaLaComputadora(app.juego())) QTRY_VERIFY(!app.fOpciones().isVisible());
    if (app.fOpciones().isVisible()) m_.Click(app.fOpciones().BitBtn2);
    if (app.fGanador().isVisible()) m_.Click(app.fGanador().Image2);
    if (app.fAbout().isVisible()) m_.Click(app.fAbout().Image2);
    if (app.fAnalisis().isVisible()) m_.Click(app.fAnalisis().BotonCerrar);
    if (app.fComenzar().isVisible()) {
        m_.ElegirCantidad(2);
        Pegar(app.fComenzar().Jug1, QStringLiteral("Uno"));
        Pegar(app.fComenzar().Jug2, QStringLiteral("Dos"));
        m_.Click(app.fComenzar().BitBtn1);
    }
    // The checker's state report is attached to the failure, so a stuck window shows why.
    QVERIFY2(m_.p().isVisible() && m_.p().isEnabled(), qPrintable(comprobador.Estado()));
    QSignalSpy cerrado(&m_.p(), &plataforma::Formulario::Cerrado);
    m_.Click(m_.p().BitBtn3);
    QCOMPARE(cerrado.count(), 1);
    QVERIFY(!m_.p().isVisible());
}

}  // namespace

class TstEventosAleatorios : public QObject {
    Q_OBJECT
  private slots:
    void ExcepcionQueEscapaSeDetecta();
    void ElComprobadorVeLoRoto_data();
    void ElComprobadorVeLoRoto();
    void EventosAleatorios_data();
    void EventosAleatorios();
};

// Throws from a slot connected straight to the cup, outside the application's own handling. The
// record is cleared before and after, so other tests start clean. Exactly one entry must appear,
// and the checker must fail.
void TstEventosAleatorios::ExcepcionQueEscapaSeDetecta() {
    // A slot that skips Ejecutar: the throw must show up in the record.
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QObject::connect(m.p().JUGAR, &QAbstractButton::clicked, &m.p(),
                     [] { throw std::runtime_error("a propósito"); });
    AplicacionVigilada::escapadas.clear();
    m.Tirar({1, 2, 3, 4, 6});
    QCOMPARE(AplicacionVigilada::escapadas.size(), 1);
    QVERIFY(AplicacionVigilada::escapadas.first().contains(QString::fromUtf8("a propósito")));
    QVERIFY(!Comprobador(m).Comprobar().isEmpty());
    AplicacionVigilada::escapadas.clear();
}

// Each row pairs one breakage of a running two-player game with the start of the message
// Comprobador must return. An empty message means the checker must pass.
void TstEventosAleatorios::ElComprobadorVeLoRoto_data() {
    QTest::addColumn<Rotura>("romper");
    QTest::addColumn<QString>("fallo");
    QTest::newRow("todo bien") << Rotura([](Mesa&) {}) << QString();
    QTest::newRow("principal oculta")
        << Rotura([](Mesa& m) { m.p().hide(); }) << "no visible window leads back";
    QTest::newRow("comenzar sobre la principal deshabilitada") << Rotura([](Mesa& m) {
        m.Click(m.p().NuevoJuego);
        m.p().setEnabled(false);
    }) << "no visible window leads back";
    QTest::newRow("opciones con la principal habilitada") << Rotura([](Mesa& m) {
        m.Tirar({1, 2, 3, 4, 6});
        m.Click(m.p().BitBtn6);
        m.p().setEnabled(true);
    }) << "the main window takes clicks under the scoring dialog";
    QTest::newRow("jugador ajeno")
        << Rotura([](Mesa& m) { m.juego().Estado.JugadorActual = "Zoe"; })
        << "current player 'Zoe' does not play";
    QTest::newRow("error inesperado")
        << Rotura([](Mesa& m) { m.buzon.errores << QStringLiteral("Unknown exception"); })
        << "unexpected error shown: Unknown exception";
}

void TstEventosAleatorios::ElComprobadorVeLoRoto() {
    QFETCH(Rotura, romper);
    QFETCH(QString, fallo);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    Comprobador comprobador(m);
    romper(m);
    const QString dice = comprobador.Comprobar();
    // A prefix match, so the message may carry details after the expected start.
    QVERIFY2(fallo.isEmpty() ? dice.isEmpty() : dice.startsWith(fallo), qPrintable(dice));
}

// Eight seeds with 4000 events each.
void TstEventosAleatorios::EventosAleatorios_data() {
    QTest::addColumn<unsigned>("semilla");
    QTest::addColumn<int>("eventos");
    for (unsigned semilla = 1; semilla <= 8; ++semilla)
        QTest::addRow("semilla %u", semilla) << semilla << 4000;
}

void TstEventosAleatorios::EventosAleatorios() {
    QFETCH(unsigned, semilla);
    QFETCH(int, eventos);
    Recorrido r(semilla);
    // The first failing event stops the run, reporting its index and the last events.
    for (int i = 0; i < eventos; ++i) {
        const QString fallo = r.Paso();
        if (!fallo.isEmpty())
            QFAIL(qPrintable(QStringLiteral("event %1: %2\nlast events: %3")
                                 .arg(i)
                                 .arg(fallo, r.historia.join(", "))));
    }
    qInfo(
        "%d winner screens, %d messages, %d errors, %d contact links, %d computer steps, %d "
        "events in computer turns, %d hints, %d analyses",
        r.comprobador.ganadores, int(r.m_.buzon.avisos.size()), int(r.m_.buzon.errores.size()),
        r.enlaces, r.m_.app->turno().Pasos(), r.pasosEnTurnoDeComputadora, r.comprobador.consejos,
        r.comprobador.analisis);
    // A run that never reaches a winner screen, a computer step or an event thrown in during a
    // computer turn has not exercised the whole game, so it fails.
    QVERIFY(r.comprobador.ganadores > 0);
    QVERIFY(r.m_.app->turno().Pasos() > 0);
    QVERIFY(r.pasosEnTurnoDeComputadora > 0);
    r.VolverYSalir();
}

ESTRES_MAIN(TstEventosAleatorios)
#include "tst_eventos_aleatorios.moc"

// What a screen reader reads and does, through Qt's accessibility interfaces as
// an assistive tool reaches them: texts whole, read-only boxes that stay so,
// the player count heard and chosen, the focus where the keys act, an action
// that answers before the box it brings, and words that are neither stale nor
// doubled. (What only a real accessibility bus shows is in tests/atspi/.)
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "enlace/textos_consejo.h"
#include "mesa_ventanas.h"
#include "plataforma/controles/acciones.h"

namespace {

QAccessibleInterface* Interfaz(QObject* objeto) {
    return QAccessible::queryAccessibleInterface(objeto);
}

QString Descripcion(QWidget* control) { return Interfaz(control)->text(QAccessible::Description); }

void Pulsar(QWidget* control) {
    Interfaz(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The text as a reader that joins the runs of attributes up to the text's
// length reads it (Orca, splitting a line by language).
QString LeidoPorTramos(QAccessibleTextInterface* texto) {
    const int largo = texto->characterCount();
    int desde = -1, hasta = -1;
    for (int offset = 0; offset < largo;) {
        int inicio = 0, fin = 0;
        texto->attributes(offset, &inicio, &fin);
        if (desde < 0) desde = std::max(inicio, offset);
        hasta = fin;
        offset = std::max(fin, offset + 1);
    }
    return desde < 0 ? QString() : texto->text(desde, hasta);
}

}  // namespace

class TstLector : public QObject {
    Q_OBJECT
  private slots:
    void LosNombresSeLeenEnteros();
    void UnaCajaDeSoloLecturaNoSeEscribe();
    void LaCantidadSeOye();
    void LaCantidadSeEligeConElLector();
    void LaTabulacionSigueAlFormulario();
    void ElFocoEstaDondeActuanLasTeclas();
    void F1AbreLaAyudaEnSuPrimeraHoja();
    void UnaPulsacionContestaAntesQueSuCaja();
    void UnaPulsacionContestaAntesQueUnaCajaVerdadera();
    void UnaHojaDeAyudaContestaAntesQueSuCaja();
    void LaCajaSobreElDialogoEsDelDialogo();
    void CadaOpcionDiceSusPuntos();
    void ElConsejoNoRepiteElPunto();
    void ElGanadorNuncaEsElDeLaPartidaAnterior();
};

// The current player's box and the start dialog's name boxes hand over the
// whole name, by runs and by the word at the cursor, which a box whose text
// was just set has at its end.
void TstLector::LosNombresSeLeenEnteros() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    TfComenzar& c = m.app->fComenzar();
    for (QWidget* caja : std::initializer_list<QWidget*>{m.p().Edit1, c.Jug2}) {
        QAccessibleTextInterface* texto = Interfaz(caja)->textInterface();
        QVERIFY(texto);
        const int largo = texto->characterCount();
        const QString entero = texto->text(0, largo);
        QVERIFY2(entero == "Ana" || entero == "Beto", qPrintable(entero));
        QCOMPARE(LeidoPorTramos(texto), entero);
        QCOMPARE(texto->cursorPosition(), largo);
        int inicio = -1, fin = -1;
        QCOMPARE(texto->textAtOffset(0, QAccessible::WordBoundary, &inicio, &fin), entero);
        QCOMPARE(texto->textAtOffset(largo, QAccessible::WordBoundary, &inicio, &fin), QString());
        QCOMPARE(texto->textAtOffset(-2, QAccessible::LineBoundary, &inicio, &fin), entero);
    }
}

// A read-only box is neither editable nor written through the reader's
// editable-text actions; a writable one is.
void TstLector::UnaCajaDeSoloLecturaNoSeEscribe() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    TfComenzar& c = m.app->fComenzar();
    m.Click(m.p().NuevoJuego);  // the dialog again, with its count of two
    QVERIFY(c.isVisible());
    for (QLineEdit* caja : {m.p().Edit1, c.Jug3}) {
        QAccessibleInterface* i = Interfaz(caja);
        QVERIFY(i->state().readOnly);
        QVERIFY(!i->state().editable);
        const QString antes = caja->text();
        QAccessibleEditableTextInterface* edicion = i->editableTextInterface();
        QVERIFY(edicion);
        edicion->insertText(0, QStringLiteral("Zoe"));
        edicion->replaceText(0, i->textInterface()->characterCount(), QStringLiteral("Zoe"));
        edicion->deleteText(0, 1);
        i->setText(QAccessible::Value, QStringLiteral("Zoe"));
        QCOMPARE(caja->text(), antes);
    }
    QAccessibleInterface* escribible = Interfaz(c.Jug2);
    QVERIFY(escribible->state().editable);
    escribible->editableTextInterface()->replaceText(0, 4, QStringLiteral("Eva"));
    QCOMPARE(c.Jug2->text(), QStringLiteral("Eva"));
}

// The list keeps its name and says its count, "sin elegir" before there is
// one, whichever way it is chosen.
void TstLector::LaCantidadSeOye() {
    Mesa m;
    m.Click(m.p().NuevoJuego);
    TfComenzar& c = m.app->fComenzar();
    QCOMPARE(Descripcion(c.CantJugadores), QStringLiteral("sin elegir"));
    for (int cantidad : {2, 4, 3}) {
        m.ElegirCantidad(cantidad);
        QCOMPARE(Interfaz(c.CantJugadores)->text(QAccessible::Name),
                 QStringLiteral("Cantidad de Jugadores"));
        QCOMPARE(Descripcion(c.CantJugadores), QString::number(cantidad));
    }
}

// The reader's Toggle on an item of the list chooses it as a click does: the
// name boxes follow and "Comenzar" starts a game of that count.
void TstLector::LaCantidadSeEligeConElLector() {
    Mesa m;
    m.Click(m.p().NuevoJuego);
    TfComenzar& c = m.app->fComenzar();
    QAccessibleInterface* lista = Interfaz(c.CantJugadores)->child(0);
    QVERIFY(lista);
    const auto elegir = [&](const QString& cantidad) {
        for (int i = 0; i < lista->childCount(); ++i) {
            QAccessibleInterface* item = lista->child(i);
            if (item->text(QAccessible::Name) != cantidad) continue;
            QVERIFY(item->actionInterface());
            item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            return;
        }
        QFAIL(qPrintable("no item " + cantidad));
    };
    elegir(QStringLiteral("3"));
    QCOMPARE(c.CantJugadores->currentText(), QStringLiteral("3"));
    QCOMPARE(Descripcion(c.CantJugadores), QStringLiteral("3"));
    QVERIFY(!c.Jug3->isReadOnly());
    QVERIFY(c.Jugs[3]->isReadOnly());
    c.Jug3->setText(QStringLiteral("Ceci"));
    elegir(QStringLiteral("2"));
    QCOMPARE(c.CantJugadores->currentText(), QStringLiteral("2"));
    QVERIFY(c.Jug3->isReadOnly());
    QVERIFY(c.Jug3->text().isEmpty());  // as a choice by keys leaves it
    c.Jug1->setText(QStringLiteral("Ana"));
    c.Jug2->setText(QStringLiteral("Beto"));
    Pulsar(c.BitBtn1);
    QVERIFY(!c.isVisible());
    QCOMPARE(int(m.juego().Estado.NumJugadores), 2);
    QVERIFY(m.buzon.Todos().isEmpty());
}

// Tab goes down the form: the count, the names, the computer toggles, then
// "Comenzar".
void TstLector::LaTabulacionSigueAlFormulario() {
    Mesa m;
    m.Click(m.p().NuevoJuego);
    m.ElegirCantidad(4);
    TfComenzar& c = m.app->fComenzar();
    QList<QWidget*> esperado{c.CantJugadores};
    for (QWidget* w : c.Jugs) esperado << w;
    for (QWidget* w : c.Compus) esperado << w;
    esperado << c.BitBtn1;
    QList<QWidget*> visto{c.CantJugadores};
    for (QWidget* w = c.CantJugadores->nextInFocusChain(); w != c.CantJugadores;
         w = w->nextInFocusChain()) {
        const bool tabula = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                            w->isVisibleTo(&c) && c.isAncestorOf(w);
        if (tabula) visto << w;
    }
    QCOMPARE(visto, esperado);
}

// The winner screen and the about window open with the focus on the picture
// their keys press, told to screen readers; the table's about button and cup
// never take it.
void TstLector::ElFocoEstaDondeActuanLasTeclas() {
    Mesa m;
    QCOMPARE(m.p().SpeedButton1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(m.p().JUGAR->focusPolicy(), Qt::NoFocus);
    m.Click(m.p().SpeedButton1);
    TfAbout& a = m.app->fAbout();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QTRY_COMPARE(QApplication::focusWidget(), a.Image2);
    QVERIFY(Interfaz(a.Image2)->state().focused);
    QVERIFY(Interfaz(a.Image2)->state().focusable);
    m.Click(a.Image2);
    QVERIFY(QTest::qWaitForWindowActive(&m.p()));

    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.UltimaJugada();
    TfGanador& g = m.app->fGanador();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    QTRY_COMPARE(QApplication::focusWidget(), g.Image2);
    QVERIFY(Interfaz(g.Image2)->state().focused);
    QCOMPARE(Interfaz(g.Image2)->role(), QAccessible::Button);
}

// F1 opens the help menu on its first item, as Down would; a press of the
// mouse opens it with none highlighted, as before.
void TstLector::F1AbreLaAyudaEnSuPrimeraHoja() {
    Mesa m;
    QMenu* menu = m.p().PopupMenu1;
    QTest::mousePress(m.p().windowHandle(), Qt::LeftButton, {},
                      m.p().BitBtn2->mapTo(&m.p(), QPoint(10, 10)));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->activeAction(), nullptr);
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    m.p().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m.p()));
    QTest::keyClick(m.p().windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    QVERIFY(!menu->actions().constFirst()->menu()->isVisible());  // its group stays shut
    menu->close();
}

// A reader's press whose action brings a message box returns before the box
// shows; from then until the box is closed nothing else acts, however it
// comes. The throw itself is done by then.
void TstLector::UnaPulsacionContestaAntesQueSuCaja() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    tfQuintara& p = m.p();
    QStringList cajas;
    QStringList bajoLaCaja;  // what a control still did under the box
    // Nothing here lets the event loop run, which would show the box.
    const auto probar = [&](QStringList& hecho) {
        if (!Interfaz(p.Dado(2))->state().disabled) hecho << "dado habilitado";
        Pulsar(p.Dado(1));
        if (Descripcion(p.Dado(1)).endsWith(QStringLiteral("marcado"))) hecho << "dado";
        p.NuevoJuego->click();
        if (m.app->fComenzar().isVisible()) hecho << "Nuevo";
    };
    const plataforma::Mostrador anterior =
        plataforma::CambiarMostrador([&](plataforma::TipoMensaje, const QString& texto) {
            cajas << texto;
            probar(bajoLaCaja);
        });
    m.azar.Tirada({4, 4, 4, 4, 2});
    Pulsar(p.JUGAR);
    // Answered: the throw done, its box not shown yet, and nothing acts.
    QCOMPARE(m.juego().Estado.TirosRestantes, 2);
    QCOMPARE(Descripcion(p.Dado(0)), QStringLiteral("4"));
    QVERIFY(cajas.isEmpty());
    QVERIFY(!plataforma::AtiendeEntrada(p.Dado(1)));
    QStringList antesDeLaCaja;
    probar(antesDeLaCaja);
    QVERIFY2(antesDeLaCaja.isEmpty(), qPrintable(antesDeLaCaja.join(", ")));
    QTRY_COMPARE(cajas.size(), 1);
    QVERIFY(cajas[0].startsWith(QStringLiteral("POQUER")));
    QCOMPARE(bajoLaCaja, QStringList());
    QVERIFY(plataforma::AtiendeEntrada(p.Dado(1)));
    Pulsar(p.Dado(1));  // the box gone, the table answers again
    QCOMPARE(Descripcion(p.Dado(1)), QStringLiteral("4, marcado"));
    plataforma::CambiarMostrador(anterior);
}

// The same with the real box: the press returns with no box up, the box then
// comes up, and a press under it does nothing.
void TstLector::UnaPulsacionContestaAntesQueUnaCajaVerdadera() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    tfQuintara& p = m.p();
    const plataforma::Mostrador anterior = plataforma::CambiarMostrador({});
    QString leida;
    bool marcadoBajoLaCaja = true;
    QTimer vigia;  // runs in the box's own loop
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) return;
        vigia.stop();
        leida = caja->text();
        Pulsar(p.Dado(1));
        marcadoBajoLaCaja = Descripcion(p.Dado(1)).endsWith(QStringLiteral("marcado"));
        caja->button(QMessageBox::Ok)->click();
    });
    vigia.start(10);
    m.azar.Tirada({4, 4, 4, 4, 2});
    Pulsar(p.JUGAR);
    QVERIFY2(leida.isEmpty(), "the press returned only once its box was closed");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_VERIFY(!leida.isEmpty());
    QVERIFY(leida.startsWith(QStringLiteral("POQUER")));
    QVERIFY(!marcadoBajoLaCaja);
    QTRY_VERIFY(plataforma::AtiendeEntrada(p.Dado(1)));
    plataforma::CambiarMostrador(anterior);
}

// A box that comes while the window manager still calls the held table
// active (the scoring dialog just shown, its activation not told yet) belongs
// to the dialog, which takes the keyboard when the box closes: owned by the
// table, the keyboard went back to the held table and no control had it.
void TstLector::LaCajaSobreElDialogoEsDelDialogo() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.AbrirPuntaje();
    TfOpciones& o = m.app->fOpciones();
    QTRY_COMPARE(QApplication::activeWindow(), &o);
    QVERIFY(!m.p().isEnabled());
    const plataforma::Mostrador anterior = plataforma::CambiarMostrador({});
    QWidget* duena = nullptr;
    QTimer vigia;  // runs in the box's own loop
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) return;
        vigia.stop();
        duena = caja->parentWidget();
        caja->button(QMessageBox::Ok)->click();
    });
    vigia.start(10);
    QApplication::setActiveWindow(&m.p());
    QCOMPARE(QApplication::activeWindow(), &m.p());
    plataforma::Mensaje(QStringLiteral("FULL!!"));
    plataforma::CambiarMostrador(anterior);
    QCOMPARE(duena, &o);
    QTRY_COMPARE(QApplication::activeWindow(), &o);
}

// A reader's press on an item of the help menu closes the menu as a click
// does and returns before the item's box; a click still shows it at once.
void TstLector::UnaHojaDeAyudaContestaAntesQueSuCaja() {
    Mesa m;
    QMenu* menu = m.p().PopupMenu1;
    QTest::mousePress(m.p().windowHandle(), Qt::LeftButton, {},
                      m.p().BitBtn2->mapTo(&m.p(), QPoint(10, 10)));
    QVERIFY(menu->isVisible());
    QAccessibleInterface* interfaz = Interfaz(menu);
    QAccessibleInterface* hoja = interfaz->child(interfaz->childCount() - 1);
    QCOMPARE(hoja->text(QAccessible::Name), QStringLiteral("Como Jugar?"));
    hoja->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(m.buzon.Todos().isEmpty());
    QVERIFY(!menu->isVisible());
    QVERIFY(!plataforma::AtiendeEntrada(m.p().NuevoJuego));
    QTRY_COMPARE(m.buzon.avisos.size(), 1);
    QVERIFY(m.buzon.avisos[0].startsWith(QStringLiteral("El Juego consiste")));

    QTest::mousePress(m.p().windowHandle(), Qt::LeftButton, {},
                      m.p().BitBtn2->mapTo(&m.p(), QPoint(10, 10)));
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().constLast()).center());
    QVERIFY(!menu->isVisible());
    QCOMPARE(m.buzon.avisos.size(), 2);
}

// Every open row says what it would score, chosen or not, "1 punto" for one;
// the chosen one says what the points box shows.
void TstLector::CadaOpcionDiceSusPuntos() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({1, 2, 2, 5, 6});
    m.Click(m.p().BitBtn6);
    TfOpciones& o = m.app->fOpciones();
    QCOMPARE(Descripcion(o.Opcion(quintara::kFilaAl1)), QStringLiteral("1 punto"));
    QCOMPARE(Descripcion(o.Opcion(2)), QStringLiteral("4 puntos"));
    QCOMPARE(Descripcion(o.Opcion(3)), QStringLiteral("0 puntos"));
    QCOMPARE(Descripcion(o.Opcion(6)), QStringLiteral("6 puntos"));
    QCOMPARE(Descripcion(o.Opcion(quintara::kFilaFull)), QStringLiteral("0 puntos"));
    m.Click(o.Opcion(6));
    QCOMPARE(o.Edit1->text(), QStringLiteral("6"));
    QCOMPARE(Descripcion(o.Opcion(6)), QStringLiteral("6 puntos"));
    QCOMPARE(Descripcion(o.Opcion(2)), QStringLiteral("4 puntos"));
    QCOMPARE(Descripcion(o.Opcion(quintara::kFilaAl1)), QStringLiteral("1 punto"));
    m.Click(o.BitBtn1);  // "Al 6" taken: next time Ana's row is closed and says nothing
    m.Tirar({1, 2, 2, 5, 6});
    m.Click(m.p().BitBtn6);
    m.Click(o.BitBtn1);
    m.Tirar({1, 2, 2, 5, 6});
    m.Click(m.p().BitBtn6);
    QVERIFY(!o.Opcion(6)->isEnabled());
    QCOMPARE(Descripcion(o.Opcion(6)), QString());
}

// A hint that scores "Quintara Dbl." is said with one full stop there.
void TstLector::ElConsejoNoRepiteElPunto() {
    quintara::PosicionTurno posicion;
    posicion.tirosRestantes = 0;
    posicion.dados = {6, 6, 6, 6, 6};
    quintara::Consejo consejo;
    consejo.decision.fila = quintara::kFilaQuintaraDbl;
    consejo.mejores.push_back({consejo.decision, 250.5, 0});
    for (bool enDialogo : {false, true}) {
        const QString hablado = TextosDe(consejo, posicion, enDialogo).hablado;
        QVERIFY2(hablado.contains(QStringLiteral("Quintara Dbl. ")), qPrintable(hablado));
        QVERIFY2(!hablado.contains(QStringLiteral("..")), qPrintable(hablado));
    }
}

namespace {

// The title a window has at the moment it is shown.
class TituloAlMostrarse : public QObject {
  public:
    explicit TituloAlMostrarse(QWidget* ventana) { ventana->installEventFilter(this); }
    QStringList titulos;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) titulos << static_cast<QWidget*>(objeto)->windowTitle();
        return false;
    }
};

}  // namespace

// The winner screen never comes up under the last game's winner's name: a
// listener hears this game's winner, once the screen has it.
void TstLector::ElGanadorNuncaEsElDeLaPartidaAnterior() {
    Mesa m;
    TfGanador& g = m.app->fGanador();
    TituloAlMostrarse alMostrarse(&g);
    const QList<QStringList> partidas = {{QStringLiteral("Ana"), QStringLiteral("Beto")},
                                         {QStringLiteral("Ceci"), QStringLiteral("Dani")}};
    for (const QStringList& nombres : partidas) {
        m.Comenzar(nombres);
        m.UltimaJugada();
        QVERIFY(g.isVisible());
        QVERIFY(
            g.windowTitle().startsWith(QStringLiteral("El Ganador es %1 con ").arg(nombres[0])));
        m.Click(g.Image2);
        QVERIFY(!g.isVisible());
    }
    QCOMPARE(alMostrarse.titulos.size(), 2);
    for (const QString& titulo : alMostrarse.titulos)
        QVERIFY2(!titulo.contains(QStringLiteral("Ana")), qPrintable(titulo));
}

QTEST_MAIN(TstLector)
#include "tst_lector.moc"

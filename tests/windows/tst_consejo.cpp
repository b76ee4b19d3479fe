// The hint and the analysis on the real windows, reached by the felt's menu
// and by F2 and F3: what they show is what the computer would do, nothing in
// the game changes for them, the hint goes at the player's next action, and
// neither answers where it cannot.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <optional>

#include "computadora/consejo.h"
#include "computadora/estrategia.h"
#include "mesa_ventanas.h"

using namespace std::chrono_literals;

namespace {

void Tecla(QWidget* ventana, int tecla) {
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana));
    QTest::keyClick(ventana->windowHandle(), Qt::Key(tecla));
}

// Everything of the game a look at the hint or the analysis could change.
QString Foto(Mesa& m) {
    const quintara::Juego& j = m.juego();
    const quintara::EstadoJuego& e = j.Estado;
    QString foto = m.FotoDeLosDados();
    foto += QStringLiteral("|%1 %2 %3 %4 %5 %6|")
                .arg(e.TirosRestantes)
                .arg(e.PuedeTirar)
                .arg(e.TirarTodos)
                .arg(e.TipoJugada)
                .arg(e.PuntosJugada)
                .arg(m.p().BitBtn6->isEnabled());
    const TfOpciones& o = m.app->fOpciones();
    foto += QStringLiteral("%1 %2 %3 %4|")
                .arg(o.isVisible())
                .arg(j.Opciones.HayEleccion)
                .arg(j.Opciones.FilaElegida)
                .arg(o.Edit1->text());
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila)
        foto += QString::number(o.Opcion(fila)->isChecked()) +
                QString::number(o.Opcion(fila)->isEnabled());
    for (int fila = 0; fila <= quintara::kFilaTotales; ++fila)
        for (int col = 1; col <= quintara::kAsientos; ++col)
            foto += QString::fromStdString(j.Tabla.Celda(col, fila)) + ",";
    foto += QStringLiteral("|%1 %2 %3")
                .arg(j.Decisiones().Decisiones().size())
                .arg(j.Opciones.JugadasAnotadas)
                .arg(m.p().Texto->text());
    return foto;
}

// What the computer would do now, as the hint must show it.
quintara::Consejo Esperado(Mesa& m, bool enDialogo) {
    return quintara::Aconsejar(quintara::PosicionDe(m.juego()),
                               quintara::CriterioDeLaComputadora(true), enDialogo);
}

bool Resaltado(Mesa& m, int dado) { return m.p().ResalteDado[dado]->isVisible(); }

// A guard against a hang only: the tables take a fraction of a second.
constexpr int kPlazoMs = 120'000;

const QString kPensando = QString::fromUtf8("Pensando…");

// Counts the adviser's word that the tables are ready as it is delivered, on
// the windows' thread.
class AvisoDeTablas : public QObject {
  public:
    AvisoDeTablas() { qApp->installEventFilter(this); }
    int llegados = 0;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::MetaCall &&
            objeto->objectName() == QLatin1String("consejero"))
            ++llegados;
        return false;
    }
};

// Whether the event loop serves a call queued now.
bool Servida() {
    bool servida = false;
    QMetaObject::invokeMethod(
        qApp, [&servida] { servida = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return servida; }, kPlazoMs);
}

// The hint as the table shows it while it is being worked out.
void EsperaVisible(Mesa& m) {
    tfQuintara& p = m.p();
    QVERIFY(m.app->consejero().Pensando());
    QVERIFY(p.NotaConsejo->isVisible());
    QCOMPARE(p.NotaConsejo->text(), kPensando);
    QCOMPARE(p.NotaConsejo->accessibleDescription(), kPensando);
    QCOMPARE(p.Anuncio->Ultimo(), kPensando);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    for (int d = 0; d < quintara::kDados; ++d) QVERIFY(!Resaltado(m, d));
}

}  // namespace

class TstConsejo : public QObject {
    Q_OBJECT
  private slots:
    // Built before the rest, which see the hint answer at once.
    void initTestCase() { quintara::CriterioDeLaComputadora(true); }
    void ElConsejoSobreLaMesa();
    void ElConsejoEnElDialogo();
    void SinConsejoDondeNoLoHay();
    void ElAnalisisTrasElGanador();
    void ElConsejoAntesDeLasTablas();
    void UnaAccionDejaElConsejoPorVenir();
    void ElAnalisisAntesDeLasTablas();
};

void TstConsejo::ElConsejoSobreLaMesa() {
    Mesa m;
    tfQuintara& p = m.p();
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({3, 3, 5, 6, 1});
    p.Tabla->setFocus();  // the sheet keeps the characters typed on it, and F2 is none
    const QString antes = Foto(m);
    Tecla(&p, Qt::Key_F2);
    QVERIFY(p.NotaConsejo->isVisible());
    const quintara::Consejo esperado = Esperado(m, false);
    QVERIFY(!esperado.decision.Anota());
    for (int d = 0; d < quintara::kDados; ++d) {
        QCOMPARE(Resaltado(m, d), !esperado.decision.tirar[d]);
        QVERIFY(!m.juego().DadoMarcado(d));
    }
    const QString palabras = QString::fromStdString(
        quintara::Describir(quintara::PosicionDe(m.juego()), esperado.decision));
    QVERIFY2(p.NotaConsejo->text().contains(palabras), qPrintable(p.NotaConsejo->text()));
    QCOMPARE(p.Anuncio->Ultimo(), p.NotaConsejo->accessibleDescription());
    QVERIFY(p.Anuncio->Ultimo().startsWith(QStringLiteral("Consejo: ") + palabras));
    QCOMPARE(p.NotaConsejo->accessibleName(), QStringLiteral("Consejo"));
    QCOMPARE(Foto(m), antes);

    // The next action takes it away: a die marked.
    m.ClickDado(4);
    QVERIFY(!p.NotaConsejo->isVisible());
    for (int d = 0; d < quintara::kDados; ++d) QVERIFY(!Resaltado(m, d));
    QVERIFY(m.juego().DadoMarcado(4));

    // A right click on the felt offers it, with its key; not yet the analysis.
    m.Click(p.Image1, Qt::RightButton, QPoint(125, 100));
    QTRY_VERIFY(p.MenuPano->isVisible());
    QCOMPARE(p.AccionConsejo->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(p.AccionAnalisis->shortcut(), QKeySequence(Qt::Key_F3));
    QVERIFY(p.AccionConsejo->isEnabled());
    QVERIFY(!p.AccionAnalisis->isEnabled());
    const QString marcado = Foto(m);
    QTest::mouseClick(p.MenuPano, Qt::LeftButton, {},
                      p.MenuPano->actionGeometry(p.AccionConsejo).center());
    QTRY_VERIFY(p.NotaConsejo->isVisible());
    QCOMPARE(Foto(m), marcado);
    // F5 throws, and the hint goes with the throw.
    m.azar.Tirada({2, 2, 2, 2, 2}, "E");
    Tecla(&p, Qt::Key_F5);
    QCOMPARE(m.juego().Estado.TirosRestantes, 1);
    QVERIFY(!p.NotaConsejo->isVisible());
}

void TstConsejo::ElConsejoEnElDialogo() {
    Mesa m;
    TfOpciones& o = m.app->fOpciones();
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.AbrirPuntaje();
    QVERIFY(o.isVisible());
    const QSize tamano = o.size();
    const QString antes = Foto(m);
    Tecla(&o, Qt::Key_F2);
    QVERIFY(o.NotaConsejo->isVisible());
    const quintara::Consejo esperado = Esperado(m, true);
    const int fila = esperado.mejores.front().decision.fila;
    QVERIFY(fila != 0);
    QVERIFY(o.ResalteOpcion->isVisible());
    QCOMPARE(o.ResalteOpcion->geometry().center(), o.Opcion(fila)->geometry().center());
    QVERIFY(o.height() > tamano.height());  // grown to hold the note below the buttons
    QVERIFY(o.NotaConsejo->geometry().top() >= o.BitBtn1->geometry().bottom());
    QCOMPARE(Foto(m), antes);
    // "&Volver": the hint goes, the dialog as it was for the next time.
    m.Click(o.BitBtn2);
    QVERIFY(!o.isVisible());
    QVERIFY(!o.NotaConsejo->isVisible());
    QCOMPARE(o.size(), tamano);
}

void TstConsejo::SinConsejoDondeNoLoHay() {
    Mesa m;
    tfQuintara& p = m.p();
    // No game: the adviser, once made, keeps the items off.
    m.app->consejero();
    QVERIFY(!p.AccionConsejo->isEnabled());
    QVERIFY(!p.AccionAnalisis->isEnabled());
    Tecla(&p, Qt::Key_F2);
    QVERIFY(!p.NotaConsejo->isVisible());
    // A computer's turn, its first step not yet taken.
    m.app->turno().FijarPausa(1h);
    m.Click(p.NuevoJuego);
    m.ElegirCantidad(2);
    m.Click(m.app->fComenzar().Compus[0]);
    m.app->fComenzar().Jug2->setText(QStringLiteral("Ana"));
    m.Click(m.app->fComenzar().BitBtn1);
    QVERIFY(m.app->turno().Pendiente());
    const QString antes = Foto(m);
    QVERIFY(!p.AccionConsejo->isEnabled());
    Tecla(&p, Qt::Key_F2);
    QVERIFY(!p.NotaConsejo->isVisible());
    QCOMPARE(Foto(m), antes);
}

void TstConsejo::ElAnalisisTrasElGanador() {
    Mesa m;
    tfQuintara& p = m.p();
    TfAnalisis& a = m.app->fAnalisis();
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({6, 6, 6, 2, 3});
    m.ClickDado(3);
    m.ClickDado(4);
    m.juego().Opciones.JugadasAnotadas = 21;  // the game's last score comes
    m.Tirar({6, 6, 6, 6, 1}, "DE");
    m.Click(p.BitBtn6);
    m.Click(m.app->fOpciones().BitBtn1);
    QVERIFY(m.app->fGanador().isVisible());
    QVERIFY(!p.AccionAnalisis->isEnabled());  // the winner screen first
    m.Click(m.app->fGanador().Image2);
    QVERIFY(p.AccionAnalisis->isEnabled());
    const QString antes = Foto(m);
    Tecla(&p, Qt::Key_F3);
    QVERIFY(a.isVisible());
    QVERIFY(!p.isEnabled());  // it holds the table
    QCOMPARE(a.Resumen->rowCount(), 2);
    QCOMPARE(a.Resumen->item(0, 0)->text(), QStringLiteral("Ana"));
    QCOMPARE(a.Resumen->item(0, 1)->text(), QStringLiteral("2"));  // the throw and the score
    QCOMPARE(a.Resumen->item(1, 1)->text(), QStringLiteral("0"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&a)->role(), QAccessible::Dialog);
    QCOMPARE(a.BotonCerrar->toolTip(), QStringLiteral("Cerrar el análisis (Esc)"));
    // Nothing scrolls: the window is as large as its tables.
    QVERIFY(!a.Costosas->horizontalScrollBar()->isVisible());
    QVERIFY(a.Costosas->width() <= a.width());
    QCOMPARE(Foto(m), antes);
    Tecla(&a, Qt::Key_Escape);
    QVERIFY(!a.isVisible());
    QVERIFY(p.isEnabled());
    QCOMPARE(Foto(m), antes);
    // The next game forgets it.
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QVERIFY(!p.AccionAnalisis->isEnabled());
    Tecla(&p, Qt::Key_F3);
    QVERIFY(!a.isVisible());
}

// Asked before the tables are ready, the hint says at once that it is being
// worked out, the window stays live, and the hint comes when they are.
void TstConsejo::ElConsejoAntesDeLasTablas() {
    std::optional<quintara::TablasRetenidas> retenidas(std::in_place);
    Mesa m;
    tfQuintara& p = m.p();
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({3, 3, 5, 6, 1});
    p.Tabla->setFocus();
    const QString antes = Foto(m);
    Tecla(&p, Qt::Key_F2);
    EsperaVisible(m);
    QVERIFY(Servida());  // the window lives meanwhile
    QVERIFY(m.app->consejero().Pensando());
    QCOMPARE(p.NotaConsejo->text(), kPensando);
    QCOMPARE(Foto(m), antes);

    retenidas.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!m.app->consejero().Pensando(), kPlazoMs);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(p.NotaConsejo->isVisible());
    const quintara::Consejo esperado = Esperado(m, false);
    for (int d = 0; d < quintara::kDados; ++d)
        QCOMPARE(Resaltado(m, d), !esperado.decision.tirar[d]);
    const QString palabras = QString::fromStdString(
        quintara::Describir(quintara::PosicionDe(m.juego()), esperado.decision));
    QVERIFY2(p.NotaConsejo->text().contains(palabras), qPrintable(p.NotaConsejo->text()));
    QVERIFY(p.Anuncio->Ultimo().startsWith(QStringLiteral("Consejo: ") + palabras));
    QCOMPARE(Foto(m), antes);
    // It stays until the player's next action, as any hint.
    QVERIFY(Servida());
    QVERIFY(p.NotaConsejo->isVisible());
    m.ClickDado(4);
    QVERIFY(!p.NotaConsejo->isVisible());
}

// The player's action before the answer drops it, on the table and in the
// scoring dialog: the word that the tables are ready comes and shows nothing.
void TstConsejo::UnaAccionDejaElConsejoPorVenir() {
    std::optional<quintara::TablasRetenidas> retenidas(std::in_place);
    AvisoDeTablas aviso;
    Mesa m;
    tfQuintara& p = m.p();
    TfOpciones& o = m.app->fOpciones();
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({3, 3, 5, 6, 1});
    p.Tabla->setFocus();
    Tecla(&p, Qt::Key_F2);
    EsperaVisible(m);
    m.ClickDado(4);
    QVERIFY(!m.app->consejero().Pensando());
    QVERIFY(!p.NotaConsejo->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    // In the dialog, "&Volver" before the answer.
    m.AbrirPuntaje();
    const QSize tamano = o.size();
    Tecla(&o, Qt::Key_F2);
    QVERIFY(m.app->consejero().Pensando());
    QVERIFY(o.NotaConsejo->isVisible());
    QCOMPARE(o.NotaConsejo->text(), kPensando);
    QCOMPARE(o.Anuncio->Ultimo(), kPensando);
    QVERIFY(!o.ResalteOpcion->isVisible());
    m.Click(o.BitBtn2);
    QVERIFY(!m.app->consejero().Pensando());
    QVERIFY(!QApplication::overrideCursor());
    const QString despues = Foto(m);

    retenidas.reset();
    QTRY_VERIFY_WITH_TIMEOUT(aviso.llegados > 0, kPlazoMs);
    QVERIFY(!p.NotaConsejo->isVisible());
    QVERIFY(!o.NotaConsejo->isVisible());
    QCOMPARE(o.size(), tamano);
    QCOMPARE(Foto(m), despues);
    // Asked now, it answers at once.
    Tecla(&p, Qt::Key_F2);
    QVERIFY(!m.app->consejero().Pensando());
    QVERIFY(p.NotaConsejo->isVisible());
    QVERIFY(p.Anuncio->Ultimo().startsWith(QStringLiteral("Consejo: ")));
}

// F3 before the tables are ready: said to screen readers, the cursor busy,
// the window live, and the analysis opens when they are.
void TstConsejo::ElAnalisisAntesDeLasTablas() {
    std::optional<quintara::TablasRetenidas> retenidas(std::in_place);
    Mesa m;
    tfQuintara& p = m.p();
    TfAnalisis& a = m.app->fAnalisis();
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.juego().Opciones.JugadasAnotadas = 21;  // the game's last score comes
    m.Tirar({6, 6, 6, 6, 1});
    m.Click(p.BitBtn6);
    m.Click(m.app->fOpciones().BitBtn1);
    m.Click(m.app->fGanador().Image2);
    const QString antes = Foto(m);
    Tecla(&p, Qt::Key_F3);
    QVERIFY(m.app->consejero().Pensando());
    QCOMPARE(p.Anuncio->Ultimo(), kPensando);
    QVERIFY(QApplication::overrideCursor());
    QVERIFY(!a.isVisible());
    QVERIFY(Servida());
    QVERIFY(!a.isVisible());
    QVERIFY(p.isEnabled());
    retenidas.reset();
    QTRY_VERIFY_WITH_TIMEOUT(a.isVisible(), kPlazoMs);
    QVERIFY(!m.app->consejero().Pensando());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!p.isEnabled());  // it holds the table
    QCOMPARE(a.Resumen->rowCount(), 2);
    QCOMPARE(Foto(m), antes);
}

QTEST_MAIN(TstConsejo)
#include "tst_consejo.moc"

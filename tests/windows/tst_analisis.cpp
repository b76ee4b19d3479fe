// The analysis's chart and the decisions it shows, on the real windows after
// a whole game played by the mouse: each seat's line is the criterion's
// chance at the start of each of its turns (the positions read here as the
// turns began) and the winner's whole chance at the end; the keys and screen
// readers go through every point and every marked decision; the table and
// the chart choose the same decision, shown with the game's own dice; and
// none of it changes the game.
#include <QAccessible>
#include <QTest>
#include <vector>

#include "analisis/textos_analisis.h"
#include "computadora/estrategia.h"
#include "mesa_ventanas.h"

namespace {

void Tecla(QWidget* ventana, int tecla) {
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana));
    QTest::keyClick(ventana->windowHandle(), Qt::Key(tecla));
}

// Each turn of Ana and Beto: the throw, and on some turns dice D and E
// thrown again; the turn's row is the player's next one, whatever the dice.
struct Turno {
    std::vector<int> caras;
    std::vector<int> otraVez;  // D and E thrown again; empty: scored at once
};
const Turno kTurnos[] = {
    {{6, 6, 6, 6, 6}, {}}, {{1, 2, 3, 4, 5}, {}},     {{6, 6, 6, 2, 3}, {5, 1}},
    {{2, 2, 5, 5, 5}, {}}, {{3, 3, 3, 1, 2}, {3, 3}}, {{4, 4, 1, 2, 6}, {4, 5}},
    {{5, 5, 5, 5, 2}, {}}, {{1, 1, 2, 2, 3}, {6, 6}},
};

// The chance of the seat in play before its turn's first throw, as the
// criterion weighs it.
double ChanceAlEmpezar(const quintara::PosicionTurno& p) {
    quintara::Decision todos;
    todos.tirar.fill(true);
    return quintara::CriterioDeLaComputadora(true).Chance(p, todos);
}

// The game to its winner screen and past it; each turn's position as it began.
std::vector<quintara::PosicionTurno> JugarPartida(Mesa& m) {
    std::vector<quintara::PosicionTurno> inicios;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    TfOpciones& o = m.app->fOpciones();
    for (int turno = 0; turno < 2 * quintara::kFilasAnotables; ++turno) {
        inicios.push_back(quintara::PosicionDe(m.juego()));
        const Turno& t = kTurnos[turno % std::size(kTurnos)];
        m.Tirar(t.caras);
        if (!t.otraVez.empty()) {
            m.ClickDado(3);
            m.ClickDado(4);
            m.Tirar({t.caras[0], t.caras[1], t.caras[2], t.otraVez[0], t.otraVez[1]}, "DE");
        }
        m.Click(m.p().BitBtn6);
        m.Click(o.Opcion(turno / 2 + 1));
        m.Click(o.BitBtn1);
    }
    if (!m.app->fGanador().isVisible()) return {};
    m.Click(m.app->fGanador().Image2);
    return inicios;
}

// Everything of the game the analysis could change.
QString Foto(Mesa& m) {
    const quintara::Juego& j = m.juego();
    QString foto = m.FotoDeLosDados();
    for (int fila = 0; fila <= quintara::kFilaTotales; ++fila)
        for (int col = 1; col <= quintara::kAsientos; ++col)
            foto += QString::fromStdString(j.Tabla.Celda(col, fila)) + ",";
    return foto + QStringLiteral("|%1 %2 %3 %4 %5")
                      .arg(j.Decisiones().Decisiones().size())
                      .arg(j.Opciones.JugadasAnotadas)
                      .arg(QString::fromStdString(j.Opciones.NombreGanador))
                      .arg(m.p().AccionAnalisis->isEnabled())
                      .arg(j.JuegoEnCurso());
}

// The faces of the test's pictures, face 0 first.
std::vector<QColor> ColoresDeCaras() {
    std::vector<QColor> colores;
    for (int cara = 0; cara <= quintara::kCaras; ++cara) colores.push_back(ColorCara(cara));
    return colores;
}

std::vector<int> Caras(const quintara::ValoresDados& dados) { return {dados.begin(), dados.end()}; }

}  // namespace

class TstAnalisis : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void LasLineasSonLaChanceDeCadaTurno();
    void LasTeclasYLosLectoresRecorrenElGrafico();
    void LaTablaYElGraficoEligenLaMismaDecision();
    void cleanupTestCase() { mesa_.reset(); }

  private:
    Mesa& m() { return *mesa_; }
    TfAnalisis& a() { return m().app->fAnalisis(); }

    std::unique_ptr<Mesa> mesa_;
    std::vector<quintara::PosicionTurno> inicios_;
    QString antes_;
};

// One game for all the cases: the analysis is opened and closed by each, at
// once, the computer's tables built beforehand.
void TstAnalisis::initTestCase() {
    quintara::CriterioDeLaComputadora(true);
    mesa_ = std::make_unique<Mesa>();
    inicios_ = JugarPartida(m());
    QCOMPARE(int(inicios_.size()), 2 * quintara::kFilasAnotables);
    antes_ = Foto(m());
}

void TstAnalisis::LasLineasSonLaChanceDeCadaTurno() {
    Tecla(&m().p(), Qt::Key_F3);
    QVERIFY(a().isVisible());
    QVERIFY(a().Grafico->isVisible());
    QCOMPARE(a().TituloGrafico->text(), QStringLiteral("Chance de ganar por turno"));
    const GraficoChance& g = *a().Grafico;
    const QStringList nombres{QStringLiteral("Ana"), QStringLiteral("Beto")};
    const bool ganaAna = m().juego().Opciones.NombreGanador == "Ana";
    int turnos = 0, fines = 0;
    for (int i = 0; i < int(g.Puntos().size()); ++i) {
        const GraficoChance::Punto& p = g.Puntos()[std::size_t(i)];
        if (p.decision >= 0) continue;
        const QString nombre = nombres[p.asiento - 1];
        double esperada = 0;
        if (p.x == GraficoChance::kFin) {
            ++fines;
            esperada = (p.asiento == 1) == ganaAna ? 1 : 0;
            QCOMPARE(g.Texto(i), QStringLiteral("Fin, %1, %2 %").arg(nombre).arg(esperada * 100));
        } else {
            ++turnos;
            // Turns alternate, Ana first.
            const auto turno = std::size_t(2 * (int(p.x) - 1) + p.asiento - 1);
            esperada = ChanceAlEmpezar(inicios_.at(turno));
            QCOMPARE(g.Texto(i), QStringLiteral("Turno %1, %2, %3 %")
                                     .arg(int(p.x))
                                     .arg(nombre)
                                     .arg(qRound(esperada * 100)));
        }
        QCOMPARE(p.chance, esperada);
    }
    QCOMPARE(turnos, 2 * quintara::kFilasAnotables);
    QCOMPARE(fines, 2);
    // Each seat's costliest decisions are marked on its own line.
    QVERIFY(!g.Decisiones().empty());
    int marcas = 0;
    for (const GraficoChance::Punto& p : g.Puntos()) {
        if (p.decision < 0) continue;
        ++marcas;
        const quintara::DecisionTomada& t = g.Decisiones()[std::size_t(p.decision)].tomada;
        QCOMPARE(p.asiento, t.antes.marcador.asiento);
        QVERIFY(p.x > t.ronda && p.x < t.ronda + 1);
    }
    QCOMPARE(marcas, int(g.Decisiones().size()));
    Tecla(&a(), Qt::Key_Escape);
    QVERIFY(!a().isVisible());
    QCOMPARE(Foto(m()), antes_);
}

void TstAnalisis::LasTeclasYLosLectoresRecorrenElGrafico() {
    Tecla(&m().p(), Qt::Key_F3);
    GraficoChance* g = a().Grafico;
    QAccessibleInterface* grafico = QAccessible::queryAccessibleInterface(g);
    QCOMPARE(grafico->text(QAccessible::Name), QStringLiteral("Chance de ganar por turno"));
    QCOMPARE(grafico->role(), QAccessible::Chart);
    QCOMPARE(grafico->childCount(), int(g->Puntos().size()));
    QCOMPARE(grafico->child(0)->text(QAccessible::Name), g->Texto(0));
    QVERIFY(
        grafico->child(0)->text(QAccessible::Name).startsWith(QStringLiteral("Turno 1, Ana, ")));
    QCOMPARE(grafico->indexOfChild(grafico->child(3)), 3);

    // Shift+Tab reaches it from the button after it, on the first point.
    a().BotonCerrar->setFocus();
    QTest::keyClick(&a(), Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_VERIFY(g->hasFocus());
    QCOMPARE(g->Actual(), 0);
    QVERIFY(grafico->focusChild());
    QCOMPARE(grafico->focusChild()->text(QAccessible::Name), g->Texto(0));
    QVERIFY(grafico->focusChild()->state().focused);

    // Right and Left along Ana's line, Down to Beto's point of the same turn.
    QTest::keyClick(g, Qt::Key_Right);
    QCOMPARE(g->Actual(), 1);
    QCOMPARE(grafico->focusChild()->text(QAccessible::Name), g->Texto(1));
    QTest::keyClick(g, Qt::Key_Left);
    QCOMPARE(g->Actual(), 0);
    QTest::keyClick(g, Qt::Key_Down);
    const GraficoChance::Punto& beto = g->Puntos()[std::size_t(g->Actual())];
    QCOMPARE(beto.asiento, 2);
    QCOMPARE(beto.x, 1.0);
    QVERIFY(grafico->focusChild()
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("Turno 1, Beto, ")));
    QTest::keyClick(g, Qt::Key_End);
    QCOMPARE(g->Texto(g->Actual()).left(9), QStringLiteral("Fin, Beto"));
    QTest::keyClick(g, Qt::Key_Up);
    QCOMPARE(g->Texto(g->Actual()).left(8), QStringLiteral("Fin, Ana"));

    // From each line's start the arrows reach every marked decision, and
    // Enter shows it below, its dice the game's pictures.
    std::vector<bool> vistas(g->Decisiones().size(), false);
    for (int asiento = 1; asiento <= 2; ++asiento) {
        if (asiento == 2) QTest::keyClick(g, Qt::Key_Down);
        QTest::keyClick(g, Qt::Key_Home);
        QCOMPARE(g->Puntos()[std::size_t(g->Actual())].asiento, asiento);
        for (int paso = 0; paso <= int(g->Puntos().size()); ++paso) {
            const int decision = g->Puntos()[std::size_t(g->Actual())].decision;
            if (decision >= 0) {
                vistas[std::size_t(decision)] = true;
                QTest::keyClick(g, Qt::Key_Return);
                QCOMPARE(g->Elegida(), decision);
                QCOMPARE(a().DecisionDeFila(a().Costosas->currentRow()), decision);
                const quintara::DecisionPesada& d = g->Decisiones()[std::size_t(decision)];
                QCOMPARE(a().Detalle->Cuando->text(),
                         QStringLiteral("Turno %1, %2")
                             .arg(d.tomada.ronda)
                             .arg(asiento == 1 ? QStringLiteral("Ana") : QStringLiteral("Beto")));
                QCOMPARE(a().Detalle->Hizo->text(), EnPalabras(d.tomada, d.tomada.eleccion));
                QCOMPARE(a().Detalle->Mejor->text(), EnPalabras(d.tomada, d.mejor));
                QVERIFY(a().Detalle->Cuando->isVisible());
                QCOMPARE(CarasPintadas(a().Detalle->Dados->grab().toImage(), {}, FilaDeDados::kLado,
                                       ColoresDeCaras()),
                         Caras(d.tomada.antes.dados));
                QVERIFY(g->Texto(g->Actual()).contains(QStringLiteral("decisión costosa")));
                QVERIFY(g->hasFocus());  // the keys stay on the chart
            }
            const int antes = g->Actual();
            QTest::keyClick(g, Qt::Key_Right);
            if (g->Actual() == antes) break;
        }
    }
    QVERIFY(std::all_of(vistas.begin(), vistas.end(), [](bool vista) { return vista; }));
    Tecla(&a(), Qt::Key_Escape);
    QCOMPARE(Foto(m()), antes_);
}

void TstAnalisis::LaTablaYElGraficoEligenLaMismaDecision() {
    Tecla(&m().p(), Qt::Key_F3);
    QTableWidget* tabla = a().Costosas;
    GraficoChance* g = a().Grafico;
    // Opened anew, nothing chosen: the space below the chart says how.
    QCOMPARE(g->Elegida(), -1);
    QVERIFY(a().Detalle->Invitacion->isVisible());
    const QSize tamano = a().size();
    // Tab from the summary, where it opens, to the table: its first row is
    // chosen, and the arrows choose the next; Tab again reaches the chart.
    QVERIFY(a().Resumen->hasFocus());
    QTest::keyClick(&a(), Qt::Key_Tab);
    QVERIFY(tabla->hasFocus());
    QCOMPARE(g->Elegida(), a().DecisionDeFila(0));
    QTest::keyClick(tabla, Qt::Key_Down);
    QCOMPARE(g->Elegida(), a().DecisionDeFila(1));
    QCOMPARE(g->Puntos()[std::size_t(g->Actual())].decision, g->Elegida());
    QTest::keyClick(&a(), Qt::Key_Tab);
    QVERIFY(g->hasFocus());
    int fila = tabla->rowCount() - 1;
    while (a().DecisionDeFila(fila) < 0) --fila;
    const int decision = a().DecisionDeFila(fila);
    QVERIFY(decision >= 0);
    const QRect celda = tabla->visualItemRect(tabla->item(fila, 3));
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
    QCOMPARE(g->Elegida(), decision);
    QVERIFY(!a().Detalle->Invitacion->isVisible());
    QCOMPARE(a().size(), tamano);  // nothing jumps
    // The table's dice are the game's pictures too, its text kept for screen readers.
    const quintara::DecisionPesada& d = g->Decisiones()[std::size_t(decision)];
    const QRect dados = tabla->visualItemRect(tabla->item(fila, 2));
    const QImage imagen = tabla->viewport()->grab(dados).toImage();
    const int lado = DelegadoDados::kLado;
    const QPoint origen((dados.width() - CarasDeDados::Ancho(lado)) / 2,
                        (dados.height() - lado) / 2);
    QCOMPARE(CarasPintadas(imagen, origen, lado, ColoresDeCaras()), Caras(d.tomada.antes.dados));
    QVERIFY(!tabla->item(fila, 2)->text().isEmpty());

    // A click on another mark of the chart chooses its row of the table.
    int otra = -1;
    for (int i = 0; i < int(g->Puntos().size()) && otra < 0; ++i)
        if (g->Puntos()[std::size_t(i)].decision >= 0 &&
            g->Puntos()[std::size_t(i)].decision != decision)
            otra = i;
    QVERIFY(otra >= 0);
    QTest::mouseClick(g, Qt::LeftButton, {}, g->Zona(otra).center());
    const int elegida = g->Puntos()[std::size_t(otra)].decision;
    QCOMPARE(g->Elegida(), elegida);
    QCOMPARE(a().DecisionDeFila(tabla->currentRow()), elegida);
    QCOMPARE(tabla->selectedItems().size(), tabla->columnCount());
    Tecla(&a(), Qt::Key_Escape);
    QVERIFY(m().p().isEnabled());
    QCOMPARE(Foto(m()), antes_);
}

QTEST_MAIN(TstAnalisis)
#include "tst_analisis.moc"

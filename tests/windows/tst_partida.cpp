// Whole games through the real widgets with scripted dice, and a game that
// meets a missing or broken die picture and goes on.
#include <QFile>
#include <QTest>

#include "mesa_ventanas.h"

namespace {

struct Turno {
    std::vector<std::vector<int>>
        tiros;  // first throw all dice; later ones only die E, marked first
    int fila;   // the row the dialog pre-selects
    const char* puntos;
};

// Rows 1..6 with three of the number, then the five combinations.
std::vector<Turno> Turnos(bool flojo) {
    std::vector<Turno> t;
    for (int n = 1; n <= 6; ++n) {
        const int a = n % 6 + 1, b = (n + 1) % 6 + 1;
        t.push_back({{{n, n, n, a, b}}, n, nullptr});
    }
    t[0].puntos = "3", t[1].puntos = "6", t[2].puntos = "9", t[3].puntos = "12", t[4].puntos = "15",
    t[5].puntos = "18";
    if (flojo) t[5] = {{{6, 6, 2, 3, 4}}, 6, "12"};
    t.push_back({{{1, 2, 3, 4, 5}}, 7, "25"});
    t.push_back({{{2, 2, 2, 5, 5}}, 8, "35"});
    t.push_back({{{3, 3, 3, 3, 6}}, 9, "45"});
    if (flojo)  // a Quintara made on the third throw: the dialog opens by itself
        t.push_back({{{4, 4, 4, 4, 1}, {1, 1, 1, 1, 2}, {1, 1, 1, 1, 4}}, 10, "50"});
    else
        t.push_back({{{4, 4, 4, 4, 4}}, 10, "100"});
    t.push_back({{{6, 6, 6, 6, 6}}, 11, "200"});
    return t;
}

void JugarTurno(Mesa& m, const Turno& turno) {
    for (std::size_t i = 0; i < turno.tiros.size(); ++i) {
        if (i > 0) m.ClickDado(4, i % 2 ? Qt::LeftButton : Qt::RightButton);
        m.Tirar(turno.tiros[i], i == 0 ? "ABCDE" : "E");
    }
    TfOpciones& f = m.app->fOpciones();
    if (turno.tiros.size() < 3) m.Click(m.p().BitBtn6);
    QVERIFY(f.isVisible());
    QVERIFY(f.Opcion(turno.fila)->isChecked());
    QCOMPARE(f.Edit1->text(), QString::fromUtf8(turno.puntos));
    m.Click(f.BitBtn1);
}

}  // namespace

class TstPartida : public QObject {
    Q_OBJECT
  private slots:
    void PartidaCompletaDeDos();
    void DadoQueNoSeCarga_data();
    void DadoQueNoSeCarga();
};

void TstPartida::PartidaCompletaDeDos() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QVERIFY(m.p().panel2Jugadores->isVisible());
    QCOMPARE(m.p().panel2Jugadores->pos(), QPoint(276, 296));
    const std::vector<Turno> ana = Turnos(true), beto = Turnos(false);
    for (std::size_t i = 0; i < ana.size(); ++i) {
        QCOMPARE(m.p().Edit1->text(), QStringLiteral("Ana"));
        JugarTurno(m, ana[i]);
        QCOMPARE(m.p().Edit1->text(), QStringLiteral("Beto"));
        JugarTurno(m, beto[i]);
        if (QTest::currentTestFailed()) return;
    }
    QVERIFY2(m.buzon.errores.isEmpty(), qPrintable(m.buzon.errores.join('\n')));
    QVERIFY(m.buzon.avisos.contains(QStringLiteral("QUINTARA !!!!!, Suerte!!!")));
    QCOMPARE(m.p().Tabla->model()->index(quintara::kFilaTotales, 1).data().toString(),
             QStringLiteral("412"));
    QCOMPARE(m.p().Tabla->model()->index(quintara::kFilaTotales, 2).data().toString(),
             QStringLiteral("468"));
    TfGanador& g = m.app->fGanador();
    QVERIFY(g.isVisible());
    QVERIFY(!m.p().isEnabled());
    QCOMPARE(g.windowTitle(), QStringLiteral("El Ganador es Beto con 468 puntos."));
    m.Click(g.Image2);
    QVERIFY(!g.isVisible());
    QVERIFY(m.p().isEnabled());
    QCOMPARE(m.p().Tabla->model()->index(0, 1).data().toString(), QString());
    QCOMPARE(m.p().Edit1->text(), QString());
}

void TstPartida::DadoQueNoSeCarga_data() {
    QTest::addColumn<QByteArray>("contenido");  // empty: the file is removed
    QTest::addColumn<QString>("mensaje");       // %1: the file's path
    QTest::newRow("falta") << QByteArray() << QStringLiteral("Cannot open file %1");
    QTest::newRow("no es un bitmap")
        << QByteArray("no soy un dado") << QStringLiteral("Bitmap image is not valid");
    QTest::newRow("cortado") << QByteArray("BM") << QStringLiteral("Bitmap image is not valid");
}

void TstPartida::DadoQueNoSeCarga() {
    QFETCH(QByteArray, contenido);
    QFETCH(QString, mensaje);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    const QString ruta = m.RutaCara(3);
    QFile archivo(ruta);
    if (contenido.isEmpty()) {
        QVERIFY(archivo.remove());
    } else {
        QFile bueno(ruta);
        QVERIFY(bueno.open(QIODevice::ReadOnly));
        const QByteArray entero = bueno.readAll();
        bueno.close();
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido == "BM" ? entero.left(entero.size() / 2) : contenido);
        archivo.close();
    }
    m.Tirar({1, 2, 3, 4, 5});  // die C cannot show its 3: the throw stops there
    QCOMPARE(m.buzon.errores,
             QStringList{mensaje.contains(QLatin1String("%1")) ? mensaje.arg(ruta) : mensaje});
    QCOMPARE(m.CaraMostrada(0), 1);
    QCOMPARE(m.CaraMostrada(1), 2);
    QVERIFY(m.CaraMostrada(2) != 3);
    QVERIFY(m.p().isEnabled());
    // The game goes on: the next press throws again.
    m.buzon.Vaciar();
    m.azar.guion.clear();  // the draws of the dice the stopped throw never reached
    m.Tirar({6, 6, 2, 4, 5});
    QVERIFY(m.buzon.errores.isEmpty());
    QCOMPARE(m.CaraMostrada(2), 2);
    m.Click(m.p().BitBtn6);
    m.Click(m.app->fOpciones().BitBtn1);
    QCOMPARE(m.p().Edit1->text(), QStringLiteral("Beto"));
}

QTEST_MAIN(TstPartida)
#include "tst_partida.moc"

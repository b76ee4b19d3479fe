// Whole games through the real widgets with scripted dice, and a game that
// meets a missing or broken die picture and goes on.
#include <QFile>
#include <QTest>

#include "mesa_ventanas.h"
#include "partida_referencia.h"

namespace {

struct Turno {
    std::vector<std::vector<int>>
        tiros;  // first throw all dice; later ones only die E, marked first
    int fila;   // the row the dialog pre-selects
    int puntos;
};

// The reference game (468); the weaker one scores 12 in row 6 and makes its
// Quintara on the third throw, where the dialog opens by itself, for 50.
std::vector<Turno> Turnos(bool flojo) {
    std::vector<Turno> t;
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila) {
        const auto& referencia = quintara::prueba::TurnoDeReferencia(fila);
        t.push_back({{referencia.caras}, fila, referencia.puntos});
    }
    if (flojo) {
        t[5] = {{{6, 6, 2, 3, 4}}, 6, 12};
        t[9] = {{{4, 4, 4, 4, 1}, {1, 1, 1, 1, 2}, {1, 1, 1, 1, 4}}, 10, 50};
    }
    return t;
}

[[nodiscard]] Fallo JugarTurno(Mesa& m, const Turno& turno) {
    for (std::size_t i = 0; i < turno.tiros.size(); ++i) {
        if (i > 0) m.ClickDado(4, i % 2 ? Qt::LeftButton : Qt::RightButton);
        m.Tirar(turno.tiros[i], i == 0 ? "ABCDE" : "E");
    }
    TfOpciones& f = m.app->fOpciones();
    if (turno.tiros.size() < 3) m.Click(m.p().BitBtn6);
    const QString fila = QStringLiteral("row %1: ").arg(turno.fila);
    if (!f.isVisible()) return fila + "the dialog is not open";
    if (!f.Opcion(turno.fila)->isChecked()) return fila + "not selected in advance";
    if (f.Edit1->text() != QString::number(turno.puntos))
        return fila +
               QStringLiteral("shows %1 points, not %2").arg(f.Edit1->text()).arg(turno.puntos);
    m.Click(f.BitBtn1);
    return {};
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
        SIN_FALLO(JugarTurno(m, ana[i]));
        QCOMPARE(m.p().Edit1->text(), QStringLiteral("Beto"));
        SIN_FALLO(JugarTurno(m, beto[i]));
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

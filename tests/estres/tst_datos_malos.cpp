// Broken picture files, odd names and junk typed on the sheet, each through
// whole games on the real windows: the right message, and nothing lost on the
// way to the winner screen and back to the table.
#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

#include "mesa_ventanas.h"
#include "partida_guionada.h"
#include "teclado.h"
#include "vigilante.h"

using Romper = std::function<void(const QString& carpeta)>;  // runs on the start folder
Q_DECLARE_METATYPE(Romper)

namespace {

const QString kNoValido = QStringLiteral("Bitmap image is not valid");
const QString kNoAbre = QStringLiteral("Cannot open file %1");

enum class Dano { Falta, Vacio, Cortado, Carpeta, Texto, Png };

QByteArray Png() {
    QImage imagen(73, 73, QImage::Format_RGB888);
    imagen.fill(Qt::green);
    return Codificada(imagen, "PNG");
}

// Damages a picture file in place; returns the message it must give.
QString Danar(const QString& ruta, Dano dano) {
    const QByteArray bueno = LeerArchivo(ruta);
    if (dano != Dano::Cortado && dano != Dano::Texto && dano != Dano::Png && dano != Dano::Vacio)
        QFile::remove(ruta);
    switch (dano) {
        case Dano::Falta:
            return kNoAbre.arg(ruta);
        case Dano::Carpeta:
            QDir().mkpath(ruta);
            return kNoAbre.arg(ruta);
        case Dano::Vacio:
            EscribirArchivo(ruta, {});
            break;
        case Dano::Cortado:
            EscribirArchivo(ruta, bueno.left(bueno.size() / 2));
            break;
        case Dano::Texto:
            EscribirArchivo(ruta, "no soy un dado\n");
            break;
        case Dano::Png:
            EscribirArchivo(ruta, Png());
            break;
    }
    return kNoValido;
}

const std::pair<const char*, Dano> kDanos[] = {
    {"falta", Dano::Falta},     {"vacio", Dano::Vacio}, {"cortado", Dano::Cortado},
    {"carpeta", Dano::Carpeta}, {"texto", Dano::Texto}, {"png", Dano::Png},
};

int VecesQue(const QStringList& lista, const QString& texto) { return int(lista.count(texto)); }

void Continuar(Mesa& m) {
    TfGanador& g = m.app->fGanador();
    QVERIFY(!m.p().isEnabled());
    m.Click(g.Image2);
    QVERIFY(!g.isVisible());
    QVERIFY(m.p().isVisible() && m.p().isEnabled());
    QVERIFY(!m.juego().JuegoEnCurso());
    QVERIFY(AplicacionVigilada::escapadas.isEmpty());
}

}  // namespace

class TstDatosMalos : public QObject {
    Q_OBJECT
  private slots:
    void CaraQueFalla_data();
    void CaraQueFalla();
    void BlancoQueFalla_data();
    void BlancoQueFalla();
    void Ganador_data();
    void Ganador();
    void TecleoRechazado_data();
    void TecleoRechazado();
};

void TstDatosMalos::CaraQueFalla_data() {
    QTest::addColumn<Dano>("dano");
    for (const auto& [nombre, dano] : kDanos) QTest::newRow(nombre) << dano;
}

// "3.bm" broken: every throw stops at the first die that comes up 3; a game
// whose dice avoid the 3 afterwards still gets to its winner.
void TstDatosMalos::CaraQueFalla() {
    QFETCH(Dano, dano);
    Mesa m;
    const QString mensaje = Danar(m.RutaCara(3), dano);
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    const auto antes = [&](int turno) {
        if (turno % 4 != 0) return;
        m.buzon.Vaciar();
        m.Tirar({1, 2, 3});  // C meets the 3: the throw stops there
        QCOMPARE(m.buzon.errores, QStringList{mensaje});
        QCOMPARE(m.CaraMostrada(0), 1);
        QCOMPARE(m.CaraMostrada(1), 2);
        QVERIFY(m.CaraMostrada(2) != 3);
        QCOMPARE(m.juego().Estado.TirosRestantes, 2);
        QVERIFY(m.p().isEnabled());
        m.azar.guion.clear();
    };
    const auto sinTres = TurnosIguales({1, 2, 4, 5, 6});
    SIN_FALLO(JugarPartida(m, sinTres, sinTres, 0, antes));
    QCOMPARE(m.app->fGanador().windowTitle(), QStringLiteral("El Ganador es Ana con 18 puntos."));
    QCOMPARE(Total(m, 2), QStringLiteral("18"));
    Continuar(m);
}

void TstDatosMalos::BlancoQueFalla_data() { CaraQueFalla_data(); }

// "0.bm" broken: every new turn tells it once and the score still counts;
// marking a die fails each time, so each turn is one throw.
void TstDatosMalos::BlancoQueFalla() {
    QFETCH(Dano, dano);
    Mesa m;
    const QString mensaje = Danar(m.RutaCara(0), dano);
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QCOMPARE(VecesQue(m.buzon.Todos(), mensaje), 2);  // " &Nuevo" and "Comenzar" each set up a turn
    m.buzon.Vaciar();
    QVERIFY(m.p().isVisible() && m.p().isEnabled());
    const auto antes = [&](int turno) {
        // Last turn's score told it once, and nothing else told it.
        QCOMPARE(VecesQue(m.buzon.Todos(), mensaje), turno == 0 ? 0 : 1);
        m.buzon.Vaciar();
        if (turno % 5 != 1) return;
        m.Tirar({1, 2, 3, 4, 6});
        m.ClickDado(1);
        QCOMPARE(m.buzon.errores, QStringList{mensaje});
        QCOMPARE(m.CaraMostrada(1), 2);
        QVERIFY(!m.juego().DadoMarcado(1));
        m.Click(m.p().JUGAR);  // nothing marked: nothing to throw
        QCOMPARE(m.juego().Estado.TirosRestantes, 2);
        m.buzon.Vaciar();
    };
    const auto iguales = TurnosIguales({1, 2, 3, 4, 6});
    SIN_FALLO(JugarPartida(m, iguales, iguales, 0, antes));
    QCOMPARE(VecesQue(m.buzon.Todos(), mensaje), 1);
    QCOMPARE(m.app->fGanador().windowTitle(), QStringLiteral("El Ganador es Ana con 16 puntos."));
    m.buzon.Vaciar();
    Continuar(m);
    // Ending the game sets up a turn too: told once more, and the next game starts.
    QCOMPARE(m.buzon.Todos(), QStringList{mensaje});
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    QCOMPARE(m.p().Edit1->text(), QStringLiteral("Ana"));
    QVERIFY(m.p().isVisible() && m.p().isEnabled());
}

void TstDatosMalos::Ganador_data() {
    QTest::addColumn<QString>("nombre");  // seat 2, who wins with 468
    QTest::addColumn<bool>(
        "pegado");  // through the clipboard: typing cannot put control characters in
    QTest::addColumn<Romper>("romper");
    QTest::addColumn<QStringList>("errores");  // %1: the letters' folder
    const Romper nada = [](const QString&) {};
    QTest::newRow("acentos") << QString::fromUtf8("José María") << false << nada << QStringList();
    QTest::newRow("300 caracteres")
        << QString::fromUtf8("Ñ") + QString(298, u'b') + QLatin1Char('z') << false << nada
        << QStringList();
    QTest::newRow("barras") << QStringLiteral("a/b\\c/..") << false << nada << QStringList();
    QTest::newRow("caracteres de control")
        << QStringLiteral("x\x01y\x1b\x7fz") << true << nada << QStringList();
    QTest::newRow("emoji") << QString::fromUtf8("🎲 Dado 😀") << false << nada << QStringList();
    QTest::newRow("solo espacios") << QStringLiteral("   ") << false << nada << QStringList();

    const auto letra = [](const char* archivo, Dano dano) {
        return Romper([=](const QString& c) { Danar(c + "/letras/" + archivo, dano); });
    };
    const QString sinBlanco = kNoAbre.arg("%1Espacio.bmp");
    QTest::newRow("sin carpeta letras") << "Beto" << false << Romper([](const QString& c) {
        QVERIFY(QDir(c + "/letras").removeRecursively());
    }) << QStringList{sinBlanco};
    QTest::newRow("letras es un archivo") << "Beto" << false << Romper([](const QString& c) {
        QVERIFY(QDir(c + "/letras").removeRecursively());
        EscribirArchivo(c + "/letras", "no soy una carpeta");
    }) << QStringList{sinBlanco};
    QTest::newRow("letra que no es bitmap")
        << "Beto" << false << letra("B.bmp", Dano::Texto) << QStringList{kNoValido};
    QTest::newRow("letra vacia") << "Beto" << false << letra("e.bmp", Dano::Vacio)
                                 << QStringList{kNoValido};
    QTest::newRow("letra png") << "Beto" << false << letra("t.bmp", Dano::Png)
                               << QStringList{kNoValido};
    QTest::newRow("sin Espacio.bmp")
        << "Beto Ruiz" << false << letra("Espacio.bmp", Dano::Falta) << QStringList{sinBlanco};
    QTest::newRow("Espacio.bmp cortado")
        << "Beto Ruiz" << false << letra("Espacio.bmp", Dano::Cortado) << QStringList{kNoValido};
}

void TstDatosMalos::Ganador() {
    QFETCH(QString, nombre);
    QFETCH(bool, pegado);
    QFETCH(Romper, romper);
    QFETCH(QStringList, errores);
    Mesa m;
    romper(m.Carpeta());
    m.Click(m.p().NuevoJuego);
    m.ElegirCantidad(2);
    TfComenzar& c = m.app->fComenzar();
    Teclear(c.Jug1, QStringLiteral("Ana"));
    pegado ? Pegar(c.Jug2, nombre) : Teclear(c.Jug2, nombre);
    QCOMPARE(c.Jug2->text(), nombre);
    QTest::keyClick(c.Jug2, Qt::Key_Return);
    QCOMPARE(m.juego().Estado.Jugadores[1], nombre.toStdString());
    SIN_FALLO(JugarPartida(m, TurnosIguales({1, 2, 3, 4, 6}), TurnosFuertes()));
    for (QString& e : errores)
        if (e.contains(QLatin1String("%1"))) e = e.arg(m.Carpeta() + "/letras/");
    QCOMPARE(m.buzon.errores, errores);
    TfGanador& g = m.app->fGanador();
    QVERIFY(g.isVisible());
    QCOMPARE(g.windowTitle(), QStringLiteral("El Ganador es %1 con 468 puntos.").arg(nombre));
    QVERIFY(!g.close());
    Continuar(m);
}

void TstDatosMalos::TecleoRechazado_data() {
    QTest::addColumn<QString>("texto");
    for (const char* t :
         {"99999999999999999999", "2147483648", "-2147483649", "-", "+", "+-5", "--5", "- 5", "1 2",
          "0x1F", "1e3", "3.5", "\x01\x02", "12\x1b", "7\b", "\x7f"})
        QTest::newRow(t) << QString::fromLatin1(t);
    for (const char* t : {"١٢", "１２", "😀"}) QTest::newRow(t) << QString::fromUtf8(t);
}

// Refused on a scored cell, an empty one and a total alike; the game goes on
// to the same winner with the same points.
void TstDatosMalos::TecleoRechazado() {
    QFETCH(QString, texto);
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    const auto ana = TurnosIguales({1, 2, 3, 4, 6});
    SIN_FALLO(JugarTurno(m, ana[0]));
    m.Click(m.p().BitBtn5);  // the sheet comes into view
    auto* tabla = m.p().Tabla;
    const QString error = QStringLiteral("'%1' is not a valid integer value").arg(texto);
    for (const auto& [columna, fila] : {std::pair{1, int(quintara::kFilaAl1)},
                                        {2, quintara::kFilaFull},
                                        {1, quintara::kFilaTotales}}) {
        const std::string antes = m.juego().Tabla.Celda(columna, fila);
        m.Click(tabla->viewport(), Qt::LeftButton,
                tabla->visualRect(tabla->model()->index(fila, columna)).center());
        QCOMPARE(tabla->Col(), columna);
        m.buzon.Vaciar();
        Teclear(tabla, texto);
        QCOMPARE(m.p().Texto->text(), texto);
        QTest::keyClick(tabla, Qt::Key_Return);
        QCOMPARE(m.buzon.errores, QStringList{error});
        QCOMPARE(m.p().Texto->text(), QString());
        QCOMPARE(m.juego().Tabla.Celda(columna, fila), antes);
    }
    SIN_FALLO(JugarPartida(m, ana, TurnosFuertes(), 1));
    QCOMPARE(Total(m, 1), QStringLiteral("16"));
    QCOMPARE(m.app->fGanador().windowTitle(), QStringLiteral("El Ganador es Beto con 468 puntos."));
    Continuar(m);
}

ESTRES_MAIN(TstDatosMalos)
#include "tst_datos_malos.moc"

// The winner screen: the winner's name in letter pictures, the game-over
// sequence that shows it whatever the picture files, and the way back to an
// empty table, game after game.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "disposicion.h"
#include "letras_prueba.h"
#include "mesa_ventanas.h"

namespace {

// Each slot of the drawn name is read back by matching it against the pictures of these letters;
// MostrarNombre adds its extra letters to them.
const QString kAlfabeto = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// The trailing slash lets a file name be appended directly, and the expected error texts embed
// this same path as their %1.
QString Letras() { return QDir::currentPath() + QStringLiteral("/letras/"); }

// The last score of a two-player game, written by seat 1, which then leads.
void UltimaJugada(Mesa& m) {
    // With 21 scores already written, the score confirmed below ends the game and brings up the
    // winner screen.
    m.juego().Opciones.JugadasAnotadas = 21;
    m.Tirar({6, 6, 6, 2, 3});
    m.Click(m.p().BitBtn6);
    m.Click(m.app->fOpciones().BitBtn1);
}

// The cell of the totals row in the seat's column, as text; the winner screen's title is compared
// against it.
QString Total(Mesa& m, int asiento) {
    return m.p().Tabla->model()->index(quintara::kFilaTotales, asiento).data().toString();
}

// The name as the screen shows it: the slots inside the narrowed picture.
QString NombreMostrado(TfGanador& g, const QString& posibles) {
    // The slot count is the visible width divided by the letter width, rounded up: a 126-pixel
    // band with 42-pixel letters gives (126 + 41) / 42 = 3 slots, so letters left in the picture
    // beyond the band are never read.
    return LeerNombre(g.ImgNombre->Picture(),
                      (g.ImgNombre->width() + kTamLetra.width() - 1) / kTamLetra.width(), posibles);
}

}  // namespace

class TstGanador : public QObject {
    Q_OBJECT
  private slots:
    void Diseno();
    void PartidasHastaElGanadorYVuelta();
    void MostrarNombre_data();
    void MostrarNombre();
    void ElMapaDeBitsQuedaDeUnaPartidaALaOtra();
    void ElColorDeAbajoALaIzquierdaSeVeATraves();
    void LetraQueNoSeCarga_data();
    void LetraQueNoSeCarga();
};

void TstGanador::Diseno() {
    Mesa m;
    TfGanador& g = m.app->fGanador();
    // The trophy fills the window.
    QVERIFY(EnVentana(g.Image1).contains(g.rect()));
    QVERIFY(!g.Image1->Picture().isNull());
    // The title: on top, centred, whole, blue on its own background.
    QCOMPARE(g.Label1->text(), QStringLiteral("El Ganador es..."));
    QCOMPARE(g.Label1->font().pixelSize(), 48);
    QCOMPARE(g.Label1->font().families().value(0), QStringLiteral("Black Chancery"));
    QVERIFY2(FueraDeLaVentana(g.Label1).isEmpty(), qPrintable(FueraDeLaVentana(g.Label1)));
    QVERIFY2(TextoNoCabe(g.Label1).isEmpty(), qPrintable(TextoNoCabe(g.Label1)));
    QVERIFY(EnVentana(g.Label1).top() < g.height() / 8);
    QVERIFY(std::abs(EnVentana(g.Label1).center().x() - g.rect().center().x()) <= 4);
    QCOMPARE(g.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(g.Label1->autoFillBackground());
    // The name: a band the window's width, below the title, whole.
    QVERIFY2(FueraDeLaVentana(g.ImgNombre).isEmpty(), qPrintable(FueraDeLaVentana(g.ImgNombre)));
    QCOMPARE(EnVentana(g.ImgNombre).width(), g.width());
    QVERIFY(Encima(g.Label1, g.ImgNombre));
    QVERIFY(EnVentana(g.ImgNombre).top() > g.height() / 2);
    // The continue arrow: whole, in the lower left corner, under the name's band
    // or below it, never above (a click through the name reaches it).
    QVERIFY2(FueraDeLaVentana(g.Image2).isEmpty(), qPrintable(FueraDeLaVentana(g.Image2)));
    // The bottom-left quarter of the window, a quarter of its width and a quarter of its height.
    const QRect abajoALaIzquierda(0, g.height() * 3 / 4, g.width() / 4, g.height() / 4);
    QVERIFY(abajoALaIzquierda.contains(EnVentana(g.Image2)));
    // The arrow may lie under the name band but must not start above it, so that a click through
    // the name still lands on the arrow.
    QVERIFY(EnVentana(g.Image2).top() >= EnVentana(g.ImgNombre).top());
    QCOMPARE(g.Image2->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!g.Image2->Picture().isNull());
    // The letter picture only holds a letter while the name is drawn.
    QCOMPARE(g.ImgLetra->isVisibleTo(&g), false);
}

// Two games on one table in a row, each ending at the winner screen and clicking back, so the
// second checks that the first leaves nothing behind. The band is centred in the 489-pixel window:
// 3 letters are 126 wide at (489 - 126) / 2 = 181, and 10 are 420 wide at 34.
void TstGanador::PartidasHastaElGanadorYVuelta() {
    Mesa m;
    TfGanador& g = m.app->fGanador();
    const struct {
        QStringList nombres;
        QString dibujado;
        QRect lugar;
    } partidas[] = {
        {{"Ana", "Beto"}, "Ana", {181, 512, 126, 50}},
        {{"Juan Pablo", "Beto"}, "Juan_Pablo", {34, 512, 420, 50}},
    };
    for (const auto& partida : partidas) {
        m.Comenzar(partida.nombres);
        UltimaJugada(m);
        QVERIFY2(m.buzon.errores.isEmpty(), qPrintable(m.buzon.errores.join('\n')));
        QVERIFY(g.isVisible());
        QVERIFY(!m.p().isEnabled());
        QCOMPARE(
            g.windowTitle(),
            QStringLiteral("El Ganador es %1 con %2 puntos.").arg(partida.nombres[0], Total(m, 1)));
        QCOMPARE(NombreMostrado(g, kAlfabeto), partida.dibujado);
        QCOMPARE(g.ImgNombre->geometry(), partida.lugar);
        // Closing is refused while the screen is up; only the arrow leads back.
        QVERIFY(!g.close());
        QVERIFY(g.isVisible());
        // Where the name covers the continue arrow, the click still reaches it.
        const QPoint bajoElNombre = g.Image2->mapFrom(&g, QPoint(partida.lugar.left() + 5, 540));
        m.Click(g.Image2, Qt::LeftButton,
                g.Image2->rect().contains(bajoElNombre) ? bajoElNombre : QPoint());
        QVERIFY(!g.isVisible());
        QVERIFY(m.p().isEnabled());
        QVERIFY(!m.juego().JuegoEnCurso());
        QCOMPARE(m.p().Edit1->text(), QString());
        QCOMPARE(m.p().Tabla->model()->index(quintara::kFilaNombres, 1).data().toString(),
                 QString());
        QCOMPARE(Total(m, 1), QString());
    }
}

// The width is 42 per slot, capped at the 489-pixel bitmap: 15 letters would need 630, so only 12
// slots, ceil(489 / 42), are drawn. A space and a character without a picture both leave a blank
// slot.
void TstGanador::MostrarNombre_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("extras");    // letter pictures besides A-Z and a-z
    QTest::addColumn<QString>("dibujado");  // slot by slot, "_" blank
    QTest::addColumn<int>("ancho");
    QTest::newRow("Ana") << "Ana"
                         << ""
                         << "Ana" << 126;
    QTest::newRow("Juan Pablo") << "Juan Pablo"
                                << ""
                                << "Juan_Pablo" << 420;
    QTest::newRow("accented letters") << "Ñandú"
                                      << "Ñú"
                                      << "Ñandú" << 210;
    QTest::newRow("emoji and mark") << "😀!"
                                    << ""
                                    << "__" << 84;
    QTest::newRow("empty") << ""
                           << ""
                           << "" << 0;
    QTest::newRow("wider than the bitmap") << QString(15, 'A') << "" << QString(12, 'A') << 489;
    QTest::newRow("more than 256 letters") << QString(257, 'b') << "" << QString(12, 'b') << 489;
}

void TstGanador::MostrarNombre() {
    QFETCH(QString, nombre);
    QFETCH(QString, extras);
    QFETCH(QString, dibujado);
    QFETCH(int, ancho);
    Mesa m;
    EscribirLetras(QDir::currentPath(), extras);
    TfGanador& g = m.app->fGanador();
    g.MostrarNombre(nombre.toStdString());
    QVERIFY2(m.buzon.errores.isEmpty(), qPrintable(m.buzon.errores.join('\n')));
    // Only the widget is narrowed and centred at row 512; an empty name gives a zero-width band at
    // x 244.
    QCOMPARE(g.ImgNombre->geometry(), QRect((489 - ancho) / 2, 512, ancho, 50));
    QCOMPARE(NombreMostrado(g, kAlfabeto + extras), dibujado);
    // The bitmap behind it keeps its full 489 by 50 size whatever the name.
    QCOMPARE(g.ImgNombre->Picture().size(), QSize(489, 50));
}

void TstGanador::ElMapaDeBitsQuedaDeUnaPartidaALaOtra() {
    Mesa m;
    TfGanador& g = m.app->fGanador();
    // The longer name is drawn first, so that the shorter one has something to overwrite.
    g.MostrarNombre("Juan Pablo");
    g.MostrarNombre("Ana");
    // The earlier name stays beyond the narrowed picture, where it does not show.
    QCOMPARE(LeerNombre(g.ImgNombre->Picture(), 10, kAlfabeto), QStringLiteral("Anan_Pablo"));
    QCOMPARE(g.ImgNombre->width(), 126);
}

void TstGanador::ElColorDeAbajoALaIzquierdaSeVeATraves() {
    Mesa m;
    TfGanador& g = m.app->fGanador();
    g.MostrarNombre("Ana");
    // Rendering over a solid red image shows which pixels the band leaves unpainted.
    QImage vista(g.ImgNombre->size(), QImage::Format_RGB32);
    vista.fill(Qt::red);
    g.ImgNombre->render(&vista, {}, {}, QWidget::RenderFlags());
    // The corner of the first slot shows the red beneath, while the centres of the first two
    // 42-pixel slots, x 21 and 63, show the colours of the letters A and n.
    QCOMPARE(vista.pixel(1, 1), QColor(Qt::red).rgb());
    QCOMPARE(vista.pixel(21, 25), ColorLetra("A").rgb());
    QCOMPARE(vista.pixel(42 + 21, 25), ColorLetra("n").rgb());
}

void TstGanador::LetraQueNoSeCarga_data() {
    QTest::addColumn<QString>("nombre");
    // Each row damages the letter files before the game starts; the expected errors must arrive in
    // this order.
    QTest::addColumn<std::function<void()>>("romper");  // runs in the start folder
    QTest::addColumn<QStringList>("errores");           // %1: the letters' folder
    QTest::addColumn<QString>("dibujado");
    const QString noValido = QStringLiteral("Bitmap image is not valid");
    // Its %1 is filled with the letters' folder in the test itself.
    const QString sinBlanco = QStringLiteral("Cannot open file %1Espacio.bmp");
    const auto basura = [] { EscribirArchivo(Letras() + "A.bmp", "no soy una letra"); };
    const auto cortada = [] {
        // The file is cut to its first 900 bytes, so it starts like the real picture but ends
        // early.
        EscribirArchivo(Letras() + "A.bmp", LeerArchivo(Letras() + "A.bmp").left(900));
    };
    const auto sinEspacio = [] { QVERIFY(QFile::remove(Letras() + "Espacio.bmp")); };
    QTest::newRow("not a bitmap") << "Ana" << std::function<void()>(basura) << QStringList{noValido}
                                  << "_na";
    QTest::newRow("truncated") << "Ana" << std::function<void()>(cortada) << QStringList{noValido}
                               << "_na";
    // Three spaces but a single message.
    QTest::newRow("no blank, told once")
        << "J P Q" << std::function<void()>(sinEspacio) << QStringList{sinBlanco} << "J_P_Q";
    QTest::newRow("broken and no blank")
        << "Ana" << std::function<void()>([=] { basura(), sinEspacio(); })
        << QStringList{noValido, sinBlanco} << "_na";
    // With no folder, only the missing blank is reported, yet no letter is drawn.
    QTest::newRow("no letters folder")
        << "Ana" << std::function<void()>([] { QVERIFY(QDir(Letras()).removeRecursively()); })
        << QStringList{sinBlanco} << "___";
}

void TstGanador::LetraQueNoSeCarga() {
    QFETCH(QString, nombre);
    QFETCH(std::function<void()>, romper);
    QFETCH(QStringList, errores);
    QFETCH(QString, dibujado);
    Mesa m;
    TfGanador& g = m.app->fGanador();
    romper();
    // The broken name takes the first seat, the one that leads after UltimaJugada, so it is the
    // name drawn on the winner screen.
    m.Comenzar({nombre, QStringLiteral("Zoe")});
    UltimaJugada(m);
    // The expected texts get the letters' folder before the comparison, since the game reports
    // full paths.
    for (QString& error : errores) error = error.arg(Letras());
    QCOMPARE(m.buzon.errores, errores);
    QCOMPARE(NombreMostrado(g, kAlfabeto), dibujado);
    // The screen comes up anyway, with its title, and leads back to the table.
    QVERIFY(g.isVisible());
    QVERIFY(!m.p().isEnabled());
    QCOMPARE(g.windowTitle(),
             QStringLiteral("El Ganador es %1 con %2 puntos.").arg(nombre, Total(m, 1)));
    QVERIFY(!g.close());
    m.Click(g.Image2);
    QVERIFY(!g.isVisible());
    QVERIFY(m.p().isEnabled());
    QVERIFY(!m.juego().JuegoEnCurso());
}

QTEST_MAIN(TstGanador)
#include "tst_ganador.moc"

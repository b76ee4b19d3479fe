/*
 * Runs a whole game on its real windows for tests. Mesa writes face pictures 0..6 and letter
 * pictures into a temporary folder, makes that folder current, builds the Aplicacion over scripted
 * dice and, unless told not to, shows the main window and waits for it to be exposed; its
 * destructor destroys the application before it restores the previous folder. Every player action
 * goes through Click, which sends a mouse click to the window handle, and Comenzar, Tirar,
 * AbrirPuntaje and UltimaJugada chain such clicks. Buzon replaces the message sink while it lives,
 * and CarasPintadas and CaraMostrada tell faces apart by colour.
 */
#include "mesa_ventanas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "analisis/caras.h"
#include "avisos_offscreen.h"
#include "esperas.h"
#include "letras_prueba.h"

namespace {

// Fills each face picture outside its coloured square, leaving a 4-pixel border of this colour.
const QColor kClave(255, 0, 255);

}  // namespace

// The previous sink is kept so that the destructor can put it back; each message goes to errores
// or avisos by its type.
Buzon::Buzon() {
    anterior_ =
        plataforma::CambiarMostrador([this](plataforma::TipoMensaje tipo, const QString& texto) {
            (tipo == plataforma::TipoMensaje::Error ? errores : avisos).append(texto);
        });
}

Buzon::~Buzon() { plataforma::CambiarMostrador(anterior_); }

void EscribirArchivo(const QString& ruta, const QByteArray& datos) {
    QFile archivo(ruta);
    // On failure QVERIFY returns from this helper alone, so nothing is written.
    QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(datos);
}

QByteArray LeerArchivo(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

QByteArray Codificada(const QImage& imagen, const char* formato) {
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, formato);
    return datos;
}

QColor ColorCara(int cara) {
    // Face 0 is white; faces 1..6 are spaced 50 degrees apart in hue, e.g. face 3 at hue 150.
    return cara == 0 ? QColor(Qt::white) : QColor::fromHsv(cara * 50, 220, 200).toRgb();
}

void EscribirCaras(const QString& carpeta) {
    // On each 73x73 picture the face colour fills 4..68 on both axes.
    for (int cara = 0; cara <= 6; ++cara) {
        QImage imagen(73, 73, QImage::Format_RGB888);
        imagen.fill(kClave);
        QPainter(&imagen).fillRect(4, 4, 65, 65, ColorCara(cara));
        // Files are named like 3.bm but written in BMP format.
        imagen.save(QStringLiteral("%1/%2.bm").arg(carpeta).arg(cara), "BMP");
    }
}

QSet<QString> HilosDelProceso() {
    // On Linux each thread appears as a numbered directory under /proc/self/task.
    const QStringList ids =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return {ids.begin(), ids.end()};
}

bool SoloQuedanLosHilos(const QSet<QString>& antes) {
    // Only threads that were not there before must go; threads from before that have ended do not
    // count.
    return QTest::qWaitFor([&] { return (HilosDelProceso() - antes).isEmpty(); },
                           espera::Limite(5000));
}

std::vector<int> CarasPintadas(const QImage& imagen, QPoint origen, int lado,
                               const std::vector<QColor>& colores) {
    std::vector<int> caras;
    for (int d = 0; d < quintara::kDados; ++d) {
        // The die's centre: for origin (10,10), lado 40 and Lugar (0,0) it is (30,30).
        const QPoint centro = origen + CarasDeDados::Lugar(d, lado) + QPoint(lado, lado) / 2;
        // The logical point is scaled to device pixels, so at ratio 2 (30,30) reads pixel (60,60).
        const QRgb color = imagen.pixel(centro * imagen.devicePixelRatio());
        int cara = -1;
        for (int c = 0; c < int(colores.size()); ++c)
            if (colores[std::size_t(c)].rgb() == color) cara = c;
        caras.push_back(cara);
    }
    return caras;
}

// anterior_ keeps the directory to restore once the application is gone.
Mesa::Mesa(Arranque arranque) : anterior_(QDir::currentPath()) {
    // The windows' action wrapper would only show the error in a box.
    azar.alAgotarse = [](const std::string& por) { QTest::qFail(por.c_str(), __FILE__, __LINE__); };
    CallarAvisosOffscreen();
    EscribirCaras(dir_.path());
    EscribirLetras(dir_.path(),
                   QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The folder is made current before the application is built; RutaCara also builds its paths
    // from the current directory.
    QDir::setCurrent(dir_.path());
    app = std::make_unique<Aplicacion>(azar);
    // SinMostrar leaves the main window unshown and skips the wait for exposure.
    if (arranque == SinMostrar) return;
    p().show();
    QVERIFY(QTest::qWaitForWindowExposed(&p()));
}

Mesa::~Mesa() {
    // The application is destroyed while the temporary folder is still current; the folder itself
    // is removed after this body runs.
    app.reset();
    QDir::setCurrent(anterior_);
}

QString Mesa::RutaCara(int cara) const {
    return QStringLiteral("%1/%2.bm").arg(QDir::currentPath()).arg(cara);
}

void Mesa::Click(QWidget* control, Qt::MouseButton boton, QPoint punto) {
    // Through the window, as the window system delivers it: a disabled window
    // takes nothing, the widget on top gets it, a right press asks for a
    // context menu.
    const QPoint dentro = punto.isNull() ? control->rect().center() : punto;
    QWidget* ventana = control->window();
    QTest::mouseClick(ventana->windowHandle(), boton, {}, control->mapTo(ventana, dentro));
}

void Mesa::ElegirCantidad(int cantidad) {
    // Step by step with the arrow keys, as a player would; every step is a choice.
    QComboBox* lista = app->fComenzar().CantJugadores;
    // Home selects the first entry when none is selected, so the stepping starts from a known
    // entry.
    if (lista->currentIndex() < 0) QTest::keyClick(lista, Qt::Key_Home);
    while (lista->currentText().toInt() < cantidad) QTest::keyClick(lista, Qt::Key_Down);
    while (lista->currentText().toInt() > cantidad) QTest::keyClick(lista, Qt::Key_Up);
}

void Mesa::Comenzar(const QStringList& nombres) {
    Click(p().NuevoJuego);
    // The number of players is the number of names.
    ElegirCantidad(static_cast<int>(nombres.size()));
    TfComenzar& f = app->fComenzar();
    for (int i = 0; i < nombres.size(); ++i) {
        // Each field is cleared first, so the typed name replaces whatever was in it.
        f.Jugs[i]->clear();
        QTest::keyClicks(f.Jugs[i], nombres[i]);
    }
    Click(f.BitBtn1);
}

void Mesa::Tirar(const std::vector<int>& caras, const std::string& tirados) {
    // The dice are scripted before JUGAR is pressed, so the throw this press asks for takes these
    // faces.
    azar.Tirada(caras, tirados);
    Click(p().JUGAR);
}

void Mesa::ClickDado(int dado, Qt::MouseButton boton) { Click(p().Dado(dado), boton); }

void Mesa::AbrirPuntaje() {
    Tirar({2, 2, 3, 4, 6});
    Click(p().BitBtn6);
}

void Mesa::UltimaJugada() {
    // With 21 moves marked as scored, AbrirPuntaje opens the scoring dialog and BitBtn1 confirms
    // the move that ends the game.
    juego().Opciones.JugadasAnotadas = 21;
    AbrirPuntaje();
    Click(app->fOpciones().BitBtn1);
}

QString Mesa::FotoDeLosDados() const {
    const quintara::EstadoJuego& e = app->juego().Estado;
    // Shape of the result: the player, "|", the last button, "|", then "value:face:file " for each
    // die.
    QString foto = QString::fromStdString(e.JugadorActual + "|" + e.UltimoBoton + "|");
    for (int d = 0; d < quintara::kDados; ++d)
        foto += QStringLiteral("%1:%2:%3 ")
                    .arg(e.ValorDado[d])
                    .arg(CaraMostrada(d))
                    .arg(QString::fromStdString(e.ImagenDado[d]));
    return foto;
}

int Mesa::CaraMostrada(int dado) const {
    // The centre pixel is compared with the seven face colours; a null picture or any other
    // colour, such as the key border, gives -1.
    const QImage& imagen = app->fQuintara().Dado(dado)->Picture();
    if (imagen.isNull()) return -1;
    const QColor centro = imagen.pixelColor(imagen.width() / 2, imagen.height() / 2);
    for (int cara = 0; cara <= 6; ++cara)
        if (centro.rgb() == ColorCara(cara).rgb()) return cara;
    return -1;
}

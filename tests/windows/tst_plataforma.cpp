// The platform layer on its own: bitmap files, the error handler and the
// close hook of a window.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "errores.h"
#include "iconos_prueba.h"
#include "mesa_ventanas.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/controles/anticipo.h"
#include "plataforma/controles/bitmap.h"
#include "plataforma/controles/formulario.h"
#include "plataforma/controles/imagen.h"
#include "plataforma/controles/traduccion_qt.h"

namespace {

QByteArray BitmapValido() {
    QImage imagen(8, 6, QImage::Format_RGB888);
    imagen.fill(Qt::red);
    return Codificada(imagen, "BMP");
}

QString ErrorAlCargar(const QString& ruta) {
    try {
        plataforma::CargarBitmap(ruta.toStdString());
    } catch (const quintara::ErrorPlataforma& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

class Ventana : public plataforma::Formulario {
  public:
    Ventana() : Formulario(QStringLiteral("x"), QSize(100, 80)) {}
    bool permite = false;

  protected:
    bool AceptaCierre() const override { return permite; }
};

}  // namespace

class TstPlataforma : public QObject {
    Q_OBJECT
  private slots:
    void CargarBitmap_data();
    void CargarBitmap();
    void SinPermisoNoAbre_data();
    void SinPermisoNoAbre();
    void ClaveTransparenteEsElPixelInferiorIzquierdo();
    void RecursoSeDecodificaCuandoHaceFalta();
    void AnticipadasSonLasDelHiloDeLasVentanas();
    void HiloAnticipadoAcabaConSuDueno();
    void IconosQueEsperanSonLosDeQt();
    void ErroresVanAlMensajeYCortanLaAccion_data();
    void ErroresVanAlMensajeYCortanLaAccion();
    void CierreSoloSiLaVentanaLoPermite();
    void TextosDeQtEnCastellano();
};

void TstPlataforma::CargarBitmap_data() {
    QTest::addColumn<QByteArray>("contenido");  // empty: no file at all
    QTest::addColumn<bool>("carpeta");
    QTest::addColumn<QString>("error");  // with %1 for the path

    const QByteArray bueno = BitmapValido();
    QByteArray declaraDeMas = bueno;
    const auto mayor = static_cast<quint32>(bueno.size() + 100);
    memcpy(declaraDeMas.data() + 2, &mayor, 4);
    QByteArray sinTamano = bueno;
    memset(sinTamano.data() + 2, 0, 4);
    const QString noValido = QStringLiteral("Bitmap image is not valid");

    QTest::newRow("valido") << bueno << false << QString();
    QTest::newRow("tamaño declarado 0 pero completo") << sinTamano << false << QString();
    QTest::newRow("no existe") << QByteArray() << false << QStringLiteral("Cannot open file %1");
    QTest::newRow("es una carpeta")
        << QByteArray() << true << QStringLiteral("Cannot open file %1");
    QTest::newRow("no es BMP") << QByteArray("GIF89a\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20) << false
                               << noValido;
    QTest::newRow("un solo byte") << QByteArray("B") << false << noValido;
    QTest::newRow("cortado en la cabecera") << bueno.left(20) << false << noValido;
    QTest::newRow("cortado en los pixeles") << bueno.left(bueno.size() - 10) << false << noValido;
    QTest::newRow("sin tamaño y cortado")
        << sinTamano.left(sinTamano.size() - 10) << false << noValido;
    QTest::newRow("declara mas de lo que hay") << declaraDeMas << false << noValido;
}

void TstPlataforma::CargarBitmap() {
    QFETCH(QByteArray, contenido);
    QFETCH(bool, carpeta);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("1.bm"));
    if (carpeta)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("1.bm")));
    else if (!contenido.isEmpty())
        EscribirArchivo(ruta, contenido);
    QCOMPARE(ErrorAlCargar(ruta), error.contains(QLatin1String("%1")) ? error.arg(ruta) : error);
}

void TstPlataforma::SinPermisoNoAbre_data() {
    QTest::addColumn<bool>("socket");
    QTest::newRow("sin permiso de lectura") << false;
    // No one, root included, opens a socket as a file: this row runs in CI,
    // which runs as root.
    QTest::newRow("un socket") << true;
}

// A picture that is there and cannot be opened says so, like a missing one.
void TstPlataforma::SinPermisoNoAbre() {
    QFETCH(bool, socket);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("2.bm"));
    const int conector = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const auto cerrar = qScopeGuard([conector] { ::close(conector); });
    if (socket) {
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        const QByteArray nativa = QFile::encodeName(ruta);
        QVERIFY(nativa.size() < qsizetype(sizeof direccion.sun_path));
        std::copy(nativa.begin(), nativa.end(), direccion.sun_path);
        QCOMPARE(::bind(conector, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion),
                 0);
    } else {
        if (geteuid() == 0) QSKIP("root reads every file; the socket row stands in for it");
        EscribirArchivo(ruta, BitmapValido());
        QFile::setPermissions(ruta, QFileDevice::WriteOwner);
    }
    QCOMPARE(ErrorAlCargar(ruta), QStringLiteral("Cannot open file %1").arg(ruta));
}

void TstPlataforma::ClaveTransparenteEsElPixelInferiorIzquierdo() {
    QImage imagen(4, 3, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    imagen.setPixelColor(0, 2, Qt::green);  // bottom-left
    imagen.setPixelColor(3, 0, Qt::green);
    const QImage hecha = plataforma::ConClaveTransparente(imagen).toImage();
    QCOMPARE(qAlpha(hecha.pixel(0, 2)), 0);
    QCOMPARE(qAlpha(hecha.pixel(3, 0)), 0);
    QCOMPARE(hecha.pixelColor(1, 1), QColor(Qt::blue));
}

// Embedded pictures wait until they are needed, and a later picture replaces
// one still waiting.
void TstPlataforma::RecursoSeDecodificaCuandoHaceFalta() {
    QWidget ventana;
    auto* imagen = new plataforma::Imagen(&ventana);
    imagen->CargarRecurso("pano");
    QCOMPARE(imagen->Picture().size(), QSize(249, 208));
    imagen->CargarRecurso("dado_blanco");
    QImage propia(5, 5, QImage::Format_RGB32);
    propia.fill(Qt::red);
    imagen->Cargar(propia);
    QCOMPARE(imagen->Picture().size(), QSize(5, 5));
    imagen->CargarRecurso("no_existe");
    QVERIFY(imagen->Picture().isNull());
}

// The pictures decoded ahead on their own thread are exactly those the windows'
// thread decodes, whichever thread gets to each first (taken in the order they
// are decoded, then in the reverse one, where the windows' thread decodes
// those the other has not come to), and each is handed over once.
void TstPlataforma::AnticipadasSonLasDelHiloDeLasVentanas() {
    QStringList rutas = tfQuintara::PinturasIniciales();
    for (bool alReves : {false, true}) {
        if (alReves) std::reverse(rutas.begin(), rutas.end());
        plataforma::DecodificacionAnticipada anticipo(rutas);
        QCOMPARE(plataforma::DecodificacionAnticipada::Actual(), &anticipo);
        for (const QString& ruta : rutas) {
            const QImage leida = plataforma::LeerRecurso(ruta);
            const QImage aqui = plataforma::DecodificarRecurso(ruta);
            QVERIFY2(!aqui.isNull(), qPrintable(ruta));
            QCOMPARE(leida.format(), aqui.format());
            QVERIFY2(leida == aqui, qPrintable(ruta));
            QVERIFY(anticipo.Tomar(ruta).isNull());
        }
        QCOMPARE(anticipo.NoTomadas(), QStringList());
        QVERIFY(anticipo.Tomar(plataforma::RutaRecurso("seguir")).isNull());  // not one of them
    }
    QCOMPARE(plataforma::DecodificacionAnticipada::Actual(), nullptr);
}

// Its thread is gone when its owner is, even dropped before it has decoded
// anything: nothing of it runs once the application that made it is gone (a
// thread left running would use its freed owner, which the sanitizer build
// reports).
void TstPlataforma::HiloAnticipadoAcabaConSuDueno() {
    const QSet<QString> antes = HilosDelProceso();
    for (int i = 0; i < 20; ++i)
        plataforma::DecodificacionAnticipada anticipo(tfQuintara::PinturasIniciales());
    QVERIFY(SoloQuedanLosHilos(antes));
    QCOMPARE(plataforma::DecodificacionAnticipada::Actual(), nullptr);
}

// The icons of buttons and menus decode their pictures only when drawn, and
// draw exactly what Qt's own icon of the same files draws.
void TstPlataforma::IconosQueEsperanSonLosDeQt() {
    const QString fallo = IconosComoLosDeQt();
    QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
}

void TstPlataforma::ErroresVanAlMensajeYCortanLaAccion_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("de la plataforma") << 0 << QStringLiteral("'x' is not a valid integer value");
    QTest::newRow("de la biblioteca") << 1 << QStringLiteral("fuera");
    QTest::newRow("desconocido") << 2 << QStringLiteral("Unknown exception");
}

void TstPlataforma::ErroresVanAlMensajeYCortanLaAccion() {
    QFETCH(int, tipo);
    QFETCH(QString, mensaje);
    Buzon buzon;
    bool resto = false;
    plataforma::Ejecutar([&] {
        if (tipo == 0) quintara::StrToInt("x");
        if (tipo == 1) throw std::out_of_range("fuera");
        if (tipo == 2) throw 7;
        resto = true;
    });
    QVERIFY(!resto);
    QCOMPARE(buzon.errores, QStringList{mensaje});
    QVERIFY(buzon.avisos.isEmpty());
}

void TstPlataforma::CierreSoloSiLaVentanaLoPermite() {
    Ventana v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QVERIFY(!(v.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(v.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(!v.close());
    QVERIFY(v.isVisible());
    v.permite = true;
    QVERIFY(v.close());
    QVERIFY(!v.isVisible());
}

// The message boxes' button and the name boxes' context menu speak Spanish
// once the system's translation is in.
void TstPlataforma::TextosDeQtEnCastellano() {
    QVERIFY(plataforma::TraducirQt(*QCoreApplication::instance()));
    QMessageBox caja(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
    QCOMPARE(caja.button(QMessageBox::Ok)->text(), QStringLiteral("Aceptar"));
    QLineEdit nombre(QStringLiteral("Ana"));
    std::unique_ptr<QMenu> menu(nombre.createStandardContextMenu());
    QStringList textos;
    for (QAction* a : menu->actions()) textos << a->text().section(u'\t', 0, 0);
    QVERIFY2(textos.contains(QStringLiteral("&Copiar")), qPrintable(textos.join(u'|')));
}

QTEST_MAIN(TstPlataforma)
#include "tst_plataforma.moc"

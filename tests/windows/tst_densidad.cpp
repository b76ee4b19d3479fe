// On a screen of device pixel ratio 2 (this test runs with QT_SCALE_FACTOR=2)
// every picture is drawn from a source of at least twice its logical size,
// and the dice and letters fall back to their 1x files exactly as before when
// the game folder has no 2x files.
#include <QDir>
#include <QPainter>
#include <QTest>

#include "computadora/estrategia.h"
#include "iconos_prueba.h"
#include "letras_prueba.h"
#include "mesa_ventanas.h"
#include "plataforma/controles/bitmap.h"

namespace {

// Twice the size, the same colours: what a 2x file of the game folder is.
void DoblarArchivo(const QString& ruta) {
    const QImage sencilla(ruta);
    QVERIFY(!sencilla.isNull());
    QVERIFY(sencilla.scaled(sencilla.size() * 2).save(plataforma::RutaDoble(ruta), "BMP"));
}

void DoblarCarpeta(const QString& carpeta, const QStringList& filtros) {
    for (const QFileInfo& f : QDir(carpeta).entryInfoList(filtros, QDir::Files))
        DoblarArchivo(f.filePath());
}

// Checks every picture control and picture button of the window that shows a
// picture, but `apartado`; returns how many, or -1 at the first one drawn
// from too small a source.
int ComprobarVentana(QWidget* ventana, const QWidget* apartado = nullptr) {
    int vistos = 0;
    for (auto* imagen : ventana->findChildren<plataforma::Imagen*>()) {
        if (imagen == apartado || imagen->Picture().isNull()) continue;
        const QSize fuente = imagen->Dibujo().size(), logico = imagen->Picture().size();
        if (fuente.width() < 2 * logico.width() || fuente.height() < 2 * logico.height()) {
            qWarning() << imagen->objectName() << fuente << "for" << logico;
            return -1;
        }
        ++vistos;
    }
    for (auto* boton : ventana->findChildren<QAbstractButton*>()) {
        if (boton->icon().isNull()) continue;
        const QSize fuente = boton->icon().pixmap(boton->iconSize(), 2.0).size();
        if (fuente.width() < 2 * boton->iconSize().width()) {
            qWarning() << boton->objectName() << fuente << "for" << boton->iconSize();
            return -1;
        }
        ++vistos;
    }
    return vistos;
}

}  // namespace

class TstDensidad : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void CadaDibujoEnSuLugar();
    void CadaImagenDesdeUnaFuenteDoble();
    void SinArchivosDoblesLosDadosSonLosDeSiempre();
    void UnArchivoDobleMaloSeIgnora();
    void IconosQueEsperanSonLosDeQt();
    void ElAnalisisConLosDadosDobles();
};

// Every case here checks a dense screen: on any other it would prove nothing.
void TstDensidad::initTestCase() {
    Mesa m;
    QVERIFY2(m.p().devicePixelRatioF() == 2.0, "needs QT_SCALE_FACTOR=2");
}

// A picture of twice the pixels is drawn into its 1x place: each control
// shows its picture at its own size, the dice fill theirs, and the table's
// controls stay inside it.
void TstDensidad::CadaDibujoEnSuLugar() {
    Mesa m;
    DoblarCarpeta(m.Carpeta(), {QStringLiteral("*.bm")});
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({6, 5, 4, 3, 2});
    for (QWidget* ventana :
         {static_cast<QWidget*>(&m.p()), static_cast<QWidget*>(&m.app->fAbout())}) {
        for (auto* imagen : ventana->findChildren<plataforma::Imagen*>()) {
            if (imagen->Picture().isNull()) continue;
            QCOMPARE(imagen->Dibujo().deviceIndependentSize().toSize(), imagen->Picture().size());
        }
    }
    for (int d = 0; d < quintara::kDados; ++d) {
        plataforma::Imagen* dado = m.p().Dado(d);
        QCOMPARE(dado->Dibujo().devicePixelRatio(), 2.0);
        QCOMPARE(dado->Picture().size(), dado->size());
        QVERIFY(m.p().rect().contains(QRect(dado->mapTo(&m.p(), QPoint()), dado->size())));
    }
}

void TstDensidad::CadaImagenDesdeUnaFuenteDoble() {
    Mesa m;
    DoblarCarpeta(m.Carpeta(), {QStringLiteral("*.bm")});
    DoblarCarpeta(m.Carpeta() + "/letras", {QStringLiteral("*.bmp")});
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({1, 2, 3, 4, 5});
    m.ClickDado(1);
    m.app->fGanador().MostrarNombre("Beto");
    TfGanador& g = m.app->fGanador();
    // The main window: felt, five dice, burst; eight picture buttons.
    QCOMPARE(ComprobarVentana(&m.p()), 15);
    QCOMPARE(ComprobarVentana(&m.app->fOpciones()), 2);
    QCOMPARE(ComprobarVentana(&g, g.ImgLetra), 3);  // ImgLetra only holds a letter, hidden
    QCOMPARE(ComprobarVentana(&m.app->fAbout()), 2);
    for (QAction* grupo : m.p().PopupMenu1->actions()) {
        if (grupo->icon().isNull()) continue;
        QVERIFY(grupo->icon().pixmap(QSize(32, 32), 2.0).width() >= 64);
    }
}

void TstDensidad::SinArchivosDoblesLosDadosSonLosDeSiempre() {
    Mesa m;
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({1, 2, 3, 4, 5});
    for (int d = 0; d < quintara::kDados; ++d) {
        QCOMPARE(m.CaraMostrada(d), d + 1);
        QCOMPARE(m.p().Dado(d)->Dibujo().size(), QSize(73, 73));
    }
    m.app->fGanador().MostrarNombre("Ana");
    QCOMPARE(m.app->fGanador().ImgNombre->Picture().size(), QSize(489, 50));
    QVERIFY(m.buzon.errores.isEmpty());
}

void TstDensidad::UnArchivoDobleMaloSeIgnora() {
    Mesa m;
    // The wrong size, and not a bitmap at all: both left aside without a word.
    QImage(50, 50, QImage::Format_RGB32).save(plataforma::RutaDoble(m.RutaCara(1)), "BMP");
    EscribirArchivo(plataforma::RutaDoble(m.RutaCara(2)), "BM no es un mapa de bits");
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({1, 2, 1, 2, 1});
    QCOMPARE(m.CaraMostrada(0), 1);
    QCOMPARE(m.p().Dado(0)->Dibujo().size(), QSize(73, 73));
    QCOMPARE(m.CaraMostrada(1), 2);
    QCOMPARE(m.p().Dado(1)->Dibujo().size(), QSize(73, 73));
    QVERIFY(m.buzon.errores.isEmpty());
}

// On the dense screen too, where they take their 2x pictures.
void TstDensidad::IconosQueEsperanSonLosDeQt() {
    const QString fallo = IconosComoLosDeQt();
    QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
}

// The analysis's dice come from the 2x files, drawn into twice as many
// pixels: those files' own colours show, not the 1x pictures'.
void TstDensidad::ElAnalisisConLosDadosDobles() {
    quintara::CriterioDeLaComputadora(true);  // so that the analysis opens at once
    Mesa m;
    std::vector<QColor> dobles{ColorCara(0)};
    for (int cara = 1; cara <= quintara::kCaras; ++cara) {
        dobles.push_back(QColor::fromHsv(cara * 50, 120, 140).toRgb());
        QImage doble(146, 146, QImage::Format_RGB888);
        doble.fill(QColor(255, 0, 255));
        QPainter(&doble).fillRect(8, 8, 130, 130, dobles.back());
        QVERIFY(doble.save(plataforma::RutaDoble(m.RutaCara(cara)), "BMP"));
    }
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({6, 6, 6, 6, 6});
    m.juego().Opciones.JugadasAnotadas = 21;  // the game's last score: 0 in Al 1
    m.Click(m.p().BitBtn6);
    m.Click(m.app->fOpciones().Opcion(1));
    m.Click(m.app->fOpciones().BitBtn1);
    m.Click(m.app->fGanador().Image2);
    m.app->consejero().Analizar();
    TfAnalisis& a = m.app->fAnalisis();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    QCOMPARE(a.DecisionDeFila(0), 0);
    a.Costosas->setCurrentCell(0, 0);
    QCOMPARE(a.Grafico->Elegida(), 0);
    const std::vector<int> seises(quintara::kDados, 6);
    const QImage detalle = a.Detalle->Dados->grab().toImage();
    QCOMPARE(detalle.size(), a.Detalle->Dados->size() * 2);
    QCOMPARE(CarasPintadas(detalle, {}, FilaDeDados::kLado, dobles), seises);
    const QRect celda = a.Costosas->visualItemRect(a.Costosas->item(0, 2));
    const int lado = DelegadoDados::kLado;
    const QPoint origen((celda.width() - CarasDeDados::Ancho(lado)) / 2,
                        (celda.height() - lado) / 2);
    QCOMPARE(CarasPintadas(a.Costosas->viewport()->grab(celda).toImage(), origen, lado, dobles),
             seises);
    QCOMPARE(a.Grafico->grab().size(), a.Grafico->size() * 2);
}

QTEST_MAIN(TstDensidad)
#include "tst_densidad.moc"

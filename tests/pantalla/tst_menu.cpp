// The help menu as a real X server under a window manager shows it, read back
// from the screen by a connection of the test's own while the menu opens:
// what reaches the screen, not what the widget believes it shows. Run by
// pantalla.sh, which gives it a display and a window manager of its own.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <thread>

#include "captura.h"
#include "mesa_ventanas.h"

namespace {

using Reloj = std::chrono::steady_clock;

// Where the press on "&Ayuda" lands, in the button.
const QPoint kPulsacion(10, 10);

// How much of the menu one picture of the screen shows. Only the pixels where
// the whole menu differs from what lies under it tell, and none of those of
// `fuera`, where the pressed button changes under the menu.
struct Parte {
    double ms = 0;  // since the press
    QSize extension;
    double cubierto = 0;  // of the menu's pixels in that top-left part, how many show
};

Parte Medir(const QImage& cuadro, const QImage& fondo, const QImage& menu, const QRect& fuera) {
    Parte p;
    auto cuenta = [&](int x, int y) {
        return !fuera.contains(x, y) && menu.pixel(x, y) != fondo.pixel(x, y);
    };
    for (int y = 0; y < menu.height(); ++y)
        for (int x = 0; x < menu.width(); ++x)
            if (cuenta(x, y) && cuadro.pixel(x, y) == menu.pixel(x, y))
                p.extension = p.extension.expandedTo(QSize(x + 1, y + 1));
    int del_menu = 0, mostrados = 0;
    for (int y = 0; y < p.extension.height(); ++y)
        for (int x = 0; x < p.extension.width(); ++x)
            if (cuenta(x, y)) {
                ++del_menu;
                if (cuadro.pixel(x, y) == menu.pixel(x, y)) ++mostrados;
            }
    p.cubierto = del_menu ? double(mostrados) / del_menu : 0;
    return p;
}

QString Texto(QSize s) {
    if (s.isEmpty()) return QStringLiteral("nothing");
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Kept where a failure's pictures can be looked at.
QString Guardar(const QImage& imagen, const QString& nombre) {
    const QString ruta = QDir::temp().filePath(QStringLiteral("quintara-pantalla-") + nombre);
    imagen.save(ruta, "PNG");
    return ruta;
}

// Until `hecho` holds, for at most the guard's limit of `limite` ms of the
// event loop (espera::Limite); false when it never did.
template <class Condicion>
bool Esperar(Condicion hecho, int limite) {
    return QTest::qWaitFor(hecho, espera::Limite(limite));
}

// Everything the game has asked of the X server has been done by it: what a
// connection of our own reads next includes it.
void Sincronizar() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c) std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// The window manager has framed the table: where its frame puts the menu is
// known, and what the game has drawn has reached the server.
Fallo Enmarcada(Mesa& m) {
    if (!Esperar([&] { return m.p().frameGeometry() != m.p().geometry(); }, 5000))
        return QStringLiteral(
            "the window manager did not frame the table within 5 s (times QUINTARA_ESPERA)");
    Sincronizar();
    return {};
}

// One opening of the help menu, as the screen showed it.
struct Apertura {
    QImage fondo;  // the menu's place before the press
    Reloj::time_point pulsada;
    // Read again and again from a thread of its own, as it came: the pictures
    // that differ.
    std::vector<CapturaX::Cuadro> filmados;
    // Read once each frame of the roll was painted, with the part the menu
    // meant to show then.
    struct Cuadro {
        QImage imagen;
        QSize mascara;
    };
    std::vector<Cuadro> cuadros;
};

}  // namespace

class TstPantallaMenu : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void SeVeDesenrollarseDesdeSuEsquina();
    void AbiertoDeNuevoNoMuestraResalte();

  private:
    // Opens the help menu as a press on "&Ayuda" does and reads its place on
    // the screen until it has rolled open.
    Fallo Abrir(Mesa& m, Apertura& a);
    QRect Lugar(Mesa& m) const;
    // The pressed "&Ayuda" under the menu, in the menu's pixels: it changes
    // there while the menu opens.
    QRect Boton(Mesa& m) const;
    // Every frame read showed exactly the part of `menu` it meant to.
    Fallo CadaCuadroLlega(Mesa& m, const Apertura& a, const QImage& menu);

    CapturaX captura_;
};

void TstPantallaMenu::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "needs the X11 platform: run it through tests/pantalla/pantalla.sh");
    QVERIFY2(captura_.Valida(), "cannot connect to the X server of DISPLAY");
    QString gestor;
    const bool hay =
        Esperar([&] { return !(gestor = captura_.GestorDeVentanas()).isEmpty(); }, 10000);
    QVERIFY2(
        hay,
        "no window manager announced itself on the display within 10 s (times QUINTARA_ESPERA) "
        "(_NET_SUPPORTING_WM_CHECK)");
    qInfo().noquote() << "window manager:" << gestor;
    QVERIFY2(captura_.GestorListo(std::chrono::milliseconds(espera::Limite(30000))),
             "the window manager did not frame a window of the test's own within 30 s (times "
             "QUINTARA_ESPERA)");
    captura_.ApartarPuntero();
}

QRect TstPantallaMenu::Lugar(Mesa& m) const {
    // Where tfQuintara::BitBtn2MouseDown pops it up.
    QMenu* menu = m.p().PopupMenu1;
    return QRect(m.p().frameGeometry().topLeft() + kPulsacion + QPoint(115, 30), menu->sizeHint());
}

QRect TstPantallaMenu::Boton(Mesa& m) const {
    QWidget* boton = m.p().BitBtn2;
    return QRect(boton->mapToGlobal(QPoint(0, 0)) - Lugar(m).topLeft(), boton->size())
        .adjusted(-1, -1, 1, 1);
}

Fallo TstPantallaMenu::Abrir(Mesa& m, Apertura& a) {
    auto* menu = qobject_cast<plataforma::MenuDibujado*>(m.p().PopupMenu1);
    if (!menu) return QStringLiteral("the help menu is not a MenuDibujado");
    const QRect lugar = Lugar(m);
    a = {};
    // The table as it paints itself there has reached the screen (after the
    // window manager framed it, or a menu closed over it).
    const QImage mesa = m.p()
                            .grab(QRect(m.p().mapFromGlobal(lugar.topLeft()), lugar.size()))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const bool pintada = Esperar(
        [&] {
            Sincronizar();
            a.fondo = captura_.Tomar(lugar);
            return a.fondo.isNull() || a.fondo == mesa;
        },
        3000);
    if (a.fondo.isNull()) return QStringLiteral("the screen under the menu could not be read");
    if (!pintada)
        return QStringLiteral(
                   "the table under the menu did not reach the screen within 3 s (times "
                   "QUINTARA_ESPERA): it paints %1, the screen shows %2")
            .arg(Guardar(mesa, "mesa.png"), Guardar(a.fondo, "fondo.png"));
    const QMetaObject::Connection cuadro =
        connect(menu, &plataforma::MenuDibujado::Cuadro, this, [&, menu, lugar] {
            Sincronizar();
            const QSize mascara =
                menu->mask().isEmpty() ? menu->size() : menu->mask().boundingRect().size();
            a.cuadros.push_back({captura_.Tomar(lugar), mascara});
        });
    // Filming from before the press, so that a thread slow to start misses
    // nothing.
    std::atomic<bool> seguir{true}, filmando{false};
    std::atomic<int> leidas{0};
    std::thread filmador([&] {
        CapturaX propia;
        filmando = true;
        a.filmados = propia.Filmar(lugar, seguir, leidas);
    });
    const bool listo = Esperar([&] { return filmando.load(); }, 5000);
    a.pulsada = Reloj::now();
    if (listo) QTest::mousePress(m.p().BitBtn2, Qt::LeftButton, {}, kPulsacion);
    // Rolled open, and the last frame read by the filming thread: the server
    // has drawn it once the game's requests are done, and the second picture
    // the thread reads from then on was asked for after that.
    const bool abierto =
        listo && Esperar([&] { return menu->isVisible() && menu->mask().isEmpty(); }, 3000);
    Sincronizar();
    const int antes = leidas;
    const bool leido = abierto && Esperar([&] { return leidas >= antes + 2; }, 5000);
    seguir = false;
    filmador.join();
    disconnect(cuadro);
    if (!listo)
        return QStringLiteral(
            "the filming thread did not start within 5 s (times QUINTARA_ESPERA)");
    if (!abierto)
        return QStringLiteral("the menu did not roll open within 3 s (times QUINTARA_ESPERA)");
    if (!leido)
        return QStringLiteral(
            "the filming thread read no picture of the open menu within 5 s (times "
            "QUINTARA_ESPERA)");
    if (menu->geometry() != lugar)
        return QStringLiteral("the menu opened at %1,%2 %3, not where expected, %4,%5 %6")
            .arg(menu->x())
            .arg(menu->y())
            .arg(Texto(menu->size()))
            .arg(lugar.x())
            .arg(lugar.y())
            .arg(Texto(lugar.size()));
    if (a.filmados.empty() || a.cuadros.empty())
        return QStringLiteral("no picture of the screen could be taken");
    return {};
}

Fallo TstPantallaMenu::CadaCuadroLlega(Mesa& m, const Apertura& a, const QImage& menu) {
    for (std::size_t i = 0; i < a.cuadros.size(); ++i) {
        const Apertura::Cuadro& c = a.cuadros[i];
        const Parte p = Medir(c.imagen, a.fondo, menu, Boton(m));
        const QSize d = p.extension - c.mascara;
        if (qAbs(d.width()) > 1 || qAbs(d.height()) > 1 || p.cubierto < 0.99)
            return QStringLiteral(
                       "frame %1 meant to show %2 of the menu; the screen showed %3, "
                       "%4% of it drawn: %5")
                .arg(i + 1)
                .arg(Texto(c.mascara), Texto(p.extension))
                .arg(qRound(p.cubierto * 100))
                .arg(Guardar(c.imagen, QStringLiteral("cuadro-%1.png").arg(i + 1)));
    }
    return {};
}

// The menu grows on the screen from its top-left corner, wider and taller,
// frame by frame, each the top-left part of the menu: before, a press showed
// one pixel of it and then, 140 ms later, all of it at once.
void TstPantallaMenu::SeVeDesenrollarseDesdeSuEsquina() {
    Mesa m;
    SIN_FALLO(Enmarcada(m));
    auto* menu = qobject_cast<plataforma::MenuDibujado*>(m.p().PopupMenu1);
    QVERIFY(menu);
    Apertura a;
    SIN_FALLO(Abrir(m, a));
    const QImage completo = a.filmados.back().imagen;
    // What the screen shows in the end is what the menu paints.
    const QImage pintado = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(completo == pintado,
             qPrintable(QStringLiteral("the screen shows %1, the menu paints %2")
                            .arg(Guardar(completo, "pantalla.png"), Guardar(pintado, "menu.png"))));
    // Each frame of the roll reached the screen, the last the whole menu.
    QVERIFY2(a.cuadros.size() >= 8 && a.cuadros.size() <= 12,
             qPrintable(QStringLiteral("%1 frames, 8 to 12 expected").arg(a.cuadros.size())));
    QCOMPARE(a.cuadros.back().mascara, completo.size());
    SIN_FALLO(CadaCuadroLlega(m, a, completo));
    // And as it came, with no one waiting for it: the pictures the filming
    // thread caught.
    std::vector<Parte> partes;
    QString historia;
    for (const CapturaX::Cuadro& c : a.filmados) {
        Parte p = Medir(c.imagen, a.fondo, completo, Boton(m));
        p.ms = std::chrono::duration<double, std::milli>(c.cuando - a.pulsada).count();
        historia += QStringLiteral("\n  %1 ms: %2 of %3, %4% of it drawn")
                        .arg(p.ms, 0, 'f', 1)
                        .arg(Texto(p.extension), Texto(completo.size()))
                        .arg(qRound(p.cubierto * 100));
        if (!p.extension.isEmpty() && (partes.empty() || p.extension != partes.back().extension))
            partes.push_back(p);
    }
    qInfo().noquote() << a.cuadros.size() << "frames; as filmed:" << historia;
    QVERIFY2(!partes.empty() && partes.back().extension == completo.size(),
             "the whole menu never reached the screen");
    QVERIFY2(partes.back().ms < 1000, "the menu took more than a second to roll open");
    const std::vector<Parte> parciales(partes.begin(), partes.end() - 1);
    QVERIFY2(parciales.size() >= 2,
             qPrintable(QStringLiteral("the filming caught %1 part-way pictures; the roll is "
                                       "not seen as it comes")
                            .arg(parciales.size())));
    for (std::size_t i = 1; i < parciales.size(); ++i) {
        const QSize antes = parciales[i - 1].extension, ahora = parciales[i].extension;
        QVERIFY2(ahora.width() >= antes.width() && ahora.height() >= antes.height(),
                 qPrintable(QStringLiteral("at %1 ms the part shown shrank from %2 to %3")
                                .arg(parciales[i].ms)
                                .arg(Texto(antes), Texto(ahora))));
    }
    menu->hide();
}

// Opened again after a group was used, the menu shows no highlight until the
// pointer or a key moves onto an item: before, the group used last came back
// highlighted with the pointer nowhere near it.
void TstPantallaMenu::AbiertoDeNuevoNoMuestraResalte() {
    Mesa m;
    SIN_FALLO(Enmarcada(m));
    QMenu* menu = m.p().PopupMenu1;
    Apertura a;
    SIN_FALLO(Abrir(m, a));
    const QImage limpio = a.filmados.back().imagen;
    // The pointer on the first group: its highlight shows on the screen, and
    // its sub-menu opens.
    QAction* grupo = menu->actions().value(0);
    QVERIFY(grupo && grupo->menu());
    QTest::mouseMove(menu, menu->actionGeometry(grupo).center());
    QVERIFY2(Esperar([&] { return grupo->menu()->isVisible(); }, 3000),
             "the first group's sub-menu did not open within 3 s (times QUINTARA_ESPERA) of the "
             "pointer on it");
    QVERIFY2(Esperar([&] { return grupo->menu()->mask().isEmpty(); }, 3000),
             "the sub-menu did not roll open within 3 s (times QUINTARA_ESPERA)");
    Sincronizar();
    const QImage resaltado = captura_.Tomar(menu->geometry());
    QVERIFY2(resaltado != limpio, "the highlight of the group under the pointer never showed");
    // One of its leaves chosen: the menus close and its message is given.
    QMenu* sub = grupo->menu();
    QAction* hoja = sub->actions().value(0);
    QTest::mouseMove(sub, sub->actionGeometry(hoja).center());
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(hoja).center());
    QVERIFY2(Esperar([&] { return !menu->isVisible(); }, 3000),
             "the menus did not close within 3 s (times QUINTARA_ESPERA) of a leaf chosen");
    QCOMPARE(m.buzon.avisos.size(), 1);
    // Opened again: as the first time, every frame of its roll too.
    SIN_FALLO(Abrir(m, a));
    const QImage otraVez = a.filmados.back().imagen;
    QVERIFY2(otraVez == limpio,
             qPrintable(QStringLiteral("opened again it shows %1, the first time %2")
                            .arg(Guardar(otraVez, "otra-vez.png"), Guardar(limpio, "limpio.png"))));
    SIN_FALLO(CadaCuadroLlega(m, a, limpio));
    menu->hide();
}

QTEST_MAIN(TstPantallaMenu)
#include "tst_menu.moc"

// The about window: its texts, and the round trip from the main window and
// back with the contact link clicked on the way.
#include <QTest>

#include "mesa_ventanas.h"
#include "version.h"

namespace {

struct Rotulo {
    const char* nombre;
    QPoint lugar;
    const char* texto;
    int px;
    bool negrita;
    QColor color, fondo;
};

struct Fotografia {  // what the players see of the main window
    QRect lugar;
    QString jugador;
    QStringList celdas;
    std::vector<int> caras;
    bool operator==(const Fotografia&) const = default;
};

Fotografia Fotografiar(Mesa& m) {
    Fotografia f{m.p().geometry(), m.p().Edit1->text(), {}, {}};
    const QAbstractItemModel* modelo = m.p().Tabla->model();
    for (int fila = 0; fila < modelo->rowCount(); ++fila)
        for (int col = 0; col < modelo->columnCount(); ++col)
            f.celdas << modelo->index(fila, col).data().toString();
    for (int dado = 0; dado < quintara::kDados; ++dado) f.caras.push_back(m.CaraMostrada(dado));
    return f;
}

}  // namespace

class TstAbout : public QObject {
    Q_OBJECT
  private slots:
    void Diseno();
    void IdaYVueltaConElCorreo();
};

void TstAbout::Diseno() {
    Mesa m;
    TfAbout& a = m.app->fAbout();
    const QColor blanco(Qt::white), negro(Qt::black), azul(Qt::blue),
        escritorio = a.Label1->palette().color(QPalette::Window);
    // Restated from the window on purpose: these texts, places and colours are
    // what players must see, so a change to the window's table has to fail here.
    const Rotulo rotulos[] = {
        {"Label1", {368, 24}, "Quintara!!", 35, true, blanco, escritorio},
        {"Label2", {408, 72}, "Version " QUINTARA_VERSION, 19, false, blanco, escritorio},
        {"Label9", {336, 280}, "Si encuentra algun Bug, (Cosa que dudo", 15, false, blanco, negro},
        {"Label4", {352, 312}, "Mucho), o por cualquier consulta,", 15, false, blanco, negro},
        {"Label10", {336, 344}, "por favor escriba a esta dirección :", 15, false, blanco, negro},
        {"Label5", {376, 384}, "quintara@example.org", 16, false, azul, escritorio},
    };
    for (const Rotulo& r : rotulos) {
        auto* l = a.findChild<QLabel*>(QLatin1String(r.nombre));
        QVERIFY2(l, r.nombre);
        QCOMPARE(l->pos(), r.lugar);
        QCOMPARE(l->text(), QString::fromUtf8(r.texto));
        QCOMPARE(l->font().families().value(0), QStringLiteral("Comic Sans MS"));
        QCOMPARE(l->font().pixelSize(), r.px);
        QCOMPARE(l->font().bold(), r.negrita);
        QCOMPARE(l->palette().color(QPalette::WindowText), r.color);
        QCOMPARE(l->palette().color(QPalette::Window), r.fondo);
        QVERIFY(l->autoFillBackground());
        // Sized to their text, so nothing of it is cut.
        QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
    }
    QVERIFY(a.Label5->font().underline());
    QCOMPARE(a.Label5->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(a.Image2->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(a.Image1->geometry(), QRect(0, -16, 657, 521));
    QCOMPARE(a.Image2->geometry(), QRect(-8, 392, 113, 113));
    QVERIFY(a.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(a.AbrirUrl);
}

void TstAbout::IdaYVueltaConElCorreo() {
    Mesa m;
    TfAbout& a = m.app->fAbout();
    QList<QUrl> abiertas;
    a.AbrirUrl = [&](const QUrl& url) { abiertas << url; };
    m.Comenzar({QStringLiteral("Ana"), QStringLiteral("Beto")});
    m.Tirar({2, 2, 3, 4, 6});
    m.Click(m.p().BitBtn5);  // the sheet unfolded: the way back keeps it so
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        const Fotografia antes = Fotografiar(m);
        m.Click(m.p().SpeedButton1);
        QVERIFY(a.isVisible());
        QVERIFY(!m.p().isVisible());
        QVERIFY(!a.close());
        m.Click(a.Label5);
        QCOMPARE(abiertas, QList<QUrl>{QUrl(QStringLiteral("mailto:quintara@example.org"))});
        abiertas.clear();
        // Whatever the desktop made of it, the window stays as it was.
        QVERIFY(a.isVisible());
        QVERIFY(!m.p().isVisible());
        QVERIFY(m.buzon.Todos().isEmpty());
        m.Click(a.Image2);
        QVERIFY(!a.isVisible());
        QVERIFY(m.p().isVisible());
        QCOMPARE(a.PuedeCerrar, 1);
        QVERIFY(Fotografiar(m) == antes);
    }
}

QTEST_MAIN(TstAbout)
#include "tst_about.moc"

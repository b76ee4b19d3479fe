// The about window: its texts, and the round trip from the main window and
// back with the contact link clicked on the way.
#include <QTest>
#include <algorithm>
#include <cmath>

#include "disposicion.h"
#include "mesa_ventanas.h"
#include "version.h"

namespace {

struct Fotografia {  // what the players see of the main window
    QRect lugar;
    QString jugador;
    QStringList celdas;
    std::vector<int> caras;
    bool operator==(const Fotografia&) const = default;
};

// WCAG's contrast ratio of two colours, 1..21.
double Contraste(const QColor& a, const QColor& b) {
    const auto luz = [](const QColor& c) {
        const auto canal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luz(a), lb = luz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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
    // What players read, top to bottom.
    const QList<std::pair<QLabel*, const char*>> textos = {
        {a.Label1, "Quintara!!"},
        {a.Label2, "Version " QUINTARA_VERSION},
        {a.Label9, "Si encuentra algun Bug, (Cosa que dudo"},
        {a.Label4, "Mucho), o por cualquier consulta,"},
        {a.Label10, "por favor escriba a esta dirección :"},
        {a.Label5, "quintara@example.org"},
    };
    for (qsizetype i = 0; i < textos.size(); ++i) {
        QLabel* l = textos[i].first;
        QCOMPARE(l->text(), QString::fromUtf8(textos[i].second));
        QVERIFY2(FueraDeLaVentana(l).isEmpty(), qPrintable(FueraDeLaVentana(l)));
        QVERIFY2(TextoNoCabe(l).isEmpty(), qPrintable(TextoNoCabe(l)));
        // In the window's letter, on a background of its own that it stands out
        // of (the least, 2.4:1, is the link's blue on black, as it always was).
        QCOMPARE(l->font().families().value(0), a.font().families().value(0));
        QVERIFY(l->autoFillBackground());
        const QPalette colores = l->palette();
        QVERIFY2(
            Contraste(colores.color(QPalette::WindowText), colores.color(QPalette::Window)) >= 2,
            l->objectName().toUtf8());
        if (i > 0) QVERIFY2(Encima(textos[i - 1].first, l), l->objectName().toUtf8());
        QVERIFY2(Solapados(l, a.Image2).isEmpty(), qPrintable(Solapados(l, a.Image2)));
    }
    // The title stands out of the version, and both out of the lines below.
    QVERIFY(a.Label1->font().bold());
    QVERIFY(a.Label1->font().pixelSize() > a.Label2->font().pixelSize());
    QVERIFY(a.Label2->font().pixelSize() > a.Label9->font().pixelSize());
    // The address looks like a link and is pressed like one.
    QVERIFY(a.Label5->font().underline());
    QCOMPARE(a.Label5->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(a.Label5->palette().color(QPalette::WindowText) !=
            a.Label9->palette().color(QPalette::WindowText));
    // The picture fills the window; the way back is its lower left corner,
    // most of it on screen.
    QVERIFY(EnVentana(a.Image1).contains(a.rect()));
    QVERIFY(PorcionVisible(a.Image2) > 0.75);
    const QRect abajoALaIzquierda(0, a.height() / 2, a.width() / 4, a.height() / 2);
    QVERIFY(abajoALaIzquierda.contains(EnVentana(a.Image2).center()));
    QCOMPARE(a.Image2->cursor().shape(), Qt::PointingHandCursor);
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

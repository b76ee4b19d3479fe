// The dice faces the game loads at run time: 0.bm (blank) to 6.bm.
#include <QPainter>

#include "dado.h"
#include "familias.h"

namespace arte {

namespace {

constexpr int kLado = 73;

// The die alone on a transparent canvas, so its own pixels can be told apart.
QImage dadoSolo(int puntos) {
    QImage img = lienzo(kLado, kLado);
    QPainter p(&img);
    suavizar(p);
    const QRectF r(4, 3, 64, 64);
    QPainterPath forma;
    forma.addRoundedRect(r, 12, 12);
    sombra(p, forma, QPointF(2.5, 3), 5, QColor(0, 0, 0, 150));
    caraPlana(p, r, puntos, dadoMarfil());
    return img;
}

// Lays the die on the flat felt green. The windows key that exact colour out,
// so a pixel of the die that happens to land on it is nudged off it.
QImage sobrePano(const QImage& dado, const QImage& soloDado) {
    QImage out = lienzo(kLado, kLado, verdePano());
    {
        QPainter p(&out);
        p.drawImage(0, 0, dado);
    }
    out = out.convertToFormat(QImage::Format_RGB32);
    const QRgb clave = verdePano().rgb();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(soloDado.pixel(x, y)) > 0 && out.pixel(x, y) == clave)
                out.setPixel(x, y, qRgb(qRed(clave), qGreen(clave), qBlue(clave) + 1));
    return out;
}

}  // namespace

void escribirCaras(const Salida& salida) {
    for (int puntos : kCaras) {
        const QImage dado = dadoSolo(puntos);
        QImage soloDado = lienzo(kLado, kLado);
        {
            QPainter p(&soloDado);
            suavizar(p);
            caraPlana(p, QRectF(4, 3, 64, 64), puntos, dadoMarfil());
        }
        salida.bmp(QString::number(puntos) + ".bm", sobrePano(dado, soloDado));
    }
}

}  // namespace arte

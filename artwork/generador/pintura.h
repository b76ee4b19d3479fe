// Small drawing toolbox shared by every family of pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>

namespace arte {

// A transparent (or filled) ARGB canvas; every picture starts here.
QImage lienzo(int ancho, int alto, QColor fondo = Qt::transparent);

// A painter with antialiasing switched on, which every picture wants.
void suavizar(QPainter& p);

// Value noise in [0, 1]; the seed picks an independent field so pictures never
// depend on the run, only on their own numbers.
double ruido(double x, double y, std::uint32_t semilla);
double fbm(double x, double y, std::uint32_t semilla, int octavas = 4);
// A repeatable uniform draw in [0, 1) for sprinkling sparks and specks.
double azar(std::uint32_t semilla, std::uint32_t indice);

QColor mezcla(const QColor& a, const QColor& b, double t);

// Gaussian-like blur (three box passes) of a premultiplied picture.
QImage desenfocar(const QImage& imagen, int radio);

// A soft shadow of a shape, blurred and laid under whatever is painted next.
void sombra(QPainter& p, const QPainterPath& forma, QPointF desplazamiento, int radio,
            QColor color);

// The soft dark ellipse a body casts on the floor it stands on: a disc of
// `radio` around `centro`, squashed to `aplastado` of its height.
void sombraDeSuelo(QPainter& p, QPointF centro, double radio, double aplastado, int alfa);

// Writes pictures into one folder; a failed write stops the build loudly.
class Salida {
  public:
    explicit Salida(const QString& carpeta);
    void png(const QString& nombre, const QImage& imagen) const;
    // Windows bitmap, 24 bits, under the exact file name given.
    void bmp(const QString& archivo, const QImage& imagen) const;
    QString carpeta() const { return carpeta_; }

  private:
    QString carpeta_;
};

}  // namespace arte

namespace arte {

// A shape as an opaque-on-transparent mask, the input of the fire.
QImage mascara(const QPainterPath& forma, QSize tam);

// A bold arrow filling `caja`, pointing right or left.
QPainterPath flecha(const QRectF& caja, bool haciaDerecha);

}  // namespace arte

// Small drawing toolbox shared by every family of pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <memory>
#include <set>

namespace arte {

// Every picture is drawn in its logical pixels and comes out at this scale:
// 1 for ordinary screens, 2 for screens of twice the density.
void fijarEscala(int escala);
int escala();

// A transparent (or filled) ARGB canvas of the logical size, at the current
// scale; every picture starts here and paints in logical pixels.
QImage lienzo(int ancho, int alto, QColor fondo = Qt::transparent);
// A transparent canvas the size and scale of what the painter paints on.
QImage lienzoComo(const QPainter& p);

// The font of that family, or a stop: a family that the machine resolves to
// another one would quietly draw other pictures than on the next machine.
QFont fuente(const QString& familia, int px, bool negrita = false);

// A painter with antialiasing switched on, which every picture wants.
void suavizar(QPainter& p);

// Value noise in [0, 1]; the seed picks an independent field so pictures never
// depend on the run, only on their own numbers.
double ruido(double x, double y, std::uint32_t semilla);
double fbm(double x, double y, std::uint32_t semilla, int octavas = 4);
// A repeatable uniform draw in [0, 1) for sprinkling sparks and specks.
double azar(std::uint32_t semilla, std::uint32_t indice);

QColor mezcla(const QColor& a, const QColor& b, double t);

// Gaussian-like blur (three box passes) of a premultiplied picture; the
// radius is in logical pixels.
QImage desenfocar(const QImage& imagen, int radio);

// A soft shadow of a shape, blurred and laid under whatever is painted next.
void sombra(QPainter& p, const QPainterPath& forma, QPointF desplazamiento, int radio,
            QColor color);

// The soft dark ellipse a body casts on the floor it stands on: a disc of
// `radio` around `centro`, squashed to `aplastado` of its height.
void sombraDeSuelo(QPainter& p, QPointF centro, double radio, double aplastado, int alfa);

// Writes pictures into one folder; a failed write stops the build loudly.
// At scale 2 every file name takes the "@2x" mark before its extension.
class Salida {
  public:
    explicit Salida(const QString& carpeta);
    void png(const char* nombre, const QImage& imagen) const;
    // Windows bitmap, 24 bits, under the file name given.
    void bmp(const QString& archivo, const QImage& imagen) const;
    QString carpeta() const { return carpeta_; }
    // Every file written through this folder or its subfolders, relative to it.
    const std::set<QString>& escritos() const { return *escritos_; }
    Salida subcarpeta(const QString& nombre) const;

  private:
    void escribir(const QString& archivo, const QImage& imagen, const char* formato) const;

    QString carpeta_;
    QString prefijo_;  // of the subfolder, for escritos()
    std::shared_ptr<std::set<QString>> escritos_;
};

}  // namespace arte

namespace arte {

// A shape as an opaque-on-transparent mask, the input of the fire.
QImage mascara(const QPainterPath& forma, QSize tam);

// A bold arrow filling `caja`, pointing right or left.
QPainterPath flecha(const QRectF& caja, bool haciaDerecha);

}  // namespace arte

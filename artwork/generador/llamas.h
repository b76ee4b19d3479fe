// Fire drawn from a shape: tongues rise from wherever the shape is opaque.
// The winner screen, its letters and both arrows are lit this way.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <utility>
#include <vector>

namespace arte {

class Paleta {
  public:
    explicit Paleta(std::vector<std::pair<double, QColor>> paradas);
    QColor en(double t) const;

  private:
    std::vector<std::pair<double, QColor>> paradas_;
};

Paleta fuegoAzul();
Paleta fuegoRojo();

struct Llama {
    double largo = 30;      // mean height of the tongues, pixels
    double ondulacion = 8;  // how far a tongue sways sideways
    double grano = 1;       // size of the flickering detail
    double brillo = 1;      // overall heat
    std::uint32_t semilla = 1;
};

// Heat in [0, ~1] per pixel, rising from the alpha of `forma`.
std::vector<float> calor(const QImage& forma, const Llama& llama);

// The heat seen through a palette, on pure black (zero heat stays exactly black).
QImage colorear(const std::vector<float>& calor, int ancho, int alto, const Paleta& paleta);

// Both steps at once.
QImage llamas(const QImage& forma, const Llama& llama, const Paleta& paleta);

// Fire as light that only adds: each pixel as see-through as it is dark, so
// over black it looks exactly as before and over anything else it blends in.
QImage luzSobreNada(const QImage& fuego);

// An arrow in the box, burning in the palette's fire, its body shaded from the
// top colour through the middle one to the bottom one and outlined in `borde`.
// Its fire is see-through (luzSobreNada), so the arrow sits on any background.
struct FlechaEnLlamas {
    QSize tam;
    QRectF caja;
    bool haciaDerecha;
    Llama llama;
    const Paleta& fuego;
    QColor arriba, medio, abajo, borde;
    double grosorBorde;
};
QImage flechaEnLlamas(const FlechaEnLlamas& f);

}  // namespace arte

/*
 * Helpers for pop-up windows: a growing mask repaints what it uncovers, and masks count as visible
 * except on Wayland.
 */
#include "plataforma/escritorio/mascara.h"

#include <QRegion>
#include <QWidget>

#include "plataforma/escritorio/wayland.h"

namespace plataforma {

void DescubrirConMascara(QWidget* ventana, const QRegion& mascara) {
    const QRegion antes = ventana->mask();
    ventana->setMask(mascara);
    // Paints only the new mask minus the old one; a hidden window is painted when shown.
    if (ventana->isVisible()) ventana->repaint(mascara - antes);
}

void RepintarAlMostrar(QWidget* ventana) { ventana->update(); }

bool MascaraVisible() { return !EnWayland(); }

}  // namespace plataforma

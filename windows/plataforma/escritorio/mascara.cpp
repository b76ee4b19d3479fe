#include "plataforma/escritorio/mascara.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWidget>

namespace plataforma {

void DescubrirConMascara(QWidget* ventana, const QRegion& mascara) {
    const QRegion antes = ventana->mask();
    ventana->setMask(mascara);
    if (ventana->isVisible()) ventana->repaint(mascara - antes);
}

void RepintarAlMostrar(QWidget* ventana) { ventana->update(); }

bool MascaraVisible() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace plataforma

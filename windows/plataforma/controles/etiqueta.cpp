/*
 * A clickable label and a helper that paints a label's colours.
 */
#include "plataforma/controles/etiqueta.h"

#include <QMouseEvent>

void EtiquetaClick::mousePressEvent(QMouseEvent* evento) {
    // Any press is accepted, but only a left press arms the click.
    if (evento->button() == Qt::LeftButton) pulsado_ = true;
    evento->accept();
}

void EtiquetaClick::mouseReleaseEvent(QMouseEvent* evento) {
    // Releases of other buttons are ignored and leave pulsado_ unchanged.
    if (evento->button() != Qt::LeftButton) return;
    const bool click = pulsado_ && rect().contains(evento->position().toPoint());
    pulsado_ = false;
    if (click) emit Click();
}

void Pintar(QLabel* etiqueta, const QColor& color, const QColor& fondo) {
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, color);
    paleta.setColor(QPalette::Window, fondo);
    etiqueta->setPalette(paleta);
    // Without auto-fill, a label does not paint its Window colour, and the background would stay
    // transparent.
    etiqueta->setAutoFillBackground(true);
}

/*
 * A picture control that keeps its picture in up to three forms: a resource path still to decode,
 * the decoded image, and the pixmap it draws, with the see-through colour applied when asked.
 * Cargar fills the image and pixmap at once. CargarRecurso only records the path and clears both.
 * Decodificar, run from Picture and from every paint, turns a pending path into both on first
 * need. The mouse handlers turn a left press followed by a release inside into Click.
 */
#include "imagen.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "bitmap.h"

namespace plataforma {

Imagen::Imagen(QWidget* padre) : QWidget(padre) {}

void Imagen::Cargar(const QImage& imagen) {
    pendiente_.clear();
    original_ = imagen;
    // The see-through choice is read here, so FijarTransparente must come before Cargar; for a
    // resource it only has to come before the first paint.
    dibujo_ = transparente_ ? ConClaveTransparente(imagen) : QPixmap::fromImage(imagen);
    update();
}

void Imagen::CargarRecurso(const char* nombre) {
    pendiente_ = RutaRecurso(nombre);
    original_ = {};
    dibujo_ = {};
    update();
}

void Imagen::Decodificar() const {
    if (pendiente_.isEmpty()) return;
    // Decoding empties pendiente_, so later calls return at once.
    original_ = QImage(pendiente_);
    pendiente_.clear();
    dibujo_ = transparente_ ? ConClaveTransparente(original_) : QPixmap::fromImage(original_);
}

const QImage& Imagen::Picture() const {
    Decodificar();
    return original_;
}

void Imagen::paintEvent(QPaintEvent*) {
    Decodificar();
    if (dibujo_.isNull()) return;
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, dibujo_);
}

void Imagen::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) pulsado_ = true;
    evento->accept();
}

void Imagen::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    // Only the release point counts: a press that is dragged out and brought back inside is still
    // a click.
    const bool dentro = rect().contains(evento->position().toPoint());
    const bool click = pulsado_ && dentro;
    pulsado_ = false;
    if (click) emit Click();
}

void Imagen::contextMenuEvent(QContextMenuEvent* evento) {
    evento->accept();
    emit ContextPopup();
}

}  // namespace plataforma

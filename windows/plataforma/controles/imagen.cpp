/*
 * A widget that paints one picture. The picture is either given as images through Cargar, or named
 * as an embedded resource through CargarRecurso and decoded on first use. Decodificar turns the
 * pending path into original_. Preparar builds the pixmap dibujo_ for the current screen density,
 * loading the 2x picture only on a dense screen. It shares resource pixmaps through QPixmapCache,
 * and it reruns whenever the density changes. The const accessors call the same steps, so they
 * work before the first paint.
 */
#include "plataforma/controles/imagen.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include "plataforma/controles/bitmap.h"

namespace plataforma {

Imagen::Imagen(QWidget* padre) : QWidget(padre) {}

void Imagen::Cargar(const QImage& imagen, const QImage& doble) {
    pendiente_.clear();
    recurso_.clear();
    recursoDoble_.clear();
    original_ = imagen;
    // A 2x image that is not exactly twice the size is dropped, and the 1x one is drawn instead.
    doble_ = doble.size() == imagen.size() * 2 ? doble : QImage();
    // Clearing the pixmap forces Preparar to rebuild it on the next paint.
    dibujo_ = {};
    update();
}

void Imagen::CargarRecurso(const char* nombre) {
    pendiente_ = RutaRecurso(nombre);
    recurso_.clear();
    recursoDoble_ = RutaDoble(pendiente_);
    original_ = {};
    doble_ = {};
    dibujo_ = {};
    update();
}

namespace {

// An embedded picture that several controls show at once (the three blank
// dice) is decoded once, and drawn from one pixmap.
QImage Decodificada(const QString& ruta) {
    static QHash<QString, QImage> vistas;
    auto vista = vistas.constFind(ruta);
    // Entries are never removed, and a missing picture is stored as a null image, so every later
    // lookup returns null without reading again.
    if (vista == vistas.constEnd()) vista = vistas.insert(ruta, LeerRecurso(ruta));
    return *vista;
}

}  // namespace

void Imagen::Decodificar() const {
    if (pendiente_.isEmpty()) return;
    // recurso_ is set only here, and it becomes the cache key. Images from Cargar leave it empty
    // and are never put in QPixmapCache.
    recurso_ = pendiente_;
    original_ = Decodificada(pendiente_);
    pendiente_.clear();
    dibujo_ = {};
}

void Imagen::Preparar() const {
    Decodificar();
    const int escala = EscalaPara(this);
    // If the density is unchanged, the work is done when a pixmap exists or when there is nothing
    // to draw.
    if (escalaDibujo_ == escala && (!dibujo_.isNull() || original_.isNull())) return;
    if (escala > 1 && doble_.isNull() && !recursoDoble_.isEmpty()) {
        const QImage doble = LeerRecurso(recursoDoble_);
        if (doble.size() == original_.size() * 2) doble_ = doble;
        // The 2x path is cleared even when the file is missing or the wrong size, so it is tried
        // only once.
        recursoDoble_.clear();
    }
    const bool conDoble = escala > 1 && !doble_.isNull();
    const QImage& fuente = conDoble ? doble_ : original_;
    const QString clave =
        QStringLiteral("quintara:%1:%2:%3").arg(recurso_).arg(conDoble).arg(transparente_);
    // QPixmapCache may have evicted the entry. In that case the pixmap is rebuilt and inserted
    // again.
    if (recurso_.isEmpty() || !QPixmapCache::find(clave, &dibujo_)) {
        dibujo_ = transparente_ ? ConClaveTransparente(fuente) : QPixmap::fromImage(fuente);
        dibujo_.setDevicePixelRatio(conDoble ? 2.0 : 1.0);
        if (!recurso_.isEmpty()) QPixmapCache::insert(clave, dibujo_);
    }
    escalaDibujo_ = escala;
}

const QImage& Imagen::Picture() const {
    // Decodes without building a pixmap, so reading the picture costs no pixmap.
    Decodificar();
    return original_;
}

const QPixmap& Imagen::Dibujo() const {
    Preparar();
    return dibujo_;
}

void Imagen::paintEvent(QPaintEvent*) {
    Preparar();
    if (dibujo_.isNull()) return;
    QPainter pintor(this);
    // A 2x picture on a screen of 1.5 is drawn smaller: smoothly.
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, dibujo_.devicePixelRatio() > 1);
    // The picture is drawn at its own logical size from the top-left corner and is not scaled to
    // the widget.
    pintor.drawPixmap(0, 0, dibujo_);
}

void Imagen::mousePressEvent(QMouseEvent* evento) {
    primerClick_.Pulsado(evento);
    if (evento->button() == Qt::LeftButton) pulsado_ = true;
    evento->accept();
}

void Imagen::mouseDoubleClickEvent(QMouseEvent* evento) {
    // A double click counts as a second press only if this widget took the first click.
    if (primerClick_.EsSuyo(evento)) return mousePressEvent(evento);
    evento->accept();
}

void Imagen::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    const bool dentro = rect().contains(evento->position().toPoint());
    const bool click = pulsado_ && dentro;
    pulsado_ = false;
    if (click) emit Click();
}

void Imagen::contextMenuEvent(QContextMenuEvent* evento) {
    // The event is accepted so it does not travel to the parent, which might open its own menu.
    evento->accept();
    emit ContextPopup();
}

}  // namespace plataforma

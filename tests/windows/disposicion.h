// What a player sees of a window's layout, checked as properties instead of
// copied coordinates: a control wholly inside its window, a caption that fits
// its control in the control's own font, two controls apart, one above or
// beside another.
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

// The control's rectangle in its window's client area.
inline QRect EnVentana(const QWidget* control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// Empty when the whole control lies inside its window; else what sticks out.
inline QString FueraDeLaVentana(const QWidget* control) {
    const QRect r = EnVentana(control), ventana = control->window()->rect();
    if (ventana.contains(r)) return {};
    return QStringLiteral("%1 at %2,%3 %4x%5 leaves the window's %6x%7")
        .arg(control->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(ventana.width())
        .arg(ventana.height());
}

// Empty when `texto`, one line in the control's font centred in `espacio` (as
// labels and buttons draw it), fits: as wide as its advance, and the ink of
// its letters (not the font's whole line, taller in display fonts) within.
inline QString NoCabe(const QWidget* control, const QString& texto, QSize espacio) {
    const QFontMetrics m = control->fontMetrics();
    const int ancho = m.horizontalAdvance(texto);
    const int base = (espacio.height() - m.height()) / 2 + m.ascent();
    const QRect tinta = m.tightBoundingRect(texto).translated(0, base);
    // The ink's box is rounded out to whole pixels: one of slack at each edge.
    if (ancho <= espacio.width() && tinta.top() >= -1 && tinta.bottom() <= espacio.height())
        return {};
    return QStringLiteral("%1: \"%2\" needs %3 wide, ink from %4 to %5; has %6x%7")
        .arg(control->objectName(), texto)
        .arg(ancho)
        .arg(tinta.top())
        .arg(tinta.bottom())
        .arg(espacio.width())
        .arg(espacio.height());
}

// A label's text within its contents (its margins and frame aside).
inline QString TextoNoCabe(const QLabel* etiqueta) {
    return NoCabe(etiqueta, etiqueta->text(), etiqueta->contentsRect().size());
}

// Empty when the two do not share a pixel.
inline QString Solapados(const QWidget* a, const QWidget* b) {
    if (!EnVentana(a).intersects(EnVentana(b))) return {};
    return QStringLiteral("%1 overlaps %2").arg(a->objectName(), b->objectName());
}

// `arriba` ends before `abajo` begins.
inline bool Encima(const QWidget* arriba, const QWidget* abajo) {
    return EnVentana(arriba).bottom() < EnVentana(abajo).top();
}

// `izquierda` ends before `derecha` begins, and they share a line of text.
inline bool EnLaMismaLinea(const QWidget* izquierda, const QWidget* derecha) {
    const QRect a = EnVentana(izquierda), b = EnVentana(derecha);
    return a.right() < b.left() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// How much of the control the window shows, 0..1.
inline double PorcionVisible(const QWidget* control) {
    const QRect r = EnVentana(control), visible = r & control->window()->rect();
    return r.isEmpty()
               ? 0
               : double(visible.width()) * visible.height() / (double(r.width()) * r.height());
}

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

// Empty when `texto`, one line in the control's font, fits `espacio`.
inline QString NoCabe(const QWidget* control, const QString& texto, QSize espacio) {
    const QSize necesita = control->fontMetrics().size(Qt::TextSingleLine, texto);
    if (necesita.width() <= espacio.width() && necesita.height() <= espacio.height()) return {};
    return QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
        .arg(control->objectName(), texto)
        .arg(necesita.width())
        .arg(necesita.height())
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

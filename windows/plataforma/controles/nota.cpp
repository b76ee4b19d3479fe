/*
 * Sets up a label that lets mouse events pass through, never takes focus and wraps rich text, and
 * keeps it hidden until Mostrar gives it its text, sizes it and lifts it above its siblings;
 * paintEvent draws the rounded card first and then lets QLabel draw the text on top of it.
 */
#include "plataforma/controles/nota.h"

#include <QPainter>

namespace plataforma {

namespace {

constexpr int kMargen = 6;

}  // namespace

Nota::Nota(QWidget* padre) : QLabel(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setMargin(kMargen);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colores = palette();
    colores.setColor(QPalette::WindowText, QColor(40, 30, 0));
    setPalette(colores);
    hide();
}

void Nota::Mostrar(const QString& texto, QPoint lugar, int ancho) {
    setText(texto);
    // With word wrap on, heightForWidth gives the height the wrapped text needs at that width,
    // margins included, so the card grows with its text.
    setGeometry(QRect(lugar, QSize(ancho, heightForWidth(ancho))));
    show();
    raise();
}

void Nota::paintEvent(QPaintEvent* evento) {
    {
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(QPen(QColor(160, 120, 0), 1));
        pintor.setBrush(QColor(255, 248, 220, 235));
        // Insetting by half a pixel keeps the 1-pixel antialiased border wholly inside the widget.
        pintor.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    QLabel::paintEvent(evento);
}

}  // namespace plataforma

#include "plataforma/controles/resalte.h"

#include <QPainter>

namespace plataforma {

namespace {

constexpr int kMargen = 3;  // the outline's room around the control
constexpr int kGrosor = 3;
const QColor kColor(255, 200, 0);  // a gold that stands out on the felt and on white

}  // namespace

Resalte::Resalte(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Resalte::Rodear(const QWidget* control) {
    setGeometry(control->geometry().adjusted(-kMargen, -kMargen, kMargen, kMargen));
    show();
    raise();
}

void Resalte::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(kColor, kGrosor));
    const qreal medio = kGrosor / 2.0;
    pintor.drawRoundedRect(QRectF(rect()).adjusted(medio, medio, -medio, -medio), 8, 8);
}

}  // namespace plataforma

/*
 * Turns an analysis into per-seat points and draws them. Mostrar fills puntos_ with each seat's
 * turn starts, end and costly decisions, grouped by seat and sorted by x within each group, and
 * decisiones_, whose indexes the points, the signal and the texts share. Lugar maps x and chance
 * into Area, and painting, the click search and Zona all go through it. The keys walk puntos_
 * through Vecino, Extremo and OtroAsiento, which rely on that grouping, and each key move goes
 * through Mover, which repaints and, when focused, tells screen readers the new child. Only
 * ElegirPunto, not Elegir, emits DecisionElegida.
 */
#include "analisis/grafico_chance.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "analisis/grafico_accesible.h"
#include "analisis/textos_analisis.h"

namespace {

constexpr double kRadioPunto = 2.5;
constexpr double kRadioMarca = 5;
constexpr int kAlcanceClick = 9;  // how far from a point a click still takes it
const QColor kRejilla(225, 225, 225);
const QColor kElegida(255, 200, 0);  // the gold of the hint's outline

// Rounds to the nearest whole percent, halves away from zero: 0.625 gives 62.5 and so 63.
int Porciento(double chance) { return static_cast<int>(std::lround(chance * 100)); }

// A decision between the start of its turn and the next: later throws further on.
double XDeDecision(const quintara::DecisionTomada& tomada) {
    // Throws already made this turn. While tirosRestantes lies between 0 and kTirosPorTurno the
    // fraction below stays under 1, so a decision sits after its turn's start and before the next
    // one, and a decision made before any throw falls on the start itself.
    const int hechos = quintara::kTirosPorTurno - tomada.antes.tirosRestantes;
    return tomada.ronda + hechos / (quintara::kTirosPorTurno + 1.0);
}

// The seat's line at `x`, straight between its points.
double EnLaLinea(const std::vector<GraficoChance::Punto>& linea, double x) {
    // Needs the points in rising x; an empty line gives 0, and an x outside the line takes the
    // chance at its nearest end.
    if (linea.empty()) return 0;
    if (x <= linea.front().x) return linea.front().chance;
    for (std::size_t i = 1; i < linea.size(); ++i) {
        const auto &a = linea[i - 1], &b = linea[i];
        // Reached only with x above a.x, since the previous pass did not return, so b.x is above
        // a.x and the division is never by zero. Between (3, 0.4) and (4, 0.6), x 3.5 gives 0.5.
        if (x <= b.x) return a.chance + (b.chance - a.chance) * (x - a.x) / (b.x - a.x);
    }
    return linea.back().chance;
}

}  // namespace

QColor ColorDeAsiento(int asiento) {
    static const QColor colores[quintara::kAsientos] = {
        QColor(0, 114, 178),    // blue
        QColor(213, 94, 0),     // vermilion
        QColor(0, 158, 115),    // bluish green
        QColor(204, 121, 167),  // reddish purple
    };
    // A seat outside 1 to kAsientos takes the colour of the nearest end, so seat 0 draws in seat
    // 1's blue.
    return colores[std::clamp(asiento, 1, quintara::kAsientos) - 1];
}

GraficoChance::GraficoChance(QWidget* padre) : QWidget(padre) {
    // Installed before the widget can be asked for its accessible interface, so the chart's own
    // factory is there to make it.
    InstalarGraficoAccesible();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(TextoGrafico());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GraficoChance::Mostrar(const quintara::Analisis& analisis, const QStringList& nombres) {
    nombres_ = nombres;
    conChance_ = analisis.conChance;
    // Seats are taken as numbered 1 to asientos_; the legend, the line loop and OtroAsiento all
    // count on that.
    asientos_ = static_cast<int>(analisis.curso.size());
    puntos_.clear();
    decisiones_.clear();
    // Every seat's costly decisions end to end, in the analysis's seat order; an index into
    // decisiones_ is the decision number the points, the signal and the window's table share.
    for (const quintara::AnalisisAsiento& a : analisis.asientos)
        decisiones_.insert(decisiones_.end(), a.costosas.begin(), a.costosas.end());
    for (const quintara::CursoAsiento& c : analisis.curso) {
        std::vector<Punto> linea;
        for (const quintara::ChanceAlEmpezar& t : c.turnos)
            linea.push_back({c.asiento, double(t.ronda), t.chance, -1});
        linea.push_back({c.asiento, double(kFin), c.alFinal, -1});
        // Counted before any mark is added, so a mark's chance is read off the line of turn starts
        // and the end, and the mark sits on that line.
        const std::size_t turnos = linea.size();
        for (std::size_t d = 0; d < decisiones_.size(); ++d) {
            const quintara::DecisionTomada& tomada = decisiones_[d].tomada;
            if (tomada.antes.marcador.asiento != c.asiento) continue;
            const double x = XDeDecision(tomada);
            linea.push_back({c.asiento, x,
                             EnLaLinea({linea.begin(), linea.begin() + long(turnos)}, x),
                             static_cast<int>(d)});
        }
        // Stable, so a mark made before any throw keeps its place after the turn start with the
        // same x.
        std::stable_sort(linea.begin(), linea.end(),
                         [](const Punto& a, const Punto& b) { return a.x < b.x; });
        // Appended seat after seat, each seat's points stay contiguous, which is how Vecino and
        // Extremo find a line's ends.
        puntos_.insert(puntos_.end(), linea.begin(), linea.end());
    }
    // The keys start on the first seat's first point, and a new analysis clears the chosen mark.
    actual_ = puntos_.empty() ? -1 : 0;
    elegida_ = -1;
    update();
}

QString GraficoChance::Nombre(int asiento) const {
    return asiento >= 1 && asiento <= nombres_.size() ? nombres_[asiento - 1] : QString();
}

QString GraficoChance::Texto(int punto) const {
    if (punto < 0 || punto >= int(puntos_.size())) return {};
    const Punto& p = puntos_[std::size_t(punto)];
    // A mark reads as its decision; a turn start or the end reads as a point, the end passed as
    // round 0, which TextoPunto turns into Fin.
    if (p.decision >= 0)
        return TextoDecisionMarcada(decisiones_[std::size_t(p.decision)], Nombre(p.asiento),
                                    conChance_);
    return TextoPunto(p.x >= kFin ? 0 : int(p.x), Nombre(p.asiento), Porciento(p.chance));
}

QRectF GraficoChance::Area() const {
    const QFontMetrics medidas(font());
    // The left margin fits the widest axis label plus a gap, the top leaves room for the legend
    // and the bottom for the turn labels.
    const double izquierda = medidas.horizontalAdvance(QStringLiteral("100\u00a0%")) + 10;
    const double arriba = medidas.height() + 12, abajo = medidas.height() + 8;
    return QRectF(izquierda, arriba, width() - izquierda - 14, height() - arriba - abajo);
}

QPointF GraficoChance::Lugar(double x, double chance) const {
    const QRectF a = Area();
    // x 1 falls on the left edge and kFin on the right; chance 0 on the bottom and 1 on the top,
    // so 0.5 lands halfway up.
    return {a.left() + (x - 1) / (kFin - 1) * a.width(), a.bottom() - chance * a.height()};
}

QRect GraficoChance::Zona(int punto) const {
    const Punto& p = puntos_.at(std::size_t(punto));
    // A mark's box is 2 × 5 + 4 = 14 pixels a side, its radius-5 circle with 2 pixels to spare
    // each way; a plain point's is 8.
    const int lado = p.decision >= 0 ? 2 * int(kRadioMarca) + 4 : 8;
    QRect zona(0, 0, lado, lado);
    zona.moveCenter(Lugar(p.x, p.chance).toPoint());
    return zona;
}

void GraficoChance::Elegir(int decision) {
    // Sets the mark without emitting DecisionElegida, so a choice made in the table does not echo
    // back. A negative decision only clears the mark; otherwise the keys move to that decision's
    // point, with no focus event for screen readers.
    elegida_ = decision;
    for (std::size_t i = 0; i < puntos_.size(); ++i)
        if (decision >= 0 && puntos_[i].decision == decision) actual_ = int(i);
    update();
}

void GraficoChance::Mover(int punto) {
    // An index outside puntos_ leaves everything as it was.
    if (punto < 0 || punto >= int(puntos_.size())) return;
    actual_ = punto;
    update();
    // Told to screen readers only while the chart holds the focus.
    if (hasFocus()) ContarFoco();
}

void GraficoChance::ContarFoco() {
    if (actual_ < 0) return;
    QAccessibleEvent foco(this, QAccessible::Focus);
    // The point's index in puntos_ is given as the child's index.
    foco.setChild(actual_);
    QAccessible::updateAccessibility(&foco);
}

void GraficoChance::ElegirPunto(int punto) {
    // Callers pass an index within puntos_, as the keys and the click search do.
    Mover(punto);
    const int decision = puntos_[std::size_t(punto)].decision;
    if (decision < 0) return;
    elegida_ = decision;
    update();
    emit DecisionElegida(decision);
}

int GraficoChance::Vecino(int desde, int paso) const {
    const int hasta = desde + paso;
    // A step off either end of puntos_, or into another seat's group, stays put, so Left on a
    // line's first point does nothing.
    if (hasta < 0 || hasta >= int(puntos_.size())) return desde;
    return puntos_[std::size_t(hasta)].asiento == puntos_[std::size_t(desde)].asiento ? hasta
                                                                                      : desde;
}

int GraficoChance::Extremo(int desde, int paso) const {
    // Steps until Vecino stops moving: the line's first point for -1, its last for 1.
    for (int siguiente = Vecino(desde, paso); siguiente != desde;
         desde = siguiente, siguiente = Vecino(desde, paso)) {
    }
    return desde;
}

int GraficoChance::OtroAsiento(int desde, int paso) const {
    if (asientos_ < 2) return desde;
    const Punto& p = puntos_[std::size_t(desde)];
    // Wraps round: with 4 seats, Down from seat 4 gives (3 + 1 + 4) % 4 + 1 = 1, and Up from seat
    // 1 gives (0 − 1 + 4) % 4 + 1 = 4.
    const int asiento = (p.asiento - 1 + paso + asientos_) % asientos_ + 1;
    int mejor = desde;
    double distancia = 0;
    for (std::size_t i = 0; i < puntos_.size(); ++i) {
        if (puntos_[i].asiento != asiento) continue;
        // The turn's start before a decision in it.
        const double d = std::abs(puntos_[i].x - p.x) + (puntos_[i].decision >= 0 ? 0.01 : 0);
        // The seat's first point is taken whatever its distance, then only a strictly nearer one
        // replaces it, so of equal distances the earlier wins; a seat with no points leaves the
        // keys where they were.
        if (mejor == desde || d < distancia) mejor = int(i), distancia = d;
    }
    return mejor;
}

void GraficoChance::keyPressEvent(QKeyEvent* evento) {
    // Any modifier but the keypad's sends the key on to QWidget untouched; the keypad's is let
    // through so its arrows move too.
    if (actual_ < 0 || evento->modifiers() & ~Qt::KeypadModifier)
        return QWidget::keyPressEvent(evento);
    switch (evento->key()) {
        case Qt::Key_Left:
            return Mover(Vecino(actual_, -1));
        case Qt::Key_Right:
            return Mover(Vecino(actual_, 1));
        case Qt::Key_Home:
            return Mover(Extremo(actual_, -1));
        case Qt::Key_End:
            return Mover(Extremo(actual_, 1));
        case Qt::Key_Up:
            return Mover(OtroAsiento(actual_, -1));
        case Qt::Key_Down:
            return Mover(OtroAsiento(actual_, 1));
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Enter or Space on a turn start or the end is not handled and goes on to QWidget.
            if (puntos_[std::size_t(actual_)].decision >= 0) return ElegirPunto(actual_);
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(evento);
}

void GraficoChance::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return QWidget::mousePressEvent(evento);
    const QPointF donde = evento->position();
    int cerca = -1;
    // Starting at the reach, a point is taken only when nearer than 9 pixels, or 12 for a mark.
    double distancia = kAlcanceClick;
    for (std::size_t i = 0; i < puntos_.size(); ++i) {
        const QPointF delta = Lugar(puntos_[i].x, puntos_[i].chance) - donde;
        // A mark is taken before a turn's start under it.
        const double d = std::hypot(delta.x(), delta.y()) - (puntos_[i].decision >= 0 ? 3 : 0);
        if (d < distancia) cerca = int(i), distancia = d;
    }
    // A click far from every point does nothing, and the chosen mark stays.
    if (cerca >= 0) ElegirPunto(cerca);
}

void GraficoChance::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    // After Qt tells of the chart taking the focus, which it does once this
    // returns: the point is what a screen reader reads last.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again as the focus may have left before the queued call runs; with this as
            // its context, the call is dropped if the chart is destroyed first.
            if (hasFocus()) ContarFoco();
        },
        Qt::QueuedConnection);
    // Repainted to draw the dotted box round the keys' point, which focusOutEvent removes the same
    // way.
    update();
}

void GraficoChance::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    update();
}

void GraficoChance::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().color(QPalette::Base));
    pintor.setPen(palette().color(QPalette::Mid));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRectF area = Area();
    DibujarEjes(pintor, area);
    DibujarLeyenda(pintor, area);
    // Smoothing only from here on, so the grid and axis text stay sharp.
    pintor.setRenderHint(QPainter::Antialiasing);
    DibujarLineas(pintor);
}

void GraficoChance::DibujarEjes(QPainter& pintor, const QRectF& area) const {
    const QFontMetrics medidas(font());
    const QColor texto = palette().color(QPalette::Text);
    // Five rows, at 0, 25, 50, 75 and 100 %; the bottom one, in the palette's Mid colour, is the
    // axis, the rest grid.
    for (int cuarto = 0; cuarto <= 4; ++cuarto) {
        const double y = Lugar(1, cuarto / 4.0).y();
        pintor.setPen(cuarto == 0 ? palette().color(QPalette::Mid) : kRejilla);
        pintor.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        pintor.setPen(texto);
        const QRectF caja(0, y - medidas.height() / 2.0, area.left() - 6, medidas.height());
        pintor.drawText(caja, Qt::AlignRight | Qt::AlignVCenter,
                        QStringLiteral("%1\u00a0%").arg(cuarto * 25));
    }
    // A grid line and a label for each turn and the end, the end labelled with TextoFin in a
    // 40-pixel box centred under its line.
    for (int x = 1; x <= kFin; ++x) {
        const double en = Lugar(x, 0).x();
        pintor.setPen(kRejilla);
        pintor.drawLine(QPointF(en, area.top()), QPointF(en, area.bottom() - 1));
        pintor.setPen(texto);
        const QString rotulo = x == kFin ? TextoFin() : QString::number(x);
        const QRectF caja(en - 20, area.bottom() + 3, 40, medidas.height());
        pintor.drawText(caja, Qt::AlignHCenter | Qt::AlignTop, rotulo);
    }
}

void GraficoChance::DibujarLeyenda(QPainter& pintor, const QRectF& area) const {
    const QFontMetrics medidas(font());
    double x = area.left();
    const double y = 6 + medidas.height() / 2.0;
    // Each entry is a 16-pixel stroke in the seat's colour, a 5-pixel gap, the name and a 16-pixel
    // gap, in one row without wrapping.
    for (int asiento = 1; asiento <= asientos_; ++asiento) {
        pintor.setPen(QPen(ColorDeAsiento(asiento), 3));
        pintor.drawLine(QPointF(x, y), QPointF(x + 16, y));
        pintor.setPen(palette().color(QPalette::Text));
        const QString nombre = Nombre(asiento);
        pintor.drawText(QRectF(x + 21, 6, medidas.horizontalAdvance(nombre) + 2, medidas.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, nombre);
        x += 21 + medidas.horizontalAdvance(nombre) + 16;
    }
}

void GraficoChance::DibujarLineas(QPainter& pintor) const {
    for (int asiento = 1; asiento <= asientos_; ++asiento) {
        const QColor color = ColorDeAsiento(asiento);
        QPainterPath camino;
        for (const Punto& p : puntos_) {
            // The line joins only the turn starts and the end; marks are left out, as they already
            // lie on it.
            if (p.asiento != asiento || p.decision >= 0) continue;
            const QPointF en = Lugar(p.x, p.chance);
            camino.elementCount() == 0 ? camino.moveTo(en) : camino.lineTo(en);
        }
        pintor.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawPath(camino);
        pintor.setBrush(color);
        for (const Punto& p : puntos_)
            if (p.asiento == asiento && p.decision < 0)
                pintor.drawEllipse(Lugar(p.x, p.chance), kRadioPunto, kRadioPunto);
    }
    // The marks over every line, the chosen one last.
    for (int fase = 0; fase < 2; ++fase) {
        for (const Punto& p : puntos_) {
            // Phase 0 draws each unchosen mark, hollow in the background colour; phase 1 only the
            // chosen one, filled and ringed in gold, so nothing covers it.
            if (p.decision < 0 || (p.decision == elegida_) != (fase == 1)) continue;
            const QPointF en = Lugar(p.x, p.chance);
            const QColor color = ColorDeAsiento(p.asiento);
            if (fase == 1) {
                pintor.setPen(QPen(kElegida, 3));
                pintor.setBrush(Qt::NoBrush);
                pintor.drawEllipse(en, kRadioMarca + 3, kRadioMarca + 3);
            }
            pintor.setPen(QPen(color, 2));
            pintor.setBrush(fase == 1 ? color : palette().color(QPalette::Base));
            pintor.drawEllipse(en, kRadioMarca, kRadioMarca);
        }
    }
    // The dotted box, 3.5 pixels outside the point's Zona, shows only while the chart has the
    // focus.
    if (hasFocus() && actual_ >= 0) {
        pintor.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(QRectF(Zona(actual_)).adjusted(-3.5, -3.5, 3.5, 3.5));
    }
}

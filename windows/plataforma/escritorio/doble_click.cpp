#include "plataforma/escritorio/doble_click.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "plataforma/escritorio/registro.h"

namespace plataforma {

bool PrimerClick::EsSuyo(const QMouseEvent* evento) const {
    // Qt made it a double click because a press came less than the interval
    // before it; when that press was this control's, so is the double click.
    const auto intervalo = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const quint64 ahora = evento->timestamp();
    const bool suyo = marca_ && ahora >= *marca_ && ahora - *marca_ < intervalo;
    if (!suyo) qCDebug(lcEscritorio) << "a double click whose first click went elsewhere, dropped";
    return suyo;
}

}  // namespace plataforma

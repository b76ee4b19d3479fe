#include "plataforma/escritorio/escritorio.h"

#include <QApplication>

#include "plataforma/escritorio/bloqueo.h"
#include "plataforma/escritorio/registro.h"

namespace plataforma {

Escritorio::Escritorio()
    : filtro_(std::make_unique<FiltroDeBloqueo>()),
      rolloDeQt_(QApplication::isEffectEnabled(Qt::UI_AnimateMenu)),
      fundidoDeQt_(QApplication::isEffectEnabled(Qt::UI_FadeMenu)) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    qCDebug(lcEscritorio).nospace() << "Qt's menu roll was " << rolloDeQt_ << " and its fade "
                                    << fundidoDeQt_ << ", both now off";
}

Escritorio::~Escritorio() {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, rolloDeQt_);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, fundidoDeQt_);
}

}  // namespace plataforma

/*
 * Holds the process-wide switches while it lives: it records whether Qt's menu roll and fade were
 * on, turns both off and creates the filter Habilitar needs; the destructor restores the recorded
 * effects.
 */
#include "plataforma/escritorio/escritorio.h"

#include <QAccessible>
#include <QApplication>

#include "plataforma/controles/accesible.h"
#include "plataforma/escritorio/bloqueo.h"
#include "plataforma/escritorio/registro.h"

namespace plataforma {

int Escritorio::vivos_ = 0;

Escritorio::Escritorio()
    : filtro_(std::make_unique<FiltroDeBloqueo>()),
      rolloDeQt_(QApplication::isEffectEnabled(Qt::UI_AnimateMenu)),
      fundidoDeQt_(QApplication::isEffectEnabled(Qt::UI_FadeMenu)) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    // The first live instance installs the factory and the last to go removes it, so two games at
    // once share one installation.
    if (vivos_++ == 0) QAccessible::installFactory(FabricaAccesible);
    qCDebug(lcEscritorio).nospace() << "Qt's menu roll was " << rolloDeQt_ << " and its fade "
                                    << fundidoDeQt_ << ", both now off";
}

Escritorio::~Escritorio() {
    if (--vivos_ == 0) QAccessible::removeFactory(FabricaAccesible);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, rolloDeQt_);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, fundidoDeQt_);
}

}  // namespace plataforma

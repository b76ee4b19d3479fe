/*
 * Drops Qt messages that begin "This plugin does not support" and forwards every other message to
 * the previously installed handler, if there was one.
 */
#include "avisos_offscreen.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previo = nullptr;

void SinAvisosDePlataforma(QtMsgType tipo, const QMessageLogContext& contexto,
                           const QString& texto) {
    if (texto.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previo) previo(tipo, contexto, texto);
}

}  // namespace

void CallarAvisosOffscreen() {
    // A static's initializer runs only once, so later calls install nothing.
    static const bool hecho = (previo = qInstallMessageHandler(SinAvisosDePlataforma), true);
    (void)hecho;
}

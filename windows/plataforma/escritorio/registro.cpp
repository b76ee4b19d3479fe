/*
 * Defines the desktop log category, which shows warnings and worse unless rules enable more.
 */
#include "plataforma/escritorio/registro.h"

Q_LOGGING_CATEGORY(lcEscritorio, "quintara.escritorio", QtWarningMsg)

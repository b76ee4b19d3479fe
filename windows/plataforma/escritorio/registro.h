// What the desktop workarounds did, for a player's report: off unless asked
// for, with QT_LOGGING_RULES="quintara.escritorio.debug=true".
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEscritorio)

// Qt's own words in Spanish like the game's: the message boxes' button, the
// text boxes' context menu, the names of keys. From the system's Qt
// translations (Debian's qt6-translations-l10n); without them Qt speaks
// English and the game goes on.
#pragma once

class QCoreApplication;

namespace plataforma {

// Installs the Spanish translation of Qt's texts into `aplicacion`, which
// keeps it; false when the system has none. The file is read when Qt first
// asks for one of its texts.
bool TraducirQt(QCoreApplication& aplicacion);

}  // namespace plataforma

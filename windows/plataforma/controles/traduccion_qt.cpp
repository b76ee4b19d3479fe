#include "plataforma/controles/traduccion_qt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <mutex>

namespace plataforma {

namespace {

QString Archivo() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm");
}

// Read the first time Qt asks for one of its texts (a message box, a text
// box's menu, a screen reader's action name), not at start-up: most starts
// show none before the table, and the file's pages would be resident for
// nothing.
class TraduccionAlPedirla : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* texto, const char* desambiguacion,
                      int n) const override {
        // Asked by Qt as soon as a translator is installed: Spanish reads
        // left to right, which needs no file.
        if (qstrcmp(contexto, "QGuiApplication") == 0 && qstrcmp(texto, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("LTR");
        // Unreadable by then: Qt's English, as with no translation at all.
        std::call_once(leida_, [this] { static_cast<void>(real_.load(Archivo())); });
        return real_.translate(contexto, texto, desambiguacion, n);
    }
    bool isEmpty() const override { return false; }

  private:
    mutable std::once_flag leida_;
    mutable QTranslator real_;
};

}  // namespace

bool TraducirQt(QCoreApplication& aplicacion) {
    if (!QFileInfo(Archivo()).isReadable()) return false;
    QCoreApplication::installTranslator(new TraduccionAlPedirla(&aplicacion));
    return true;
}

}  // namespace plataforma

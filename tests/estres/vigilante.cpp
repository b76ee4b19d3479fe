/*
 * Runs a QtTest object inside an application whose notify catches any exception an event handler
 * throws, appending the receiver's class and the message to the static escapadas list and
 * reporting the event as unhandled.
 */
#include "vigilante.h"

#include <QTest>
#include <exception>

QStringList AplicacionVigilada::escapadas;

AplicacionVigilada::AplicacionVigilada(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionVigilada::notify(QObject* receptor, QEvent* evento) {
    // Taken before dispatch, with "?" for a null receiver.
    const char* clase = receptor ? receptor->metaObject()->className() : "?";
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        escapadas << QStringLiteral("%1: %2").arg(QLatin1String(clase),
                                                  QString::fromUtf8(e.what()));
    } catch (...) {
        escapadas << QStringLiteral("%1: unknown exception").arg(QLatin1String(clase));
    }
    return false;
}

int EjecutarVigilado(int argc, char** argv, QObject& prueba) {
    AplicacionVigilada app(argc, argv);
    // Fixed 96 DPI, so sizes do not depend on the display.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QApplication::setQuitOnLastWindowClosed(false);
    return QTest::qExec(&prueba, argc, argv);
}

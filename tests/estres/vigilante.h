// An application object that catches whatever C++ exception an event handler
// lets out, so that a test can fail on it instead of the program dying (or,
// worse, Qt going on with a half-run handler unnoticed).
#pragma once

#include <QApplication>
#include <QStringList>

class AplicacionVigilada : public QApplication {
  public:
    AplicacionVigilada(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;

    // What escaped, oldest first: the receiver's class and the exception's text.
    static QStringList escapadas;
};

// Runs a QtTest object under AplicacionVigilada. The game's own main() does not
// quit when its last window closes; neither do these tests.
int EjecutarVigilado(int argc, char** argv, QObject& prueba);

#define ESTRES_MAIN(Clase)                           \
    int main(int argc, char* argv[]) {               \
        Clase prueba;                                \
        return EjecutarVigilado(argc, argv, prueba); \
    }

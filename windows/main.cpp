// Quintara: starts the five windows and runs until the main window closes.
#include <QApplication>

#include "aplicacion.h"
#include "plataforma/bitmap.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintara"));
    // Sizes a window manager asks for; each is decoded only when asked.
    QIcon icono;
    for (const char* tamano : {"icono_16", "icono_32", "icono_48", "icono_64", "icono_128"})
        icono.addFile(plataforma::RutaRecurso(tamano));
    QApplication::setWindowIcon(icono);
    QApplication::setQuitOnLastWindowClosed(false);

    quintara::AzarReloj azar;
    Aplicacion aplicacion(azar);
    QObject::connect(&aplicacion.fQuintara(), &plataforma::Formulario::Cerrado, &app,
                     &QApplication::quit);
    aplicacion.fQuintara().show();
    return app.exec();
}

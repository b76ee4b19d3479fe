// Quintara: starts the five windows and runs until the main window closes.
#include <QApplication>
#include <cstdio>

#include "enlace/aplicacion.h"
#include "manifiesto.h"
#include "plataforma/controles/icono.h"
#include "plataforma/controles/primera_pintura.h"

// Qt's X11 plugin, with no display to reach, stops with a message about
// plugins that does not say what is missing: say it first, in both languages.
// Any other platform (offscreen, the tests') is left to Qt.
static bool SinPantalla(int argc, char* argv[]) {
    QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0) plataforma = argv[i + 1];
    return (plataforma.isEmpty() || plataforma.startsWith("xcb")) &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int main(int argc, char* argv[]) {
    if (SinPantalla(argc, argv)) {
        std::fputs(
            "quintara: no se puede abrir la pantalla, hace falta una sesión gráfica / "
            "cannot open a display, a graphical session is needed\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintara"));
    QApplication::setQuitOnLastWindowClosed(false);

    quintara::AzarReloj azar;
    Aplicacion aplicacion(azar);
    QObject::connect(&aplicacion.fQuintara(), &plataforma::Formulario::Cerrado, &app,
                     &QApplication::quit);
    // The windows' icon, in the sizes a window manager asks for, once the
    // table is on the screen: the window manager takes it as it comes.
    plataforma::TrasPrimeraPintura(&aplicacion.fQuintara(), [] {
        QApplication::setWindowIcon(plataforma::IconoDeVentana(
            {arte::imagen::icono_16, arte::imagen::icono_32, arte::imagen::icono_48,
             arte::imagen::icono_64, arte::imagen::icono_128}));
    });
    aplicacion.fQuintara().show();
    return app.exec();
}

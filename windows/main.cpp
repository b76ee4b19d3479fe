// Quintara: starts the game's windows and runs until the main window closes.
#include <QApplication>
#include <cstdio>

#include "enlace/aplicacion.h"
#include "manifiesto.h"
#include "plataforma/controles/icono.h"
#include "plataforma/controles/primera_pintura.h"
#include "plataforma/controles/traduccion_qt.h"
#include "version.h"

#if QUINTARA_XCB
#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

// Qt's X11 plugin, with no display to reach, aborts with a message about
// plugins that does not say what is missing: say it first, in both languages.
// That is when no display is named, and when the one named cannot be reached
// (no server there, or no X authority for it, as in a shell from `su`): one
// connection, closed at once, before Qt makes its own. Only where the
// platform will be X11: offscreen (the tests') and Wayland are left to Qt.
static bool SinPantalla(int argc, char* argv[]) {
    QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    QByteArray pantalla = qgetenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0) plataforma = argv[i + 1];
        if (qstrcmp(argv[i], "-display") == 0) pantalla = argv[i + 1];
    }
    const bool x11 = plataforma.startsWith("xcb") ||
                     (plataforma.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!x11) return false;
    if (pantalla.isEmpty()) return true;
#if QUINTARA_XCB
    // libxcb writes a server's refusal ("Authorization required…") to stderr
    // itself; the one line printed instead says it for the player.
    const int errores = dup(STDERR_FILENO);
    const int nulo = open("/dev/null", O_WRONLY);
    if (nulo >= 0) dup2(nulo, STDERR_FILENO);
    xcb_connection_t* conexion = xcb_connect(pantalla.constData(), nullptr);
    const bool alcanzable = xcb_connection_has_error(conexion) == 0;
    xcb_disconnect(conexion);
    if (errores >= 0) dup2(errores, STDERR_FILENO), close(errores);
    if (nulo >= 0) close(nulo);
    return !alcanzable;
#else
    return false;
#endif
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
    // The class of the windows' WM_CLASS, which the desktop entry's
    // StartupWMClass names so that a dock puts them under its icon; and the
    // entry itself, which Wayland docks are told directly.
    QApplication::setApplicationName(QStringLiteral("Quintara"));
    plataforma::TraducirQt(app);
    QApplication::setDesktopFileName(QStringLiteral(QUINTARA_ID));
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

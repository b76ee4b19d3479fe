// Quintara: starts the game's windows and runs until the main window closes.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "enlace/aplicacion.h"
#include "manifiesto.h"
#include "plataforma/controles/icono.h"
#include "plataforma/controles/primera_pintura.h"
#include "plataforma/controles/traduccion_qt.h"
#include "version.h"

#if QUINTARA_XCB
#include <fcntl.h>
#include <xcb/xcb.h>
#endif

// Qt's platform plugins, with no display to reach, abort with a message about
// plugins that does not say what is missing: say it first, in both languages.
// That is when no display is named, and when the one named cannot be reached
// (no server there, no X authority for it as in a shell from `su`, no
// Wayland socket of that name): one connection, closed at once, before Qt
// makes its own. Only for the platforms that need a display: offscreen (the
// tests') and the others are left to Qt.

// The X display named, reached: the server lets this client in.
static bool AlcanzaX11(const QByteArray& pantalla) {
    if (pantalla.isEmpty()) return false;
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
    return alcanzable;
#else
    return true;
#endif
}

// The Wayland compositor's socket, found as libwayland finds it, takes a
// connection.
static bool AlcanzaWayland() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) return true;  // handed over open
    QByteArray nombre = qgetenv("WAYLAND_DISPLAY");
    if (nombre.isEmpty()) nombre = "wayland-0";
    if (!nombre.startsWith('/')) {
        const QByteArray carpeta = qgetenv("XDG_RUNTIME_DIR");
        if (carpeta.isEmpty()) return false;
        nombre = carpeta + '/' + nombre;
    }
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    if (std::size_t(nombre.size()) >= sizeof direccion.sun_path) return false;
    std::memcpy(direccion.sun_path, nombre.constData(), std::size_t(nombre.size()));
    const int conexion = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (conexion < 0) return true;  // nothing to tell by
    const bool alcanzable =
        ::connect(conexion, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) == 0;
    close(conexion);
    return alcanzable;
}

static bool SinPantalla(int argc, char* argv[]) {
    QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    QByteArray pantalla = qgetenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0) plataforma = argv[i + 1];
        if (qstrcmp(argv[i], "-display") == 0) pantalla = argv[i + 1];
    }
    // With none named, Qt tries Wayland where a session names its socket,
    // then X11. A list ("wayland;xcb") is tried in order.
    if (plataforma.isEmpty())
        plataforma = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb";
    for (const QByteArray& nombre : plataforma.split(';')) {
        const QByteArray cual = nombre.split(':').constFirst();  // options after a colon
        if (cual.startsWith("wayland")) {
            if (AlcanzaWayland()) return false;
        } else if (cual == "xcb") {
            if (AlcanzaX11(pantalla)) return false;
        } else {
            return false;  // needs no display, or not one this can tell of
        }
    }
    return true;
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
    QObject::connect(&aplicacion.VentanaInicial(), &plataforma::Formulario::Cerrado, &app,
                     &QApplication::quit);
    // The windows' icon, in the sizes a window manager asks for, once the
    // table is on the screen: the window manager takes it as it comes.
    plataforma::TrasPrimeraPintura(&aplicacion.VentanaInicial(), [] {
        QApplication::setWindowIcon(plataforma::IconoDeVentana(
            {arte::imagen::icono_16, arte::imagen::icono_32, arte::imagen::icono_48,
             arte::imagen::icono_64, arte::imagen::icono_128}));
    });
    aplicacion.VentanaInicial().show();
    return app.exec();
}

// Quintara: starts the five windows and runs until the main window closes.
#include <QApplication>

#include "aplicacion.h"
#include "plataforma/bitmap.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintara"));
    QApplication::setWindowIcon(QIcon(plataforma::Recurso("icono")));
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu);
    QApplication::setQuitOnLastWindowClosed(false);

    quintara::AzarReloj azar;
    Aplicacion aplicacion(azar);
    QObject::connect(&aplicacion.fQuintara(), &plataforma::Formulario::Cerrado, &app, &QApplication::quit);
    aplicacion.fQuintara().show();
    return app.exec();
}

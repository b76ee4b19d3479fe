// The yardstick for start-up and memory: the least a window of the game's kind
// shows, one label and one button in the game's font, built with the same Qt
// and flags as the game. Any text makes a program load fontconfig and look the
// font up, which a window with no text at all would not pay.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana Qt"));
    QFont letra(QStringLiteral("Comic Sans MS"));
    letra.setPixelSize(13);
    ventana.setFont(letra);
    QLabel etiqueta(QStringLiteral("Jugador Actual"), &ventana);
    etiqueta.move(8, 8);
    QPushButton boton(QStringLiteral("&Nuevo"), &ventana);
    boton.move(8, 32);
    ventana.resize(160, 72);
    ventana.show();
    return app.exec();
}

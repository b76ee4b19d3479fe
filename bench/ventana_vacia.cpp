// The yardstick for start-up and memory: the least a Qt Widgets program can
// show, a titled empty window, built with the same Qt and flags as the game.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana Qt"));
    ventana.show();
    return app.exec();
}

// Draws the game's pictures. Run by the build:
//   quintara_generador arte  <folder>   the pictures embedded in the program
//   quintara_generador datos <folder>   the dice and letter files of the game folder
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "familias.h"

namespace {

void arteEmbebido(const arte::Salida& s) {
    arte::dibujarCubilete(s);
    arte::dibujarPano(s);
    arte::dibujarBotones(s);
    arte::dibujarMenu(s);
    arte::dibujarIcono(s);
    arte::dibujarGanador(s);
    arte::dibujarAcerca(s);
}

void datosDelJuego(const arte::Salida& s) {
    arte::escribirCaras(s);
    arte::escribirLetras(arte::Salida(s.carpeta() + "/letras"));
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; the build runs us on the offscreen platform.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s arte|datos <folder>\n", argv[0]);
        return 2;
    }
    const QString modo = QString::fromLocal8Bit(argv[1]);
    try {
        const arte::Salida salida(QString::fromLocal8Bit(argv[2]));
        if (modo == "arte") {
            arteEmbebido(salida);
        } else if (modo == "datos") {
            datosDelJuego(salida);
        } else {
            std::fprintf(stderr, "unknown mode %s\n", argv[1]);
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quintara_generador: %s\n", e.what());
        return 1;
    }
    return 0;
}

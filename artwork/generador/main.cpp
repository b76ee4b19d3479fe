// Draws the game's pictures. Run by the build:
//   quintara_generador arte  <folder>   the pictures embedded in the program
//   quintara_generador datos <folder>   the dice and letter files of the game folder
// Each picture is drawn at 1x and again at 2x for dense screens; the run fails
// unless it wrote exactly the files of manifiesto.inc.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>

#include "familias.h"

namespace arte {

namespace {

constexpr int kEscalas[] = {1, 2};

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString doble(const QString& archivo) {
    QString d = archivo;
    return d.insert(d.lastIndexOf('.'), Q(kSufijoDoble));
}

// Every name of the list with both of its scales.
void conDoble(std::set<QString>& esperados, const QString& archivo) {
    esperados.insert(archivo);
    esperados.insert(doble(archivo));
}

std::set<QString> esperadosArte() {
    std::set<QString> e;
    for (std::string_view n : kEmbebidas) conDoble(e, Q(n) + ".png");
    for (std::string_view n : kIconos) e.insert(Q(n) + ".png");
    return e;
}

std::set<QString> esperadosDatos() {
    std::set<QString> e;
    for (int n : kCaras) conDoble(e, QString::number(n) + ".bm");
    for (std::string_view grupo : kLetras)
        for (const QString& c : Q(grupo).split(' ', Qt::SkipEmptyParts))
            conDoble(e, "letras/" + c + ".bmp");
    conDoble(e, "letras/" + Q(kBlanco) + ".bmp");
    return e;
}

void arteEmbebido(const Salida& s) {
    for (int escala : kEscalas) {
        fijarEscala(escala);
        dibujarCubilete(s);
        dibujarPano(s);
        dibujarBotones(s);
        dibujarMenu(s);
        dibujarGanador(s);
        dibujarAcerca(s);
    }
    fijarEscala(1);
    dibujarIcono(s);  // a set of sizes of its own
}

void datosDelJuego(const Salida& s) {
    for (int escala : kEscalas) {
        fijarEscala(escala);
        escribirCaras(s);
        escribirLetras(s.subcarpeta("letras"));
    }
}

void comprobar(const std::set<QString>& escritos, const std::set<QString>& esperados) {
    QStringList faltan, sobran;
    for (const QString& e : esperados)
        if (!escritos.count(e)) faltan << e;
    for (const QString& e : escritos)
        if (!esperados.count(e)) sobran << e;
    if (!faltan.isEmpty() || !sobran.isEmpty())
        throw std::runtime_error(("not drawn: " + faltan.join(' ') +
                                  "; drawn but not in manifiesto.inc: " + sobran.join(' '))
                                     .toStdString());
}

}  // namespace

}  // namespace arte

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
            arte::arteEmbebido(salida);
            arte::comprobar(salida.escritos(), arte::esperadosArte());
        } else if (modo == "datos") {
            arte::datosDelJuego(salida);
            arte::comprobar(salida.escritos(), arte::esperadosDatos());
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

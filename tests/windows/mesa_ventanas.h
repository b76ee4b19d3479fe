// A whole game on its real windows for tests: dice pictures of our own in a
// temporary start folder, scripted dice, and message boxes recorded instead of
// shown, so nothing ever waits for a player.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

#include "azar_guionado.h"
#include "enlace/aplicacion.h"
#include "esperas.h"
#include "plataforma/controles/mensajes.h"

// Records every message box instead of showing it, while it lives.
class Buzon {
  public:
    Buzon();
    ~Buzon();
    QStringList avisos;   // plain messages
    QStringList errores;  // errors caught by the error handler
    QStringList Todos() const { return avisos + errores; }
    void Vaciar() { avisos.clear(), errores.clear(); }

  private:
    plataforma::Mostrador anterior_;
};

// What a test helper found wrong, for its caller to fail with; empty when all
// went well. SIN_FALLO(helper(...)) fails the calling test with it.
using Fallo = QString;
#define SIN_FALLO(expresion)                            \
    do {                                                \
        const Fallo fallo_ = (expresion);               \
        QVERIFY2(fallo_.isEmpty(), qPrintable(fallo_)); \
    } while (false)

// Files the tests make and spoil: whole contents in and out.
void EscribirArchivo(const QString& ruta, const QByteArray& datos);
QByteArray LeerArchivo(const QString& ruta);  // empty when it cannot be read
QByteArray Codificada(const QImage& imagen, const char* formato);

// The colour that tells the face a die shows (0: blank).
QColor ColorCara(int cara);
// Writes 0.bm .. 6.bm, 73 x 73: a face colour inside a key-coloured border.
void EscribirCaras(const QString& carpeta);
// The faces a picture of five dice shows from `origen` (the analysis's
// CarasDeDados, `lado` logical pixels each), told by the colour at each
// die's centre: colores[cara]; -1 where none matches.
// The ids of the process's threads now (Linux).
QSet<QString> HilosDelProceso();
// Every thread not in `antes` has gone; the kernel may list a thread that has
// ended, and been joined, for a moment longer, so this waits for it within a
// guard's limit.
bool SoloQuedanLosHilos(const QSet<QString>& antes);

std::vector<int> CarasPintadas(const QImage& imagen, QPoint origen, int lado,
                               const std::vector<QColor>& colores);

class Mesa {
  public:
    // Mostrada: the main window whole and shown; SinMostrar: made as the
    // program makes it (its sheet to come after its first paint), not shown.
    // The other windows are made when first asked for.
    enum Arranque { Mostrada, SinMostrar };
    explicit Mesa(Arranque arranque = Mostrada);
    ~Mesa();

    QString Carpeta() const { return dir_.path(); }
    QString RutaCara(int cara) const;

    // Through the widgets, as players would.
    void Comenzar(const QStringList& nombres);
    void ElegirCantidad(int cantidad);
    void Tirar(const std::vector<int>& caras, const std::string& tirados = "ABCDE");
    void ClickDado(int dado, Qt::MouseButton boton = Qt::LeftButton);
    void Click(QWidget* control, Qt::MouseButton boton = Qt::LeftButton, QPoint punto = {});
    int CaraMostrada(int dado) const;  // -1: no known picture
    // Who plays, the last button, and each die's value, picture shown and
    // file, in one text that a test compares before and after.
    QString FotoDeLosDados() const;
    // Throws 2 2 3 4 6 and presses "Anotar Puntaje": the scoring dialog opens.
    void AbrirPuntaje();
    // The last score of a two-player game: the winner screen opens.
    void UltimaJugada();

    quintara::prueba::AzarGuionado azar;
    Buzon buzon;
    std::unique_ptr<Aplicacion> app;
    tfQuintara& p() { return app->fQuintara(); }
    quintara::Juego& juego() { return app->juego(); }

  private:
    QTemporaryDir dir_;
    QString anterior_;
};

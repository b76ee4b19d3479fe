/*
 * Collects the number of players (2, 3 or 4) and one name per seat, then starts the game. The name
 * boxes stay read-only until a count is picked; picking one unlocks the first that many boxes and
 * clears the rest. The start button, also the default button, runs Validar and then
 * NombresDistintos, and only when both pass hands every seat's name to Juego::ComenzarJuego.
 */
#include "uComenzar.h"

#include <QSet>

#include "plataforma/acciones.h"
#include "plataforma/diseno.h"
#include "plataforma/mensajes.h"

using plataforma::Crear;
using plataforma::kComic;

namespace {

const char* const kCampoCantidad = "¨Cantidad de Jugadores¨";
const char* const kNombresIguales =
    "Por favor, use un Nombre / Apodo distinto para cada jugador y vuelva a intentarlo";

QString MensajeCampo(const QString& campo) {
    return QString::fromUtf8("Por favor, Llene correctamente el campo %1 y vuelva a intentarlo")
        .arg(campo);
}

}  // namespace

// The title names an older release on purpose: it is part of the game as
// players know it, not the release number (version.h).
TfComenzar::TfComenzar(quintara::Juego& juego)
    : Formulario(QString::fromUtf8("Quintara 1.0!!    -    Comenzar el Juego"), QSize(339, 165),
                 {.encima = true}),
      juego_(juego) {
    setObjectName(QStringLiteral("fComenzar"));
    setFont(plataforma::Fuente({"MS Sans Serif", 11}, font()));
    const plataforma::Letra etiqueta{kComic, 12, true};
    const plataforma::Letra caja{kComic, 12};
    Label1 = Crear<QLabel>(this, {"Label1", {24, 16, 0, 0}, "Cantidad de Jugadores:", etiqueta});
    CantJugadores = Crear<QComboBox>(this, {"CantJugadores", {176, 10, 57, 25}, nullptr, caja});
    CantJugadores->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // With nothing selected at start, Cantidad returns 0 and Validar reports 5 until the player
    // picks a count.
    CantJugadores->setCurrentIndex(-1);
    CantJugadores->setMaxVisibleItems(4);
    BitBtn1 = Crear<plataforma::BotonImagen>(
        this, {"BitBtn1", {248, 8, 81, 25}, "Comenzar", {}, Qt::PointingHandCursor});
    FijarBotonPorDefecto(BitBtn1);

    std::array<QLabel*, quintara::kAsientos> etiquetas{};
    for (int i = 0; i < quintara::kAsientos; ++i) {
        // Each seat row is 32 pixels below the previous one: seat 0 at 40, seat 3 at 136. Its
        // label is 4 lower, to line up with the box.
        const int arriba = 40 + 32 * i;
        // Labels are numbered from 2 because Label1 is the count label.
        const QByteArray nombreEtiqueta = "Label" + QByteArray::number(i + 2);
        const QByteArray texto = "Nombre / Apodo Jugador " + QByteArray::number(i + 1) + ":";
        const QByteArray nombreJug = "Jug" + QByteArray::number(i + 1);
        etiquetas[i] = Crear<QLabel>(
            this, {nombreEtiqueta.constData(), {8, arriba + 4, 0, 0}, texto.constData(), etiqueta});
        Jugs[i] =
            Crear<QLineEdit>(this, {nombreJug.constData(), {176, arriba, 153, 25}, nullptr, caja});
        // Stays read-only until CantJugadoresChange unlocks the seats in play.
        Jugs[i]->setReadOnly(true);
    }
    Label5 = etiquetas[3];
    Jug1 = Jugs[0], Jug2 = Jugs[1], Jug3 = Jugs[2];

    // activated fires on the user's choice even when the same item is picked again, so the boxes
    // are refreshed each time.
    plataforma::Conectar(CantJugadores, &QComboBox::activated, this,
                         [this] { CantJugadoresChange(); });
    plataforma::Conectar(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Centrar();
}

int TfComenzar::Cantidad() const {
    // Item text "2".."4" becomes the count; no selection gives 0.
    return CantJugadores->currentIndex() < 0 ? 0 : CantJugadores->currentText().toInt();
}

void TfComenzar::CantJugadoresChange() {
    const int cantidad = Cantidad();
    for (int i = 0; i < quintara::kAsientos; ++i) {
        const bool enJuego = i < cantidad;
        Jugs[i]->setReadOnly(!enJuego);
        // Clearing seats out of play means the names passed to the game for them are always empty.
        if (!enJuego) Jugs[i]->clear();
    }
}

// Returns 0 when all is filled, 5 when no count is chosen, otherwise the 1-based number of an
// empty seat in play. For example, a count of 3 with seats 1 and 3 empty gives 3.
int TfComenzar::Validar() const {
    const int cantidad = Cantidad();
    int resultado = cantidad == 0 ? 5 : 0;
    // A later check overrides an earlier one: the message names the highest empty seat.
    for (int i = 0; i < quintara::kAsientos; ++i) {
        const bool enJuego = i < cantidad;
        if (enJuego && Jugs[i]->text().isEmpty()) resultado = i + 1;
    }
    return resultado;
}

// The set keeps each name once, so its size falls below cantidad when two seats in play share a
// name. The comparison is exact and case-sensitive, and seats out of play are ignored.
bool TfComenzar::NombresDistintos(int cantidad) const {
    QSet<QString> vistos;
    for (int i = 0; i < cantidad; ++i) vistos.insert(Jugs[i]->text());
    return vistos.size() == cantidad;
}

void TfComenzar::BitBtn1Click() {
    const int resultado = Validar();
    if (resultado == 5) return plataforma::Mensaje(MensajeCampo(QString::fromUtf8(kCampoCantidad)));
    if (resultado != 0) {
        // Names the seat 1-based, as in "Jugador 3:".
        const QString campo = QString::fromUtf8("¨Nombre / Apodo Jugador %1:¨").arg(resultado);
        return plataforma::Mensaje(MensajeCampo(campo));
    }
    const int cantidad = Cantidad();
    if (!NombresDistintos(cantidad)) return plataforma::Mensaje(QString::fromUtf8(kNombresIguales));
    std::array<std::string, quintara::kAsientos> nombres;
    // Every seat is copied, including the seats out of play, which are empty.
    for (int i = 0; i < quintara::kAsientos; ++i) nombres[i] = Jugs[i]->text().toStdString();
    juego_.ComenzarJuego(cantidad, nombres);
}

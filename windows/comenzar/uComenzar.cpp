/*
 * Runs the start dialog: a count list of 2, 3 or 4, one name box per seat and, from the dialog's
 * first showing, a computer toggle beside each box. Picking a count makes the boxes of the seats
 * in play editable and their toggles usable, and clears and unchecks the rest. Pressing a toggle
 * beside an empty box fills it with a free "Compu N" name. "Comenzar" runs Validar, then the
 * distinct-names check, and only when both pass hands the count, every seat's name and the
 * computer flags to the game's ComenzarJuego; a failed check shows one message and leaves the
 * dialog as it was.
 */
#include "comenzar/uComenzar.h"

#include <QIcon>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <utility>

#include "plataforma/controles/accesible.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/controles/diseno.h"
#include "plataforma/controles/mensajes.h"
#include "plataforma/escritorio/envoltura_accesible.h"

using plataforma::Crear;
using plataforma::kComic;

namespace {

// The field's name as the missing-count message quotes it, between the same marks BitBtn1Click
// puts around a seat's box name.
const char* const kCampoCantidad = "¨Cantidad de Jugadores¨";
const char* const kNombresIguales =
    "Por favor, use un Nombre / Apodo distinto para cada jugador y vuelva a intentarlo";

// The client area grows to the right for the computer toggles beside the names.
constexpr QSize kCliente(370, 165);
// The name boxes start at 176 and are 153 wide, ending at 329; the 25-wide toggles at 337 leave an
// 8-pixel gap and end at 362, inside the 370-wide client area.
constexpr int kCompuIzquierda = 337;

// A small screen on a stand, grey when the seat is a player's and lit when
// the computer plays it; drawn at twice its size for dense screens.
QPixmap Pantalla(bool encendida) {
    // The pixmap is 36 by 36 device pixels with a ratio of 2, so it counts as 18 by 18 and the
    // coordinates below are in those 18 units.
    const qreal escala = 2;
    QPixmap dibujo(QSize(18, 18) * escala);
    dibujo.setDevicePixelRatio(escala);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The frame colour is reused for the stand below, so screen and stand always match.
    const QColor marco = encendida ? QColor(40, 40, 60) : QColor(120, 120, 120);
    pintor.setPen(QPen(marco, 1.5));
    pintor.setBrush(encendida ? QColor(70, 150, 255) : QColor(215, 215, 215));
    pintor.drawRoundedRect(QRectF(1.5, 2, 15, 10.5), 1.5, 1.5);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(marco);
    pintor.drawRect(QRectF(7.5, 12.5, 3, 2.5));
    pintor.drawRoundedRect(QRectF(4.5, 15, 9, 2), 1, 1);
    return dibujo;
}

// A checkable tool button shows the On pixmap while checked, so the lit screen marks a computer
// seat with no code of its own.
QIcon IconoComputadora() {
    QIcon icono;
    icono.addPixmap(Pantalla(false), QIcon::Normal, QIcon::Off);
    icono.addPixmap(Pantalla(true), QIcon::Normal, QIcon::On);
    return icono;
}

QString MensajeCampo(const QString& campo) {
    return QString::fromUtf8("Por favor, Llene correctamente el campo %1 y vuelva a intentarlo")
        .arg(campo);
}

}  // namespace

// The title names an older release on purpose: it is part of the game as
// players know it, not the release number (version.h).
TfComenzar::TfComenzar(quintara::Juego& juego)
    : Formulario(QString::fromUtf8("Quintara 1.0!!    -    Comenzar el Juego"), kCliente,
                 {.encima = true, .dialogo = true}),
      juego_(juego) {
    setObjectName(QStringLiteral("fComenzar"));
    setFont(plataforma::Fuente({"MS Sans Serif", 11}, font()));
    const plataforma::Letra etiqueta{kComic, 12, true};
    const plataforma::Letra caja{kComic, 12};
    Label1 = Crear<QLabel>(this, {"Label1", {24, 16, 0, 0}, "Cantidad de Jugadores:", etiqueta});
    CantJugadores = Crear<QComboBox>(this, {"CantJugadores",
                                            {176, 10, 57, 25},
                                            nullptr,
                                            caja,
                                            Qt::ArrowCursor,
                                            nullptr,
                                            "Cantidad de Jugadores"});
    CantJugadores->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // No count is chosen at first: Cantidad returns 0 and Validar returns 5 until the player picks
    // one.
    CantJugadores->setCurrentIndex(-1);
    CantJugadores->setMaxVisibleItems(4);
    Label1->setBuddy(CantJugadores);  // screen readers read the list by its label
    BitBtn1 = Crear<plataforma::BotonImagen>(
        this, {"BitBtn1", {248, 8, 81, 25}, "Comenzar", {}, Qt::PointingHandCursor});
    // Enter presses "Comenzar" from any box.
    FijarBotonPorDefecto(BitBtn1);

    std::array<QLabel*, quintara::kAsientos> etiquetas{};
    for (int i = 0; i < quintara::kAsientos; ++i) {
        // Rows are 32 apart from 40, so seat 4's box spans 136 to 161, inside the 165-high client
        // area; labels sit 4 lower to line up with the box text.
        const int arriba = 40 + 32 * i;
        const QByteArray nombreEtiqueta = "Label" + QByteArray::number(i + 2);
        const QByteArray texto = "Nombre / Apodo Jugador " + QByteArray::number(i + 1) + ":";
        const QByteArray nombreJug = "Jug" + QByteArray::number(i + 1);
        const QByteArray accesible = texto.chopped(1);  // the label without its colon
        etiquetas[i] = Crear<QLabel>(
            this, {nombreEtiqueta.constData(), {8, arriba + 4, 0, 0}, texto.constData(), etiqueta});
        Jugs[i] = Crear<QLineEdit>(this, {nombreJug.constData(),
                                          {176, arriba, 153, 25},
                                          nullptr,
                                          caja,
                                          Qt::ArrowCursor,
                                          nullptr,
                                          accesible.constData()});
        // Boxes stay read-only until a count is chosen that includes their seat
        // (CantJugadoresChange).
        Jugs[i]->setReadOnly(true);
        etiquetas[i]->setBuddy(Jugs[i]);
    }
    // Label5 is seat 4's label; Jug1 to Jug3 are the first three entries of Jugs under their own
    // names.
    Label5 = etiquetas[3];
    Jug1 = Jugs[0], Jug2 = Jugs[1], Jug3 = Jugs[2];

    // activated fires only on the player's choice, so seats are reset only then, while
    // currentIndexChanged below also follows changes made in code.
    plataforma::Conectar(CantJugadores, &QComboBox::activated, this,
                         [this] { CantJugadoresChange(); });
    // Screen readers hear the count chosen, read by the list's name and
    // not its item, and choose one with their own actions too.
    DescribirCantidad();
    connect(CantJugadores, &QComboBox::currentIndexChanged, this, [this] { DescribirCantidad(); });
    plataforma::ElegibleConElLector(CantJugadores);
    plataforma::Conectar(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Centrar();
}

void TfComenzar::showEvent(QShowEvent* evento) {
    // The computer toggles cost nothing until the dialog is seen.
    if (!Compus[0]) CrearCompus();
    Formulario::showEvent(evento);
}

void TfComenzar::OrdenarTabulacion() {
    // The order of the form, top to bottom and left to right, "Comenzar" last.
    QWidget* anterior = CantJugadores;
    // std::exchange hands back the previous widget and moves anterior on, chaining CantJugadores,
    // the four boxes, the four toggles and then BitBtn1.
    for (QWidget* siguiente : Jugs) setTabOrder(std::exchange(anterior, siguiente), siguiente);
    for (QWidget* siguiente : Compus) setTabOrder(std::exchange(anterior, siguiente), siguiente);
    setTabOrder(anterior, BitBtn1);
}

void TfComenzar::DescribirCantidad() {
    const int cantidad = Cantidad();
    // The description carries the chosen number, or "sin elegir" while Cantidad returns 0.
    plataforma::Describir(CantJugadores,
                          cantidad == 0 ? QStringLiteral("sin elegir") : QString::number(cantidad));
}

void TfComenzar::CrearCompus() {
    const QIcon icono = IconoComputadora();
    for (int i = 0; i < quintara::kAsientos; ++i) {
        const QByteArray nombre = "Compu" + QByteArray::number(i + 1);
        const QByteArray accesible =
            "Jugador " + QByteArray::number(i + 1) + " controlado por la computadora";
        Compus[i] = Crear<QToolButton>(this, {nombre.constData(),
                                              {kCompuIzquierda, 40 + 32 * i, 25, 25},
                                              nullptr,
                                              {},
                                              Qt::PointingHandCursor,
                                              nullptr,
                                              accesible.constData()});
        Compus[i]->setCheckable(true);
        Compus[i]->setIcon(icono);
        Compus[i]->setIconSize(QSize(18, 18));
        Compus[i]->setToolTip(QString::fromUtf8("Jugador controlado por la computadora"));
        // Toggles start usable exactly where the current count puts the seat in play, as
        // CantJugadoresChange would leave them.
        Compus[i]->setEnabled(i < Cantidad());
        // Controls made after the dialog is shown stay hidden unless shown here.
        Compus[i]->show();  // the dialog's other controls are shown by now
        plataforma::Conectar(Compus[i], &QToolButton::clicked, this, [this, i] { CompuClick(i); });
    }
    // The tab order can include the toggles only now that they exist.
    OrdenarTabulacion();
}

QString TfComenzar::NombreDeCompu() const {
    // The loop always ends: the kAsientos boxes hold at most kAsientos names, so one of the first
    // kAsientos + 1 candidates is free. With "Compu 1" and "Ana" in the boxes, "Compu 2" is
    // returned.
    for (int n = 1;; ++n) {
        const QString nombre = QStringLiteral("Compu %1").arg(n);
        if (std::none_of(Jugs.begin(), Jugs.end(),
                         [&](const QLineEdit* caja) { return caja->text() == nombre; }))
            return nombre;
    }
}

void TfComenzar::CompuClick(int asiento) {
    // Only a check on an empty box fills it; a typed name is kept, and unchecking clears nothing.
    if (Compus[asiento]->isChecked() && Jugs[asiento]->text().isEmpty())
        Jugs[asiento]->setText(NombreDeCompu());
}

int TfComenzar::Cantidad() const {
    // Items are "2", "3" and "4", so the result is 0, 2, 3 or 4.
    return CantJugadores->currentIndex() < 0 ? 0 : CantJugadores->currentText().toInt();
}

void TfComenzar::CantJugadoresChange() {
    const int cantidad = Cantidad();
    for (int i = 0; i < quintara::kAsientos; ++i) {
        const bool enJuego = i < cantidad;
        Jugs[i]->setReadOnly(!enJuego);
        Compus[i]->setEnabled(enJuego);
        // With count 3, seats 1 to 3 become editable with usable toggles; seat 4 is made
        // read-only, cleared and unchecked, so no name or computer flag lingers outside the game.
        if (enJuego) continue;
        Jugs[i]->clear();
        Compus[i]->setChecked(false);
    }
}

int TfComenzar::Validar() const {
    const int cantidad = Cantidad();
    // With no count, no seat is in play, the loop changes nothing and 5 stands. With count 3 and
    // boxes 1 and 3 empty, the loop sets 1 and then 3, so 3 is returned.
    int resultado = cantidad == 0 ? 5 : 0;
    // A later check overrides an earlier one: the message names the highest empty seat.
    for (int i = 0; i < quintara::kAsientos; ++i) {
        const bool enJuego = i < cantidad;
        if (enJuego && Jugs[i]->text().isEmpty()) resultado = i + 1;
    }
    return resultado;
}

bool TfComenzar::NombresDistintos(int cantidad) const {
    QSet<QString> vistos;
    // Equal texts collapse into one entry, so any duplicate leaves the set smaller than cantidad.
    // The comparison is exact, so "Ana" and "ana" count as distinct.
    for (int i = 0; i < cantidad; ++i) vistos.insert(Jugs[i]->text());
    return vistos.size() == cantidad;
}

void TfComenzar::BitBtn1Click() {
    const int resultado = Validar();
    // Each failed check returns right after its message, so the game is started only from the last
    // line.
    if (resultado == 5) return plataforma::Mensaje(MensajeCampo(QString::fromUtf8(kCampoCantidad)));
    if (resultado != 0) {
        const QString campo = QString::fromUtf8("¨Nombre / Apodo Jugador %1:¨").arg(resultado);
        return plataforma::Mensaje(MensajeCampo(campo));
    }
    const int cantidad = Cantidad();
    if (!NombresDistintos(cantidad)) return plataforma::Mensaje(QString::fromUtf8(kNombresIguales));
    std::array<std::string, quintara::kAsientos> nombres;
    std::array<std::uint8_t, quintara::kAsientos> computadora{};
    for (int i = 0; i < quintara::kAsientos; ++i) {
        nombres[i] = Jugs[i]->text().toStdString();
        // Names go for every seat, but a seat counts as a computer only when it is in play and its
        // toggle is checked.
        computadora[i] = i < cantidad && Compus[i]->isChecked() ? 1 : 0;
    }
    juego_.ComenzarJuego(cantidad, nombres, computadora);
}

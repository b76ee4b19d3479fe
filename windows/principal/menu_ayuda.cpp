/*
 * Builds the help menu from a table of groups. Each group becomes a titled sub-menu with a
 * picture, and its leaves are texts that state a rule, with their point values filled in from the
 * rules rather than written into the texts. GrupoDe reads a combination's row to make its Simple
 * and served leaves. The Numbers group gets one leaf for each number row. AgregarHoja connects
 * every leaf to a message box with its text, and first closes any open pop-ups when the leaf is
 * triggered with the menu still showing.
 */
#include "principal/menu_ayuda.h"

#include <QApplication>
#include <vector>

#include "manifiesto.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/controles/icono.h"
#include "plataforma/controles/mensajes.h"
#include "reglas.h"

namespace {

// One leaf: its menu title and the finished text of its message box.
struct Hoja {
    const char* titulo;
    QString texto;
};

// One sub-menu: its title, the resource name of its picture, and its leaves in menu order.
struct Grupo {
    const char* titulo;
    const char* imagen;
    std::vector<Hoja> hojas;
};

// Each %1 in these texts is filled in by Con with a point value.
const char* const kAyudaQuintara = "Esta compuesta por los 5 dados Iguales, y vale %1 puntos";
const char* const kAyudaPoquer = "Esta compuesto por 4 dados Iguales, y vale %1 puntos";
const char* const kAyudaFull =
    "Esta compuesto por 3 dados Iguales y otros 2 dados iguales, pero distintos a los 3 "
    "primeros, y vale %1 puntos";
const char* const kAyudaEscalera =
    "Esta compuesta por los 5 dados con numeros consecutivos, ya sea del 1 al 5 o del 2 al 6, "
    "y vale %1 puntos";
const char* const kAyudaDoble =
    "Es cuando ya has hecho una quintara, por lo tanto tiene mucho mas valor, generalmente el "
    "que realize esta jugada ganará automaticamente el partido, pero en esta version, valdrá "
    "%1 puntos, lo cual prácticamente lo mismo.";
const char* const kServido =
    "La diferencia entre un Juego Servido o Simple, es que en el juego simple, uno puede armar "
    "una jugada utilizando como maximo 3 tiros, en cambio, la jugada servida se da cuando sale "
    "en el primer tiro...";
const char* const kComoJugar =
    "El Juego consiste en tratar de conseguir la mayor cantidad de puntos combinando los 5 "
    "dados, con 3 tiros por turno, y 11 turnos por Jugador";

// Puts the number into the template's %1: Con(kAyudaPoquer, 40) says the four of a kind is worth
// 40 points.
QString Con(const char* plantilla, int valor) { return QString::fromUtf8(plantilla).arg(valor); }

// A combination's two leaves, its points read from the rules.
Grupo GrupoDe(int fila, const char* imagen, const char* ayuda, const char* servida) {
    // The result of ReglaDeFila is dereferenced without a check, so every row passed in must have
    // a rule.
    const quintara::ReglaJugada& regla = *quintara::ReglaDeFila(fila);
    // Both leaves share one text, with plain and served points in turn. The caller supplies the
    // served title, so each group gets its own wording, Servida or Servido.
    return {regla.nombre,
            imagen,
            {{"Simple", Con(ayuda, regla.puntos)}, {servida, Con(ayuda, regla.puntosServida)}}};
}

// Number n is the one the leaf is about; the caller works it out from the row.
QString AlNumero(int n) {
    return QString::fromUtf8("El valor es la suma de todos los dados con el Nº %1").arg(n);
}

void AgregarHoja(QMenu* menu, const QString& titulo, const QString& texto) {
    QAction* accion = menu->addAction(titulo);
    // The lambda keeps its own copy of the text and the menu pointer, so the leaf still works
    // after the Hoja it came from is gone.
    plataforma::Conectar(accion, &QAction::triggered, menu, [menu, texto] {
        // A click or a key closes the menu before its item acts; an item that
        // acts with the menu up is a screen reader's press, which waits for
        // its answer: the menu goes as for a click, and the box comes after.
        if (!menu->isVisible()) return plataforma::Mensaje(texto);
        while (QWidget* abierto = QApplication::activePopupWidget()) abierto->close();
        // The guard lives until the lambda returns, so it spans the whole Mensaje call.
        const plataforma::CajasDespues despues;
        plataforma::Mensaje(texto);
    });
}

}  // namespace

plataforma::MenuDibujado* CrearMenuAyuda(QWidget* padre) {
    // The groups appear in this order. The Numbers group, at index 4, starts with no leaves and is
    // filled below.
    Grupo grupos[] = {
        GrupoDe(quintara::kFilaQuintara, arte::imagen::menu_quintara, kAyudaQuintara, "Servida"),
        GrupoDe(quintara::kFilaPoquer, arte::imagen::menu_poquer, kAyudaPoquer, "Servido"),
        GrupoDe(quintara::kFilaFull, arte::imagen::menu_full, kAyudaFull, "Servido"),
        GrupoDe(quintara::kFilaEscalera, arte::imagen::menu_escalera, kAyudaEscalera, "Servida"),
        {"Números", arte::imagen::menu_numeros, {}},
    };
    // Doble goes only in the first group, after its Simple and served leaves.
    grupos[0].hojas.push_back({"Doble", Con(kAyudaDoble, quintara::kQuintaraDoble.puntos)});
    // Each row from kFilaAl1 to kFilaAl6 gives the numbers 1 to 6 in turn: the row two after
    // kFilaAl1 gets AlNumero(3), and its title is the sheet's own label for that row.
    for (int fila = quintara::kFilaAl1; fila <= quintara::kFilaAl6; ++fila)
        grupos[4].hojas.push_back(
            {quintara::Planilla::Etiqueta(fila), AlNumero(fila - quintara::kFilaAl1 + 1)});
    // The top menu has no title of its own; the caller places and opens it.
    auto* menu = new plataforma::MenuDibujado(QString(), padre);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    for (const Grupo& g : grupos) {
        auto* sub = menu->AgregarGrupo(QString::fromUtf8(g.titulo), plataforma::Icono(g.imagen));
        for (const Hoja& h : g.hojas) AgregarHoja(sub, QString::fromUtf8(h.titulo), h.texto);
    }
    // The two plain items come after the five groups, at the menu's top level.
    AgregarHoja(menu, QStringLiteral("Servido o Simple?"), QString::fromUtf8(kServido));
    AgregarHoja(menu, QStringLiteral("Como Jugar?"), QString::fromUtf8(kComoJugar));
    return menu;
}

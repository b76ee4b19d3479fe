// Forms are built in code from one table of controls each: every row names a
// control and gives its place, caption, font, cursor and picture, and the name
// screen readers say for it where its caption does not serve.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRect>
#include <type_traits>

#include "plataforma/controles/bitmap.h"
#include "plataforma/controles/teclas.h"

namespace plataforma {

struct Letra {
    const char* familia = nullptr;  // nullptr: the form's font
    int px = 0;
    bool negrita = false;
};

inline constexpr const char* kComic = "Comic Sans MS";

struct Diseno {
    const char* nombre;
    QRect lugar;  // width 0: sizes itself to its caption
    const char* texto = nullptr;
    Letra letra{};
    Qt::CursorShape cursor = Qt::ArrowCursor;
    const char* imagen = nullptr;     // embedded picture
    const char* accesible = nullptr;  // for screen readers; nullptr: the caption, if any
    // Keys that press it, as QKeySequence::listFromString reads them ("F5",
    // "Return; Space"); keys the game gives no other meaning.
    const char* teclas = nullptr;
};

QFont Fuente(const Letra& letra, const QFont& base);

template <class Control>
void PonerTexto(Control* control, const QString& texto) {
    if constexpr (std::is_base_of_v<QAbstractButton, Control> ||
                  std::is_base_of_v<QLabel, Control> || std::is_base_of_v<QLineEdit, Control>)
        control->setText(texto);
    else if constexpr (std::is_base_of_v<QGroupBox, Control>)
        control->setTitle(texto);
}

template <class Control>
void PonerImagen(Control* control, const char* nombre) {
    if constexpr (requires { control->FijarRecurso(nombre); })
        control->FijarRecurso(nombre);
    else if constexpr (requires { control->CargarRecurso(nombre); })
        control->CargarRecurso(nombre);
}

// Creates the control of the row inside `padre`, named after it.
template <class Control>
Control* Crear(QWidget* padre, const Diseno& d) {
    auto* control = new Control(padre);
    control->setObjectName(QLatin1String(d.nombre));
    if (d.letra.px) control->setFont(Fuente(d.letra, padre->font()));
    if (d.texto) PonerTexto(control, QString::fromUtf8(d.texto));
    control->setCursor(d.cursor);
    control->setGeometry(d.lugar);
    if (d.lugar.width() == 0) {
        control->adjustSize();
        control->move(d.lugar.topLeft());
    }
    if (d.imagen) PonerImagen(control, d.imagen);
    if (d.accesible) control->setAccessibleName(QString::fromUtf8(d.accesible));
    if (d.teclas) AsignarTeclas(control, QKeySequence::listFromString(QString::fromUtf8(d.teclas)));
    return control;
}

// A menu item of the row: its name, its caption and its keys (see teclas.h);
// a menu's item has no place, font or picture of its own.
QAction* CrearAccion(QMenu* menu, const Diseno& d);

}  // namespace plataforma

/*
 * Builds the scoring dialog: eleven radio options drawn in two frames but joined in one exclusive
 * QButtonGroup keyed by sheet row, the Volver and Seguir buttons, a read-only points box, and a
 * right-click menu holding the hint action. A player's click is passed to the game (ElegirOpcion,
 * Seguir, Volver) only outside the computer's turn. During its turn, a click on an option only
 * puts the game's recorded choice back on show. The game checks options through MarcarOpcion,
 * which never emits clicked. MostrarConsejo grows the client area to fit the hint below the
 * buttons, and OcultarConsejo shrinks it back.
 */
#include "opciones/uOpciones.h"

#include "accion_consejo.h"
#include "computadora/computadora.h"
#include "manifiesto.h"
#include "plataforma/controles/accesible.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/controles/diseno.h"

using plataforma::Crear;
using plataforma::Diseno;
using plataforma::kComic;

namespace {

// Base client size: MostrarConsejo adds the note's height plus a margin below it, and
// OcultarConsejo returns to exactly this.
constexpr QSize kCliente(304, 224);

// One option: its sheet row, which is also its group id and its slot fila-1 in opciones_; the
// named member to fill, if any; and its layout.
struct OpcionDisenada {
    int fila;
    QRadioButton* TfOpciones::*alias;  // nullptr: reached only by its row
    Diseno diseno;
};

}  // namespace

TfOpciones::TfOpciones(quintara::Juego& juego)
    : Formulario(QStringLiteral("Que desea Hacer?"), kCliente, {.encima = true, .dialogo = true}),
      juego_(juego) {
    setObjectName(QStringLiteral("fOpciones"));
    setFont(plataforma::Fuente({"MS Sans Serif", 11}, font()));
    RadioGroup1 = Crear<QGroupBox>(this, {"RadioGroup1", {8, 8, 145, 177}, "Jugadas Posibles"});
    RadioGroup2 = Crear<QGroupBox>(this, {"RadioGroup2", {160, 8, 137, 177}, "Números"});
    CrearOpciones();

    BitBtn2 = Crear<plataforma::BotonImagen>(
        this, {"BitBtn2", {8, 188, 80, 30}, "&Volver", {}, Qt::ArrowCursor, arte::imagen::volver});
    const plataforma::Letra negrita15{kComic, 15, true};
    Label1 = Crear<QLabel>(this, {"Label1", {96, 192, 0, 0}, "Puntaje :", negrita15});
    Edit1 = Crear<QLineEdit>(
        this, {"Edit1", {168, 188, 41, 29}, "0", negrita15, Qt::ArrowCursor, nullptr, "Puntaje"});
    Edit1->setReadOnly(true);
    BitBtn1 = Crear<plataforma::BotonImagen>(this, {"BitBtn1",
                                                    {216, 188, 80, 30},
                                                    "&Seguir",
                                                    {},
                                                    Qt::PointingHandCursor,
                                                    arte::imagen::seguir});

    MenuOpciones = new QMenu(this);
    MenuOpciones->setObjectName(QStringLiteral("MenuOpciones"));
    MenuOpciones->setAccessibleName(QString::fromUtf8("Menú de las opciones"));
    AccionConsejo = plataforma::CrearAccion(MenuOpciones, kAccionConsejo);
    AccionConsejo->setEnabled(false);  // until the game's adviser says it can answer
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives the point in dialog coordinates, so it is mapped to the screen before the
    // popup.
    plataforma::Conectar(this, &QWidget::customContextMenuRequested, this,
                         [this](QPoint punto) { MenuOpciones->popup(mapToGlobal(punto)); });
    ResalteOpcion = new plataforma::Resalte(this);
    NotaConsejo = Crear<plataforma::Nota>(
        this,
        {.nombre = "NotaConsejo", .lugar = {}, .letra = {kComic, 13}, .accesible = "Consejo"});
    Anuncio = new plataforma::Anunciador(this);

    // Beyond Conectar's own check that the window takes input, both buttons do nothing during the
    // computer's turn.
    plataforma::Conectar(BitBtn1, &QPushButton::clicked, this, [this] {
        if (!JuegaLaComputadora()) BitBtn1Click();
    });
    plataforma::Conectar(BitBtn2, &QPushButton::clicked, this, [this] {
        if (!JuegaLaComputadora()) BitBtn2Click();
    });
    Centrar();
}

void TfOpciones::CrearOpciones() {
    const plataforma::Letra l16{kComic, 16};
    using namespace quintara;
    const auto leyenda = [](int fila) { return ReglaDeFila(fila)->nombre; };
    // A number's option reads as its row's label, set off from the button.
    std::array<std::string, kFilaAl6 - kFilaAl1 + 1> numeros;
    for (int fila = kFilaAl1; fila <= kFilaAl6; ++fila)
        numeros[static_cast<std::size_t>(fila - kFilaAl1)] = std::string(" ") + kEtiquetas[fila];
    const auto numero = [&](int fila) {
        return numeros[static_cast<std::size_t>(fila - kFilaAl1)].c_str();
    };
    const OpcionDisenada tabla[] = {
        {kFilaEscalera,
         &TfOpciones::RadioButton1,
         {"RadioButton1", {18, 32, 100, 17}, leyenda(kFilaEscalera), l16}},
        {kFilaFull,
         &TfOpciones::RadioButton2,
         {"RadioButton2", {18, 64, 100, 17}, leyenda(kFilaFull), l16}},
        {kFilaPoquer, nullptr, {"RadioButton3", {18, 96, 100, 17}, leyenda(kFilaPoquer), l16}},
        {kFilaQuintara, nullptr, {"RadioButton4", {18, 128, 100, 17}, leyenda(kFilaQuintara), l16}},
        {kQuintaraDoble.fila,
         &TfOpciones::RadioButton5,
         {"RadioButton5", {18, 156, 133, 17}, kQuintaraDoble.leyenda, {kComic, 15, true}}},
        {kFilaAl1,
         &TfOpciones::RadioButton7,
         {"RadioButton7", {184, 32, 80, 17}, numero(kFilaAl1), l16}},
        {kFilaAl1 + 1,
         &TfOpciones::RadioButton8,
         {"RadioButton8", {184, 56, 80, 17}, numero(kFilaAl1 + 1), l16}},
        {kFilaAl1 + 2, nullptr, {"RadioButton9", {184, 80, 80, 17}, numero(kFilaAl1 + 2), l16}},
        {kFilaAl1 + 3, nullptr, {"RadioButton10", {184, 104, 80, 17}, numero(kFilaAl1 + 3), l16}},
        {kFilaAl1 + 4,
         &TfOpciones::RadioButton11,
         {"RadioButton11", {184, 128, 80, 17}, numero(kFilaAl1 + 4), l16}},
        {kFilaAl6,
         &TfOpciones::RadioButton12,
         {"RadioButton12", {184, 152, 80, 17}, numero(kFilaAl6), l16}},
    };
    // The frames only draw the groups: all eleven belong to the dialog, in one set.
    grupo_ = new QButtonGroup(this);
    grupo_->setExclusive(true);
    for (const OpcionDisenada& o : tabla) {
        QRadioButton* boton = Crear<plataforma::BotonRadio>(this, o.diseno);
        grupo_->addButton(boton, o.fila);
        // Each row in the table must be distinct and within 1..kFilasAnotables, or a slot stays
        // null and Opcion returns nullptr for it.
        opciones_[o.fila - 1] = boton;
        if (o.alias) this->*o.alias = boton;
        // Copied by value because the table, and so o, ends when this function returns, long
        // before any click.
        const int fila = o.fila;
        // clicked, not toggled: checking an option from the game must not choose it.
        plataforma::Conectar(boton, &QRadioButton::clicked, this, [this, fila] {
            // Qt has already checked the clicked button, so the game's own choice is drawn over
            // it.
            if (JuegaLaComputadora()) return MostrarEleccion();
            RadioButtonClick(fila);
        });
    }
}

// setChecked emits toggled but not clicked, so the handler that chooses is not run.
void TfOpciones::MarcarOpcion(int fila, bool marcada) {
    if (marcada) {
        Opcion(fila)->setChecked(true);
        // The keyboard starts on the row chosen in advance, where Space keeps it.
        Opcion(fila)->setFocus();
        return;
    }
    // An exclusive set refuses to leave all its options unchecked.
    grupo_->setExclusive(false);
    Opcion(fila)->setChecked(false);
    // Exclusivity is restored at once, so the player's later clicks still uncheck the other
    // options.
    grupo_->setExclusive(true);
}

void TfOpciones::showEvent(QShowEvent* evento) {
    // Tab never stops on an option of the set while none is checked: the
    // keyboard starts on the first open one, and on the row chosen in advance
    // once there is one (MarcarOpcion).
    for (QAbstractButton* opcion : grupo_->buttons()) {
        // Disabled rows, which are already scored, cannot take focus, so the first enabled one
        // does.
        if (!opcion->isEnabled()) continue;
        opcion->setFocus();
        break;
    }
    DescribirPuntos();  // the throw's sums are in by now
    Formulario::showEvent(evento);
}

bool TfOpciones::JuegaLaComputadora() const { return quintara::JuegaLaComputadora(juego_); }

void TfOpciones::MostrarEleccion() {
    const quintara::RegistroOpciones& r = juego_.Opciones;
    // Unchecks every row but the chosen one; with HayEleccion not 1, every option ends unchecked.
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila)
        MarcarOpcion(fila, r.HayEleccion == 1 && r.FilaElegida == fila);
}

void TfOpciones::MostrarConsejo(const QString& texto, const QString& hablado, int fila) {
    // fila 0 means no row is outlined.
    if (fila != 0)
        ResalteOpcion->Rodear(Opcion(fila));
    else
        ResalteOpcion->hide();
    constexpr int kMargen = 8;
    const int ancho = kCliente.width() - 2 * kMargen;
    // The note goes right under the base area. With 304x224 it starts at y 224 and is 304 - 16 =
    // 288 wide.
    NotaConsejo->Mostrar(texto, QPoint(kMargen, kCliente.height()), ancho);
    // For a note 40 high the client becomes 304x272.
    FijarCliente(kCliente + QSize(0, NotaConsejo->height() + kMargen));
    plataforma::Describir(NotaConsejo, hablado);
    Anuncio->Anunciar(hablado);
}

void TfOpciones::OcultarConsejo() {
    ResalteOpcion->hide();
    NotaConsejo->hide();
    FijarCliente(kCliente);
}

void TfOpciones::RadioButtonClick(int fila) { juego_.ElegirOpcion(fila); }

void TfOpciones::BitBtn1Click() { juego_.Seguir(); }

void TfOpciones::BitBtn2Click() { juego_.Volver(); }

// The text shown is not used; each row's points are asked of the game again.
void TfOpciones::PuntajeMostrado(const QString&) { DescribirPuntos(); }

void TfOpciones::DescribirPuntos() {
    // Every open row says what it would score, chosen or not.
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila) {
        QRadioButton* opcion = Opcion(fila);
        const int puntos = juego_.PuntosSiElige(fila);
        // Disabled rows lose their description. One point reads "1 punto", and any other count, 0
        // included, reads "N puntos".
        plataforma::Describir(opcion, !opcion->isEnabled() ? QString()
                                      : puntos == 1        ? QStringLiteral("1 punto")
                                                    : QStringLiteral("%1 puntos").arg(puntos));
    }
}

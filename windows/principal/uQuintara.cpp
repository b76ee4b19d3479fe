/*
 * The main game window. The constructor builds the buttons, the table with its dice, the cup and
 * the mode panels; the score sheet, its hidden text box and the advice note wait for Completar
 * after the first paint. Each button and die leads to a handler that mostly calls the game object,
 * and presses on dice and the cup are dropped while the computer plays. DadoCambiado keeps the
 * spoken descriptions of the dice and the cup up to date. Only a call made while JUGARClick runs
 * Tirar can announce the throw, since anunciarTras_ holds a die only for that time.
 */
#include "principal/uQuintara.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "accion_consejo.h"
#include "computadora/computadora.h"
#include "manifiesto.h"
#include "plataforma/controles/accesible.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/controles/bitmap.h"
#include "plataforma/controles/diseno.h"
#include "plataforma/controles/primera_pintura.h"
#include "plataforma/escritorio/envoltura_accesible.h"
#include "principal/descripciones.h"
#include "principal/menu_ayuda.h"
#include "version.h"

using plataforma::Crear;
using plataforma::Diseno;
using plataforma::kComic;
using plataforma::Letra;

namespace {

constexpr Qt::CursorShape kMano = Qt::PointingHandCursor;
constexpr Qt::CursorShape kProhibido = Qt::ForbiddenCursor;

// One line of a mode panel: its text and its font.
struct TextoPanel {
    const char* texto;
    Letra letra;
};

// A mode panel: three centred lines over the sheet columns of empty seats.
QFrame* CrearPanelModo(QWidget* padre, const Diseno& d, std::array<TextoPanel, 3> lineas) {
    auto* panel = Crear<QFrame>(padre, d);
    plataforma::FijarRol(panel, QAccessible::Pane);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    // A stretch above and below the three labels centres them vertically, and with zero margins
    // and spacing the lines sit one right under the next.
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addStretch();
    for (const TextoPanel& l : lineas) {
        auto* etiqueta = new QLabel(QString::fromUtf8(l.texto), panel);
        etiqueta->setFont(plataforma::Fuente(l.letra, panel->font()));
        etiqueta->setAlignment(Qt::AlignHCenter);
        columna->addWidget(etiqueta);
    }
    columna->addStretch();
    panel->hide();
    return panel;
}

}  // namespace

tfQuintara::tfQuintara(quintara::Controles& controles, quintara::Azar& azar)
    : Formulario(QStringLiteral("Quintara " QUINTARA_VERSION), QSize(kAncho, kAltoPlegado)),
      controles_(controles) {
    setObjectName(QStringLiteral("fQuintara"));
    setFont(plataforma::Fuente({"MS Sans Serif", 11}, font()));
    // The game gets the process's working directory at the moment of construction, with a slash
    // added at the end.
    juego_ =
        std::make_unique<quintara::Juego>(controles, azar, QDir::currentPath().toStdString() + "/");
    // The order matters. CrearConsejo uses Panel1 and Image1 from CrearMesa, and Conectar needs
    // PopupMenu1 and every widget made before it.
    CrearBotones();
    CrearMesa();
    CrearPanelesModo();
    CrearConsejo();
    PopupMenu1 = CrearMenuAyuda(this);
    Conectar();
    Centrar();
    // The sheet and the note wait until the window has been painted once. BitBtn5Click may also
    // call Completar earlier.
    plataforma::TrasPrimeraPintura(this, [this] { Completar(); });
}

void tfQuintara::Completar() {
    // Tabla doubles as the done flag, so the deferred call and an early one from BitBtn5Click
    // build the sheet only once.
    if (Tabla) return;
    CrearPlanilla();
    // Where they would have been had they been made with the rest: under the
    // mode panels that cover the sheet (the Tab key reaches them last either
    // way); children added to a window on the screen wait to be shown.
    Tabla->stackUnder(panel2Jugadores);
    Texto->stackUnder(panel2Jugadores);
    // Texto is not shown here: it stays hidden from CrearPlanilla and only collects the keys typed
    // into the sheet.
    if (isVisible()) Tabla->show();
    NotaConsejo = Crear<plataforma::Nota>(
        this,
        {.nombre = "NotaConsejo", .lugar = {}, .letra = {kComic, 12}, .accesible = "Consejo"});
    // Keys typed into the sheet go to TablaKeyPress, which gathers them until Enter.
    plataforma::Conectar(Tabla, &plataforma::RejillaCadenas::KeyPress, this,
                         [this](const QString& c) { TablaKeyPress(c); });
}

// Removes the sheet's change callback, which holds a pointer to the model that Tabla owns, so the
// game no longer reaches it.
tfQuintara::~tfQuintara() { juego_->Tabla.AlCambiar(nullptr); }

// Returns the resource paths of ten pictures: the cloth, the blank die, the cup, the score button
// and the six buttons on the top row.
QStringList tfQuintara::PinturasIniciales() {
    namespace i = arte::imagen;
    QStringList rutas;
    for (const char* nombre : {i::pano, i::dado_blanco, i::cubilete, i::anotar, i::nuevo, i::cerrar,
                               i::ayuda, i::posiciones, i::acerca, i::salir})
        rutas << plataforma::RutaRecurso(nombre);
    return rutas;
}

void tfQuintara::CrearBotones() {
    // The six buttons sit on one row, all at y 2 and 36 high. Some of them also carry a function
    // key, such as F1 for help and F12 for the about box.
    const Letra l13{kComic, 13};
    using plataforma::BotonImagen;
    NuevoJuego = Crear<BotonImagen>(
        this,
        {"NuevoJuego", {8, 2, 89, 36}, " &Nuevo", l13, kMano, arte::imagen::nuevo, "Nuevo juego"});
    BitBtn4 = Crear<BotonImagen>(this, {"BitBtn4",
                                        {96, 2, 81, 36},
                                        "&Cerrar",
                                        l13,
                                        kProhibido,
                                        arte::imagen::cerrar,
                                        "Cerrar el juego"});
    BitBtn2 = Crear<BotonImagen>(this, {"BitBtn2",
                                        {176, 2, 81, 36},
                                        "&Ayuda",
                                        l13,
                                        Qt::WhatsThisCursor,
                                        arte::imagen::ayuda,
                                        "Ayuda",
                                        "F1"});
    BitBtn5 = Crear<BotonImagen>(
        this, {"BitBtn5", {256, 2, 105, 36}, "Posiciones", l13, kMano, arte::imagen::posiciones});
    SpeedButton1 = Crear<plataforma::BotonRapido>(this, {"SpeedButton1",
                                                         {368, 2, 41, 36},
                                                         nullptr,
                                                         {},
                                                         kMano,
                                                         arte::imagen::acerca,
                                                         "Acerca de Quintara",
                                                         "F12"});
    BitBtn3 = Crear<BotonImagen>(
        this, {"BitBtn3", {408, 2, 41, 36}, nullptr, {}, kProhibido, arte::imagen::salir, "Salir"});
}

void tfQuintara::CrearMesa() {
    using plataforma::Imagen;
    Panel1 =
        Crear<QFrame>(this, {.nombre = "Panel1", .lugar = {8, 40, 251, 210}, .accesible = "Mesa"});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Qt tells a frame as a window would be told; it is a panel of the table.
    plataforma::FijarRol(Panel1, QAccessible::Pane);
    Image1 = Crear<Imagen>(
        Panel1,
        {"Image1", {1, 1, 249, 208}, nullptr, {}, Qt::ArrowCursor, arte::imagen::pano, "Paño"});
    // The five dice are placed inside Panel1, not the window. A to E take the keys F6 to F10.
    const Diseno dados[] = {
        {.nombre = "DadoA", .lugar = {40, 8, 73, 73}, .accesible = "Dado A", .teclas = "F6"},
        {.nombre = "DadoB", .lugar = {144, 8, 73, 73}, .accesible = "Dado B", .teclas = "F7"},
        {.nombre = "DadoC", .lugar = {8, 80, 73, 73}, .accesible = "Dado C", .teclas = "F8"},
        {.nombre = "DadoD", .lugar = {176, 80, 73, 73}, .accesible = "Dado D", .teclas = "F9"},
        {.nombre = "DadoE", .lugar = {92, 136, 73, 73}, .accesible = "Dado E", .teclas = "F10"}};
    for (int i = 0; i < quintara::kDados; ++i) {
        Dados[i] = Crear<Imagen>(Panel1, dados[i]);
        Dados[i]->FijarTransparente(true);
        Dados[i]->FijarPulsable(true);
        // Every die starts described as not thrown: face 0, value 0, a new turn.
        Dados[i]->setAccessibleDescription(EstadoDado(0, 0, true));
    }
    // Only C, D and E get the blank die picture here; A and B start with no picture.
    for (int i = 2; i < quintara::kDados; ++i)  // C, D, E
        Dados[i]->CargarRecurso(arte::imagen::dado_blanco);

    JUGAR = Crear<plataforma::BotonRapido>(this, {"JUGAR",
                                                  {264, 40, 185, 211},
                                                  nullptr,
                                                  {},
                                                  kMano,
                                                  arte::imagen::cubilete,
                                                  "Cubilete",
                                                  "F5"});
    // Before any game, the cup is described as having no game.
    JUGAR->setAccessibleDescription(EstadoCubilete(false, 0));
    // The burst goes over the cup, so it is made after it.
    Image2 = Crear<Imagen>(
        this, {.nombre = "Image2", .lugar = {254, 24, 203, 233}, .accesible = "Cubilete pulsado"});
    Image2->FijarTransparente(true);
    Image2->CargarRecurso(arte::imagen::cubilete_estallido);
    Image2->setAttribute(Qt::WA_TransparentForMouseEvents);  // the cup keeps its mouse
    // It stays hidden until JUGARMouseDown shows it and JUGARMouseUp hides it again.
    Image2->hide();
    // The burst reaches up behind the row of buttons; they stay on top of it.
    for (QWidget* boton : std::initializer_list<QWidget*>{NuevoJuego, BitBtn4, BitBtn2, BitBtn5,
                                                          SpeedButton1, BitBtn3})
        boton->raise();
    BitBtn6 = Crear<plataforma::BotonImagen>(this, {"BitBtn6",
                                                    {264, 256, 185, 33},
                                                    "Anotar Puntaje",
                                                    {kComic, 16},
                                                    kMano,
                                                    arte::imagen::anotar});
    BitBtn6->setEnabled(false);

    const Letra negrita12{kComic, 12, true};
    GroupBox1 =
        Crear<QGroupBox>(this, {"GroupBox1", {8, 248, 117, 41}, " Jugador Actual ", negrita12});
    Edit1 = Crear<QLineEdit>(
        GroupBox1, {.nombre = "Edit1", .lugar = {4, 14, 109, 24}, .accesible = "Jugador Actual"});
    // Read-only: it only shows the current player.
    Edit1->setReadOnly(true);
    MJ = Crear<QCheckBox>(this, {"MJ", {134, 264, 121, 17}, "Activar Mensajes", negrita12, kMano});
    MJ->setChecked(true);
    // The announcer carries advice, the hint about marking a die, and each throw's result.
    Anuncio = new plataforma::Anunciador(this);
}

void tfQuintara::CrearPlanilla() {
    // The sheet starts at y kAltoPlegado, so the folded window hides it until BitBtn5Click unfolds
    // the window.
    Tabla = Crear<plataforma::RejillaCadenas>(
        this, {.nombre = "Tabla",
               .lugar = {8, kAltoPlegado, 441, 238},  // just below the folded window
               .letra = {kComic, 11},
               .accesible = "Planilla de puntajes"});
    // The model reads each cell on demand from the game's sheet, passing column then row. Tabla is
    // its parent.
    auto* modelo = new plataforma::ModeloCadenas(
        quintara::kColumnasTabla, quintara::kFilasTabla,
        [this](int c, int f) { return QString::fromStdString(juego_->Tabla.Celda(c, f)); }, Tabla);
    Tabla->FijarModelo(modelo);
    Tabla->FijarMedidas({90, 87, 86, 86, 84}, 17);
    // Any change in the game's sheet refreshes the whole model. The destructor removes this
    // callback.
    juego_->Tabla.AlCambiar([modelo] { modelo->Refrescar(); });

    // It sits at the same y as the sheet and starts hidden, so nothing shows it.
    Texto = Crear<QLineEdit>(this, {.nombre = "Texto",
                                    .lugar = {97, kAltoPlegado, 90, 23},
                                    .accesible = "Texto tecleado en la planilla"});
    Texto->setReadOnly(true);
    Texto->hide();
}

// Hidden until ComenzarJuego places them over the sheet.
void tfQuintara::CrearPanelesModo() {
    panel2Jugadores = CrearPanelModo(
        this,
        {.nombre = "panel2Jugadores", .lugar = {0, 0, 177, 257}, .accesible = "Modo 2 Jugadores"},
        {{{"Modo", {kComic, 48, true}},
          {"2", {"Pristina", 64, true}},
          {"Jugadores", {kComic, 35, true}}}});
    panel2Jugadores->setAccessibleDescription(
        QString::fromUtf8("cubre las columnas de los jugadores 3 y 4"));
    Panel3Jugadores = CrearPanelModo(
        this,
        {.nombre = "Panel3Jugadores", .lugar = {0, 0, 89, 257}, .accesible = "Modo 3 Jugadores"},
        {{{"Modo", {kComic, 21, true}},
          {"3", {"Pristina", 64, true}},
          {"Jugadores", {kComic, 17, true}}}});
    Panel3Jugadores->setAccessibleDescription(QString::fromUtf8("cubre la columna del jugador 4"));
}

void tfQuintara::CrearConsejo() {
    // This menu opens only from a right click on the cloth, through the connection made in
    // Conectar.
    MenuPano = new QMenu(this);
    MenuPano->setObjectName(QStringLiteral("MenuPano"));
    MenuPano->setAccessibleName(QString::fromUtf8("Menú del paño"));
    AccionConsejo = plataforma::CrearAccion(MenuPano, kAccionConsejo);
    AccionAnalisis = plataforma::CrearAccion(MenuPano, {.nombre = "AccionAnalisis",
                                                        .lugar = {},
                                                        .texto = "Análisis de la partida",
                                                        .teclas = "F3"});
    // Neither can answer until the game's adviser, made when the game first
    // asks for a window other than the table, says they can.
    AccionConsejo->setEnabled(false);
    AccionAnalisis->setEnabled(false);
    // With CustomContextMenu, a right click on the cloth sends customContextMenuRequested, and
    // Conectar turns that into MenuPano's popup.
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    // One highlight per die, children of Panel1 like the dice. MostrarConsejo and OcultarConsejo
    // show and hide them.
    for (int d = 0; d < quintara::kDados; ++d) ResalteDado[d] = new plataforma::Resalte(Panel1);
}

void tfQuintara::MostrarConsejo(const QString& texto, const QString& hablado,
                                const std::array<bool, quintara::kDados>& guardar) {
    // The dice to keep are circled and all the others lose their circle, so earlier advice never
    // leaves stale marks.
    for (int d = 0; d < quintara::kDados; ++d) {
        if (guardar[d])
            ResalteDado[d]->Rodear(Dado(d));
        else
            ResalteDado[d]->hide();
    }
    // Over the cup, which still takes its clicks through it.
    const QRect cubilete = JUGAR->geometry();
    // The note sits 2 pixels inside the cup on every side. With JUGAR at 264, 40 and 185 wide, it
    // goes at 266, 42 and is 181 wide. NotaConsejo is made in Completar, so this call and
    // OcultarConsejo need Completar to have run.
    NotaConsejo->Mostrar(texto, cubilete.topLeft() + QPoint(2, 2), cubilete.width() - 4);
    plataforma::Describir(NotaConsejo, hablado);
    // The spoken text becomes the note's description and is also announced, so a reader hears it
    // now and finds it again on the note.
    Anuncio->Anunciar(hablado);
}

void tfQuintara::OcultarConsejo() {
    for (plataforma::Resalte* resalte : ResalteDado) resalte->hide();
    NotaConsejo->hide();
}

void tfQuintara::Conectar() {
    using plataforma::BotonImagen;
    using plataforma::BotonRapido;
    plataforma::Conectar(NuevoJuego, &BotonImagen::clicked, this, [this] { NuevoJuegoClick(); });
    plataforma::Conectar(BitBtn4, &BotonImagen::clicked, this, [this] { BitBtn4Click(); });
    // The help menu opens on the mouse press, not on a click.
    plataforma::Conectar(BitBtn2, &BotonImagen::MouseDown, this,
                         [this](Qt::MouseButton, QPoint punto) { BitBtn2MouseDown(punto); });
    // The menu takes the release, so the button would stay pressed.
    QObject::connect(PopupMenu1, &QMenu::aboutToHide, BitBtn2, [this] { BitBtn2->setDown(false); });
    // So only a key or a screen reader clicks it: the menu opens with its
    // first item highlighted, as Down would, so that something is heard.
    plataforma::Conectar(BitBtn2, &BotonImagen::clicked, this, [this] {
        if (!PopupMenu1->isVisible() || PopupMenu1->activeAction()) return;
        QKeyEvent abajo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        // sendEvent delivers the key at once, so the first item is highlighted before this lambda
        // returns.
        QCoreApplication::sendEvent(PopupMenu1, &abajo);
    });
    plataforma::Conectar(BitBtn5, &BotonImagen::clicked, this, [this] { BitBtn5Click(); });
    plataforma::Conectar(SpeedButton1, &BotonRapido::clicked, this,
                         [this] { SpeedButton1Click(); });
    plataforma::Conectar(BitBtn3, &BotonImagen::clicked, this, [this] { BitBtn3Click(); });
    for (int d = 0; d < quintara::kDados; ++d) {
        plataforma::Conectar(Dados[d], &plataforma::Imagen::Click, this, [this, d] {
            // While the computer plays, these handlers drop clicks and right clicks on the dice,
            // the press and the click on the cup, and the click on the score button.
            if (!JuegaLaComputadora()) DadoClick(d);
        });
        plataforma::Conectar(Dados[d], &plataforma::Imagen::ContextPopup, this, [this, d] {
            if (!JuegaLaComputadora()) DadoContextPopup(d);
        });
    }
    plataforma::Conectar(JUGAR, &BotonRapido::MouseDown, this,
                         [this](Qt::MouseButton boton, QPoint) {
                             if (!JuegaLaComputadora()) JUGARMouseDown(boton);
                         });
    // The cup's release is handled even while the computer plays, so the burst picture never stays
    // up after a press.
    plataforma::Conectar(JUGAR, &BotonRapido::MouseUp, this,
                         [this](Qt::MouseButton boton, QPoint) { JUGARMouseUp(boton); });
    plataforma::Conectar(JUGAR, &BotonRapido::clicked, this, [this] {
        if (!JuegaLaComputadora()) JUGARClick();
    });
    plataforma::Conectar(BitBtn6, &BotonImagen::clicked, this, [this] {
        if (!JuegaLaComputadora()) BitBtn6Click();
    });
    plataforma::Conectar(Image1, &QWidget::customContextMenuRequested, this,
                         [this](QPoint punto) { MenuPano->popup(Image1->mapToGlobal(punto)); });
}

bool tfQuintara::JuegaLaComputadora() const { return quintara::JuegaLaComputadora(*juego_); }

void tfQuintara::NuevoJuegoClick() { juego_->NuevoJuego(); }

void tfQuintara::BitBtn4Click() { juego_->TerminarJuego(); }

void tfQuintara::BitBtn2MouseDown(QPoint punto) {
    const QPoint ventana = frameGeometry().topLeft();
    // The menu opens at the window frame's top-left, plus the press point, plus 115 to the right
    // and 30 down. With the frame at 100, 200 and a press at 10, 5, it opens at 225, 235.
    PopupMenu1->popup(ventana + punto + QPoint(115, 30));
}

void tfQuintara::BitBtn5Click() {
    Completar();  // pressed by a screen reader before the first paint
    // Switches between the two heights: any height other than kAltoDesplegado unfolds the window,
    // and kAltoDesplegado folds it.
    FijarCliente(QSize(kAncho, height() == kAltoDesplegado ? kAltoPlegado : kAltoDesplegado));
    Centrar();
}

void tfQuintara::SpeedButton1Click() {
    // The main window is hidden before About is shown, and About is not allowed to close.
    controles_.Ocultar(quintara::Ventana::Principal);
    controles_.Mostrar(quintara::Ventana::About);
    controles_.PermitirCierre(quintara::Ventana::About, false);
}

void tfQuintara::BitBtn3Click() {
    // PermitirSalir is set before close is called, so it is already 1 while the window closes.
    juego_->Estado.PermitirSalir = 1;
    close();
}

void tfQuintara::DadoClick(int dado) { juego_->MarcarDado(dado); }

// A right click on a die marks it exactly as a left click does.
void tfQuintara::DadoContextPopup(int dado) { juego_->MarcarDado(dado); }

void tfQuintara::JUGARMouseDown(Qt::MouseButton boton) {
    // A right press is recorded as "Der"; any other button, the middle one included, counts as
    // "Izq".
    juego_->Estado.UltimoBoton = boton == Qt::RightButton ? "Der" : "Izq";
    // The burst shows for every button except the right one.
    if (boton != Qt::RightButton) Image2->show();
}

void tfQuintara::JUGARMouseUp(Qt::MouseButton boton) {
    if (boton != Qt::RightButton) Image2->hide();
}

int tfQuintara::UltimoDadoQueTira() const {
    const quintara::EstadoJuego& e = juego_->Estado;
    // Returns -1 when no throw will happen: throwing not allowed, fewer than two players, or no
    // throws left.
    if (e.PuedeTirar != 1 || e.NumJugadores < 2 || e.TirosRestantes == 0) return -1;
    // Scanning from E down finds the last die the throw changes. With TirarTodos 1 that is E (4);
    // otherwise it is the highest marked die, so marks on A and C give 2.
    for (int d = quintara::kDados - 1; d >= 0; --d)
        if (e.TirarTodos == 1 || juego_->DadoMarcado(d)) return d;
    return -1;
}

void tfQuintara::JUGARClick() {
    const quintara::EstadoJuego& e = juego_->Estado;
    // Two or more players with throws left but PuedeTirar not 1 is the case where no die is
    // marked.
    if (e.PuedeTirar != 1 && e.NumJugadores >= 2 && e.TirosRestantes > 0) {
        // Nothing to throw again: a player who cannot see the dice hears why.
        plataforma::Describir(JUGAR, EstadoCubilete(true, e.TirosRestantes, true));
        Anuncio->Anunciar(QString::fromUtf8("Marque un dado para volver a tirar"));
    }
    // anunciarTras_ holds the die that ends the throw only while Tirar runs. Fin's destructor sets
    // it back to -1 when this call returns, even if Tirar throws an exception.
    anunciarTras_ = UltimoDadoQueTira();
    struct Fin {
        int& dado;
        ~Fin() { dado = -1; }
    } fin{anunciarTras_};
    juego_->Tirar();
}

void tfQuintara::BitBtn6Click() { juego_->AbrirEleccion(); }

void tfQuintara::TablaKeyPress(const QString& caracter) {
    // Any key but Enter ("\r") is added to the hidden Texto. Enter sends what was gathered, with
    // the sheet's current column and row.
    if (caracter != QLatin1String("\r")) {
        Texto->setText(Texto->text() + caracter);
        return;
    }
    const std::string escrito = Texto->text().toStdString();
    Texto->clear();  // emptied even when the text is refused
    juego_->EscribirTecleado(Tabla->Col(), Tabla->Row(), escrito);
}

void tfQuintara::DadoCambiado(int dado, int cara) {
    // The game changes the state before it loads the pictures, except for the
    // die being loaded: its own face comes with its picture.
    const quintara::EstadoJuego& e = juego_->Estado;
    // The die and the cup are described anew on every change. A cara of 0 makes EstadoDado use the
    // value kept in the state.
    plataforma::Describir(Dado(dado), EstadoDado(cara, e.ValorDado[dado], e.TirarTodos == 1));
    plataforma::Describir(JUGAR, EstadoCubilete(e.NumJugadores >= 2, e.TirosRestantes));
    // Only the die chosen by UltimoDadoQueTira, and only with a real face, leads to an
    // announcement.
    if (dado != anunciarTras_ || cara == 0) return;
    // The throw's last picture: said before any announcement of what it made.
    std::array<int, quintara::kDados> caras{};
    // The loaded die's face comes from cara and the rest from the state. Loading E with 6 while A
    // to D hold 3, 3, 5, 1 announces "Salió 3, 3, 5, 1, 6".
    for (int d = 0; d < quintara::kDados; ++d) caras[d] = d == dado ? cara : e.ValorDado[d];
    Anuncio->Anunciar(AnuncioTirada(caras));
}

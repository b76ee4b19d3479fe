/*
 * Builds and fills the analysis dialog: an explanation, a summary row per seat, a table of each
 * seat's costliest decisions, and beside them the chart with the chosen decision's detail below.
 * Mostrar numbers the costly decisions in the same seat order GraficoChance::Mostrar uses for
 * decisiones_, and decisionDeFila_ maps each table row to that number. A choice in either place
 * reaches Elegida, which marks the chart, shows the detail and moves the table's row; the chart's
 * Elegir emits nothing and the row moves only when it differs, so the round trip ends.
 */
#include "analisis/uAnalisis.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>

#include "analisis/textos_analisis.h"
#include "computadora/consejo.h"
#include "juego.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/controles/diseno.h"
#include "plataforma/controles/numeros.h"

using plataforma::Crear;

namespace {

// The accented literals are UTF-8 and are converted as such into QString.
QString U(const char* texto) { return QString::fromUtf8(texto); }

const char* const kExplicacion =
    "Cada decisión se compara con la que habría tomado la computadora, que juega para ganar. "
    "Chance perdida: cuánta chance de ganar se perdió frente a esa decisión. Puntos perdidos: "
    "cuántos puntos menos se esperaban al final, jugando el resto por puntos; son negativos "
    "cuando la decisión esperaba más puntos que la de la computadora, que los cedió a cambio "
    "de más chance de ganar. Cada pérdida se mide desde donde se tomó la decisión y se suman "
    "todas: la chance perdida puede pasar del 100 %. Precisión: las decisiones que fueron tan "
    "buenas como la mejor.";

// Read-only, with no selection unless the caller sets one, and no scroll bars, since Ajustar makes
// the table as large as its cells.
QTableWidget* NuevaTabla(QWidget* padre, const char* nombre, const char* accesible,
                         const QStringList& encabezados) {
    auto* tabla =
        Crear<QTableWidget>(padre, {.nombre = nombre, .lugar = {}, .accesible = accesible});
    tabla->setColumnCount(static_cast<int>(encabezados.size()));
    tabla->setHorizontalHeaderLabels(encabezados);
    tabla->verticalHeader()->hide();
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setSelectionMode(QAbstractItemView::NoSelection);
    tabla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabla->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabla->setWordWrap(false);
    // Tab goes on to the next control, the arrows within the table: through
    // every cell it took seventy presses to reach the chart.
    tabla->setTabKeyNavigation(false);
    return tabla;
}

// The table takes ownership of the new item; numbers are right-aligned.
void Poner(QTableWidget* tabla, int fila, int columna, const QString& texto, bool numero = false) {
    auto* celda = new QTableWidgetItem(texto);
    if (numero) celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tabla->setItem(fila, columna, celda);
}

// As large as its cells, so that nothing scrolls.
void Ajustar(QTableWidget* tabla) {
    tabla->resizeColumnsToContents();
    tabla->resizeRowsToContents();
    // Frame on both sides, then the columns across and the header plus every row down; it must run
    // after the table is filled, as the sizes come from the cells.
    int ancho = 2 * tabla->frameWidth(), alto = 2 * tabla->frameWidth();
    for (int c = 0; c < tabla->columnCount(); ++c) ancho += tabla->columnWidth(c);
    alto += tabla->horizontalHeader()->sizeHint().height();
    for (int f = 0; f < tabla->rowCount(); ++f) alto += tabla->rowHeight(f);
    tabla->setFixedSize(ancho, alto);
}

// A square of the seat's colour beside its name, as on the chart.
QIcon Muestra(int asiento) {
    QIcon icono;
    // A 10-pixel square at device pixel ratios 1 and 2, so high-density screens get a sharp one.
    for (int escala : {1, 2}) {
        QPixmap muestra(10 * escala, 10 * escala);
        muestra.setDevicePixelRatio(escala);
        muestra.fill(ColorDeAsiento(asiento));
        // The same on a selected row: the style would tint it.
        for (QIcon::Mode modo : {QIcon::Normal, QIcon::Selected}) icono.addPixmap(muestra, modo);
    }
    return icono;
}

QString Dados(const quintara::ValoresDados& dados) {
    QStringList caras;
    // Faces joined by spaces: 6, 6 and 3 give "6 6 3".
    for (int cara : dados) caras << QString::number(cara);
    return caras.join(QLatin1Char(' '));
}

}  // namespace

TfAnalisis::TfAnalisis()
    : Formulario(U("Análisis de la partida"), QSize(480, 360), {.dialogo = true}) {
    setObjectName(QStringLiteral("fAnalisis"));
    setFont(plataforma::Fuente({"MS Sans Serif", 12}, font()));
    Explicacion =
        Crear<QLabel>(this, {.nombre = "Explicacion", .lugar = {}, .texto = kExplicacion});
    Explicacion->setWordWrap(true);
    Resumen = NuevaTabla(
        this, "Resumen", "Resumen por jugador",
        {U("Jugador"), U("Decisiones"), U("Puntos perdidos"), U("Chance perdida"), U("Precisión")});
    Titulo = Crear<QLabel>(this, {.nombre = "Titulo",
                                  .lugar = {},
                                  .texto = "Las decisiones más costosas de cada jugador",
                                  .letra = {nullptr, 12, true}});
    Costosas = NuevaTabla(
        this, "Costosas", "Decisiones más costosas",
        {U("Jugador"), U("Turno"), U("Dados"), U("Hizo"), U("Lo mejor"), U("Puntos"), U("Chance")});
    Titulo->setBuddy(Costosas);
    // The dice column is drawn by a delegate sharing caras_, which Mostrar loads with the game's
    // dice pictures.
    Costosas->setItemDelegateForColumn(2, new DelegadoDados(caras_, Costosas));
    Costosas->setSelectionMode(QAbstractItemView::SingleSelection);
    Costosas->setSelectionBehavior(QAbstractItemView::SelectRows);
    TituloGrafico = Crear<QLabel>(
        this,
        {.nombre = "TituloGrafico", .lugar = {}, .texto = nullptr, .letra = {nullptr, 12, true}});
    TituloGrafico->setText(TextoGrafico());
    Grafico = new GraficoChance(this);
    Grafico->setObjectName(QStringLiteral("Grafico"));
    // Fixed at its size hint, 420 by 250, and the detail below takes the same width.
    Grafico->setFixedSize(Grafico->sizeHint());
    TituloGrafico->setBuddy(Grafico);
    Detalle = new DetalleDecision(caras_, this);
    Detalle->setFixedWidth(Grafico->width());
    plataforma::Conectar(Grafico, &GraficoChance::DecisionElegida, this,
                         [this](int decision) { Elegida(decision); });
    // Watched for the focus arriving. A row change, by keys or click, chooses that row's decision;
    // a placeholder row maps to -1, which Elegida ignores, so the previous choice stays.
    Costosas->installEventFilter(this);
    // The row the arrows or a click reach is the one chosen.
    plataforma::Conectar(Costosas, &QTableWidget::currentCellChanged, this,
                         [this](int fila, int, int, int) { Elegida(DecisionDeFila(fila)); });
    BotonCerrar = Crear<QPushButton>(this, {.nombre = "BotonCerrar",
                                            .lugar = {},
                                            .texto = "&Cerrar",
                                            .accesible = "Cerrar el análisis",
                                            .teclas = "Esc"});
    BotonCerrar->setFocusPolicy(Qt::StrongFocus);
    plataforma::Conectar(BotonCerrar, &QPushButton::clicked, this, [this] { close(); });

    auto* ventana = new QVBoxLayout(this);
    // The window takes the layout's size and cannot be resized.
    ventana->setSizeConstraint(QLayout::SetFixedSize);
    auto* lados = new QHBoxLayout;
    lados->setSpacing(16);
    auto* tablas = new QVBoxLayout;
    tablas->addWidget(Explicacion);
    tablas->addWidget(Resumen);
    tablas->addSpacing(6);
    tablas->addWidget(Titulo);
    tablas->addWidget(Costosas);
    tablas->addStretch(1);
    auto* grafico = new QVBoxLayout;
    grafico->addWidget(TituloGrafico);
    grafico->addWidget(Grafico);
    grafico->addSpacing(4);
    grafico->addWidget(Detalle);
    grafico->addStretch(1);
    lados->addLayout(tablas);
    lados->addLayout(grafico);
    ventana->addLayout(lados);
    ventana->addWidget(BotonCerrar, 0, Qt::AlignRight);
}

// The keys come to the table on its first row, which is chosen at once; Qt
// puts them there only the first time the table takes the focus.
bool TfAnalisis::eventFilter(QObject* objeto, QEvent* evento) {
    // Focus from the mouse is left alone, as the click sets its own cell; from the keys, row 0 is
    // set, whose currentCellChanged then chooses its decision, or nothing for a placeholder row.
    if (objeto == Costosas && evento->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::MouseFocusReason &&
        Costosas->currentRow() < 0 && Costosas->rowCount() > 0)
        Costosas->setCurrentCell(0, 0);
    return Formulario::eventFilter(objeto, evento);
}

int TfAnalisis::DecisionDeFila(int fila) const {
    return fila >= 0 && fila < int(decisionDeFila_.size()) ? decisionDeFila_[std::size_t(fila)]
                                                           : -1;
}

void TfAnalisis::Elegida(int decision) {
    const auto& decisiones = Grafico->Decisiones();
    // Any number outside the chart's decisions, the -1 of a placeholder row among them, is
    // ignored.
    if (decision < 0 || decision >= int(decisiones.size())) return;
    Grafico->Elegir(decision);
    const quintara::DecisionPesada& d = decisiones[std::size_t(decision)];
    // Seats are 1-based; value gives an empty name for a seat without one.
    Detalle->Mostrar(&d, nombres_.value(d.tomada.antes.marcador.asiento - 1), conChance_);
    // Setting the row emits currentCellChanged and calls Elegida again with the same decision;
    // that call finds the row already current and stops.
    for (int fila = 0; fila < Costosas->rowCount(); ++fila)
        if (DecisionDeFila(fila) == decision && Costosas->currentRow() != fila)
            Costosas->setCurrentCell(fila, 0);
}

void TfAnalisis::Mostrar(const quintara::Analisis& analisis, const quintara::Juego& juego) {
    using plataforma::Decimal;
    // Each face's picture is loaded from the path the game gives for it.
    caras_.Cargar([&juego](int cara) { return juego.RutaDado(cara); });
    nombres_.clear();
    for (const std::string& nombre : juego.Estado.Jugadores)
        nombres_ << QString::fromStdString(nombre);
    conChance_ = analisis.conChance;
    // Cleared before the rows go, so any currentCellChanged raised while the table empties maps to
    // -1 and chooses nothing.
    decisionDeFila_.clear();
    // Counts only real decisions, in the order the chart's Mostrar joins each seat's costosas, so
    // the number is an index into Grafico->Decisiones().
    int decision = 0;
    using plataforma::Porcentaje;
    const auto chance = [&](double parte) {
        // A dash stands for chances that were not computed.
        return analisis.conChance ? Porcentaje(parte) : U("—");
    };
    Resumen->setRowCount(static_cast<int>(analisis.asientos.size()));
    Costosas->setRowCount(0);
    for (const quintara::AnalisisAsiento& a : analisis.asientos) {
        const QString nombre = nombres_.value(a.asiento - 1);
        // Summary rows follow seat numbers, taken as 1 up to the number of seats.
        const int fila = a.asiento - 1;
        Poner(Resumen, fila, 0, nombre);
        Resumen->item(fila, 0)->setIcon(Muestra(a.asiento));
        Poner(Resumen, fila, 1, QString::number(a.decisiones), true);
        Poner(Resumen, fila, 2, Decimal(a.perdido.puntos), true);
        Poner(Resumen, fila, 3, chance(a.perdido.chance), true);
        // Precisión rounded to a whole percent, with a no-break space before the sign as on the
        // chart's axis.
        Poner(Resumen, fila, 4, QStringLiteral("%1\u00a0%").arg(qRound(a.Precision() * 100)), true);
        // A seat with no costly decision still gets a row, its text spanning every column but the
        // name's, mapped to -1.
        if (a.costosas.empty()) {
            const int f = Costosas->rowCount();
            Costosas->insertRow(f);
            decisionDeFila_.push_back(-1);
            Poner(Costosas, f, 0, nombre);
            Costosas->item(f, 0)->setIcon(Muestra(a.asiento));
            Poner(Costosas, f, 1, U("ninguna decisión le costó"));
            Costosas->setSpan(f, 1, 1, Costosas->columnCount() - 1);
        }
        for (const quintara::DecisionPesada& d : a.costosas) {
            const quintara::PosicionTurno& p = d.tomada.antes;
            const int f = Costosas->rowCount();
            Costosas->insertRow(f);
            decisionDeFila_.push_back(decision++);
            Poner(Costosas, f, 0, nombre);
            Costosas->item(f, 0)->setIcon(Muestra(a.asiento));
            Poner(Costosas, f, 1, QString::number(d.tomada.ronda), true);
            Poner(Costosas, f, 2, Dados(p.dados));
            Costosas->item(f, 2)->setData(kRolDados, DatosDeDados(p.dados));
            Poner(Costosas, f, 3,
                  QString::fromStdString(quintara::Describir(p, d.tomada.eleccion)));
            Poner(Costosas, f, 4, QString::fromStdString(quintara::Describir(p, d.mejor)));
            Poner(Costosas, f, 5, Decimal(d.costo.puntos), true);
            Poner(Costosas, f, 6, chance(d.costo.chance), true);
        }
    }
    Ajustar(Resumen);
    Ajustar(Costosas);
    // The explanation wraps within the wider table's width.
    Explicacion->setFixedWidth(std::max(Resumen->width(), Costosas->width()));
    // Filled after nombres_, so the chart's legend and texts have the seats' names; the detail
    // starts empty, as nothing is chosen.
    Grafico->Mostrar(analisis, nombres_);
    Detalle->Mostrar(nullptr, {}, conChance_);
    // Without the seats' chances there is no line to draw.
    TituloGrafico->setVisible(analisis.conChance);
    Grafico->setVisible(analisis.conChance);
    // Opened on the summary, as the first time, not on the row of the table
    // left with the focus, which would choose that row's decision.
    Resumen->setFocus();
    // The size is settled before the window is centred.
    adjustSize();
    Centrar();
}

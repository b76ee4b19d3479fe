#include "analisis/uAnalisis.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "computadora/consejo.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/controles/diseno.h"
#include "plataforma/controles/numeros.h"

using plataforma::Crear;

namespace {

QString U(const char* texto) { return QString::fromUtf8(texto); }

const char* const kExplicacion =
    "Cada decisión se compara con la que habría tomado la computadora, que juega para ganar. "
    "Chance perdida: cuánta chance de ganar se perdió frente a esa decisión. Puntos perdidos: "
    "cuántos puntos menos se esperaban al final, jugando el resto por puntos; son negativos "
    "cuando la decisión esperaba más puntos que la de la computadora, que los cedió a cambio "
    "de más chance de ganar. Cada pérdida se mide desde donde se tomó la decisión y se suman "
    "todas: la chance perdida puede pasar del 100 %. Precisión: las decisiones que fueron tan "
    "buenas como la mejor.";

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
    return tabla;
}

void Poner(QTableWidget* tabla, int fila, int columna, const QString& texto, bool numero = false) {
    auto* celda = new QTableWidgetItem(texto);
    if (numero) celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tabla->setItem(fila, columna, celda);
}

// As large as its cells, so that nothing scrolls.
void Ajustar(QTableWidget* tabla) {
    tabla->resizeColumnsToContents();
    tabla->resizeRowsToContents();
    int ancho = 2 * tabla->frameWidth(), alto = 2 * tabla->frameWidth();
    for (int c = 0; c < tabla->columnCount(); ++c) ancho += tabla->columnWidth(c);
    alto += tabla->horizontalHeader()->sizeHint().height();
    for (int f = 0; f < tabla->rowCount(); ++f) alto += tabla->rowHeight(f);
    tabla->setFixedSize(ancho, alto);
}

QString Dados(const quintara::ValoresDados& dados) {
    QStringList caras;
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
    BotonCerrar = Crear<QPushButton>(this, {.nombre = "BotonCerrar",
                                            .lugar = {},
                                            .texto = "&Cerrar",
                                            .accesible = "Cerrar el análisis",
                                            .teclas = "Esc"});
    BotonCerrar->setFocusPolicy(Qt::StrongFocus);
    plataforma::Conectar(BotonCerrar, &QPushButton::clicked, this, [this] { close(); });

    auto* columna = new QVBoxLayout(this);
    columna->setSizeConstraint(QLayout::SetFixedSize);
    columna->addWidget(Explicacion);
    columna->addWidget(Resumen);
    columna->addSpacing(6);
    columna->addWidget(Titulo);
    columna->addWidget(Costosas);
    columna->addWidget(BotonCerrar, 0, Qt::AlignRight);
}

void TfAnalisis::Mostrar(const quintara::Analisis& analisis,
                         const std::array<std::string, quintara::kAsientos>& nombres) {
    using plataforma::Decimal;
    using plataforma::Porcentaje;
    const auto chance = [&](double parte) {
        return analisis.conChance ? Porcentaje(parte) : U("—");
    };
    Resumen->setRowCount(static_cast<int>(analisis.asientos.size()));
    Costosas->setRowCount(0);
    for (const quintara::AnalisisAsiento& a : analisis.asientos) {
        const QString nombre = QString::fromStdString(nombres.at(a.asiento - 1));
        const int fila = a.asiento - 1;
        Poner(Resumen, fila, 0, nombre);
        Poner(Resumen, fila, 1, QString::number(a.decisiones), true);
        Poner(Resumen, fila, 2, Decimal(a.perdido.puntos), true);
        Poner(Resumen, fila, 3, chance(a.perdido.chance), true);
        Poner(Resumen, fila, 4, QStringLiteral("%1\u00a0%").arg(qRound(a.Precision() * 100)), true);
        if (a.costosas.empty()) {
            const int f = Costosas->rowCount();
            Costosas->insertRow(f);
            Poner(Costosas, f, 0, nombre);
            Poner(Costosas, f, 1, U("ninguna decisión le costó"));
            Costosas->setSpan(f, 1, 1, Costosas->columnCount() - 1);
        }
        for (const quintara::DecisionPesada& d : a.costosas) {
            const quintara::PosicionTurno& p = d.tomada.antes;
            const int f = Costosas->rowCount();
            Costosas->insertRow(f);
            Poner(Costosas, f, 0, nombre);
            Poner(Costosas, f, 1, QString::number(d.tomada.ronda), true);
            Poner(Costosas, f, 2, Dados(p.dados));
            Poner(Costosas, f, 3,
                  QString::fromStdString(quintara::Describir(p, d.tomada.eleccion)));
            Poner(Costosas, f, 4, QString::fromStdString(quintara::Describir(p, d.mejor)));
            Poner(Costosas, f, 5, Decimal(d.costo.puntos), true);
            Poner(Costosas, f, 6, chance(d.costo.chance), true);
        }
    }
    Ajustar(Resumen);
    Ajustar(Costosas);
    Explicacion->setFixedWidth(std::max(Resumen->width(), Costosas->width()));
    adjustSize();
    Centrar();
}

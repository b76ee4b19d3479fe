/*
 * Builds the decision detail as two pages in a stacked layout. Page 0 holds the invitation text;
 * page 1 is a grid with the turn and seat, a row of dice pictures, and what was done, what was
 * best and the cost. Mostrar picks the page by whether a decision was given and fills the labels
 * from that decision using the analysis text helpers. A stacked layout sizes itself to its largest
 * page, which keeps the panel steady as pages change.
 */
#include "analisis/detalle_decision.h"

#include <QGridLayout>
#include <QPainter>

#include "analisis/textos_analisis.h"
#include "plataforma/controles/bitmap.h"
#include "plataforma/escritorio/envoltura_accesible.h"

namespace {

QString U(const char* texto) { return QString::fromUtf8(texto); }

// Top-aligned so each caption lines up with the first line of a wrapping value.
QLabel* Rotulo(const char* texto, QWidget* padre) {
    auto* rotulo = new QLabel(U(texto), padre);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return rotulo;
}

// Values wrap and cannot be selected; their object names let them be found by name.
QLabel* Valor(const char* nombre, QWidget* padre) {
    auto* valor = new QLabel(padre);
    valor->setObjectName(QLatin1String(nombre));
    valor->setWordWrap(true);
    valor->setTextInteractionFlags(Qt::NoTextInteraction);
    return valor;
}

}  // namespace

FilaDeDados::FilaDeDados(const CarasDeDados& caras, QWidget* padre)
    : QWidget(padre), caras_(caras) {
    // Fixed to its sizeHint, so the grid cell does not stretch the row of dice.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    plataforma::FijarRol(this, QAccessible::Graphic);
}

void FilaDeDados::Mostrar(const quintara::ValoresDados& dados) {
    dados_ = dados;
    QStringList caras;
    for (int cara : dados) caras << QString::number(cara);
    // Gives screen readers a name such as "Dados: 3, 3, 5, 6, 1".
    setAccessibleName(U("Dados: ") + caras.join(QStringLiteral(", ")));
    update();
}

QSize FilaDeDados::sizeHint() const { return {CarasDeDados::Ancho(kLado), kLado}; }

void FilaDeDados::paintEvent(QPaintEvent*) {
    // dados_ starts all zero, so a zero first face means nothing has been shown yet and nothing is
    // painted.
    if (dados_[0] == 0) return;
    QPainter pintor(this);
    caras_.Pintar(pintor, QPoint(0, 0), dados_, kLado, plataforma::EscalaPara(this));
}

DetalleDecision::DetalleDecision(const CarasDeDados& caras, QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Detalle"));
    paginas_ = new QStackedLayout(this);
    Invitacion = Valor("Invitacion", this);
    Invitacion->setText(
        U("Elija una de las decisiones marcadas en el gráfico, con un clic o con las flechas "
          "y Enter, o una fila de la tabla, para verla aquí."));
    Invitacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paginas_->addWidget(Invitacion);

    auto* pagina = new QWidget(this);
    auto* grilla = new QGridLayout(pagina);
    grilla->setContentsMargins(0, 0, 0, 0);
    grilla->setHorizontalSpacing(10);
    grilla->setVerticalSpacing(3);
    Cuando = Valor("Cuando", pagina);
    QFont negrita = Cuando->font();
    negrita.setBold(true);
    Cuando->setFont(negrita);
    Dados = new FilaDeDados(caras, pagina);
    Dados->setObjectName(QStringLiteral("Dados"));
    Hizo = Valor("Hizo", pagina);
    Mejor = Valor("Mejor", pagina);
    Costo = Valor("Costo", pagina);
    grilla->addWidget(Cuando, 0, 0, Qt::AlignVCenter);
    grilla->addWidget(Dados, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grilla->addWidget(Rotulo("Hizo:", pagina), 1, 0);
    grilla->addWidget(Hizo, 1, 1);
    grilla->addWidget(Rotulo("Lo mejor:", pagina), 2, 0);
    grilla->addWidget(Mejor, 2, 1);
    grilla->addWidget(Rotulo("Costó:", pagina), 3, 0);
    grilla->addWidget(Costo, 3, 1);
    // Column 1 takes the spare width, and the empty row 4 takes the spare height, which keeps the
    // rows at the top.
    grilla->setColumnStretch(1, 1);
    grilla->setRowStretch(4, 1);
    paginas_->addWidget(pagina);
}

void DetalleDecision::Mostrar(const quintara::DecisionPesada* decision, const QString& nombre,
                              bool conChance) {
    // The page is switched before the early return, so a null decision shows the invitation and
    // leaves the hidden labels as they were.
    paginas_->setCurrentIndex(decision ? 1 : 0);
    if (!decision) return;
    const quintara::DecisionTomada& tomada = decision->tomada;
    // For example, this gives "Turno 7, Ana" for round 7 and the seat name passed in.
    Cuando->setText(QStringLiteral("Turno %1, %2").arg(tomada.ronda).arg(nombre));
    Dados->Mostrar(tomada.antes.dados);
    Hizo->setText(EnPalabras(tomada, tomada.eleccion));
    Mejor->setText(EnPalabras(tomada, decision->mejor));
    Costo->setText(TextoCosto(decision->costo, conChance));
}

/*
 * ModeloCadenas stores no cells: it asks the lector callback for each text whenever the view needs
 * it, and Refrescar tells the view to read everything again. RejillaCadenas hides Qt's headers
 * because the model's heading rows and columns are drawn as ordinary cells. FijarModelo starts on
 * the first cell that is not a heading. Any key press that carries text is sent out as KeyPress
 * instead of being handled by the table.
 */
#include "plataforma/controles/rejilla.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>

namespace plataforma {

ModeloCadenas::ModeloCadenas(int columnas, int filas, Lector lector, QObject* padre)
    : QAbstractTableModel(padre), columnas_(columnas), filas_(filas), lector_(std::move(lector)) {}

void ModeloCadenas::Refrescar() {
    // A single signal covers the whole table, from the first cell to the last.
    emit dataChanged(index(0, 0), index(filas_ - 1, columnas_ - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnas_ - 1);
    emit headerDataChanged(Qt::Vertical, 0, filas_ - 1);
}

int ModeloCadenas::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : filas_; }

int ModeloCadenas::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : columnas_;
}

QVariant ModeloCadenas::data(const QModelIndex& i, int rol) const {
    switch (rol) {
        case Qt::DisplayRole:
            return lector_(i.column(), i.row());
        case Qt::AccessibleTextRole: {
            if (EsFija(i)) return lector_(i.column(), i.row());
            // The parts are the column's heading (row 0), the row's heading (column 0) and the
            // cell itself. If row 0 says "Ana" and column 0 says "Full", a cell holding 35 reads
            // "Ana, Full, 35".
            QStringList partes{lector_(i.column(), 0), lector_(0, i.row()),
                               lector_(i.column(), i.row())};
            // Empty parts, such as an empty corner heading, are dropped so no stray commas appear.
            partes.removeAll(QString());
            return partes.join(QStringLiteral(", "));
        }
        case Qt::ForegroundRole:
            return QBrush(Qt::black);  // headings are not greyed although they cannot be chosen
        case Qt::BackgroundRole:
            // Heading cells are painted in the palette's button colour. Other cells keep the
            // view's background.
            if (EsFija(i)) return QPalette().brush(QPalette::Button);
            return {};
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant ModeloCadenas::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol != Qt::DisplayRole && rol != Qt::AccessibleTextRole) return {};
    // Only row 0 and column 0 give the headings, even when there are more fixed rows or columns.
    return orientacion == Qt::Horizontal ? lector_(seccion, 0) : lector_(0, seccion);
}

Qt::ItemFlags ModeloCadenas::flags(const QModelIndex& i) const {
    // Headings cannot become the current cell: not enabled means skipped by
    // the arrow keys and by clicks.
    if (EsFija(i)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

RejillaCadenas::RejillaCadenas(QWidget* padre) : QTableView(padre) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // A name longer than its column is cut at the grid line, not shortened
    // with an ellipsis: the grid shows what fits of the whole text.
    setTextElideMode(Qt::ElideNone);
}

void RejillaCadenas::FijarModelo(ModeloCadenas* modelo) {
    setModel(modelo);
    // The current cell starts at the first column and row after the headings.
    Seleccionar(modelo->FijasColumnas, modelo->FijasFilas);
}

void RejillaCadenas::FijarMedidas(const std::vector<int>& anchos, int altoFila) {
    for (int c = 0; c < static_cast<int>(anchos.size()); ++c)
        horizontalHeader()->resizeSection(c, anchos[c] + 1);
    // Lowering the minimum to 1 pixel keeps a small altoFila from being raised to the header's
    // usual minimum.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(altoFila + 1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void RejillaCadenas::Seleccionar(int columna, int fila) {
    setCurrentIndex(model()->index(fila, columna));
}

void RejillaCadenas::keyPressEvent(QKeyEvent* evento) {
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const bool foco = evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab;
    // Enter goes out as a carriage return. Tab and Backtab are left to move focus. Keys with no
    // text, such as the arrows, go to QTableView for navigation.
    const QString texto = enter ? QStringLiteral("\r") : evento->text();
    if (!foco && !texto.isEmpty()) {
        emit KeyPress(texto);
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

}  // namespace plataforma

// The string grid: a table of text cells with its first columns and rows
// fixed as headings, cells that cannot be edited in place, and every
// character key it receives handed to its owner.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <vector>

namespace plataforma {

// Reads its cells from the owner, so the grid always shows the owner's data.
class ModeloCadenas : public QAbstractTableModel {
    Q_OBJECT
  public:
    using Lector = std::function<QString(int columna, int fila)>;
    ModeloCadenas(int columnas, int filas, Lector lector, QObject* padre);

    int FijasColumnas = 1;
    int FijasFilas = 1;
    bool EsFija(const QModelIndex& i) const {
        return i.column() < FijasColumnas || i.row() < FijasFilas;
    }
    void Refrescar();  // the owner's data changed

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    // A cell reads to screen readers with its headings: "Ana, Full, 35".
    QVariant data(const QModelIndex& i, int rol) const override;
    // The headings Qt's own (hidden) headers stand for: the texts of the first
    // row and the first column.
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;

  private:
    int columnas_, filas_;
    Lector lector_;
};

class RejillaCadenas : public QTableView {
    Q_OBJECT
  public:
    explicit RejillaCadenas(QWidget* padre);

    void FijarModelo(ModeloCadenas* modelo);
    // Widths and height of the cells' insides; the grid line comes on top.
    void FijarMedidas(const std::vector<int>& anchos, int altoFila);
    int Col() const { return currentIndex().column(); }
    int Row() const { return currentIndex().row(); }
    void Seleccionar(int columna, int fila);

  signals:
    void KeyPress(const QString& caracter);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

}  // namespace plataforma

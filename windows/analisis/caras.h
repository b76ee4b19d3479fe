// The game's own dice pictures, small, for the analysis: read from the
// faces' files once when the analysis is shown, from their 2x files on a
// dense screen, and scaled once for each size, not at every paint. A table
// column shows a throw's dice with DelegadoDados.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "reglas.h"

class CarasDeDados {
  public:
    // The faces 1..6, read from `ruta(cara)`, the game's files. A face whose
    // file cannot be read is drawn as its number in a box.
    void Cargar(const std::function<std::string(int)>& ruta);

    // The face `lado` logical pixels wide, for a screen of `escala` (1 or 2).
    const QPixmap& Cara(int cara, int lado, int escala) const;
    // Five dice side by side, `lado` each, from `origen`.
    void Pintar(QPainter& pintor, QPoint origen, const quintara::ValoresDados& dados, int lado,
                int escala) const;
    static int Ancho(int lado);               // of five dice side by side
    static QPoint Lugar(int dado, int lado);  // of die 0..4 among them

  private:
    std::array<QImage, quintara::kCaras + 1> sencillas_, dobles_;
    mutable std::map<std::tuple<int, int, int>, QPixmap> hechas_;
};

// Item data of a cell that shows dice: the five faces, one byte each.
inline constexpr int kRolDados = Qt::UserRole + 1;
QByteArray DatosDeDados(const quintara::ValoresDados& dados);

// Draws the dice of kRolDados in place of the cell's text, which stays for
// screen readers.
class DelegadoDados : public QStyledItemDelegate {
  public:
    DelegadoDados(const CarasDeDados& caras, QObject* padre);
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

    static constexpr int kLado = 18;

  private:
    const CarasDeDados& caras_;
};

// The score sheet, shown by the main window's grid: the game's only record of
// names and scores. A row is still open to a player while that player's cell
// in it is empty.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace quintara {

enum Fila : int {
    kFilaNombres = 0,
    kFilaAl1 = 1,  // rows 1..6: "Al 1".."Al 6"
    kFilaAl6 = 6,
    kFilaEscalera = 7,
    kFilaFull = 8,
    kFilaPoquer = 9,
    kFilaQuintara = 10,
    kFilaQuintaraDbl = 11,
    kFilaTotales = 12,
};

inline constexpr int kColumnasTabla = 5;  // column 0: labels, 1..4: seats
inline constexpr int kFilasTabla = 13;
inline constexpr int kAsientos = 4;
inline constexpr int kFilasAnotables = 11;

// Column 0 of the sheet, row by row: the one place the rows' names are written.
// The rules name their combinations by it, and the scoring dialog its options.
inline constexpr std::array<const char*, kFilasTabla> kEtiquetas{
    "",         "Al 1", "Al 2",   "Al 3",     "Al 4",          "Al 5",   "Al 6",
    "Escalera", "Full", "Poquer", "Quintara", "Quintara Dbl.", "TOTALES"};

class Planilla {
  public:
    const std::string& Celda(int columna, int fila) const;
    void PonerCelda(int columna, int fila, const std::string& texto);

    // Labels in column 0 and the four names in row 0, empty names included.
    void EscribirEtiquetasYNombres(const std::array<std::string, kAsientos>& nombres);
    void Limpiar();  // all 65 cells, labels and names included

    // Sums rows 1..11 of every seat into row 12. Every cell of rows 1..12 must
    // be empty or an integer; otherwise StrToInt's error escapes and no total
    // is written. Returns the four totals, seat 1 first.
    std::array<int, kAsientos> RecalcularTotales();
    // The total RecalcularTotales writes for seat 1..4, read without writing it.
    // Throws as it does for a scoring cell (rows 1..11) that is not an integer.
    int Total(int asiento) const;

    // Called after every change, so a view can repaint.
    void AlCambiar(std::function<void()> aviso) { aviso_ = std::move(aviso); }

    static const char* Etiqueta(int fila);  // "Al 1" .. "TOTALES"; "" for row 0

  private:
    void Avisar() const {
        if (aviso_) aviso_();
    }

    std::array<std::array<std::string, kFilasTabla>, kColumnasTabla> celdas_;
    std::function<void()> aviso_;
};

}  // namespace quintara

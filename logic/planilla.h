// The score sheet, shown by the main window's grid: the game's only record of
// names and scores. A row is still open to a player while that player's cell
// in it is empty.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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

// A set of a seat's used rows 1..11: bit (fila - 1) for row fila.
constexpr bool FilaUsada(std::uint16_t filasUsadas, int fila) {
    return (filasUsadas >> (fila - 1)) & 1;
}
constexpr std::uint16_t ConFila(std::uint16_t filasUsadas, int fila) {
    return static_cast<std::uint16_t>(filasUsadas | (1u << (fila - 1)));
}
inline constexpr std::uint16_t kTodasUsadas = (1u << kFilasAnotables) - 1;
inline constexpr int kConjuntos = kTodasUsadas + 1;  // sets of used rows, none to all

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
    int Total(int asiento) const {
        const std::optional<int>& total = totales_.at(static_cast<std::size_t>(asiento - 1));
        if (!total) TotalIlegible(asiento);
        return *total;
    }
    // The rows 1..11 of seat 1..4 that hold anything. Both are kept as cells
    // change: reading them converts nothing.
    std::uint16_t FilasUsadas(int asiento) const {
        return usadas_.at(static_cast<std::size_t>(asiento - 1));
    }

    // Called after every change, so a view can repaint.
    void AlCambiar(std::function<void()> aviso) { aviso_ = std::move(aviso); }

    static const char* Etiqueta(int fila);  // "Al 1" .. "TOTALES"; "" for row 0

  private:
    void Avisar() const {
        if (aviso_) aviso_();
    }

    void Resumir(int asiento);                           // its used rows and total, from its cells
    [[noreturn]] void TotalIlegible(int asiento) const;  // throws for its first non-integer

    std::array<std::array<std::string, kFilasTabla>, kColumnasTabla> celdas_;
    // What every position of the game reads of each seat, kept up to date as
    // cells change rather than read again from their texts: the computer, the
    // hint and the decision record ask for them at every throw.
    // Seat 1 at [0]; no total while one of the seat's cells is no integer.
    std::array<std::uint16_t, kAsientos> usadas_{};
    std::array<std::optional<int>, kAsientos> totales_{0, 0, 0, 0};
    std::function<void()> aviso_;
};

}  // namespace quintara

/*
 * Holds the 5×13 sheet of text cells and, for each seat, a set of used rows and a total kept
 * beside it, so readers never parse text. PonerCelda refreshes the summaries of the seat it
 * writes, Limpiar resets them to none used and 0, and RecalcularTotales copies them into row 12.
 * Every write ends in Avisar so a view can repaint.
 */
#include "planilla.h"

#include <stdexcept>

#include "errores.h"

namespace quintara {

namespace {

// Throws std::out_of_range, not ErrorPlataforma, for cells outside columns 0..4 and rows 0..12.
void ComprobarCelda(int columna, int fila) {
    if (columna < 0 || columna >= kColumnasTabla || fila < 0 || fila >= kFilasTabla)
        throw std::out_of_range("Planilla: cell out of range");
}

}  // namespace

const char* Planilla::Etiqueta(int fila) {
    return (fila >= 0 && fila < kFilasTabla) ? kEtiquetas[static_cast<std::size_t>(fila)] : "";
}

const std::string& Planilla::Celda(int columna, int fila) const {
    ComprobarCelda(columna, fila);
    return celdas_[columna][fila];
}

void Planilla::PonerCelda(int columna, int fila, const std::string& texto) {
    ComprobarCelda(columna, fila);
    celdas_[columna][fila] = texto;
    // Only a seat's scoring rows feed its summaries; names, labels and row 12 do not.
    if (columna >= 1 && fila >= 1 && fila <= kFilasAnotables) Resumir(columna);
    Avisar();
}

void Planilla::Resumir(int asiento) {
    std::uint16_t usadas = 0;
    // 64 bits so that typed numbers near the 32-bit limits cannot overflow the
    // sum; the total wraps to 32 bits as the game's integers do.
    long long suma = 0;
    bool legible = true;
    for (int fila = 1; fila <= kFilasAnotables; ++fila) {
        const std::string& texto = celdas_[asiento][fila];
        if (texto.empty()) continue;
        usadas = ConFila(usadas, fila);
        const std::optional<int> valor = EnteroDe(texto);
        // A non-integer cell still counts as used but leaves the seat with no total: cells "10"
        // and "x" give two used rows and no total.
        legible = legible && valor;
        suma += valor.value_or(0);
    }
    usadas_[asiento - 1] = usadas;
    totales_[asiento - 1].reset();
    // Wraps to 32 bits: 2147483647 plus 1 gives -2147483648.
    if (legible) totales_[asiento - 1] = static_cast<int>(static_cast<unsigned long long>(suma));
}

void Planilla::EscribirEtiquetasYNombres(const std::array<std::string, kAsientos>& nombres) {
    for (int fila = 1; fila < kFilasTabla; ++fila) celdas_[0][fila] = Etiqueta(fila);
    for (int asiento = 1; asiento <= kAsientos; ++asiento)
        celdas_[asiento][kFilaNombres] = nombres[asiento - 1];
    Avisar();
}

void Planilla::Limpiar() {
    for (auto& columna : celdas_)
        for (auto& celda : columna) celda.clear();
    usadas_.fill(0);
    // Empty cells sum to 0, so every seat's total becomes 0 again.
    totales_.fill(0);
    Avisar();
}

void Planilla::TotalIlegible(int asiento) const {
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        if (const std::string& texto = celdas_[asiento][fila]; !texto.empty()) StrToInt(texto);
    throw std::logic_error("Planilla: a total missing with every cell an integer");
}

std::array<int, kAsientos> Planilla::RecalcularTotales() {
    std::array<int, kAsientos> totales{};
    for (int asiento = 1; asiento <= kAsientos; ++asiento) {
        totales[asiento - 1] = Total(asiento);
        // The totals cell is converted too, so typed junk there fails the pass.
        if (const std::string& texto = celdas_[asiento][kFilaTotales]; !texto.empty())
            StrToInt(texto);
    }
    // Written only after all four seats pass, so a failure leaves row 12 untouched.
    for (int asiento = 1; asiento <= kAsientos; ++asiento)
        celdas_[asiento][kFilaTotales] = std::to_string(totales[asiento - 1]);
    Avisar();
    return totales;
}

}  // namespace quintara

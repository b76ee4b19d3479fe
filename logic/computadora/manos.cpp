/*
 * Builds the one table of hands: every way of spreading 0 to kDados dice over the faces, sorted so
 * hands of fewer than five dice come first, and found again by their counts read as a number in
 * base kDados + 1. Each hand is then linked to the hands with one die more and one die less; each
 * hand of five also gets its faces in ascending order and every smaller hand inside it. Todas
 * builds the table once, on first use.
 */
#include "computadora/manos.h"

#include <algorithm>

namespace quintara {

namespace {

// Ways to put `dados` dice on kCaras faces, whatever their order.
constexpr int Multiconjuntos(int dados) {
    long long n = 1;
    // After step k, n is C(kCaras - 1 + k, k), so the division is always exact; with six faces: 6,
    // 21, 56, 126, 252.
    for (int k = 1; k <= dados; ++k) n = n * (kCaras - 1 + k) / k;
    return static_cast<int>(n);
}
constexpr int ManosHasta(int dados) {
    return dados < 0 ? 0 : Multiconjuntos(dados) + ManosHasta(dados - 1);
}
static_assert(Manos::kTotal == ManosHasta(kDados));
static_assert(Manos::kMenosDeCinco == ManosHasta(kDados - 1));
static_assert(Manos::kTotal - Manos::kMenosDeCinco == 252);  // hands of five dice

int Clave(const Veces& veces) {
    int clave = 0;
    // The highest face is the most significant digit and face 1 the least, so every key is below
    // kClaves.
    for (int cara = kCaras; cara >= 1; --cara) clave = clave * (kDados + 1) + veces[cara];
    return clave;
}

void Enumerar(Veces& veces, int cara, int libres, std::vector<Mano>& manos) {
    if (cara > kCaras) {
        Mano mano;
        mano.veces = veces;
        mano.dados = kDados - libres;
        manos.push_back(mano);
        return;
    }
    for (int n = 0; n <= libres; ++n) {
        veces[cara] = static_cast<std::uint8_t>(n);
        Enumerar(veces, cara + 1, libres - n, manos);
    }
    // Resetting the count lets the caller's loop go on with this face back at zero.
    veces[cara] = 0;
}

// Every hand whose counts stay within `tope`, fewer dice than it holds.
void Partes(const Veces& tope, Veces& parte, int cara, std::vector<Veces>& partes) {
    if (cara > kCaras) {
        int dados = 0;
        for (int c = 1; c <= kCaras; ++c) dados += parte[c];
        // A part holding all the dice is the hand itself, not a choice to throw again; the empty
        // hand stays in.
        if (dados < kDados) partes.push_back(parte);
        return;
    }
    for (int n = 0; n <= tope[cara]; ++n) {
        parte[cara] = static_cast<std::uint8_t>(n);
        Partes(tope, parte, cara + 1, partes);
    }
    parte[cara] = 0;
}

}  // namespace

const Manos& Manos::Todas() {
    static const Manos manos;
    return manos;
}

// Counts of 0..kDados per face, read as a number in base kDados + 1.
constexpr int kClaves = [] {
    int claves = 1;
    for (int cara = 1; cara <= kCaras; ++cara) claves *= kDados + 1;
    return claves;
}();

Manos::Manos() : indice_(kClaves, -1) {
    Veces veces{};
    Enumerar(veces, 1, kDados, manos_);
    // A stable sort keeps the order of enumeration within each size and puts the 210 smaller hands
    // below kMenosDeCinco.
    std::stable_sort(manos_.begin(), manos_.end(),
                     [](const Mano& a, const Mano& b) { return a.dados < b.dados; });
    // Every index must exist before the loop below links hands through Indice.
    for (int i = 0; i < static_cast<int>(manos_.size()); ++i)
        indice_[Clave(manos_[i].veces)] = static_cast<std::int16_t>(i);
    for (Mano& mano : manos_) {
        for (int cara = 1; cara <= kCaras; ++cara) {
            Veces mas = mano.veces;
            mas[cara] += 1;
            mano.conOtroDado[cara] = mano.dados < kDados ? Indice(mas) : -1;
            if (mano.veces[cara] == 0) continue;
            Veces menos = mano.veces;
            menos[cara] -= 1;
            // One entry per face shown, not per die: counts {3, 3, 5} give two entries.
            mano.sinUnDado.push_back(Indice(menos));
        }
        if (mano.dados < kDados) continue;
        int d = 0;
        for (int cara = 1; cara <= kCaras; ++cara)
            for (int n = 0; n < mano.veces[cara]; ++n)
                mano.valores[d++] = static_cast<std::uint8_t>(cara);
        std::vector<Veces> partes;
        Veces parte{};
        Partes(mano.veces, parte, 1, partes);
        for (const Veces& p : partes) mano.partes.push_back(Indice(p));
    }
}

int Manos::Indice(const Veces& veces) const { return indice_[Clave(veces)]; }

int Manos::Indice(const ValoresDados& dados) const { return Indice(VecesDe(dados)); }

}  // namespace quintara

/*
 * Answers every question about the combination table: which combination five dice make, which rule
 * a row or code belongs to, what each scoring option shows, how the pre-selection names rows, and
 * what a combination announces. CombinacionDe counts faces with VecesDe, then tests the kJugadas
 * entries from five of a kind down, returning a pointer into the table. PuntosDeOpcion routes
 * number rows to SumasDe's sums and every other row to PuntosDeJugada. The row names are built
 * once, on first use, from the sheet's labels.
 */
#include "reglas.h"

#include <algorithm>

namespace quintara {

Veces VecesDe(const ValoresDados& valores) {
    Veces veces{};
    // A die never thrown shows 0, so it is counted at [0].
    for (auto valor : valores) veces[valor] += 1;
    return veces;
}

const ReglaJugada* CombinacionDe(const ValoresDados& valores) {
    const Veces veces = VecesDe(valores);
    const auto hay = [&](int n) {
        // The search starts at face 1, so dice never thrown never make a combination.
        return std::find(veces.begin() + 1, veces.end(), n) != veces.end();
    };
    const auto escalera = [&](int desde) {
        // Five consecutive faces each shown once: escalera(1) checks faces 1..5, escalera(2)
        // checks 2..6. Both stay inside the seven slots.
        return std::all_of(veces.begin() + desde, veces.begin() + desde + 5,
                           [](int n) { return n > 0; });
    };
    if (hay(5)) return &kJugadas[0];
    if (hay(4)) return &kJugadas[1];
    // For example, {3,3,3,2,2} has veces[3] = 3 and veces[2] = 2, so it is a Full and returns
    // &kJugadas[2].
    if (hay(3) && hay(2)) return &kJugadas[2];
    if (escalera(1) || escalera(2)) return &kJugadas[3];
    return nullptr;
}

const ReglaJugada* ReglaDeFila(int fila) {
    for (const auto& regla : kJugadas)
        if (regla.fila == fila) return &regla;
    return nullptr;
}

const ReglaJugada* ReglaDeCodigo(int tipo) {
    for (const auto& regla : kJugadas)
        if (EsCodigo(tipo, regla)) return &regla;
    return nullptr;
}

int SumaDe(const ValoresDados& valores, int numero) {
    return numero * static_cast<int>(std::count(valores.begin(), valores.end(), numero));
}

SumasPorNumero SumasDe(const ValoresDados& valores) {
    SumasPorNumero sumas{};
    for (int numero = 1; numero <= kCaras; ++numero) sumas[numero] = SumaDe(valores, numero);
    return sumas;
}

int PuntosDeJugada(int fila, int tipo, std::int32_t puntosJugada, bool pagaDoble) {
    // Quintara Doble has no entry in kJugadas, so it is answered before the lookup and pays its
    // fixed points only when pagaDoble holds.
    if (fila == kQuintaraDoble.fila) return pagaDoble ? kQuintaraDoble.puntos : 0;
    const ReglaJugada* regla = ReglaDeFila(fila);
    // A number row finds no rule and scores 0. A combination row pays the last throw's points for
    // its plain or servida code: the Full row pays for code 4 or 5, and pays nothing for
    // kSinJugada.
    return regla && EsCodigo(tipo, *regla) ? puntosJugada : 0;
}

int PuntosDeOpcion(int fila, const SumasPorNumero& sumas, int tipo, std::int32_t puntosJugada,
                   bool pagaDoble) {
    // Row kFilaAl1 reads sums[1], and so on up to face 6.
    if (fila >= kFilaAl1 && fila <= kFilaAl6) return sumas[fila - kFilaAl1 + 1];
    return PuntosDeJugada(fila, tipo, puntosJugada, pagaDoble);
}

namespace {

// Row 0 and any row out of 1..11 have the empty name. Built once: the
// pre-selection names a row at every scoring, and reads its name back.
using NombresRecomendados = std::array<std::string, kFilasAnotables + 1>;

NombresRecomendados CalcularNombres() {
    NombresRecomendados nombres;
    for (int fila = kFilaAl1; fila <= kFilasAnotables; ++fila) {
        std::string nombre = Planilla::Etiqueta(fila);
        // Spaces are removed from the label, so a label with spaces becomes a single word.
        std::erase(nombre, ' ');
        nombres[static_cast<std::size_t>(fila)] = std::move(nombre);
    }
    // This replaces the name taken from the label with kQuintaraDoble's own.
    nombres[kQuintaraDoble.fila] = kQuintaraDoble.nombre;
    return nombres;
}

const NombresRecomendados& Nombres() {
    static const NombresRecomendados nombres = CalcularNombres();
    return nombres;
}

}  // namespace

const std::string& NombreRecomendado(int fila) {
    const NombresRecomendados& nombres = Nombres();
    // A row out of range reads entry 0, which the loop never fills.
    return (fila >= kFilaAl1 && fila <= kFilasAnotables) ? nombres[static_cast<std::size_t>(fila)]
                                                         : nombres[0];
}

int FilaRecomendada(const std::string& nombre) {
    const NombresRecomendados& nombres = Nombres();
    for (int fila = kFilaAl1; fila <= kFilasAnotables; ++fila)
        if (nombres[static_cast<std::size_t>(fila)] == nombre) return fila;
    return 0;
}

int PuntosDe(const ReglaJugada& regla, bool servida) {
    return servida ? regla.puntosServida : regla.puntos;
}

std::string AnuncioDe(const ReglaJugada& regla, bool servida, const std::string& jugador) {
    std::string texto = servida ? regla.anuncioServida : regla.anuncio;
    const std::string marca = kJugador;
    // Only the first occurrence of the marker is replaced.
    if (const auto donde = texto.find(marca); donde != std::string::npos)
        texto.replace(donde, marca.size(), jugador);
    return texto;
}

}  // namespace quintara

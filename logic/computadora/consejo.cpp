/*
 * Builds the hint for a human seat. Aconsejar asks a Criterio for its decision and scores every
 * choice of the position by expected total and, when available, by chance of winning. It orders
 * them with the decision first, then by chance, and settles near-ties by total. It keeps the best
 * three. Describir puts a decision into the Spanish words the interface shows.
 */
#include "computadora/consejo.h"

#include <algorithm>
#include <iterator>

#include "juego.h"

namespace quintara {

namespace {

constexpr std::size_t kMejores = 3;

// "3", "3 y 5", "3, 3 y 5".
std::string Enumeracion(const std::vector<int>& valores) {
    std::string texto;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        // For {3, 3, 5}: i = 1 adds ", " and i = 2, the last, adds " y ", giving "3, 3 y 5".
        if (i > 0) texto += i + 1 == valores.size() ? " y " : ", ";
        texto += std::to_string(valores[i]);
    }
    return texto;
}

}  // namespace

bool HayConsejo(const Juego& juego) {
    if (!juego.JuegoEnCurso() || JuegaLaComputadora(juego)) return false;
    const int asiento = juego.BuscarAsiento(0);
    return asiento >= 1 && asiento <= juego.Estado.NumJugadores &&
           PosicionDe(juego).filasUsadas != kTodasUsadas;
}

Consejo Aconsejar(const PosicionTurno& p, const Criterio& criterio, bool soloFilas) {
    Consejo consejo;
    consejo.decision = criterio.Decidir(p);
    consejo.conChance = criterio.ConChance();
    std::vector<Opcion> opciones;
    for (const Decision& d : Elecciones(p)) {
        // In the scoring dialog, choices that throw again are dropped, leaving only rows.
        if (soloFilas && !d.Anota()) continue;
        opciones.push_back(
            {d, criterio.Total(p, d), consejo.conChance ? criterio.Chance(p, d) : 0});
    }
    const auto primero = [&](const Opcion& o) {
        return MismaEleccion(p, o.decision, consejo.decision);
    };
    // The strategy's own choice leads even where the table's rounding or its
    // tie-breaks would put another beside it. Chances within kEmpateChance of
    // the one before are a tie, settled by the total, as the seats settle it.
    std::stable_sort(opciones.begin(), opciones.end(), [&](const Opcion& a, const Opcion& b) {
        if (primero(a) != primero(b)) return primero(a);
        return a.chance > b.chance;
    });
    auto empate = opciones.begin();
    // The decision's own entry stays first, outside every tie group. With soloFilas and a decision
    // to throw, no option matches it, so grouping starts at the top.
    if (empate != opciones.end() && primero(*empate)) ++empate;
    while (empate != opciones.end()) {
        auto fin = std::next(empate);
        // Each option is compared with the one before it. A chain of close chances therefore forms
        // one group, even when its ends differ by more than kEmpateChance.
        while (fin != opciones.end() && std::prev(fin)->chance - fin->chance <= kEmpateChance)
            ++fin;
        std::stable_sort(empate, fin,
                         [](const Opcion& a, const Opcion& b) { return a.total > b.total; });
        empate = fin;
    }
    // Trimmed only after all the ordering, so the three kept are the best of every choice.
    opciones.resize(std::min(opciones.size(), kMejores));
    consejo.mejores = std::move(opciones);
    return consejo;
}

std::string Describir(const PosicionTurno& p, const Decision& d) {
    if (d.Anota())
        return "anotar " + std::to_string(PuntosSiAnota(p, d.fila)) + " en " +
               Planilla::Etiqueta(d.fila);
    // tirosRestantes still at its full count means the turn has not thrown yet.
    if (p.tirosRestantes >= kTirosPorTurno) return "tirar los dados";
    std::vector<int> guardados;
    for (int dado = 0; dado < kDados; ++dado)
        if (!d.tirar[dado]) guardados.push_back(p.dados[dado]);
    // No die kept means the decision throws all five.
    if (guardados.empty()) return "tirar los cinco";
    std::sort(guardados.begin(), guardados.end());
    return "guardar " + Enumeracion(guardados);
}

}  // namespace quintara

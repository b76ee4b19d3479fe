/*
 * Plays a game through fake controls, one action at a time, with each action picked from a
 * supplied number stream, and checks after each one that the game still holds together. Paso takes
 * a snapshot of the tally, the winner screen and the decision record. It then lets Actuar pick an
 * action from whichever window is showing, and checks the record, the score count, the winner and
 * the sheet. Several members carry state from one step to the next. Comenzar resets tecleado_ and
 * anotadas_ for each game. Paso sets totalesPendientes_ and the next Comprobar clears it.
 * tiroFallido_ stays set only while a throw has not come back.
 */
#include "partida_aleatoria.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "errores.h"

namespace quintara::prueba {

namespace {

// Names for the seats, drawn without repeats. They include blanks, slashes, control characters, a
// 300-character name, and two that differ from "Ana" only by a trailing space or by case. Twelve
// entries cover the four seats at most.
const std::vector<std::string> kNombres = {"Ana",
                                           "Beto",
                                           "José María",
                                           "Ñandú",
                                           " ",
                                           "a/b",
                                           "\\x",
                                           "con\x01control",
                                           "\xF0\x9F\x8E\xB2",
                                           std::string(300, 'x'),
                                           "Ana ",
                                           "ana"};

// Texts typed into sheet cells: empty, plain and signed numbers, signs alone, letters, embedded
// control characters, int's largest value and a number past int's range.
const std::vector<std::string> kTecleos = {
    "", "0", "45", "-3", "+7", "-", "abc", "4\r5", "99999999999999999999", "2147483647", "\x1b"};

// A seat's sheet as its cells alone say it, for the checks to hold the game to.
struct HojaLeida {
    // Rows of the seat that hold any text, as a row set built with ConFila.
    std::uint16_t usadas = 0;
    long long suma = 0;   // of the cells that are integers
    bool legible = true;  // every written cell is one
};

// Reads one column row by row. Empty cells are skipped, and a written cell marks its row used even
// if it is no integer, adding 0 to the sum. For example, cells "3", "" and "x" in rows 1 to 3 give
// rows 1 and 3 used, a sum of 3 and legible false.
HojaLeida LeerHoja(const Planilla& tabla, int asiento) {
    HojaLeida hoja;
    for (int fila = 1; fila <= kFilasAnotables; ++fila) {
        const auto& celda = tabla.Celda(asiento, fila);
        if (celda.empty()) continue;
        hoja.usadas = ConFila(hoja.usadas, fila);
        const std::optional<int> valor = EnteroDe(celda);
        // The optional tests true only when the cell parsed, so legible stays true only while
        // every written cell so far is an integer.
        hoja.legible = hoja.legible && valor;
        hoja.suma += valor.value_or(0);
    }
    return hoja;
}

}  // namespace

// controles_ is declared before juego_, so it is built first and is ready when the game takes it.
PartidaAleatoria::PartidaAleatoria(std::function<std::uint32_t()> eleccion, Azar& azar)
    : eleccion_(std::move(eleccion)), juego_(controles_, azar, "/juego/") {}

std::string PartidaAleatoria::Paso() {
    const int antes = juego_.Opciones.JugadasAnotadas;
    const bool ganadorAntes = controles_.visible[Ventana::Ganador];
    const PosicionTurno posicion = PosicionDe(juego_);
    // The record's length before the action, so the checks below can tell how many decisions this
    // one action added.
    const std::size_t notadas = juego_.Decisiones().Decisiones().size();
    try {
        Actuar();
    } catch (const ErrorPlataforma&) {
        ++erroresMostrados;  // what the application's error handler would show
    } catch (const std::exception& otro) {
        return std::string("unexpected error: ") + otro.what();
    }
    // No action takes more than one decision, and the record notes the position
    // the seat saw before it, however the sheet was written or typed on.
    const auto& decisiones = juego_.Decisiones().Decisiones();
    if (decisiones.size() > notadas + 1) return "one action noted several decisions";
    if (decisiones.size() == notadas + 1 && !(decisiones.back().antes == posicion))
        return "a decision noted with another position than the one before it";
    // The last score of a game sets the tally back to 0 and opens the winner screen.
    const bool termino = !ganadorAntes && controles_.visible[Ventana::Ganador];
    // A score counts when the tally rises by one, or when the winner screen has just opened,
    // because the last score resets the tally to 0. For example, with 2 seats the tally goes from
    // 21 to 0, not to 22.
    if (juego_.Opciones.JugadasAnotadas == antes + 1 || termino) {
        ++anotadas_;
        // Asks the next Comprobar to compare the totals row against the cells once.
        totalesPendientes_ = true;
    }
    if (termino) {
        // The winner is checked on the step that opened the screen, before the general checks.
        if (auto fallo = ComprobarGanador(); !fallo.empty()) return fallo;
    }
    return Comprobar();
}

// Windows are tried in order, winner screen first, then start dialog, then scoring dialog. Each
// handler returns void, so "return f();" both acts and stops.
void PartidaAleatoria::Actuar() {
    if (controles_.visible[Ventana::Ganador]) return juego_.ContinuarTrasGanador();
    if (controles_.visible[Ventana::Comenzar]) return Comenzar();
    if (controles_.visible[Ventana::Opciones]) return ActuarEnOpciones();
    if (controles_.deshabilitada[Ventana::Principal]) return;  // nothing to click
    ActuarEnPrincipal();
}

void PartidaAleatoria::Comenzar() {
    // Elegir(3) gives 0 to 2, so a game has 2, 3 or 4 players.
    const int cantidad = 2 + static_cast<int>(Elegir(3));
    std::vector<std::string> libres = kNombres;
    std::array<std::string, kAsientos> nombres;
    for (int asiento = 0; asiento < cantidad; ++asiento) {
        const auto i = Elegir(static_cast<std::uint32_t>(libres.size()));
        nombres[asiento] = libres[i];
        // Removing the drawn name keeps any entry from going to two seats.
        libres.erase(libres.begin() + i);
    }
    // Both are reset before the game starts, so the score count in ComprobarGanador covers this
    // game only.
    tecleado_ = false;
    anotadas_ = 0;
    juego_.ComenzarJuego(cantidad, nombres);
}

void PartidaAleatoria::ActuarEnPrincipal() {
    // Ending or restarting a game, typing and broken pictures are rare, so that
    // many games still reach their winner.
    const auto raro = Elegir(400);
    if (raro == 0) return juego_.NuevoJuego();
    if (raro == 1) return juego_.TerminarJuego();
    if (raro < 8) {
        const auto texto = kTecleos[Elegir(static_cast<std::uint32_t>(kTecleos.size()))];
        tecleado_ = true;
        // Any of columns 1 to 4 and rows 1 to 12, whatever the player count. tecleado_ lets
        // ComprobarGanador stop requiring a full count of scores.
        return juego_.EscribirTecleado(1 + Elegir(4), 1 + Elegir(12), texto);
    }
    if (raro < 11) {  // a picture file goes missing, or comes back
        const std::string ruta = juego_.RutaDado(static_cast<int>(Elegir(7)));
        // erase returns how many entries it removed. A path already failing comes back, and any
        // other path starts failing, so a second pick of the same path undoes the first.
        if (!controles_.fallan.erase(ruta)) controles_.fallan[ruta] = "Cannot open file " + ruta;
        return;
    }
    // Outside a game, one ordinary action in ten starts a new one.
    if (!juego_.JuegoEnCurso() && Elegir(10) == 0) return juego_.NuevoJuego();
    // Out of 20: 0 to 2 open the scoring dialog (only while scoring is enabled), 3 to 9 mark a
    // die, and 10 to 19 throw.
    const auto comun = Elegir(20);
    if (comun < 3) {
        if (controles_.anotarHabilitado) juego_.AbrirEleccion();
    } else if (comun < 10) {
        juego_.MarcarDado(static_cast<int>(Elegir(kDados)));
    } else {
        juego_.Estado.UltimoBoton = Elegir(8) == 0 ? "Der" : "Izq";
        // If Tirar throws a platform error, the reset below is skipped. The flag then stays set,
        // and Comprobar tolerates an enabled cup with no throws left.
        tiroFallido_ = true;  // until the throw comes back
        juego_.Tirar();
        tiroFallido_ = false;
    }
}

void PartidaAleatoria::ActuarEnOpciones() {
    // Out of 6: one goes back, two go on, and three pick an enabled row.
    switch (Elegir(6)) {
        case 0:
            return juego_.Volver();
        case 1:
        case 2:
            return juego_.Seguir();
        default: {
            std::vector<int> abiertas;
            for (int fila = 1; fila <= kFilasAnotables; ++fila)
                if (controles_.OpcionHabilitada(fila)) abiertas.push_back(fila);
            if (abiertas.empty()) return;
            const int fila = abiertas[Elegir(static_cast<std::uint32_t>(abiertas.size()))];
            // The row is checked on the controls before the game hears of the choice, as a click
            // would do.
            controles_.MarcarOpcion(fila, true);
            juego_.ElegirOpcion(fila);
        }
    }
}

std::string PartidaAleatoria::Comprobar() {
    const auto& estado = juego_.Estado;
    const int n = estado.NumJugadores;
    // A game has no players (none started) or 2 to 4 players.
    if (n != 0 && n != 2 && n != 3 && n != 4) return "NumJugadores out of range";
    if (n != 0) {
        // Only the first n entries of Jugadores belong to this game.
        const auto fin = estado.Jugadores.begin() + n;
        if (std::find(estado.Jugadores.begin(), fin, estado.JugadorActual) == fin)
            return "JugadorActual is not a player of this game";
        // The tally never reaches n times the rows, because the last score resets it to 0. With 2
        // seats it stays at 21 at most.
        if (juego_.Opciones.JugadasAnotadas >= n * kFilasAnotables)
            return "JugadasAnotadas too high";
    }
    // A fresh turn (three throws left) or a disabled cup means the failed throw is over, so the
    // excuse ends.
    if (estado.TirosRestantes == 3 || estado.PuedeTirar == 0) tiroFallido_ = false;
    if (estado.PuedeTirar == 1 && estado.TirosRestantes == 0 && !tiroFallido_)
        return "PuedeTirar with no throws left";
    if (auto fallo = ComprobarPlanilla(); !fallo.empty()) return fallo;
    // The totals check runs once, on the step right after a score was counted.
    if (totalesPendientes_) {
        totalesPendientes_ = false;
        for (int asiento = 1; asiento <= kAsientos; ++asiento) {
            const HojaLeida hoja = LeerHoja(juego_.Tabla, asiento);
            if (!hoja.legible)
                return "a score counted beside a cell that is no integer, seat " +
                       std::to_string(asiento);
            const auto& total = juego_.Tabla.Celda(asiento, kFilaTotales);
            // An empty total is not checked. A written one must equal the sum as int text, for
            // example "16".
            if (!total.empty() && total != std::to_string(static_cast<int>(hoja.suma)))
                return "totals row does not add up for seat " + std::to_string(asiento);
        }
    }
    const bool mainUsable =
        controles_.visible[Ventana::Principal] && !controles_.deshabilitada[Ventana::Principal];
    // At least one window must be up that a player can use to get back to the main window.
    if (!mainUsable && !controles_.visible[Ventana::Comenzar] &&
        !controles_.visible[Ventana::Opciones] && !controles_.visible[Ventana::Ganador])
        return "no window leads back to the main window";
    return "";
}

// What the sheet keeps of each seat, its used rows and total, must be what its
// cells say, whatever was written or typed and in whatever order.
std::string PartidaAleatoria::ComprobarPlanilla() const {
    for (int asiento = 1; asiento <= kAsientos; ++asiento) {
        const HojaLeida hoja = LeerHoja(juego_.Tabla, asiento);
        const std::string seat = " of seat " + std::to_string(asiento);
        // The row set the sheet keeps must equal the set of non-empty cells.
        if (juego_.Tabla.FilasUsadas(asiento) != hoja.usadas) return "kept used rows" + seat;
        try {
            // A total may be returned only when every cell is an integer, and then it must equal
            // their sum.
            if (juego_.Tabla.Total(asiento) != static_cast<int>(hoja.suma) || !hoja.legible)
                return "kept total" + seat;
        } catch (const ErrorPlataforma&) {
            if (hoja.legible) return "a total refused with every cell an integer" + seat;
        }
    }
    return "";
}

std::string PartidaAleatoria::ComprobarGanador() {
    ++partidasGanadas;
    const int n = juego_.Estado.NumJugadores;
    // Without typing, each seat must have scored every row, for example 33 scores for 3 players.
    if (!tecleado_ && anotadas_ != n * kFilasAnotables)
        return "game ended after " + std::to_string(anotadas_) + " scores";
    int mejor = 1;
    // Only a strictly greater total replaces the best, so a tie goes to the earlier seat.
    for (int asiento = 2; asiento <= n; ++asiento)
        if (StrToInt(juego_.Tabla.Celda(asiento, kFilaTotales)) >
            StrToInt(juego_.Tabla.Celda(mejor, kFilaTotales)))
            mejor = asiento;
    // The expected title is built from the winning seat's name and total cells as the sheet shows
    // them.
    const std::string titulo = "El Ganador es " + juego_.Tabla.Celda(mejor, kFilaNombres) +
                               " con " + juego_.Tabla.Celda(mejor, kFilaTotales) + " puntos.";
    if (controles_.tituloGanador != titulo) return "wrong winner: " + controles_.tituloGanador;
    return "";
}

}  // namespace quintara::prueba

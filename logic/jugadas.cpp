// What a throw made: Quintara, Poquer, Full or Escalera, with the servida bonus
// on the turn's first throw, and the announcement of it.
#include <algorithm>

#include "juego.h"

namespace quintara {

namespace {

struct Jugada {
    int base;  // code of the plain combination; servida is base + 1
    int puntos;
    int puntosServida;
    int fila;
    const char* anuncio;
    const char* anuncioServida;
};

constexpr Jugada kPoquer{
    2, 40, 45, kFilaPoquer, "POQUER, Que Suerte!!!", "POQUER SERVIDO, Que SUERTE!!!"};
constexpr Jugada kFull{4, 30, 35, kFilaFull, "Muy Bien!!!, Full!!!", "Full SERVIDO, Que Suerte!!!"};
constexpr Jugada kEscalera{
    6, 20, 25, kFilaEscalera, "Por Fin!!!, Escalera!!!", "ESCALERA SERVIDA, Que SUERTE!!!"};

std::string AnuncioQuintaraServida(const std::string& jugador) {
    return "QUINTARA SERVIDA!!!!!, Que "
           "OOOOOOOOOOOOOOOOOOOOOOOORRRRRRRRTTTTTTTTOOOOOOOOOOO!!!!!!, Por Favor, Traigan 3 o 4 "
           "Sillas para el tremendísimo CULO de " +
           jugador + "!!!!!!";
}

}  // namespace

void Juego::DetectarJugada() {
    const bool primerTiro = Estado.TirosRestantes == 2;
    std::array<int, 7> veces{};
    Estado.NumeroPresente.fill(0);
    for (auto valor : Estado.ValorDado) {
        veces[valor] += 1;
        Estado.NumeroPresente[valor] = 1;
    }
    const auto hay = [&](int n) {
        return std::find(veces.begin() + 1, veces.end(), n) != veces.end();
    };

    const auto anunciar = [&](const std::string& texto) {
        if (controles_.MensajesActivos()) controles_.Mensaje(texto);
    };
    // A combination counts only while its row is still open to the player.
    const auto registrar = [&](const Jugada& jugada) {
        if (!CeldaLibre(Estado.ColumnaActual, jugada.fila)) return;
        anunciar(primerTiro ? jugada.anuncioServida : jugada.anuncio);
        Estado.TipoJugada = static_cast<std::uint8_t>(jugada.base + (primerTiro ? 1 : 0));
        Estado.PuntosJugada = primerTiro ? jugada.puntosServida : jugada.puntos;
    };

    if (hay(5)) {
        // Five of a kind is announced even when the Quintara row is used: it may
        // still go to Quintara Doble.
        anunciar(primerTiro ? AnuncioQuintaraServida(Estado.JugadorActual)
                            : std::string("QUINTARA !!!!!, Suerte!!!"));
        Estado.TipoJugada = primerTiro ? 1 : 0;
        Estado.PuntosJugada = primerTiro ? 100 : 50;
    } else if (hay(4)) {
        registrar(kPoquer);
    } else if (hay(3) && hay(2)) {
        registrar(kFull);
    } else {
        const auto presentes = [&](int desde) {
            return std::all_of(Estado.NumeroPresente.begin() + desde,
                               Estado.NumeroPresente.begin() + desde + 5, [](auto f) { return f; });
        };
        if (presentes(1) || presentes(2)) registrar(kEscalera);
    }
    if (Estado.TirosRestantes == 0) AbrirEleccion();
}

}  // namespace quintara

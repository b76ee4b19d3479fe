// The rest of a game from a position of the table, played out many times by
// the strategies' own model of a turn (TrasTirar: what each throw records, as
// the game records it), with no sheet and no windows: what the chances the
// seat that plays to win predicts are checked against, at positions the
// game's own loop would take thousands of games to reach.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "azar.h"
#include "computadora/manos.h"
#include "computadora/turno.h"

namespace quintara::prueba {

class RestoDePartida {
  public:
    // estrategias[i]: how seat i + 1 plays.
    // Games with nearby seeds draw unrelated dice: the seed is mixed first, as
    // the small engine's first draws follow its seed in a straight line.
    RestoDePartida(Marcador marcador, std::vector<const Estrategia*> estrategias, unsigned semilla)
        : m_(marcador), estrategias_(std::move(estrategias)), azar_(Mezclar(semilla)) {}

    // Plays every turn left, the seat `enTurno` first, and returns the winner
    // (the highest total; an equal total goes to the earlier seat).
    int Jugar(int enTurno) {
        for (int asiento = enTurno;; asiento = asiento % m_.jugadores + 1) {
            bool quedan = false;
            for (int s = 0; s < m_.jugadores; ++s)
                quedan = quedan || m_.filasUsadas[s] != kTodasUsadas;
            if (!quedan) break;
            if (m_.filasUsadas[asiento - 1] != kTodasUsadas) Turno(asiento);
        }
        int ganador = 1;
        for (int s = 2; s <= m_.jugadores; ++s)
            if (m_.totales[s - 1] > m_.totales[ganador - 1]) ganador = s;
        return ganador;
    }

  private:
    static unsigned Mezclar(unsigned semilla) {
        std::uint64_t z = semilla + 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return static_cast<unsigned>((z ^ (z >> 31)) >> 33) + 1;
    }

    void Turno(int asiento) {
        m_.asiento = asiento;
        ValoresDados dados{};
        std::array<bool, kDados> tirar{};
        tirar.fill(true);
        bool quintara = false;  // the turn's code five of a kind that pays the double
        for (int tiros = kTirosPorTurno - 1; tiros >= 0; --tiros) {
            for (int dado = 0; dado < kDados; ++dado)
                if (tirar[dado]) dados[dado] = static_cast<std::uint8_t>(1 + azar_.Extraer(kCaras));
            PosicionTurno p = TrasTirar(m_.filasUsadas[asiento - 1], tiros,
                                        Manos::Todas().Indice(dados), quintara);
            p.marcador = m_;
            const Decision d = estrategias_[asiento - 1]->Decidir(p);
            if (d.Anota()) {
                m_.totales[asiento - 1] += PuntosSiAnota(p, d.fila);
                m_.filasUsadas[asiento - 1] = ConFila(m_.filasUsadas[asiento - 1], d.fila);
                return;
            }
            quintara = PagaQuintaraDoble(p);
            dados = p.dados;
            tirar = d.tirar;
        }
    }

    Marcador m_;
    std::vector<const Estrategia*> estrategias_;
    AzarFijo azar_;
};

// Wins of one choice less those of another, game by game with the same dice
// (the same seed), and its standard error.
struct Diferencia {
    double suma = 0, cuadrados = 0;
    int n = 0;
    void Sumar(int d) { suma += d, cuadrados += d * d, n += 1; }
    double Media() const { return suma / n; }
    double Error() const { return std::sqrt((cuadrados / n - Media() * Media()) / (n - 1)); }
};

}  // namespace quintara::prueba

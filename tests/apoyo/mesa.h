// A game on a table without windows: the controls' stand-in, scripted dice, and
// short verbs for what players do.
#pragma once

#include <string>
#include <vector>

#include "azar_guionado.h"
#include "controles_falsos.h"
#include "juego.h"

namespace quintara::prueba {

inline constexpr const char* kDir = "/juego/";

struct Mesa {
    ControlesFalsos controles;
    AzarGuionado azar;
    Juego juego{controles, azar, kDir};

    void Comenzar(int cantidad, std::array<std::string, kAsientos> nombres) {
        juego.ComenzarJuego(cantidad, nombres);
    }
    void Comenzar2() { Comenzar(2, {"Ana", "Beto", "", ""}); }

    // Throws with these faces; marks the dice in `marcar` first (e.g. "CE").
    void Tirar(const std::vector<int>& caras, const std::string& marcar = "") {
        for (char d : marcar) juego.MarcarDado(d - 'A');
        std::string tirados;
        for (int d = 0; d < kDados; ++d)
            if (juego.Estado.TirarTodos == 1 || juego.DadoMarcado(d)) tirados += char('A' + d);
        azar.Tirada(caras, tirados);
        juego.Tirar();
    }
    // Opens the scoring dialog if needed, picks the row and confirms.
    void Anotar(int fila) {
        if (!controles.visible[Ventana::Opciones]) juego.AbrirEleccion();
        controles.MarcarOpcion(fila, true);
        juego.ElegirOpcion(fila);
        juego.Seguir();
    }
    const std::string& Celda(int columna, int fila) const {
        return juego.Tabla.Celda(columna, fila);
    }
    std::vector<int> Valores() const {
        return {juego.Estado.ValorDado.begin(), juego.Estado.ValorDado.end()};
    }
};

inline std::string Dado(int cara) { return std::string(kDir) + std::to_string(cara) + ".bm"; }

}  // namespace quintara::prueba

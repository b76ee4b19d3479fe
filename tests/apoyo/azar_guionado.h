// A generator that answers with scripted draws, so a test can say exactly what
// the next throw shows, and that remembers what was asked of it.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "azar.h"

namespace quintara::prueba {

class AzarGuionado : public Azar {
  public:
    void Resembrar() override { pedidos.push_back(0); }
    int Extraer(int n) override {
        pedidos.push_back(n);
        if (guion.empty()) {
            alAgotarse("the game drew more than the test scripted (a draw of 0.." +
                       std::to_string(n - 1) + ")");
            return 0;
        }
        const int valor = guion.front();
        guion.pop_front();
        if (valor < 0 || valor >= n)
            throw std::logic_error("scripted draw " + std::to_string(valor) + " outside 0.." +
                                   std::to_string(n - 1));
        return valor;
    }

    // Queues the draws of one throw: a face for every die A..E, and for each die
    // named in `tirados` a chance that loaded dice do not take. The faces of the
    // dice that are not thrown are drawn and ignored.
    void Tirada(const std::vector<int>& caras, const std::string& tirados = "ABCDE") {
        for (int d = 0; d < static_cast<int>(caras.size()); ++d) {
            guion.push_back(caras[d] - 1);
            if (tirados.find(char('A' + d)) != std::string::npos) guion.push_back(1);
        }
    }

    std::deque<int> guion;
    std::vector<int> pedidos;  // 0 for a reseed, else the n of each draw
    // What a draw past the script does: by default it throws, which fails a
    // test that lets it out; a harness that catches errors on the way (the
    // windows' action wrapper) fails the test itself instead.
    std::function<void(const std::string&)> alAgotarse = [](const std::string& por) {
        throw std::logic_error(por);
    };
};

}  // namespace quintara::prueba

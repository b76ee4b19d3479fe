#include "registro.h"

namespace quintara {

void Registro::Empezar(int jugadores) {
    decisiones_.clear();
    // A whole game's worth: no throw of it ever waits for the vector to grow.
    decisiones_.reserve(static_cast<std::size_t>(jugadores) * kFilasAnotables * kTirosPorTurno);
    jugadores_ = jugadores;
    terminado_ = false;
}

}  // namespace quintara

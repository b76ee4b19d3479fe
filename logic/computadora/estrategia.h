// The one place that says how the computer seats play.
#pragma once

#include <thread>

#include "computadora/computadora.h"
#include "computadora/criterio.h"

namespace quintara {

// Every computer seat plays to win (EstrategiaGanadora), taking the other
// seats, people or not, to play for their best expected totals. What that
// needs beyond the optimal table is built on a thread of its own from the
// run's first computer decision on; until it is ready, a fraction of a second
// later, the seats play for the best expected total (EstrategiaOptima). Lives
// for the whole run.
const Estrategia& EstrategiaComputadora();

// How the computer seats weigh a position at this moment: EstrategiaComputadora
// decides by it. `esperar`: once what playing to win needs is ready (or could
// not be built), building it first if nothing has started it.
Criterio CriterioDeLaComputadora(bool esperar = false);

// While it lives, what the computer seats play with is built on a thread of its
// own, so that neither a computer seat nor a player's request for a hint waits
// for it later. Its end waits for the part under way: at most the optimal
// table, a fraction of a second.
class Calentamiento {
  public:
    Calentamiento();

  private:
    std::jthread hilo_;
};

}  // namespace quintara

// The one place that says how the computer seats play.
#pragma once

#include "computadora/computadora.h"

namespace quintara {

// Every computer seat plays to win (EstrategiaGanadora), taking the other
// seats, people or not, to play for their best expected totals. What that
// needs beyond the optimal table is built on a thread of its own from the
// run's first computer decision on; until it is ready, a fraction of a second
// later, the seats play for the best expected total (EstrategiaOptima). Lives
// for the whole run.
const Estrategia& EstrategiaComputadora();

}  // namespace quintara

// The one place that says how the computer seats play.
#pragma once

#include <functional>
#include <thread>

#include "computadora/computadora.h"
#include "computadora/criterio.h"

namespace quintara {

// Every computer seat plays to win (EstrategiaGanadora), taking the other
// seats, people or not, to play for their best expected totals. What that
// needs beyond the optimal table is built on the thread of a Calentamiento;
// until it is ready, a fraction of a second later, the seats play for the
// best expected total (EstrategiaOptima). Lives for the whole run.
const Estrategia& EstrategiaComputadora();

// How the computer seats weigh a position at this moment: EstrategiaComputadora
// decides by it. `esperar`: once what playing to win needs is ready (or could
// not be built), building it on the calling thread if no Calentamiento is at
// it, waiting for the one that is otherwise.
Criterio CriterioDeLaComputadora(bool esperar = false);

// Whether CriterioDeLaComputadora(true) would answer at once: what playing to
// win needs is built, or known it cannot be. Never waits.
bool CriterioListo();

// Owns the thread that builds what the computer seats play with, so that
// neither a computer seat nor a player's request for a hint waits for it
// later. What it builds stays for the run; the thread does not: its owner's
// end asks it to stop and joins it, which waits for the part under way (at
// most the optimal table, a fraction of a second). `listo` is called on that
// thread once CriterioListo holds (at once if it already does), never after
// the end, and not when stopped first.
class Calentamiento {
  public:
    explicit Calentamiento(std::function<void()> listo = {});

  private:
    std::jthread hilo_;
};

// For tests: while one lives, what playing to win needs counts as not ready
// (CriterioListo is false and the seats play for points) and its building
// waits for the end, so that what the windows do meanwhile can be seen. A
// Calentamiento waiting then tells once it is over. The thread that holds
// one must not call CriterioDeLaComputadora(true): it would wait for itself.
class TablasRetenidas {
  public:
    TablasRetenidas();
    ~TablasRetenidas();
    TablasRetenidas(const TablasRetenidas&) = delete;
    TablasRetenidas& operator=(const TablasRetenidas&) = delete;
};

}  // namespace quintara

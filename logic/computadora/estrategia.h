// The one place that says how the computer seats play.
#pragma once

#include "computadora/computadora.h"

namespace quintara {

// The best play for its own expected total; lives for the whole run.
const Estrategia& EstrategiaComputadora();

}  // namespace quintara

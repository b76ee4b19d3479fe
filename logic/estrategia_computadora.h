// The one place that says how the computer seats play.
#pragma once

#include "computadora.h"

namespace quintara {

// Lives for the whole run; made on first use.
const Estrategia& EstrategiaComputadora();

}  // namespace quintara

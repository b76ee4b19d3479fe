#include "computadora/estrategia.h"

#include "computadora/optima.h"

namespace quintara {

// Its table of values is built on the first decision of the run (about 0.15 s).
const Estrategia& EstrategiaComputadora() {
    static const EstrategiaOptima estrategia;
    return estrategia;
}

}  // namespace quintara

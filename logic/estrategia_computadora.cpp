/*
 * Hands every caller one greedy strategy, built on the first call.
 */
#include "estrategia_computadora.h"

namespace quintara {

const Estrategia& EstrategiaComputadora() {
    static const EstrategiaCodiciosa estrategia;
    return estrategia;
}

}  // namespace quintara

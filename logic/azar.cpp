/*
 * Provides the two dice engines: AzarReloj reseeds a 64-bit Mersenne Twister from the clock on
 * each Resembrar, and both draw uniform integers 0..n-1.
 */
#include "azar.h"

#include <chrono>

namespace quintara {

void AzarReloj::Resembrar() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto bits = static_cast<unsigned long long>(ticks);
    // Both 32-bit halves of the clock count feed the seed, so the fast-changing low bits and the
    // high bits both count.
    std::seed_seq semilla{static_cast<unsigned>(bits), static_cast<unsigned>(bits >> 32)};
    motor_.seed(semilla);
}

int AzarReloj::Extraer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(motor_); }

int AzarFijo::Extraer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(motor_); }

}  // namespace quintara

// Order statistics of a handful of timings, and the machine's load to print
// beside them: on a shared machine a number means little without it.
#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

// The nearest-rank percentile, p in 0..100; the median is p = 50 only for odd
// counts, so Mediana averages the two middle values of even ones.
inline double Percentil(std::vector<double> v, double p) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const auto rango = static_cast<std::size_t>(std::ceil(p / 100.0 * v.size()));
    return v[std::clamp<std::size_t>(rango, 1, v.size()) - 1];
}

inline double Mediana(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The CPU time this thread has used, in milliseconds: what a timing costs
// whatever the machine's load makes the wall clock say.
inline double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Milliseconds on the wall since `inicio`, a steady clock's reading.
inline double MsDesde(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
        .count();
}

inline std::string Carga() {
    std::ifstream archivo("/proc/loadavg");
    std::string uno, cinco, quince;
    archivo >> uno >> cinco >> quince;
    return "load average " + uno + ", " + cinco + ", " + quince;
}

// Where the dice get their randomness. The throw reseeds at every press and
// then draws uniform integers, so tests can script every draw.
#pragma once

#include <random>

namespace quintara {

class Azar {
  public:
    virtual ~Azar() = default;
    virtual void Resembrar() = 0;
    virtual int Extraer(int n) = 0;  // uniform in 0 .. n-1
};

// Reseeded from the high-resolution clock, so two quick presses never share a seed.
class AzarReloj : public Azar {
  public:
    void Resembrar() override;
    int Extraer(int n) override;

  private:
    std::mt19937_64 motor_;
};

// Fixed seed, never reseeded: repeatable games for benchmarks and random play.
// A small fast engine: these runs play many thousands of games.
class AzarFijo : public Azar {
  public:
    explicit AzarFijo(unsigned semilla) : motor_(semilla) {}
    void Resembrar() override {}
    int Extraer(int n) override;

  private:
    std::minstd_rand motor_;
};

}  // namespace quintara

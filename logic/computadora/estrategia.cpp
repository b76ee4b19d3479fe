#include "computadora/estrategia.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

#include "computadora/distribuciones.h"
#include "computadora/ganadora.h"
#include "computadora/optima.h"
#include "computadora/turno.h"

namespace quintara {

namespace {

// What playing to win needs beyond the optimal table, built on a thread of its
// own so that no computer turn waits for it (about 0.2 s of one core).
class Preparacion {
  public:
    Preparacion() : hilo_([this](std::stop_token parar) { Trabajar(parar); }) {}

    const EstrategiaGanadora* Lista() const { return lista_.load(std::memory_order_acquire); }
    // Once the work is over, ready or not.
    const EstrategiaGanadora* Esperar() const {
        terminada_.wait(false, std::memory_order_acquire);
        return Lista();
    }

  private:
    void Trabajar(std::stop_token parar) {
        Construir(parar);
        terminada_.store(true, std::memory_order_release);
        terminada_.notify_all();
    }

    void Construir(std::stop_token parar) {
        try {
            const TablaOptima& optima = TablaOptima::Compartida();
            auto fichas = std::make_unique<Fichas>(parar);
            auto distribuciones =
                std::make_unique<TablaDistribuciones>(optima, parar, fichas.get());
            if (!distribuciones->Completa() || !fichas->Completas()) return;
            distribuciones_ = std::move(distribuciones);
            fichas_ = std::move(fichas);
            ganadora_.emplace(optima, *distribuciones_, *fichas_);
            lista_.store(&*ganadora_, std::memory_order_release);
        } catch (const std::exception&) {
            // Out of memory: the seats go on playing for points.
        }
    }

    std::unique_ptr<TablaDistribuciones> distribuciones_;
    std::unique_ptr<Fichas> fichas_;
    std::optional<EstrategiaGanadora> ganadora_;
    std::atomic<const EstrategiaGanadora*> lista_{nullptr};
    std::atomic<bool> terminada_{false};
    std::jthread hilo_;  // last: asked to stop and joined before the rest goes
};

const Preparacion& Preparada() {
    // The optimal table first (about 0.15 s, where nothing has built it yet),
    // so that it outlives the thread that reads it.
    TablaOptima::Compartida();
    static const Preparacion preparacion;
    return preparacion;
}

// Plays to win once its table is ready, for points until then. With throws
// left a decision takes the seat several steps (a die marked at each, or the
// scoring dialog opened before its row is chosen), each asking again with the
// same position: it is worked out once, so that the tables coming ready
// half-way through cannot mix two plays into one neither makes. With none
// left the row chosen in the dialog is the one step that counts.
class EstrategiaDeLaComputadora : public Estrategia {
  public:
    Decision Decidir(const PosicionTurno& posicion) const override {
        if (posicion.tirosRestantes == 0) return CriterioDeLaComputadora().Decidir(posicion);
        const std::lock_guard<std::mutex> cerrado(mutex_);
        if (!ultima_ || !(*ultima_ == posicion)) {
            decision_ = CriterioDeLaComputadora().Decidir(posicion);
            ultima_ = posicion;
        }
        return decision_;
    }

  private:
    mutable std::mutex mutex_;
    mutable std::optional<PosicionTurno> ultima_;
    mutable Decision decision_;
};

}  // namespace

const Estrategia& EstrategiaComputadora() {
    static const EstrategiaDeLaComputadora estrategia;
    return estrategia;
}

Criterio CriterioDeLaComputadora(bool esperar) {
    const Preparacion& preparacion = Preparada();
    return {TablaOptima::Compartida(), esperar ? preparacion.Esperar() : preparacion.Lista()};
}

// Started and joined by its owner, which goes before the tables: they are
// whole by then, the optimal table before the thread that builds the rest.
Calentamiento::Calentamiento()
    : hilo_([](std::stop_token parar) {
          TablaOptima::Compartida();
          if (!parar.stop_requested()) Preparada();
      }) {}

}  // namespace quintara

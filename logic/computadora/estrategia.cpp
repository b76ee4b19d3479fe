#include "computadora/estrategia.h"

#include <atomic>
#include <condition_variable>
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

// What playing to win needs beyond the optimal table (about 0.2 s of one
// core), built once for the run by whoever asks first: a Calentamiento's
// thread, or a caller that must have it. It holds no thread of its own, so
// nothing of it runs once its owners are gone.
class Preparacion {
  public:
    const EstrategiaGanadora* Lista() const {
        return retenidas_.load(std::memory_order_acquire) ? nullptr
                                                          : lista_.load(std::memory_order_acquire);
    }
    // Ready, or known it cannot be.
    bool Terminada() const {
        return !retenidas_.load(std::memory_order_acquire) &&
               terminada_.load(std::memory_order_acquire);
    }

    // On the calling thread, unless it is over: after whoever else is at it,
    // and once nothing holds it back. False when `parar` came first.
    bool Construir(std::stop_token parar) {
        std::unique_lock<std::mutex> cerrado(mutex_);
        if (!libre_.wait(cerrado, parar, [this] { return retenidas_.load() == 0; })) return false;
        if (!terminada_.load(std::memory_order_relaxed)) Construida(parar);
        return terminada_.load(std::memory_order_relaxed);
    }

    void Retener() {
        const std::lock_guard<std::mutex> cerrado(mutex_);
        ++retenidas_;
    }
    void Soltar() {
        {
            const std::lock_guard<std::mutex> cerrado(mutex_);
            --retenidas_;
        }
        libre_.notify_all();
    }

  private:
    void Construida(std::stop_token parar) {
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
        terminada_.store(true, std::memory_order_release);
    }

    std::mutex mutex_;
    std::condition_variable_any libre_;
    std::unique_ptr<TablaDistribuciones> distribuciones_;
    std::unique_ptr<Fichas> fichas_;
    std::optional<EstrategiaGanadora> ganadora_;
    std::atomic<const EstrategiaGanadora*> lista_{nullptr};
    std::atomic<bool> terminada_{false};
    std::atomic<int> retenidas_{0};
};

// Data only: what it holds never reads the optimal table when it goes.
Preparacion& Tablas() {
    static Preparacion preparacion;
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
    const TablaOptima& optima = TablaOptima::Compartida();
    if (esperar && !Tablas().Terminada()) Tablas().Construir({});
    return {optima, Tablas().Lista()};
}

bool CriterioListo() { return Tablas().Terminada(); }

Calentamiento::Calentamiento(std::function<void()> listo)
    : hilo_([listo = std::move(listo)](std::stop_token parar) {
          TablaOptima::Compartida();
          if (!parar.stop_requested() && Tablas().Construir(parar) && listo) listo();
      }) {}

TablasRetenidas::TablasRetenidas() { Tablas().Retener(); }

TablasRetenidas::~TablasRetenidas() { Tablas().Soltar(); }

}  // namespace quintara

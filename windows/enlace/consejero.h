// The hint and the analysis on the windows. The felt's menu and the scoring
// dialog's offer them, with their keys F2 and F3, each item enabled exactly
// while it can answer. The hint is what the computer seats would do in the
// place of the person in turn, shown on the table or in the dialog until that
// person's next action; the analysis window comes after a game's winner and
// holds the table until it is closed. Both weigh a position as the computer
// seats do (CriterioDeLaComputadora), whose tables are built in the
// background from the start dialog on. Asked before they are ready, either
// says it is being worked out and answers once they are, the window live
// meanwhile; the player's next action drops the answer still to come.
#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "analisis/uAnalisis.h"
#include "computadora/estrategia.h"
#include "enlace/controles_ventanas.h"
#include "plataforma/controles/acciones.h"

class Consejero {
  public:
    explicit Consejero(const Ventanas& ventanas);
    ~Consejero();

    // The analysis window, made when first asked for: most games never open
    // it, and its tables are the only ones of the program.
    TfAnalisis& Analisis();

    // What the items' keys and clicks do: nothing when they cannot answer.
    void Aconsejar();
    void Analizar();

    bool Aconsejando() const { return mostrado_; }
    // Asked before the tables were ready, and still to come.
    bool Pensando() const { return pendiente_ != Pendiente::Nada; }

  private:
    // After every action: the hint goes unless that action showed it, the
    // items follow the game, the tables start once a game is on its way.
    void TrasLaAccion();
    void Actualizar();
    void Ocultar();
    void AnalisisCerrado();

    enum class Pendiente { Nada, Consejo, Analisis };
    // Whether the tables are ready to answer at once; if not, shows that the
    // answer is being worked out and keeps `pedido` for when they are.
    bool Listo(Pendiente pedido);
    void Responder();
    void DejarDePensar();
    void Calentar();

    const Ventanas& v_;
    std::unique_ptr<TfAnalisis> analisis_;
    bool mostrado_ = false;
    bool recien_ = false;  // shown or asked for by the action under way
    Pendiente pendiente_ = Pendiente::Nada;
    // The context of its connections to the windows, which outlive it, and of
    // the tables' word that they are ready: they go with it.
    QObject conexiones_;
    // Its thread is stopped and joined first, so that it no longer calls.
    std::optional<quintara::Calentamiento> calentamiento_;
    plataforma::TrasCadaAccion tras_;  // last made, first gone
};

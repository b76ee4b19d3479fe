// What screen readers make of the analysis's chart: a chart named for what it
// shows, whose points are its children, each named as the keys reach it, the
// one the keys are on focused. Qt gives a widget it does not know no
// children, so the chart has an interface of its own, made by a factory of
// its own; where the game's factory wraps it (envoltura_accesible.h), the
// wrapper hands its children on.
#pragma once

// Once per process; later calls do nothing.
void InstalarGraficoAccesible();

// The hint in words: a note for the table or the scoring dialog, and what
// screen readers say of it.
#pragma once

#include <QString>

#include "computadora/consejo.h"

struct TextosConsejo {
    QString nota;     // rich text
    QString hablado;  // plain text
};

// `enDialogo`: the hint's rows are the dialog's; the computer may still rather
// throw again, which the words say first.
TextosConsejo TextosDe(const quintara::Consejo& consejo, const quintara::PosicionTurno& posicion,
                       bool enDialogo);

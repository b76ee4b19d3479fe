// The hint's menu item, offered alike on the table's felt and in the scoring
// dialog: one caption, one key.
#pragma once

#include "plataforma/controles/diseno.h"

inline const plataforma::Diseno kAccionConsejo{
    .nombre = "AccionConsejo", .lugar = {}, .texto = "Consejo", .teclas = "F2"};

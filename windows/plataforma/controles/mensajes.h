// The modal message box: the action that opens one waits until the player
// dismisses it. Tests swap the box for a recorder so that nothing blocks.
#pragma once

#include <QString>
#include <functional>

namespace plataforma {

enum class TipoMensaje { Aviso, Error };

using Mostrador = std::function<void(TipoMensaje, const QString&)>;

void Mensaje(const QString& texto);       // a plain message to the players
void MensajeError(const QString& texto);  // an error the action could not get past

// Replaces the box; returns the one that was in place. An empty function
// restores the real box.
Mostrador CambiarMostrador(Mostrador nuevo);

}  // namespace plataforma

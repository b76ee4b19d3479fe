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

// While one lives, a box asked for is shown right after the running call has
// returned, not inside it: a screen reader waits for the answer to its
// action, and a box's own loop would hold that answer until the box closed.
// The boxes come in the order asked, and from the moment the first is asked
// until the last is closed nothing takes the players' input (AtiendeEntrada),
// as under any modal box.
class CajasDespues {
  public:
    CajasDespues();
    ~CajasDespues();
    CajasDespues(const CajasDespues&) = delete;
    CajasDespues& operator=(const CajasDespues&) = delete;
};

// A box asked for under CajasDespues and not closed yet.
bool CajaPendiente();

}  // namespace plataforma

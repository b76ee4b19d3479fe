// Every action of every control runs through Ejecutar: an error raised while
// it runs is shown in a message box and the rest of the action is abandoned,
// so no C++ exception ever reaches Qt's event loop.
#pragma once

#include <QObject>
#include <functional>

namespace plataforma {

void Ejecutar(const std::function<void()>& accion) noexcept;

// Connects a signal to an action that runs through Ejecutar; the signal's
// arguments, if any, are dropped.
template <class Emisor, class Senal, class Accion>
QMetaObject::Connection Conectar(Emisor* emisor, Senal senal, QObject* contexto, Accion accion) {
    return QObject::connect(emisor, senal, contexto,
                            [accion = std::move(accion)] { Ejecutar(accion); });
}

}  // namespace plataforma

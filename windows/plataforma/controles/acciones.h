// Every action of every control runs through Ejecutar: an error raised while
// it runs is shown in a message box and the rest of the action is abandoned,
// so no C++ exception ever reaches Qt's event loop.
#pragma once

#include <QObject>
#include <functional>

namespace plataforma {

// Returns false when the action was abandoned on an error.
bool Ejecutar(const std::function<void()>& accion) noexcept;

// While it lives, runs `despues` after every action, ended or abandoned, so
// that whoever waits for the players' moves (the computer seats) hears of
// each one. Its owner holds it for as long as it listens (the game's
// Aplicacion); several may live at once, each heard in the order made.
class TrasCadaAccion {
  public:
    explicit TrasCadaAccion(std::function<void()> despues);
    ~TrasCadaAccion();
    TrasCadaAccion(const TrasCadaAccion&) = delete;
    TrasCadaAccion& operator=(const TrasCadaAccion&) = delete;

  private:
    friend bool Ejecutar(const std::function<void()>& accion) noexcept;
    std::function<void()> despues_;
};

// Connects a signal to an action that runs through Ejecutar; the signal's
// arguments, if any, are dropped.
template <class Emisor, class Senal, class Accion>
QMetaObject::Connection Conectar(Emisor* emisor, Senal senal, QObject* contexto, Accion accion) {
    return QObject::connect(emisor, senal, contexto,
                            [accion = std::move(accion)] { Ejecutar(accion); });
}

}  // namespace plataforma

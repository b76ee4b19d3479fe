// Every action of every control runs through Ejecutar: an error raised while
// it runs is shown in a message box and the rest of the action is abandoned,
// so no C++ exception ever reaches Qt's event loop.
#pragma once

#include <QObject>
#include <functional>
#include <type_traits>

namespace plataforma {

// Returns false when the action was abandoned on an error.
bool Ejecutar(const std::function<void()>& accion) noexcept;

// Whether the window of `control` takes the players' input now: shown,
// enabled (Habilitar), not under a modal box and with no box waiting to show
// (CajasDespues). An item of a menu answers
// for the window its menu belongs to; anything else on no window, true.
bool AtiendeEntrada(const QObject* control);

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

// Connects a control's signal to an action that runs through Ejecutar, and
// only while the control's window takes input: this is where a held window
// refuses whatever reaches its controls, by the mouse, a key, a mnemonic, a
// screen reader or a programmatic click. The action is given the signal's
// arguments when it takes them.
template <class Emisor, class Senal, class Accion>
QMetaObject::Connection Conectar(Emisor* emisor, Senal senal, QObject* contexto, Accion accion) {
    return QObject::connect(
        emisor, senal, contexto, [emisor, accion = std::move(accion)](const auto&... argumentos) {
            if (!AtiendeEntrada(emisor)) return;
            Ejecutar([&] {
                if constexpr (std::is_invocable_v<const Accion&, decltype(argumentos)...>)
                    accion(argumentos...);
                else
                    accion();
            });
        });
}

}  // namespace plataforma

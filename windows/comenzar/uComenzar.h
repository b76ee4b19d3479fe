// The start dialog: the number of players and their names, checked before the
// game starts. It keeps its contents from one game to the next.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <array>
#include <cstdint>

#include "juego.h"
#include "plataforma/controles/botones.h"
#include "plataforma/controles/formulario.h"

class TfComenzar : public plataforma::Formulario {
    Q_OBJECT
  public:
    explicit TfComenzar(quintara::Juego& juego);

    QLabel* Label1;
    QComboBox* CantJugadores;
    plataforma::BotonImagen* BitBtn1;
    QLabel* Label5;
    QLineEdit *Jug1, *Jug2, *Jug3;
    std::array<QLineEdit*, quintara::kAsientos> Jugs;
    // Beside each name: the computer plays that seat. Usable where the name is.
    // Made when the dialog is first shown; until then none.
    std::array<QToolButton*, quintara::kAsientos> Compus{};

    std::uint8_t PuedeCerrar = 0;

    void CantJugadoresChange();
    void BitBtn1Click();
    void CompuClick(int asiento);  // 0..3

  protected:
    bool AceptaCierre() const override { return PuedeCerrar == 1; }
    void showEvent(QShowEvent* evento) override;

  private:
    int Cantidad() const;  // 0 when no count is chosen
    int Validar() const;   // 0 valid, 1..4 the highest empty seat, 5 no count
    bool NombresDistintos(int cantidad) const;
    void CrearCompus();
    void OrdenarTabulacion();  // once the computer toggles are made
    void DescribirCantidad();
    QString NombreDeCompu() const;  // "Compu N", a name no box holds

    quintara::Juego& juego_;
};

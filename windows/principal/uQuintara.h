// The main window: the game table with the dice, the cup, the score sheet and
// the row of buttons. It owns the game and turns clicks into its operations.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <array>
#include <memory>

#include "azar.h"
#include "controles.h"
#include "juego.h"
#include "plataforma/controles/anunciador.h"
#include "plataforma/controles/botones.h"
#include "plataforma/controles/formulario.h"
#include "plataforma/controles/imagen.h"
#include "plataforma/controles/menu_dibujado.h"
#include "plataforma/controles/nota.h"
#include "plataforma/controles/rejilla.h"
#include "plataforma/controles/resalte.h"

class tfQuintara : public plataforma::Formulario {
    Q_OBJECT
  public:
    static constexpr int kAncho = 456;
    static constexpr int kAltoPlegado = 296;
    static constexpr int kAltoDesplegado = 540;

    tfQuintara(quintara::Controles& controles, quintara::Azar& azar);
    ~tfQuintara() override;

    // The embedded pictures its first frame shows, in the order it paints
    // them, to be decoded ahead while it is built (anticipo.h).
    static QStringList PinturasIniciales();

    quintara::Juego& juego() { return *juego_; }
    // Makes what the first frame does not show (Tabla, Texto, NotaConsejo),
    // once: right after the first paint, or before when something needs them.
    void Completar();
    plataforma::Imagen* Dado(int dado) const { return Dados.at(dado); }

    plataforma::BotonImagen* NuevoJuego;
    plataforma::BotonImagen* BitBtn4;
    plataforma::BotonImagen* BitBtn2;
    plataforma::BotonImagen* BitBtn5;
    plataforma::BotonRapido* SpeedButton1;
    plataforma::BotonImagen* BitBtn3;
    QFrame* Panel1;
    plataforma::Imagen* Image1;
    std::array<plataforma::Imagen*, quintara::kDados> Dados;
    plataforma::BotonRapido* JUGAR;
    plataforma::Imagen* Image2;
    plataforma::BotonImagen* BitBtn6;
    QGroupBox* GroupBox1;
    QLineEdit* Edit1;
    QCheckBox* MJ;
    // The score sheet, what is typed on it and the hint's note are not in the
    // folded table's first frame: null until Completar has made them.
    plataforma::RejillaCadenas* Tabla = nullptr;
    QLineEdit* Texto = nullptr;
    QFrame* panel2Jugadores;
    QFrame* Panel3Jugadores;
    plataforma::MenuDibujado* PopupMenu1;
    // Says to screen readers what came out of a throw, what the computer
    // scored and the hint; nothing on screen.
    plataforma::Anunciador* Anuncio;
    // A right click on the felt: the computer's hint for the player in turn
    // and, once a game is over, its analysis; each with its key.
    QMenu* MenuPano;
    QAction* AccionConsejo;
    QAction* AccionAnalisis;
    // The hint on the table until the players' next action: its words over
    // the cup, and an outline round each die the computer would keep.
    plataforma::Nota* NotaConsejo = nullptr;
    std::array<plataforma::Resalte*, quintara::kDados> ResalteDado;

    void NuevoJuegoClick();
    void BitBtn4Click();
    void BitBtn2MouseDown(QPoint punto);
    void BitBtn5Click();
    void SpeedButton1Click();
    void BitBtn3Click();
    void DadoClick(int dado);         // every die shares it
    void DadoContextPopup(int dado);  // likewise, for the right button
    void JUGARMouseDown(Qt::MouseButton boton);
    void JUGARMouseUp(Qt::MouseButton boton);
    void JUGARClick();
    void BitBtn6Click();
    void TablaKeyPress(const QString& caracter);

    // Tells screen readers what die `dado` (0..4) shows after it took the
    // picture of `cara` (0: blank), and what the cup can still do.
    void DadoCambiado(int dado, int cara);

    // `texto` (rich text) over the cup, the dice in `guardar` outlined,
    // `hablado` said to screen readers. Marks nothing, changes nothing.
    void MostrarConsejo(const QString& texto, const QString& hablado,
                        const std::array<bool, quintara::kDados>& guardar);
    void OcultarConsejo();

  protected:
    bool AceptaCierre() const override { return juego_->Estado.PermitirSalir == 1; }

  private:
    // The dice, the cup and "Anotar Puntaje" are the computer's in its turns:
    // the players' clicks on them do nothing then. The computer's own steps
    // call the actions above directly.
    bool JuegaLaComputadora() const;

    void CrearBotones();
    void CrearMesa();
    void CrearPlanilla();
    void CrearPanelesModo();
    void CrearConsejo();
    void Conectar();
    // The last die the coming throw throws, -1 when the press will not throw.
    int UltimoDadoQueTira() const;

    quintara::Controles& controles_;
    std::unique_ptr<quintara::Juego> juego_;
    int anunciarTras_ = -1;  // during a throw: the die whose picture completes it
};

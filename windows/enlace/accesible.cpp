/*
 * Names the controls of each window for screen readers and keeps the descriptions of the controls
 * with state current. A factory, installed once through QAccessible, gives each plataforma::Imagen
 * an ImagenAccesible; that interface reads the kPulsable property set by Nombrar to report the
 * picture as a pressable button or as a graphic, and pressing it emits the picture's own Click.
 * The Estado functions turn game values into texts, and DadoCambiado, PuntajeMostrado and
 * GanadorMostrado push those texts through Describir, which notifies screen readers only when a
 * text changes.
 */
#include "enlace/accesible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "acerca/uAbout.h"
#include "comenzar/uComenzar.h"
#include "ganador/uGanador.h"
#include "opciones/uOpciones.h"
#include "principal/uQuintara.h"

namespace accesible {

namespace {

QString U(const char* texto) { return QString::fromUtf8(texto); }

// Die 0 is "Dado A" and die 2 is "Dado C".
QString NombreDado(int dado) { return U("Dado ") + QChar(u'A' + dado); }

constexpr const char* kPulsable = "accesiblePulsable";

// A picture control as screen readers see it; the dice, the continue and back
// arrows are pressed like buttons.
class ImagenAccesible : public QAccessibleWidget {
  public:
    explicit ImagenAccesible(plataforma::Imagen* imagen) : QAccessibleWidget(imagen) {}

    QAccessible::Role role() const override {
        // The property is read on each call, so a picture marked after its interface exists still
        // answers as a button.
        return Pulsable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        return Pulsable() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override {
        // A press from the screen reader emits the same Click that the picture emits for a mouse
        // click; other actions go to Qt's default handling.
        if (Pulsable() && accion == pressAction())
            emit static_cast<plataforma::Imagen*>(widget())->Click();
        else
            QAccessibleWidget::doAction(accion);
    }

  private:
    bool Pulsable() const { return widget()->property(kPulsable).toBool(); }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    // Only the Imagen class name gets this interface; for any other class name the factory returns
    // null and Qt's usual interfaces apply.
    if (clase != QLatin1String(plataforma::Imagen::staticMetaObject.className())) return nullptr;
    auto* imagen = qobject_cast<plataforma::Imagen*>(objeto);
    return imagen ? new ImagenAccesible(imagen) : nullptr;
}

void Pulsable(QWidget* imagen) { imagen->setProperty(kPulsable, true); }

}  // namespace

void Instalar() {
    // A function-local static is initialised once, so repeated calls install the factory once; the
    // comma yields true only to give the static a value.
    static const bool instalada = (QAccessible::installFactory(Fabrica), true);
    Q_UNUSED(instalada);
}

void Nombrar(tfQuintara& f) {
    f.NuevoJuego->setAccessibleName(U("Nuevo juego"));
    f.BitBtn4->setAccessibleName(U("Cerrar el juego"));
    f.BitBtn2->setAccessibleName(U("Ayuda"));
    f.SpeedButton1->setAccessibleName(U("Acerca de Quintara"));
    f.BitBtn3->setAccessibleName(U("Salir"));
    f.Panel1->setAccessibleName(U("Mesa"));
    f.Image1->setAccessibleName(U("Paño"));
    for (int d = 0; d < quintara::kDados; ++d) {
        Pulsable(f.Dado(d));
        f.Dado(d)->setAccessibleName(NombreDado(d));
        // Dice start described as "sin tirar", as EstadoDado(0, 0, true) returns.
        f.Dado(d)->setAccessibleDescription(EstadoDado(0, 0, true));
    }
    f.JUGAR->setAccessibleName(U("Cubilete"));
    f.JUGAR->setAccessibleDescription(EstadoCubilete(false, 0));
    f.Image2->setAccessibleName(U("Cubilete pulsado"));
    f.Edit1->setAccessibleName(U("Jugador Actual"));
    f.Tabla->setAccessibleName(U("Planilla de puntajes"));
    f.Texto->setAccessibleName(U("Texto tecleado en la planilla"));
    f.panel2Jugadores->setAccessibleName(U("Modo 2 Jugadores"));
    f.panel2Jugadores->setAccessibleDescription(U("cubre las columnas de los jugadores 3 y 4"));
    f.Panel3Jugadores->setAccessibleName(U("Modo 3 Jugadores"));
    f.Panel3Jugadores->setAccessibleDescription(U("cubre la columna del jugador 4"));
}

void Nombrar(TfComenzar& f) {
    f.CantJugadores->setAccessibleName(U("Cantidad de Jugadores"));
    for (int i = 0; i < quintara::kAsientos; ++i)
        f.Jugs[i]->setAccessibleName(U("Nombre / Apodo Jugador %1").arg(i + 1));
}

void Nombrar(TfOpciones& f) { f.Edit1->setAccessibleName(U("Puntaje")); }

void Nombrar(TfGanador& f) {
    f.Image1->setAccessibleName(U("Trofeo"));
    Pulsable(f.Image2);
    f.Image2->setAccessibleName(U("Continuar"));
    f.ImgNombre->setAccessibleName(U("Nombre del ganador"));
}

void Nombrar(TfAbout& f) {
    f.Image1->setAccessibleName(U("Fondo"));
    Pulsable(f.Image2);
    f.Image2->setAccessibleName(U("Volver"));
}

void Describir(QWidget* control, const QString& descripcion) {
    // Returning early keeps screen readers from repeating a description that did not change.
    if (control->accessibleDescription() == descripcion) return;
    control->setAccessibleDescription(descripcion);
    QAccessibleEvent evento(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
}

QString EstadoDado(int cara, int valor, bool turnoNuevo) {
    // A face shown wins; otherwise EstadoDado(0, 4, false) gives "4, marcado", while EstadoDado(0,
    // 4, true) and EstadoDado(0, 0, false) give "sin tirar".
    if (cara > 0) return QString::number(cara);
    if (turnoNuevo || valor == 0) return U("sin tirar");
    return U("%1, marcado").arg(valor);
}

QString EstadoCubilete(bool enJuego, int tiros) {
    const QString accion = U("tirar los dados, ");
    if (!enJuego) return accion + U("sin partida");
    // With 2 throws left the text is "tirar los dados, quedan 2 tiros"; the singular has its own
    // case.
    if (tiros == 0) return accion + U("no quedan tiros");
    if (tiros == 1) return accion + U("queda 1 tiro");
    return accion + U("quedan %1 tiros").arg(tiros);
}

void DadoCambiado(tfQuintara& f, int dado, int cara) {
    // The game changes the state before it loads the pictures, except for the
    // die being loaded: its own face comes from its picture.
    const quintara::EstadoJuego& e = f.juego().Estado;
    // TirarTodos equal to 1 counts as a new turn, and the cup counts as in play from two players
    // on.
    Describir(f.Dado(dado), EstadoDado(cara, e.ValorDado[dado], e.TirarTodos == 1));
    Describir(f.JUGAR, EstadoCubilete(e.NumJugadores >= 2, e.TirosRestantes));
}

void PuntajeMostrado(TfOpciones& f, const QString& puntos) {
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila) {
        QRadioButton* opcion = f.Opcion(fila);
        // Only the checked option carries the points; every other option's description is emptied,
        // so a previous choice's points do not linger.
        Describir(opcion, opcion->isChecked() ? U("%1 puntos").arg(puntos) : QString());
    }
}

void GanadorMostrado(TfGanador& f, const std::string& nombre) {
    Describir(f.ImgNombre, QString::fromStdString(nombre));
}

}  // namespace accesible

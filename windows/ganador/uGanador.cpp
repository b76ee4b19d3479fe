#include "ganador/uGanador.h"

#include <QPainter>
#include <algorithm>

#include "errores.h"
#include "ganador/letras.h"
#include "manifiesto.h"
#include "plataforma/controles/accesible.h"
#include "plataforma/controles/acciones.h"
#include "plataforma/controles/diseno.h"
#include "plataforma/controles/etiqueta.h"
#include "plataforma/controles/mensajes.h"
#include "plataforma/escritorio/fondo.h"

using plataforma::Crear;
using plataforma::Imagen;

namespace {

constexpr QSize kLienzo(489, 50);

QFont FuenteTitulo(const QFont& base) {
    QFont fuente = plataforma::Fuente({"Black Chancery", 48}, base);
    // Few desktops have it; a chancery hand of the standard fonts comes closest.
    fuente.setFamilies({QStringLiteral("Black Chancery"), QStringLiteral("Z003"),
                        QStringLiteral("URW Chancery L")});
    return fuente;
}

}  // namespace

TfGanador::TfGanador(quintara::Juego& juego)
    : Formulario(QString(), QSize(489, 589), {.dialogo = true}), juego_(juego) {
    setObjectName(QStringLiteral("fGanador"));
    Image1 = Crear<Imagen>(this, {"Image1",
                                  {-24, 0, 521, 617},
                                  nullptr,
                                  {},
                                  Qt::ArrowCursor,
                                  arte::imagen::ganador_fondo,
                                  "Trofeo"});
    Image2 = Crear<Imagen>(this, {"Image2",
                                  {0, 528, 65, 57},
                                  nullptr,
                                  {},
                                  Qt::PointingHandCursor,
                                  arte::imagen::ganador_continuar,
                                  "Continuar",
                                  "Return; Enter; Space; Esc"});
    Image2->FijarPulsable(true);
    // What Enter, Space and Escape press has the focus, for screen readers.
    Image2->setFocusPolicy(Qt::TabFocus);
    Label1 = Crear<QLabel>(this, {"Label1", {88, 0, 317, 53}, "El Ganador es..."});
    Label1->setFont(FuenteTitulo(font()));
    Pintar(Label1, QColor(0, 0, 255), ColorEscritorio());
    ImgNombre = Crear<Imagen>(this, {.nombre = "ImgNombre",
                                     .lugar = {0, 512, kLienzo.width(), kLienzo.height()},
                                     .accesible = "Nombre del ganador"});
    ImgNombre->FijarTransparente(true);
    // The continue arrow shows through the name's see-through parts; a click
    // there is meant for the arrow.
    ImgNombre->setAttribute(Qt::WA_TransparentForMouseEvents);
    ImgLetra = Crear<Imagen>(this, {"ImgLetra", {360, 384, 42, 53}});
    ImgLetra->hide();
    plataforma::Conectar(Image2, &Imagen::Click, this, [this] { Image2Click(); });
    move(314, 107);
}

void TfGanador::MostrarNombre(const std::string& nombre) {
    if (lienzo_.isNull()) {
        lienzo_ = QImage(kLienzo, QImage::Format_RGB32);
        lienzo_.fill(Qt::black);
    }
    if (lienzoDoble_.isNull() && plataforma::EscalaPara(this) > 1) {
        lienzoDoble_ = QImage(kLienzo * 2, QImage::Format_RGB32);
        lienzoDoble_.fill(Qt::black);
    }
    const QString carpeta =
        QString::fromStdString(juego_.Estado.DirBase) + QLatin1String("letras/");
    const QString blanco = carpeta + QLatin1String(letras::kBlanco);
    const QStringList caracteres = letras::Caracteres(nombre);
    avisados_.clear();
    for (int i = 0; i < caracteres.size(); ++i)
        DibujarLetra(i, letras::Archivo(carpeta, caracteres[i]), blanco);
    ImgNombre->Cargar(lienzo_, lienzoDoble_);
    // A name wider than the bitmap shows from its first letter on.
    const int ancho = static_cast<int>(
        std::min<qint64>(qint64(caracteres.size()) * ImgLetra->width(), kLienzo.width()));
    ImgNombre->setGeometry((width() - ancho) / 2, ImgNombre->y(), ancho, ImgNombre->height());
    // The name is pictures: screen readers read it as text.
    plataforma::Describir(ImgNombre, QString::fromStdString(nombre));
}

void TfGanador::DibujarLetra(int posicion, const QString& archivo, const QString& blanco) {
    QString cargada;
    if (CargarLetra(archivo))
        cargada = archivo;
    else if (archivo != blanco && CargarLetra(blanco))
        cargada = blanco;
    const QSize letra = ImgLetra->size();
    const qint64 izquierda = qint64(posicion) * letra.width();
    if (izquierda >= lienzo_.width()) return;  // cut off: nothing of it would show
    const QRect destino(static_cast<int>(izquierda), 0, letra.width(), letra.height());
    QPainter pintor(&lienzo_);
    pintor.setCompositionMode(QPainter::CompositionMode_Source);
    if (!cargada.isEmpty())
        pintor.drawImage(destino, ImgLetra->Picture(), QRect(QPoint(0, 0), letra));
    else  // not even the blank picture: leave a see-through gap
        pintor.fillRect(destino, lienzo_.pixelColor(0, lienzo_.height() - 1));
    if (!lienzoDoble_.isNull()) DibujarDoble(destino, cargada);
}

// The letter on the 2x name: its own 2x file when there is one, else the 1x
// picture doubled.
void TfGanador::DibujarDoble(const QRect& destino, const QString& archivo) {
    const QRect doble(destino.topLeft() * 2, destino.size() * 2);
    QPainter pintor(&lienzoDoble_);
    pintor.setCompositionMode(QPainter::CompositionMode_Source);
    if (archivo.isEmpty())
        return pintor.fillRect(doble, lienzoDoble_.pixelColor(0, lienzoDoble_.height() - 1));
    const QImage& sencilla = ImgLetra->Picture();
    QImage propia = plataforma::CargarDoble(archivo, sencilla.size());
    propia.setDevicePixelRatio(1);
    if (propia.isNull()) propia = sencilla.scaled(sencilla.size() * 2);
    pintor.drawImage(doble, propia, QRect(QPoint(0, 0), destino.size() * 2));
}

bool TfGanador::CargarLetra(const QString& archivo) {
    try {
        const QImage letra = plataforma::CargarBitmap(archivo.toStdString());
        ImgLetra->Cargar(letra);
        ImgLetra->resize(letra.size());
        return true;
    } catch (const quintara::ErrorPlataforma& error) {
        Avisar(QString::fromUtf8(error.what()));
        return false;
    }
}

void TfGanador::Avisar(const QString& texto) {
    // A missing blank picture would otherwise be reported once per space.
    if (avisados_.contains(texto)) return;
    avisados_ << texto;
    plataforma::MensajeError(texto);
}

void TfGanador::Image2Click() { juego_.ContinuarTrasGanador(); }

void TfGanador::hideEvent(QHideEvent* evento) {
    // The next game names its winner only once the screen is up: until then
    // a screen reader must not hear this one's.
    setWindowTitle(Label1->text());
    Formulario::hideEvent(evento);
}

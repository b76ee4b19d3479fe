/*
 * Loads a plain image and a 2x image for each die face, then turns them into pixmaps on demand.
 * Each pixmap is cached by face, size and screen scale, so scaling happens only once. Cargar fills
 * the images and clears the cache, and it must run before Cara can show any pictures; Cara draws a
 * numbered box for faces that are out of range or have no image. Pintar lays the dice in a row
 * using Lugar and Ancho. DelegadoDados uses Pintar to draw a cell's dice from the bytes stored
 * under kRolDados.
 */
#include "analisis/caras.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "errores.h"
#include "plataforma/controles/bitmap.h"

namespace {

constexpr int kHueco = 2;  // between two dice

// A face with no picture: its number in a white box, as a die would show.
QPixmap Sustituta(int cara, int lado, int escala) {
    // Allocated in device pixels while painted in logical ones: with lado 18 and escala 2, a 36x36
    // pixmap is drawn as 18x18. The 0.5 offset lands the 1-pixel pen on whole pixels.
    QPixmap caja(lado * escala, lado * escala);
    caja.setDevicePixelRatio(escala);
    caja.fill(Qt::transparent);
    QPainter pintor(&caja);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(Qt::white);
    pintor.drawRoundedRect(QRectF(0.5, 0.5, lado - 1, lado - 1), 3, 3);
    pintor.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QString::number(cara));
    return caja;
}

// The picture of a die lies on the felt, its see-through colour (the
// bottom-left pixel), with the die's shadow on it. Off the felt both would
// frame the die in green: the felt goes, and its shadow becomes a grey one.
QImage SinPano(const QImage& fuente) {
    QImage imagen = fuente.convertToFormat(QImage::Format_ARGB32);
    // mayor is the felt's brightest channel, at least 1, so a black corner cannot cause a division
    // by zero.
    const QColor pano = imagen.pixelColor(0, imagen.height() - 1);
    const double mayor = std::max({pano.red(), pano.green(), pano.blue(), 1});
    for (int y = 0; y < imagen.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            const QRgb p = fila[x];
            // The felt darkened by some share, each channel by the same one;
            // never as dark as the pips.
            const double parte = std::max({qRed(p), qGreen(p), qBlue(p)}) / mayor;
            const auto cerca = [&](int canal, int delPano) {
                return std::abs(canal - delPano * parte) <= 12;
            };
            // A pixel is kept unless its share lies in 0.4..1.05 and every channel is within 12 of
            // the felt channel times that share.
            if (parte < 0.4 || parte > 1.05 || !cerca(qRed(p), pano.red()) ||
                !cerca(qGreen(p), pano.green()) || !cerca(qBlue(p), pano.blue()))
                continue;
            // Example: with felt (0,128,0), the pixel (0,64,0) gives a share of 0.5 and becomes
            // black at alpha 80. The felt itself gives a share of 1 and becomes fully transparent.
            fila[x] = qRgba(0, 0, 0, static_cast<int>(std::clamp(1 - parte, 0.0, 1.0) * 160));
        }
    }
    return imagen;
}

}  // namespace

void CarasDeDados::Cargar(const std::function<std::string(int)>& ruta) {
    // Pixmaps made from the previous images would otherwise still be returned.
    hechas_.clear();
    for (int cara = 1; cara <= quintara::kCaras; ++cara) {
        const std::string archivo = ruta(cara);
        try {
            // Index 0 of the arrays is unused; a failed face keeps a null image, so Cara draws it
            // as a box.
            sencillas_[cara] = plataforma::CargarBitmap(archivo);
        } catch (const quintara::ErrorPlataforma&) {
            sencillas_[cara] = QImage();  // the table shows the dice that failed already
        }
        // A 2x file is tried only when the plain one loaded, and it is given the plain size.
        dobles_[cara] =
            sencillas_[cara].isNull()
                ? QImage()
                : plataforma::CargarDoble(QString::fromStdString(archivo), sencillas_[cara].size());
    }
}

const QPixmap& CarasDeDados::Cara(int cara, int lado, int escala) const {
    const auto clave = std::make_tuple(cara, lado, escala);
    // std::map references survive later insertions, so the references returned here stay valid
    // until Cargar clears the cache.
    if (const auto hecha = hechas_.find(clave); hecha != hechas_.end()) return hecha->second;
    const bool conocida = cara >= 1 && cara <= quintara::kCaras;
    // An unknown face gives a null image and so a box; a dense screen uses the 2x image if it has
    // one; otherwise the plain image is used.
    const QImage& fuente = !conocida                               ? QImage()
                           : escala > 1 && !dobles_[cara].isNull() ? dobles_[cara]
                                                                   : sencillas_[cara];
    QPixmap hecha;
    if (fuente.isNull()) {
        hecha = Sustituta(cara, lado, escala);
    } else {
        // The felt is removed before smooth scaling, so the blend at the edges uses the new alpha.
        // The aspect ratio is ignored, so the result is square.
        hecha = QPixmap::fromImage(SinPano(fuente).scaled(
            lado * escala, lado * escala, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        hecha.setDevicePixelRatio(escala);
    }
    return hechas_.emplace(clave, std::move(hecha)).first->second;
}

void CarasDeDados::Pintar(QPainter& pintor, QPoint origen, const quintara::ValoresDados& dados,
                          int lado, int escala) const {
    for (int d = 0; d < quintara::kDados; ++d)
        pintor.drawPixmap(origen + Lugar(d, lado), Cara(dados[d], lado, escala));
}

// For example, with lado 18, die 2 starts at x = 2 * 20 = 40.
QPoint CarasDeDados::Lugar(int dado, int lado) { return {dado * (lado + kHueco), 0}; }

int CarasDeDados::Ancho(int lado) {
    // For five dice of lado 18, the width is 5 * 18 + 4 * 2 = 98.
    return quintara::kDados * lado + (quintara::kDados - 1) * kHueco;
}

QByteArray DatosDeDados(const quintara::ValoresDados& dados) {
    // The delegate reads these back one byte per die, after checking the count.
    return QByteArray(reinterpret_cast<const char*>(dados.data()),
                      static_cast<qsizetype>(dados.size()));
}

DelegadoDados::DelegadoDados(const CarasDeDados& caras, QObject* padre)
    : QStyledItemDelegate(padre), caras_(caras) {}

void DelegadoDados::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                          const QModelIndex& indice) const {
    const QByteArray datos = indice.data(kRolDados).toByteArray();
    // Cells with no dice data, or with a byte count that does not match, are painted as ordinary
    // text.
    if (datos.size() != quintara::kDados) return QStyledItemDelegate::paint(pintor, opcion, indice);
    // The text is cleared only in this copy, so the model keeps it for screen readers while the
    // style still draws the background and the selection.
    QStyleOptionViewItem sinTexto = opcion;
    initStyleOption(&sinTexto, indice);
    sinTexto.text.clear();
    const QWidget* vista = opcion.widget;
    QStyle* estilo = vista ? vista->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &sinTexto, pintor, vista);
    quintara::ValoresDados dados{};
    for (int d = 0; d < quintara::kDados; ++d) dados[d] = static_cast<std::uint8_t>(datos[d]);
    const QRect r = opcion.rect;
    // Centres the row: a cell 120 wide with a row 98 wide starts 11 pixels in.
    const QPoint origen(r.left() + (r.width() - CarasDeDados::Ancho(kLado)) / 2,
                        r.top() + (r.height() - kLado) / 2);
    // Without a widget, the dice are drawn at scale 1.
    caras_.Pintar(*pintor, origen, dados, kLado, vista ? plataforma::EscalaPara(vista) : 1);
}

QSize DelegadoDados::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // Adds 8 pixels of horizontal padding and 4 of vertical padding around the dice row.
    return {CarasDeDados::Ancho(kLado) + 8, kLado + 4};
}

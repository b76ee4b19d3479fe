#include "plataforma/controles/icono.h"

#include <QIconEngine>
#include <QPainter>
#include <optional>

#include "plataforma/controles/bitmap.h"

namespace plataforma {

namespace {

// Qt 6.4 decodes a picture as soon as it is added to an icon (QIcon::addFile,
// with or without a size); this engine adds it when the icon is first drawn,
// and answers every question as the icon Qt would have built then.
class IconoDiferido final : public QIconEngine {
  public:
    explicit IconoDiferido(QString ruta) : ruta_(std::move(ruta)) {}

    QPixmap pixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado) override {
        return Real(1.0).pixmap(tam, 1.0, modo, estado);
    }
    // Qt asks for the device pixels of a logical size at a density.
    QPixmap scaledPixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado,
                         qreal escala) override {
        return Real(escala).pixmap(tam / escala, escala, modo, estado);
    }
    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo,
               QIcon::State estado) override {
        Real(pintor->device()->devicePixelRatio())
            .paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }
    // Qt's own answer for a picture icon: its 1x picture, made to fit.
    QSize actualSize(const QSize& tam, QIcon::Mode, QIcon::State) override {
        QSize propio = Tamano();
        if (propio.width() > tam.width() || propio.height() > tam.height())
            propio.scale(tam, Qt::KeepAspectRatio);
        return propio;
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
        return Real(2.0).availableSizes(modo, estado);
    }
    bool isNull() override { return !Tamano().isValid(); }
    QString key() const override { return QStringLiteral("plataforma::IconoDiferido"); }
    QIconEngine* clone() const override { return new IconoDiferido(*this); }

  private:
    // The header only, which holds the size.
    QSize Tamano() {
        if (!tamano_) tamano_ = TamanoRecurso(ruta_);
        return *tamano_;
    }
    // The icon Qt would have built. Qt draws from the 1x picture at density
    // 1, whatever the size asked for, and from the 2x one above it.
    const QIcon& Real(qreal densidad) {
        if (real_.isNull()) real_.addPixmap(QPixmap::fromImage(LeerRecurso(ruta_)));
        if (!conDoble_ && densidad > 1.0) {
            conDoble_ = true;
            const QImage doble = LeerRecurso(RutaDoble(ruta_));
            if (!doble.isNull()) real_.addPixmap(QPixmap::fromImage(doble));
        }
        return real_;
    }

    QString ruta_;
    std::optional<QSize> tamano_;
    QIcon real_;
    bool conDoble_ = false;
};

// The windows' icon in several sizes, which Qt hands to the window manager as
// each window is made and then has no use for: read each time it is asked
// for, and not kept in between.
class IconoDeTamanos final : public QIconEngine {
  public:
    explicit IconoDeTamanos(QStringList rutas) : rutas_(std::move(rutas)) {}

    QPixmap pixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado) override {
        // What Qt asks for: one of the sizes there are, as they are.
        const qsizetype igual = Tamanos().indexOf(tam);
        if (modo == QIcon::Normal && igual >= 0)
            return QPixmap::fromImage(LeerRecurso(rutas_[igual]));
        return Real().pixmap(tam, 1.0, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado,
                         qreal escala) override {
        return Real().pixmap(tam / escala, escala, modo, estado);
    }
    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo,
               QIcon::State estado) override {
        Real().paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }
    QSize actualSize(const QSize& tam, QIcon::Mode modo, QIcon::State estado) override {
        return Real().actualSize(tam, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State) override {
        return modo == QIcon::Normal ? Tamanos() : QList<QSize>();
    }
    bool isNull() override { return Tamanos().isEmpty(); }
    QString key() const override { return QStringLiteral("plataforma::IconoDeTamanos"); }
    QIconEngine* clone() const override { return new IconoDeTamanos(*this); }

  private:
    QList<QSize> Tamanos() {
        if (!tamanos_) {
            tamanos_.emplace();
            for (const QString& ruta : rutas_) tamanos_->append(TamanoRecurso(ruta));
        }
        return *tamanos_;
    }
    // For anything else: the icon Qt would have built of them, for the
    // moment.
    QIcon Real() const {
        QIcon icono;
        for (const QString& ruta : rutas_) icono.addPixmap(QPixmap::fromImage(LeerRecurso(ruta)));
        return icono;
    }

    QStringList rutas_;
    std::optional<QList<QSize>> tamanos_;
};

}  // namespace

QIcon Icono(const char* nombre) { return QIcon(new IconoDiferido(RutaRecurso(nombre))); }

QIcon IconoDeVentana(std::initializer_list<const char*> nombres) {
    QStringList rutas;
    for (const char* nombre : nombres) rutas << RutaRecurso(nombre);
    return QIcon(new IconoDeTamanos(rutas));
}

}  // namespace plataforma

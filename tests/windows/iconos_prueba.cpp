/*
 * Checks the game's icons for embedded pictures against QIcons that Qt builds from the same
 * resource path and its double's path, and returns the first difference as text. For each name in
 * arte::kEmbebidas it compares nullness, then the actual size and the pixmaps drawn at three
 * ratios for every mode, state and listed size, and last the sizes on offer with adjacent repeats
 * dropped. It then does the same for the windows' icon from IconoDeVentana against a QIcon given
 * the same five files. An empty result means every check matched.
 */
#include "iconos_prueba.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "manifiesto.h"
#include "plataforma/controles/bitmap.h"
#include "plataforma/controles/dobles.h"
#include "plataforma/controles/icono.h"

namespace {

// Formats a size as "WxH", e.g. 16x16, for the failure texts.
QString Texto(QSize tam) { return QStringLiteral("%1x%2").arg(tam.width()).arg(tam.height()); }

}  // namespace

QString IconosComoLosDeQt() {
    // The process's density is both one of the three drawing ratios tried below and part of each
    // case's text.
    const qreal densidad = qApp->devicePixelRatio();
    plataforma::RegistrarDobles();  // Qt's icon reads the 2x picture by its path
    for (std::string_view vista : arte::kEmbebidas) {
        // The view carries no terminating zero, so it is copied into a QByteArray whose
        // constData() can be passed where a C string is taken.
        const QByteArray nombre(vista.data(), qsizetype(vista.size()));
        const QString ruta = plataforma::RutaRecurso(nombre.constData());
        QIcon deQt(ruta);
        deQt.addFile(plataforma::RutaDoble(ruta));
        const QIcon nuestro = plataforma::Icono(nombre.constData());
        // A mismatch in nullness ends the check at once; when both are null the comparisons below
        // still run on the two empty icons.
        if (nuestro.isNull() != deQt.isNull()) return QStringLiteral("%1: isNull").arg(nombre);
        // The first size Qt lists stands for the picture's own; with an empty list value(0) is an
        // invalid QSize, and the sizes derived from it are invalid too.
        const QSize propio = deQt.availableSizes().value(0);
        // Sizes below, at and around the picture's own: for a 32x32 picture also 64x64, 96x96,
        // 16x16, the wide 64x32, the extreme 1x200 and 31x31.
        const QSize tamanos[] = {{8, 8},
                                 {16, 16},
                                 {24, 24},
                                 {32, 32},
                                 propio,
                                 propio * 2,
                                 propio * 3,
                                 propio / 2,
                                 {propio.width() * 2, propio.height()},
                                 {1, 200},
                                 propio - QSize(1, 1)};
        // Four modes, two states and eleven sizes give 88 cases per picture, each drawn at three
        // ratios.
        for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (QIcon::State estado : {QIcon::Off, QIcon::On})
                for (QSize tam : tamanos) {
                    const QString caso = QStringLiteral("%1 at %2, mode %3, state %4, density %5")
                                             .arg(nombre, Texto(tam))
                                             .arg(modo)
                                             .arg(estado)
                                             .arg(densidad);
                    // The actual size is compared first, so that a mismatch there is reported with
                    // both sizes instead of as a pixmap difference.
                    if (nuestro.actualSize(tam, modo, estado) != deQt.actualSize(tam, modo, estado))
                        return caso + QStringLiteral(": actual size %1, Qt's %2")
                                          .arg(Texto(nuestro.actualSize(tam, modo, estado)),
                                               Texto(deQt.actualSize(tam, modo, estado)));
                    // When the density is 1 or 2 one ratio is tried twice; the result is the same
                    // either way.
                    for (qreal dpr : {1.0, densidad, 2.0}) {
                        const QPixmap a = nuestro.pixmap(tam, dpr, modo, estado);
                        const QPixmap b = deQt.pixmap(tam, dpr, modo, estado);
                        // Both the density each pixmap reports and its pixels must match; the
                        // message gives each side's size and density.
                        if (a.devicePixelRatio() != b.devicePixelRatio() ||
                            a.toImage() != b.toImage())
                            return caso + QStringLiteral(", drawn at %1: %2 at %3, Qt's %4 at %5")
                                              .arg(dpr)
                                              .arg(Texto(a.size()))
                                              .arg(a.devicePixelRatio())
                                              .arg(Texto(b.size()))
                                              .arg(b.devicePixelRatio());
                    }
                }
        // Qt lists the 2x picture twice on a dense screen, where it finds it by
        // itself beside the one it was given.
        const auto distintos = [](QList<QSize> lista) {
            // std::unique drops only adjacent repeats, so a size listed twice in a row counts once
            // while the order of the rest is still compared.
            lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
            return lista;
        };
        if (distintos(nuestro.availableSizes()) != distintos(deQt.availableSizes()))
            return QStringLiteral("%1: sizes on offer").arg(nombre);
    }
    // The windows' icon, of its pictures of several sizes.
    const QIcon ventana = plataforma::IconoDeVentana(
        {arte::imagen::icono_16, arte::imagen::icono_32, arte::imagen::icono_48,
         arte::imagen::icono_64, arte::imagen::icono_128});
    // Each file is added with no size given, so Qt takes each picture's size from the file itself.
    QIcon deQt;
    for (const char* nombre :
         {arte::imagen::icono_16, arte::imagen::icono_32, arte::imagen::icono_48,
          arte::imagen::icono_64, arte::imagen::icono_128})
        deQt.addFile(plataforma::RutaRecurso(nombre));
    // The lists of sizes must match before any drawing is compared.
    if (ventana.availableSizes() != deQt.availableSizes())
        return QStringLiteral("the windows' icon: sizes on offer");
    // Only Normal and Disabled in the default state, at sizes between and beyond the five
    // pictures', such as 24, 100 and 256.
    for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled})
        for (QSize tam : {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                          QSize(100, 100), QSize(128, 128), QSize(256, 256)}) {
            if (ventana.actualSize(tam, modo) != deQt.actualSize(tam, modo))
                return QStringLiteral("the windows' icon at %1: actual size").arg(Texto(tam));
            for (qreal dpr : {1.0, densidad, 2.0}) {
                const QPixmap a = ventana.pixmap(tam, dpr, modo), b = deQt.pixmap(tam, dpr, modo);
                if (a.devicePixelRatio() != b.devicePixelRatio() || a.toImage() != b.toImage())
                    return QStringLiteral("the windows' icon at %1, mode %2, drawn at %3")
                        .arg(Texto(tam))
                        .arg(modo)
                        .arg(dpr);
            }
        }
    // Empty: every embedded picture and the windows' icon matched Qt's.
    return {};
}

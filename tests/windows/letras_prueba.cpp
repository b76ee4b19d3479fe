/*
 * Makes and reads back letter bitmaps whose identity is a colour: ColorLetra derives a colour from
 * a character's first code point, EscribirLetra paints it as a block on a black picture of
 * kTamLetra, and LetraEn samples the centre of a slot to find which candidate has that colour.
 */
#include "letras_prueba.h"

#include <QDir>
#include <QPainter>

QColor ColorLetra(const QString& caracter) {
    // Example: 'A' (65) gives hue 65*37%360 = 245 and value 100+65%151 = 165; the value always
    // lies in 100..250, so no letter is black.
    const uint punto = caracter.toUcs4().value(0);
    return QColor::fromHsv(static_cast<int>(punto * 37 % 360), 200,
                           100 + static_cast<int>(punto % 151))
        .toRgb();
}

void EscribirLetra(const QString& carpeta, const QString& archivo, const QString& caracter) {
    QDir(carpeta).mkpath(QStringLiteral("letras"));
    QImage imagen(kTamLetra, QImage::Format_RGB888);
    imagen.fill(Qt::black);
    // The block covers x 6..35 and y 8..41, so it holds the point LetraEn samples: the slot's
    // column 21, row 25.
    if (!caracter.isEmpty()) QPainter(&imagen).fillRect(6, 8, 30, 34, ColorLetra(caracter));
    imagen.save(QStringLiteral("%1/letras/%2").arg(carpeta, archivo), "BMP");
}

void EscribirLetras(const QString& carpeta, const QString& caracteres) {
    for (const char32_t punto : caracteres.toUcs4()) {
        const QString c = QString::fromUcs4(&punto, 1);
        EscribirLetra(carpeta, c + QStringLiteral(".bmp"), c);
    }
    EscribirLetra(carpeta, QStringLiteral("Espacio.bmp"), QString());
}

// Slot i is sampled at x = i*42+21, y = 25.
QString LetraEn(const QImage& nombre, int posicion, const QString& posibles) {
    const QColor centro =
        nombre.pixelColor(posicion * kTamLetra.width() + kTamLetra.width() / 2, 25);
    if (centro.rgb() == QColor(Qt::black).rgb()) return QStringLiteral("_");
    for (const char32_t punto : posibles.toUcs4()) {
        const QString c = QString::fromUcs4(&punto, 1);
        // The first candidate in `posibles` whose colour matches wins.
        if (ColorLetra(c).rgb() == centro.rgb()) return c;
    }
    return QStringLiteral("?");
}

QString LeerNombre(const QImage& nombre, int letras, const QString& posibles) {
    QString leido;
    for (int i = 0; i < letras; ++i) leido += LetraEn(nombre, i, posibles);
    return leido;
}

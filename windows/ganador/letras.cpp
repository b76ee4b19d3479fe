/*
 * Splits a name into code points and maps each to a bitmap path in a letter folder, trying the
 * character's own case, then upper and lower case, and falling back to the blank picture.
 */
#include "ganador/letras.h"

#include <QFileInfo>

namespace letras {

QStringList Caracteres(const std::string& nombre) {
    QStringList caracteres;
    for (const char32_t punto : QString::fromStdString(nombre).toUcs4())
        caracteres << QString::fromUcs4(&punto, 1);
    return caracteres;
}

bool NombraArchivo(const QString& caracter) {
    if (caracter.isEmpty()) return false;
    const char32_t punto = caracter.toUcs4().value(0);
    if (punto == U'/' || punto == U'\\') return false;
    const QChar::Category categoria = QChar::category(punto);
    // Only control characters and lone surrogates are refused here; every other category passes.
    return categoria != QChar::Other_Control && categoria != QChar::Other_Surrogate;
}

namespace {

bool Existe(const QString& ruta) { return QFileInfo(ruta).isFile(); }

}  // namespace

QString Archivo(const QString& carpeta, const QString& caracter) {
    if (NombraArchivo(caracter)) {
        // Tried in this order; for a character without case all three paths are the same and are
        // simply checked again.
        const QStringList candidatos{caracter, caracter.toUpper(), caracter.toLower()};
        for (const QString& c : candidatos) {
            const QString ruta = carpeta + c + QLatin1String(".bmp");
            if (Existe(ruta)) return ruta;
        }
    }
    // Reached both when no candidate file exists and when the character cannot name a file.
    return carpeta + QLatin1String(kBlanco);
}

}  // namespace letras

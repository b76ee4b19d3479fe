// Windows bitmap files, read as the game expects: a file that cannot be opened
// and a file that is not a whole, valid bitmap raise the platform's errors.
#pragma once

#include <QImage>
#include <QPixmap>
#include <string>

namespace plataforma {

// Throws ErrorArchivoNoAbre for a missing, unreadable or directory path and
// ErrorBitmapNoValido for anything that is not a complete BMP, a truncated
// one included (Qt's reader accepts some of those without complaint).
QImage CargarBitmap(const std::string& ruta);

// The see-through colour of a transparent picture is its bottom-left pixel.
// Pictures that already carry an alpha channel are left as they are.
QPixmap ConClaveTransparente(const QImage& imagen);

// An embedded picture by name (":/arte/<nombre>.png"); a null pixmap when the
// picture is not there, which then simply shows nothing.
QPixmap Recurso(const char* nombre);
QString RutaRecurso(const char* nombre);

}  // namespace plataforma

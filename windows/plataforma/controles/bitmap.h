// Windows bitmap files, read as the game expects: a file that cannot be opened
// and a file that is not a whole, valid bitmap raise the platform's errors.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

namespace plataforma {

// Throws ErrorArchivoNoAbre for a missing, unreadable or directory path and
// ErrorBitmapNoValido for anything that is not a complete BMP, a truncated
// one included (Qt's reader accepts some of those without complaint).
QImage CargarBitmap(const std::string& ruta);

// The see-through colour of a transparent picture is its bottom-left pixel.
// Pictures that already carry an alpha channel are left as they are.
QPixmap ConClaveTransparente(const QImage& imagen);

// The path of an embedded picture by name (":/arte/<nombre>.png").
QString RutaRecurso(const char* nombre);
// An embedded picture by its path, read as the PNG it is: Qt then does not
// load its image plugins to ask each one whether it knows the file. Null when
// it is not there. A 2x picture registers them all first (RegistrarDobles).
// Taken from the pictures decoded ahead (anticipo.h) when they hold it.
QImage LeerRecurso(const QString& ruta);
// The same, decoded here and now, on whatever thread calls it.
QImage DecodificarRecurso(const QString& ruta);
QSize TamanoRecurso(const QString& ruta);  // from the header alone

// Pictures come in two densities: 1 for ordinary screens, 2 for anything
// denser (drawn into the same logical size, so 1.5 takes the 2x one too).
int EscalaPara(const QWidget* control);
// The file of the same picture drawn at 2x: "dir/3.bm" -> "dir/3@2x.bm".
QString RutaDoble(const QString& ruta);
// That file, when it exists and is a valid bitmap exactly twice `sencilla` in
// both directions; a null image otherwise. It never fails: the 1x picture is
// the one the game stands on, this only sharpens it.
QImage CargarDoble(const QString& ruta, QSize sencilla);

}  // namespace plataforma

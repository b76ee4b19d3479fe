// Letter pictures of our own for the winner screen: each character's picture
// carries a colour of its own on black, so a test can read back which picture
// was drawn where.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

inline constexpr QSize kTamLetra(42, 53);

// The colour of a character's picture; black is the blank picture.
QColor ColorLetra(const QString& caracter);

// Writes `carpeta`/letras/<c>.bmp for every character of `caracteres` (one
// per code point) and the blank picture Espacio.bmp.
void EscribirLetras(const QString& carpeta, const QString& caracteres);
// One picture, as `archivo` in `carpeta`/letras/, in the colour of `caracter`.
void EscribirLetra(const QString& carpeta, const QString& archivo, const QString& caracter);

// Which of `posibles` is drawn in slot `posicion` of a name bitmap: "_" for the
// blank picture, "?" for anything else.
QString LetraEn(const QImage& nombre, int posicion, const QString& posibles);
// The whole name read back slot by slot, over `letras` slots.
QString LeerNombre(const QImage& nombre, int letras, const QString& posibles);

// The letter pictures of the winner's name: one bitmap file per character in
// a folder, plus a blank picture for characters that have none.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace letras {

inline constexpr const char* kBlanco = "Espacio.bmp";

// The name's characters, one per code point, so that "Ñ" and an emoji are
// one letter each. Bytes that are not UTF-8 become U+FFFD.
QStringList Caracteres(const std::string& nombre);

// Whether the character may name a file of its own: no separator, no control
// character, nothing that could make the path point somewhere else.
bool NombraArchivo(const QString& caracter);

// The picture file for one character in `carpeta` (ending in '/'): its own
// file when it exists; otherwise the file of the same letter in the other
// case, since the pictures were drawn for file systems that do not tell
// A.bmp from a.bmp; otherwise the blank picture, which is also the answer
// for a character that cannot name a file.
QString Archivo(const QString& carpeta, const QString& caracter);

}  // namespace letras

// Errors the game lets through to the application's error handler, with the
// platform's own wording, so players see the same messages whatever raised them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace quintara {

class ErrorPlataforma : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The platform's string-to-integer conversion: an optional sign and decimal
// digits within 32 bits. Anything else, overflow included, throws
// "'<text>' is not a valid integer value".
int StrToInt(const std::string& texto);
// The same conversion, with no value where StrToInt throws.
std::optional<int> EnteroDe(const std::string& texto);

ErrorPlataforma ErrorArchivoNoAbre(const std::string& ruta);  // "Cannot open file <ruta>"
ErrorPlataforma ErrorBitmapNoValido();                        // "Bitmap image is not valid"

}  // namespace quintara

/*
 * Converts text to a 32-bit decimal integer as the platform does; StrToInt throws the platform's
 * wording where EnteroDe gives no value.
 */
#include "errores.h"

#include <charconv>

namespace quintara {

std::optional<int> EnteroDe(const std::string& texto) {
    const char* inicio = texto.data();
    const char* fin = inicio + texto.size();
    // from_chars takes a minus sign but not a plus sign.
    if (inicio != fin && *inicio == '+' && fin - inicio > 1 && inicio[1] != '-') ++inicio;
    int valor = 0;
    auto [resto, error] = std::from_chars(inicio, fin, valor, 10);
    // Fails on overflow, on trailing text ("12a" stops at 'a') and on no digits; a lone "+" or
    // "+-5" keeps its plus, which from_chars refuses.
    if (error != std::errc() || resto != fin || inicio == fin) return std::nullopt;
    return valor;
}

int StrToInt(const std::string& texto) {
    if (const std::optional<int> valor = EnteroDe(texto)) return *valor;
    throw ErrorPlataforma("'" + texto + "' is not a valid integer value");
}

ErrorPlataforma ErrorArchivoNoAbre(const std::string& ruta) {
    return ErrorPlataforma("Cannot open file " + ruta);
}

ErrorPlataforma ErrorBitmapNoValido() { return ErrorPlataforma("Bitmap image is not valid"); }

}  // namespace quintara

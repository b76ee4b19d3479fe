// The names of manifiesto.inc for C++: the embedded pictures as constants the
// windows name them by (a misspelt one does not compile), and the whole list
// for the generator, which checks that it draws each one. Each block below
// reads the list once, keeping one kind of entry.
#pragma once

#include <array>
#include <string_view>

#define QUINTARA_NADA(x)

namespace arte {

namespace imagen {
#define EMBEBIDA(nombre) inline constexpr const char* nombre = #nombre;
#define ICONO EMBEBIDA
#define CARA QUINTARA_NADA
#define LETRAS QUINTARA_NADA
#define BLANCO QUINTARA_NADA
#include "manifiesto.inc"
#undef EMBEBIDA
#undef ICONO
#undef CARA
#undef LETRAS
#undef BLANCO
}  // namespace imagen

// Drawn at 1x and 2x.
inline constexpr std::array kEmbebidas = {
#define EMBEBIDA(nombre) std::string_view(#nombre),
#define ICONO QUINTARA_NADA
#define CARA QUINTARA_NADA
#define LETRAS QUINTARA_NADA
#define BLANCO QUINTARA_NADA
#include "manifiesto.inc"
#undef EMBEBIDA
#undef ICONO
#undef CARA
#undef LETRAS
#undef BLANCO
};

// Drawn at their own size only.
inline constexpr std::array kIconos = {
#define EMBEBIDA QUINTARA_NADA
#define ICONO(nombre) std::string_view(#nombre),
#define CARA QUINTARA_NADA
#define LETRAS QUINTARA_NADA
#define BLANCO QUINTARA_NADA
#include "manifiesto.inc"
#undef EMBEBIDA
#undef ICONO
#undef CARA
#undef LETRAS
#undef BLANCO
};

inline constexpr std::array kCaras = {
#define EMBEBIDA QUINTARA_NADA
#define ICONO QUINTARA_NADA
#define CARA(n) n,
#define LETRAS QUINTARA_NADA
#define BLANCO QUINTARA_NADA
#include "manifiesto.inc"
#undef EMBEBIDA
#undef ICONO
#undef CARA
#undef LETRAS
#undef BLANCO
};

// Space-separated characters, in UTF-8.
inline constexpr std::array kLetras = {
#define EMBEBIDA QUINTARA_NADA
#define ICONO QUINTARA_NADA
#define CARA QUINTARA_NADA
#define LETRAS(caracteres) std::string_view(caracteres),
#define BLANCO QUINTARA_NADA
#include "manifiesto.inc"
#undef EMBEBIDA
#undef ICONO
#undef CARA
#undef LETRAS
#undef BLANCO
};

inline constexpr std::string_view kBlanco =
#define EMBEBIDA QUINTARA_NADA
#define ICONO QUINTARA_NADA
#define CARA QUINTARA_NADA
#define LETRAS QUINTARA_NADA
#define BLANCO(nombre) #nombre
#include "manifiesto.inc"
#undef EMBEBIDA
#undef ICONO
#undef CARA
#undef LETRAS
#undef BLANCO
    ;

// The file of the same picture drawn for screens of twice the density:
// "3.bm" -> "3@2x.bm", "A.bmp" -> "A@2x.bmp".
inline constexpr std::string_view kSufijoDoble = "@2x";

}  // namespace arte

#undef QUINTARA_NADA

// The scoring choice: which rows are open, what each option would score, which
// one is selected in advance, and confirming or going back.
#include "juego.h"

namespace quintara {

namespace {

// The combination rows and the two codes (plain, servida) that score in each.
struct FilaJugada {
    int fila;
    int codigo;          // plain code; servida is codigo + 1
    const char* nombre;  // as JugadaRecomendada names it
};
constexpr FilaJugada kFilasJugada[] = {
    {kFilaEscalera, 6, "Escalera"},
    {kFilaFull, 4, "Full"},
    {kFilaPoquer, 2, "Poquer"},
    {kFilaQuintara, 0, "Quintara"},
};
constexpr const char* kQuintaraDbl = "QuintaraDbl";

bool EsCodigo(int tipo, int codigo) { return tipo == codigo || tipo == codigo + 1; }

}  // namespace

void Juego::AbrirEleccion() {
    Opciones.HayEleccion = 0;
    Estado.ColumnaActual = 0;
    Estado.ColumnaActual = static_cast<std::uint8_t>(BuscarAsiento(0));
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        controles_.HabilitarOpcion(fila, CeldaLibre(Estado.ColumnaActual, fila));
    Estado.SumaPorNumero.fill(0);
    controles_.MostrarPuntaje("0");
    for (auto valor : Estado.ValorDado)
        if (valor != 0) Estado.SumaPorNumero[valor] += valor;
    controles_.Habilitar(Ventana::Principal, false);
    controles_.Mostrar(Ventana::Opciones);
    PreseleccionarJugada();
}

void Juego::JugRecNumeros() {
    int mejor = 0;
    for (int n = 1; n <= 6; ++n) {
        const int cuantos = Estado.SumaPorNumero[n] / n;
        if (cuantos > mejor && controles_.OpcionHabilitada(kFilaAl1 + n - 1)) {
            mejor = cuantos;
            Opciones.JugadaRecomendada = "Al" + std::to_string(n);
        }
    }
}

void Juego::PreseleccionarJugada() {
    Opciones.ColumnaJugador = BuscarAsiento(Opciones.ColumnaJugador);
    JugRecNumeros();
    const int tipo = Estado.TipoJugada;
    // Later rows override earlier ones: a recorded combination beats any number.
    for (const auto& jugada : kFilasJugada)
        if (EsCodigo(tipo, jugada.codigo) && controles_.OpcionHabilitada(jugada.fila))
            Opciones.JugadaRecomendada = jugada.nombre;
    if (EsCodigo(tipo, 0) && controles_.OpcionHabilitada(kFilaQuintaraDbl) &&
        CeldaLibre(Opciones.ColumnaJugador, kFilaQuintaraDbl) &&
        !CeldaLibre(Opciones.ColumnaJugador, kFilaQuintara))
        Opciones.JugadaRecomendada = kQuintaraDbl;

    int fila = 0;
    const std::string& recomendada = Opciones.JugadaRecomendada;
    if (!recomendada.empty()) {
        if (recomendada[0] == 'A') {
            fila = kFilaAl1 + (recomendada[2] - '1');
        } else if (recomendada == kQuintaraDbl) {
            fila = kFilaQuintaraDbl;
        } else {
            for (const auto& jugada : kFilasJugada)
                if (recomendada == jugada.nombre) fila = jugada.fila;
        }
    } else {
        bool ninguna = true;
        for (int f = 1; f <= kFilasAnotables; ++f)
            ninguna = ninguna && !controles_.OpcionMarcada(f);
        if (ninguna)
            fila = controles_.OpcionHabilitada(kFilaQuintaraDbl) ? kFilaQuintaraDbl : kFilaAl1;
    }
    if (fila != 0 && controles_.OpcionHabilitada(fila)) {
        controles_.MarcarOpcion(fila, true);
        ElegirOpcion(fila);
    }
    Opciones.JugadaRecomendada.clear();
}

void Juego::ElegirOpcion(int fila) {
    const int tipo = Estado.TipoJugada;
    std::string puntos = "0";
    if (fila >= kFilaAl1 && fila <= kFilaAl6) {
        puntos = std::to_string(Estado.SumaPorNumero[fila]);
    } else if (fila == kFilaQuintaraDbl) {
        Opciones.ColumnaJugador = BuscarAsiento(Opciones.ColumnaJugador);
        if (EsCodigo(tipo, 0) && CeldaLibre(Opciones.ColumnaJugador, kFilaQuintaraDbl) &&
            !CeldaLibre(Opciones.ColumnaJugador, kFilaQuintara)) {
            Estado.PuntosJugada = 200;
            puntos = "200";
        }
    } else {
        for (const auto& jugada : kFilasJugada)
            if (jugada.fila == fila && EsCodigo(tipo, jugada.codigo))
                puntos = std::to_string(Estado.PuntosJugada);
    }
    Opciones.FilaElegida = fila;
    controles_.MostrarPuntaje(puntos);
    Opciones.HayEleccion = 1;
}

void Juego::Seguir() {
    if (Opciones.HayEleccion != 1) {
        controles_.Mensaje("Por favor, Seleccione una jugada");
        return;
    }
    AnotarJugada(Opciones.FilaElegida, controles_.Puntaje());
}

void Juego::Volver() {
    DesmarcarOpciones();
    controles_.Habilitar(Ventana::Principal, true);
    controles_.Ocultar(Ventana::Opciones);  // already unchecked
    controles_.Mostrar(Ventana::Principal);
}

// The dialog leaves nothing checked behind, whoever hides it.
void Juego::OcultarOpciones() {
    controles_.Ocultar(Ventana::Opciones);
    DesmarcarOpciones();
}

void Juego::DesmarcarOpciones() {
    for (int fila = 1; fila <= kFilasAnotables; ++fila) controles_.MarcarOpcion(fila, false);
}

}  // namespace quintara

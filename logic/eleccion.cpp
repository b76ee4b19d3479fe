// The scoring choice: which rows are open, what each option would score, which
// one is selected in advance, and confirming or going back.
#include "juego.h"

namespace quintara {

void Juego::AbrirEleccion() {
    Opciones.HayEleccion = 0;
    Estado.ColumnaActual = static_cast<std::uint8_t>(BuscarAsiento(0));
    for (int fila = 1; fila <= kFilasAnotables; ++fila)
        controles_.HabilitarOpcion(fila, CeldaLibre(Estado.ColumnaActual, fila));
    Estado.SumaPorNumero.fill(0);
    controles_.MostrarPuntaje("0");
    Estado.SumaPorNumero = SumasDe(Estado.ValorDado);
    controles_.Habilitar(Ventana::Principal, false);
    controles_.Mostrar(Ventana::Opciones);
    PreseleccionarJugada();
}

void Juego::JugRecNumeros() {
    int mejor = 0;
    for (int n = 1; n <= kCaras; ++n) {
        const int fila = kFilaAl1 + n - 1;
        const int cuantos = Estado.SumaPorNumero[n] / n;
        if (cuantos > mejor && controles_.OpcionHabilitada(fila)) {
            mejor = cuantos;
            Opciones.JugadaRecomendada = NombreRecomendado(fila);
        }
    }
}

void Juego::PreseleccionarJugada() {
    Opciones.ColumnaJugador = BuscarAsiento(Opciones.ColumnaJugador);
    JugRecNumeros();
    // A recorded combination beats any number; a second Quintara beats the
    // first once the Quintara row is used.
    if (const ReglaJugada* regla = ReglaDeCodigo(Estado.TipoJugada);
        regla && controles_.OpcionHabilitada(regla->fila))
        Opciones.JugadaRecomendada = regla->nombre;
    if (PagaQuintaraDoble(Opciones.ColumnaJugador) &&
        controles_.OpcionHabilitada(kQuintaraDoble.fila))
        Opciones.JugadaRecomendada = kQuintaraDoble.nombre;

    int fila = 0;
    if (!Opciones.JugadaRecomendada.empty()) {
        fila = FilaRecomendada(Opciones.JugadaRecomendada);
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
    const bool doble = fila == kQuintaraDoble.fila;
    if (doble) Opciones.ColumnaJugador = BuscarAsiento(Opciones.ColumnaJugador);
    const int puntos = PuntosSiElige(fila);
    if (doble && puntos != 0) Estado.PuntosJugada = puntos;  // the 200 it pays
    Opciones.FilaElegida = fila;
    controles_.MostrarPuntaje(std::to_string(puntos));
    Opciones.HayEleccion = 1;
}

int Juego::PuntosSiElige(int fila) const {
    // Quintara Doble looks for the player's seat first, as choosing it does.
    const bool doble = fila == kQuintaraDoble.fila;
    const int columna = doble ? BuscarAsiento(Opciones.ColumnaJugador) : Opciones.ColumnaJugador;
    return PuntosDeOpcion(fila, Estado.SumaPorNumero, Estado.TipoJugada, Estado.PuntosJugada,
                          doble && PagaQuintaraDoble(columna));
}

// The rules' PagaQuintaraDoble for the rows of seat `columna`.
bool Juego::PagaQuintaraDoble(int columna) const {
    return quintara::PagaQuintaraDoble(Estado.TipoJugada, !CeldaLibre(columna, kQuintara.fila),
                                       !CeldaLibre(columna, kQuintaraDoble.fila));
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

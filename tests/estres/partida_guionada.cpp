/*
 * Drives whole two-seat games through the real windows with scripted dice. TurnosFuertes and
 * TurnosIguales build each seat's list of throws. JugarTurno plays one throw and one score through
 * the dialog. JugarPartida alternates the seats and, after each turn, checks the tally and whether
 * the winner screen shows. Total reads the totals cell that the sheet displays.
 */
#include "partida_guionada.h"

#include <QTest>

#include "partida_referencia.h"

std::vector<Caras> TurnosFuertes() {
    std::vector<Caras> t;
    // One throw per row, in row order, taken from the reference game.
    for (const auto& turno : quintara::prueba::kPartidaReferencia) t.push_back(turno.caras);
    return t;
}

std::vector<Caras> TurnosIguales(const Caras& caras) {
    return std::vector<Caras>(quintara::kFilasAnotables, caras);
}

Fallo JugarTurno(Mesa& m, const Caras& caras) {
    m.Tirar(caras);
    TfOpciones& o = m.app->fOpciones();
    m.Click(m.p().BitBtn6);
    if (!o.isVisible()) return QStringLiteral("\"Anotar Puntaje\" did not open the dialog");
    bool elegida = false;
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila)
        elegida = elegida || o.Opcion(fila)->isChecked();
    // Only when the dialog preselected nothing: the first enabled row is clicked.
    for (int fila = 1; !elegida && fila <= quintara::kFilasAnotables; ++fila) {
        if (!o.Opcion(fila)->isEnabled()) continue;
        m.Click(o.Opcion(fila));
        elegida = true;
    }
    if (!elegida) return QStringLiteral("no open row to score");
    m.Click(o.BitBtn1);
    if (o.isVisible()) return QStringLiteral("\"&Seguir\" left the dialog open");
    return {};
}

Fallo JugarPartida(Mesa& m, const std::vector<Caras>& asiento1, const std::vector<Caras>& asiento2,
                   int desde, const std::function<void(int)>& antesDeCadaTurno) {
    const int turnos = static_cast<int>(asiento1.size() + asiento2.size());
    // Even turns belong to seat 1 and odd turns to seat 2, each using entry t / 2. Turn 5 plays
    // seat 2's third throw.
    for (int t = desde; t < turnos; ++t) {
        const QString turno = QStringLiteral("turn %1: ").arg(t);
        if (antesDeCadaTurno) antesDeCadaTurno(t);
        // A failed QVERIFY inside the hook returns only from the hook, so the failure is read back
        // here.
        if (QTest::currentTestFailed()) return turno + "a check before it failed";
        const int anotadas = m.juego().Opciones.JugadasAnotadas;
        const auto& caras = (t % 2 == 0 ? asiento1 : asiento2)[static_cast<std::size_t>(t / 2)];
        if (Fallo fallo = JugarTurno(m, caras); !fallo.isEmpty()) return turno + fallo;
        // The score counted: one more, or the game is over.
        const bool ultimo = t == turnos - 1;
        const int contadas = m.juego().Opciones.JugadasAnotadas;
        // After the last turn the tally is back to 0. After any other turn it is one higher.
        if (contadas != (ultimo ? 0 : anotadas + 1))
            return turno + QStringLiteral("%1 scores counted after %2").arg(contadas).arg(anotadas);
        if (m.app->fGanador().isVisible() != ultimo)
            return turno + (ultimo ? "no winner screen" : "a winner screen before the end");
    }
    return {};
}

QString Total(Mesa& m, int asiento) {
    // The model's display text at the totals row, in the seat's column.
    return m.p().Tabla->model()->index(quintara::kFilaTotales, asiento).data().toString();
}

#include "partida_guionada.h"

#include <QTest>

#include "mesa_ventanas.h"

std::vector<Caras> TurnosFuertes() {
    std::vector<Caras> t;
    for (int n = 1; n <= 6; ++n) t.push_back({n, n, n, n % 6 + 1, (n + 1) % 6 + 1});
    t.insert(t.end(),
             {{1, 2, 3, 4, 5}, {2, 2, 2, 5, 5}, {3, 3, 3, 3, 6}, {4, 4, 4, 4, 4}, {6, 6, 6, 6, 6}});
    return t;
}

std::vector<Caras> TurnosIguales(const Caras& caras) {
    return std::vector<Caras>(quintara::kFilasAnotables, caras);
}

void JugarTurno(Mesa& m, const Caras& caras) {
    m.Tirar(caras);
    TfOpciones& o = m.app->fOpciones();
    m.Click(m.p().BitBtn6);
    QVERIFY(o.isVisible());
    bool elegida = false;
    for (int fila = 1; fila <= quintara::kFilasAnotables; ++fila)
        elegida = elegida || o.Opcion(fila)->isChecked();
    for (int fila = 1; !elegida && fila <= quintara::kFilasAnotables; ++fila) {
        if (!o.Opcion(fila)->isEnabled()) continue;
        m.Click(o.Opcion(fila));
        elegida = true;
    }
    QVERIFY(elegida);
    m.Click(o.BitBtn1);
    QVERIFY(!o.isVisible());
}

void JugarPartida(Mesa& m, const std::vector<Caras>& asiento1, const std::vector<Caras>& asiento2,
                  int desde, const std::function<void(int)>& antesDeCadaTurno) {
    const int turnos = static_cast<int>(asiento1.size() + asiento2.size());
    for (int t = desde; t < turnos; ++t) {
        if (antesDeCadaTurno) antesDeCadaTurno(t);
        const int anotadas = m.juego().Opciones.JugadasAnotadas;
        JugarTurno(m, (t % 2 == 0 ? asiento1 : asiento2)[t / 2]);
        if (QTest::currentTestFailed()) return;
        // The score counted: one more, or the game is over.
        const bool ultimo = t == turnos - 1;
        QCOMPARE(m.juego().Opciones.JugadasAnotadas, ultimo ? 0 : anotadas + 1);
        QCOMPARE(m.app->fGanador().isVisible(), ultimo);
    }
}

QString Total(Mesa& m, int asiento) {
    return m.p().Tabla->model()->index(quintara::kFilaTotales, asiento).data().toString();
}

/*
 * Builds the Spanish texts the analysis window shows and screen readers hear, each by filling a
 * QString template with arg; numbers go through plataforma's Decimal and Porcentaje, and choices
 * through quintara::Describir at the decision's starting position.
 */
#include "analisis/textos_analisis.h"

#include "computadora/consejo.h"
#include "plataforma/controles/numeros.h"

QString TextoGrafico() { return QString::fromUtf8("Chance de ganar por turno"); }

QString TextoFin() { return QStringLiteral("Fin"); }

QString TextoPunto(int ronda, const QString& nombre, int porciento) {
    const QString cuando = ronda == 0 ? TextoFin() : QStringLiteral("Turno %1").arg(ronda);
    return QStringLiteral("%1, %2, %3 %").arg(cuando, nombre).arg(porciento);
}

QString TextoCosto(const quintara::Costo& costo, bool conChance) {
    QString texto = QStringLiteral("%1 puntos").arg(plataforma::Decimal(costo.puntos));
    // The chance part appears only when the analysis computed chances.
    if (conChance)
        texto += QStringLiteral(" y %1 de chance").arg(plataforma::Porcentaje(costo.chance));
    return texto;
}

QString EnPalabras(const quintara::DecisionTomada& tomada, const quintara::Decision& eleccion) {
    return QString::fromStdString(quintara::Describir(tomada.antes, eleccion));
}

QString TextoDecisionMarcada(const quintara::DecisionPesada& d, const QString& nombre,
                             bool conChance) {
    // After the first arg fills %1 with the round, the multi-argument arg fills %2 to %5 in order.
    return QStringLiteral("Turno %1, %2, decisión costosa: %3; lo mejor: %4; costó %5")
        .arg(d.tomada.ronda)
        .arg(nombre, EnPalabras(d.tomada, d.tomada.eleccion), EnPalabras(d.tomada, d.mejor),
             TextoCosto(d.costo, conChance));
}

/*
 * Formats numbers with Spanish conventions, rounded to one decimal.
 */
#include "plataforma/controles/numeros.h"

#include <QLocale>
#include <cmath>

namespace plataforma {

QString Decimal(double valor) {
    // A value that rounds to zero, such as -0.04, becomes a plain 0.0, so it shows as "0,0" and
    // not "-0,0".
    const double redondeado = std::round(valor * 10) / 10;
    return QLocale(QLocale::Spanish, QLocale::Spain)
        .toString(redondeado == 0 ? 0.0 : redondeado, 'f', 1);
}

QString Porcentaje(double parte) { return Decimal(parte * 100) + QStringLiteral("\u00a0%"); }

}  // namespace plataforma

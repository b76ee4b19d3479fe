// Figures as Spanish readers write them: a decimal comma and one decimal.
#pragma once

#include <QString>

namespace plataforma {

QString Decimal(double valor);     // "212,4", "-3,7"; never "-0,0"
QString Porcentaje(double parte);  // 0.5414 → "54,1 %"

}  // namespace plataforma

#include "esperas.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdlib>

namespace espera {

namespace {

// Until `llego` holds, within the guard's limit of `ms`; else what ran out.
template <class Condicion>
QString Esperar(Condicion llego, int ms, const QString& que) {
    if (QTest::qWaitFor(llego, Limite(ms))) return {};
    return QStringLiteral("waited %1 ms for %2 (QUINTARA_ESPERA=%3)")
        .arg(Limite(ms))
        .arg(que)
        .arg(Factor());
}

}  // namespace

double Factor() {
    static const double factor = [] {
        const char* texto = std::getenv("QUINTARA_ESPERA");
        const double leido = texto ? std::atof(texto) : 1;
        return leido > 0 ? leido : 1;
    }();
    return factor;
}

int Limite(int ms) { return int(std::ceil(ms * Factor())); }

QString PasaElIntervalo(std::chrono::milliseconds intervalo, const char* de_que) {
    // What was posted before now may arm a timer: handled first.
    QCoreApplication::sendPostedEvents();
    bool vencio = false;
    QTimer sonda;
    sonda.setSingleShot(true);
    sonda.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sonda, &QTimer::timeout, [&vencio] { vencio = true; });
    sonda.start(intervalo);
    return Esperar([&vencio] { return vencio; }, int(intervalo.count()) + 5000,
                   QStringLiteral("the moment %1 would have come").arg(QLatin1String(de_que)));
}

QString PasaElClickDiferido() {
    QCoreApplication::sendPostedEvents();
    bool pulsada = false;
    QPushButton sonda;  // never shown: its click only marks the moment
    QObject::connect(&sonda, &QPushButton::clicked, [&pulsada] { pulsada = true; });
    sonda.animateClick();
    return Esperar([&pulsada] { return pulsada; }, 5000,
                   QStringLiteral("the moment any click Qt put off would have come"));
}

}  // namespace espera

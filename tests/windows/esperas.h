// How the window tests wait. A verdict never rests on the clock: a test waits
// for the event that proves what it checks, and a time limit only guards
// against a hang. Each limit is ample on a loaded machine and is multiplied
// by QUINTARA_ESPERA, the factor the build folder was configured with for a
// slow machine (tests/CMakeLists.txt); when it runs out, the failure names
// what was awaited.
#pragma once

#include <QString>
#include <QTest>
#include <chrono>

namespace espera {

// QUINTARA_ESPERA from the environment: 1 when unset or not a positive number.
double Factor();
// A guard's limit: `ms`, ample on a loaded machine, times Factor().
int Limite(int ms);

// That something did NOT happen is known only once the moment it would have
// come has passed: these wait for the event that marks it. Each returns what
// ran out, or an empty text.
//
// Every timer of `intervalo` started before the call has fired (and every
// event posted before it has been handled): Qt fires the timers of one thread
// in the order they are due, and a probe of the same interval started now is
// due after them.
QString PasaElIntervalo(std::chrono::milliseconds intervalo, const char* de_que);
// Every click Qt has put off (a button's animated click, which an Alt+letter
// mnemonic answers with) has been delivered: a probe button's own animated
// click, asked for now, comes after them.
QString PasaElClickDiferido();

}  // namespace espera

// QtTest gives up waiting for a condition after 5 s; the window tests after a
// guard's limit of those 5 s.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, espera::Limite(5000))
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, espera::Limite(5000))
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, espera::Limite(5000))

#pragma once

#include "power.h"

#include <QString>

#include <functional>

class QObject;

// What the shared part of the power request asks of each system's half
// (power_linux.cpp, power_win.cpp, power_none.cpp, one built).

namespace kestrova {

// Asks the system itself (no stand-in is set); done as for request_power.
void ask_the_system(PowerAction action, QObject *context, std::function<void(const QString &why)> done);

// Reports why on context's thread, after the caller has returned, as an
// answer over the bus would be.
void report(QObject *context, std::function<void(const QString &)> done, const QString &why);

} // namespace kestrova

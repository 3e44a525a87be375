#pragma once

#include <QString>

#include <functional>

class QObject;

// Shutting the machine down or putting it to sleep, as the user asked for
// when a batch ends. Linux asks the login manager over the system bus
// (org.freedesktop.login1: CanPowerOff or CanSuspend first, then PowerOff
// or Suspend, never interactive); Windows calls InitiateShutdownW or
// SetSuspendState with the shutdown privilege. A library of its own
// (kestrova_power), Qt Core and no widget: the window and kestrova-cli both
// hand it to the batch's when-done countdown (batch/when_done.h).

namespace kestrova {

enum class PowerAction { Sleep, ShutDown };

// Asks for action without blocking: done is called on context's thread with
// an empty text once the system took the request, or with why it did not
// ("the system does not allow it (CanPowerOff: no)").
void request_power(PowerAction action, QObject *context, std::function<void(const QString &why)> done);

// Tests on Windows stand in for the system's calls here (nobody's machine
// is shut down by a test); on Linux they run a stand-in login manager on a
// private bus instead. Null: the system's own calls.
using PowerCall = std::function<QString(PowerAction)>;
void set_power_call(PowerCall call);

} // namespace kestrova

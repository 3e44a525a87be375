#include "power.h"

#include "power_system.h"

#include <QObject>
#include <QTimer>

#include <utility>

namespace kestrova {

namespace {

PowerCall &stand_in()
{
    static PowerCall call;
    return call;
}

} // namespace

void report(QObject *context, std::function<void(const QString &)> done, const QString &why)
{
    // The zero timer defers done to context's event loop, and drops it if context is destroyed
    // first.
    QTimer::singleShot(0, context, [done = std::move(done), why] { done(why); });
}

void set_power_call(PowerCall call)
{
    stand_in() = std::move(call);
}

void request_power(PowerAction action, QObject *context, std::function<void(const QString &why)> done)
{
    if (stand_in()) {
        report(context, std::move(done), stand_in()(action));
        return;
    }
    ask_the_system(action, context, std::move(done));
}

} // namespace kestrova

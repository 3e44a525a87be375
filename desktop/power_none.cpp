// Elsewhere the system is not asked yet: the countdown says so.

#include "power_system.h"

#include <QCoreApplication>

#include <utility>

namespace kestrova {

void ask_the_system(PowerAction, QObject *context, std::function<void(const QString &why)> done)
{
    report(context, std::move(done), QCoreApplication::translate("kestrova::Power", "this system is not asked yet"));
}

} // namespace kestrova

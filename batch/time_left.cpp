/*
 * Puts an estimate into words, coarser as it grows, and holds the one instantiation of the
 * estimator that its header declares extern.
 */
#include "time_left.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

template class BasicTimeLeft<double>;

QString time_left_text(std::optional<double> seconds)
{
    if (!seconds)
        return {};
    const double s = *seconds;
    // From 57.5 the nearest 5 would be 60, so minutes take over: 57 gives 55 seconds, 58 gives 1
    // minute.
    if (s < 57.5) {
        const int rounded = qMax(5, int(std::lround(s / 5.0)) * 5);
        return QStringLiteral("About %1 seconds left").arg(rounded);
    }
    // Rounded before the split into hours, so 3599 becomes 1 hour, never 60 minutes.
    const long minutes = std::lround(s / 60.0);
    if (minutes < 60)
        return minutes == 1 ? QStringLiteral("About 1 minute left")
                            : QStringLiteral("About %1 minutes left").arg(minutes);
    const long hours = minutes / 60;
    const long rest = minutes % 60;
    const QString h = hours == 1 ? QStringLiteral("1 hour") : QStringLiteral("%1 hours").arg(hours);
    if (rest == 0)
        return QStringLiteral("About %1 left").arg(h);
    const QString m = rest == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(rest);
    return QStringLiteral("About %1 %2 left").arg(h, m);
}

} // namespace kestrova

#include "time_left.h"

#include "tools/ui_language.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace kestrova {

template class BasicTimeLeft<double>;

QString time_left_text(std::optional<double> seconds)
{
    if (!seconds)
        return {};
    const double s = *seconds;
    if (s < 57.5) {
        const int rounded = qMax(5, int(std::lround(s / 5.0)) * 5);
        //: The estimate under the overall bar; %n is a multiple of 5
        return counted_text("kestrova::TimeLeft", "About %n seconds left", nullptr, rounded);
    }
    const int minutes = int(std::lround(s / 60.0));
    if (minutes < 60) {
        //: The estimate under the overall bar
        return counted_text("kestrova::TimeLeft", "About %n minutes left", nullptr, minutes);
    }
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (rest == 0) {
        //: The estimate under the overall bar, whole hours
        return counted_text("kestrova::TimeLeft", "About %n hours left", nullptr, hours);
    }
    //: The hours of "About %1 %2 left"
    const QString h = counted_text("kestrova::TimeLeft", "%n hours", nullptr, hours);
    //: The minutes of "About %1 %2 left"
    const QString m = counted_text("kestrova::TimeLeft", "%n minutes", nullptr, rest);
    //: The estimate under the overall bar: %1 is the hours ("2 hours"), %2 the minutes ("5 minutes")
    return QCoreApplication::translate("kestrova::TimeLeft", "About %1 %2 left").arg(h, m);
}

} // namespace kestrova

#include "file_progress.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

int percent_value(double percent)
{
    // The default rounding mode goes to the even neighbour on exact halves.
    return int(std::nearbyint(percent));
}

QString percent_text(double percent)
{
    return QString::number(percent_value(percent)) + QLatin1Char('%');
}

FileProgress::FileProgress(double duration_seconds)
    : duration_(duration_seconds)
{
}

std::optional<double> FileProgress::offer(const QString &line)
{
    if (!(duration_ > 0))
        return std::nullopt;
    const std::optional<double> position = reader_.position(line);
    if (!position)
        return std::nullopt;
    const double percent = std::min(100.0, *position / duration_ * 100);
    QString text = percent_text(percent);
    if (text == shown_)
        return std::nullopt;
    shown_ = std::move(text);
    return percent;
}

} // namespace kestrova

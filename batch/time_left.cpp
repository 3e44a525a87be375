#include "time_left.h"

#include <cmath>

namespace kestrova {

TimeLeft::TimeLeft(int files)
    : durations_(std::size_t(qMax(0, files)), 0.0)
{
}

void TimeLeft::file_started(int index, double duration, qint64 now_ms)
{
    if (index < 0 || std::size_t(index) >= durations_.size())
        return;
    if (started_ms_ < 0)
        started_ms_ = now_ms;
    current_ = index;
    current_fraction_ = 0;
    durations_[std::size_t(index)] = duration > 0 && std::isfinite(duration) ? duration : 0;
}

void TimeLeft::file_progressed(double fraction)
{
    if (std::isfinite(fraction))
        current_fraction_ = qBound(0.0, fraction, 1.0);
}

void TimeLeft::file_finished()
{
    current_fraction_ = 1;
}

double TimeLeft::weight(int index) const
{
    const double known = durations_[std::size_t(index)];
    if (known > 0)
        return known;
    double sum = 0;
    int count = 0;
    for (const double d : durations_) {
        if (d > 0) {
            sum += d;
            ++count;
        }
    }
    // With nothing measured every file weighs the same.
    return count > 0 ? sum / count : 1.0;
}

std::optional<double> TimeLeft::seconds_left(qint64 now_ms) const
{
    if (current_ < 0 || now_ms - started_ms_ < settling_ms)
        return std::nullopt;
    double done = 0;
    double total = 0;
    for (int i = 0; i < int(durations_.size()); ++i) {
        const double w = weight(i);
        total += w;
        if (i < current_)
            done += w;
        else if (i == current_)
            done += w * current_fraction_;
    }
    if (!(done > 0))
        return std::nullopt;
    const double elapsed = double(now_ms - started_ms_) / 1000.0;
    return (total - done) * elapsed / done;
}

QString time_left_text(std::optional<double> seconds)
{
    if (!seconds)
        return {};
    const double s = *seconds;
    if (s < 57.5) {
        const int rounded = qMax(5, int(std::lround(s / 5.0)) * 5);
        return QStringLiteral("About %1 seconds left").arg(rounded);
    }
    const long minutes = std::lround(s / 60.0);
    if (minutes < 60)
        return minutes == 1 ? QStringLiteral("About 1 minute left") : QStringLiteral("About %1 minutes left").arg(minutes);
    const long hours = minutes / 60;
    const long rest = minutes % 60;
    const QString h = hours == 1 ? QStringLiteral("1 hour") : QStringLiteral("%1 hours").arg(hours);
    if (rest == 0)
        return QStringLiteral("About %1 left").arg(h);
    const QString m = rest == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(rest);
    return QStringLiteral("About %1 %2 left").arg(h, m);
}

} // namespace kestrova

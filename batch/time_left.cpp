#include "time_left.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

TimeLeft::TimeLeft(int files)
    : files_(qMax(0, files))
{
}

void TimeLeft::file_started(int index, double duration, qint64 now_ms)
{
    if (index < 0 || index >= files_ || index <= current_)
        return;
    if (started_ms_ < 0)
        started_ms_ = now_ms;
    if (current_ >= 0) {
        if (current_duration_ > 0)
            done_known_sum_ += current_duration_;
        else
            ++done_unknown_;
    }
    // Files passed over without a start of their own are done too.
    done_unknown_ += index - current_ - 1;
    current_ = index;
    current_duration_ = 0;
    current_fraction_ = 0;
    file_measured(duration);
}

void TimeLeft::file_measured(double duration)
{
    if (current_ < 0 || !(duration > 0) || !std::isfinite(duration))
        return;
    if (current_duration_ > 0) {
        known_sum_ -= current_duration_;
        --known_count_;
    }
    current_duration_ = duration;
    known_sum_ += duration;
    ++known_count_;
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

double TimeLeft::average() const
{
    // With nothing measured every file weighs the same.
    return known_count_ > 0 ? known_sum_ / known_count_ : 1.0;
}

std::optional<double> TimeLeft::seconds_left(qint64 now_ms) const
{
    if (current_ < 0 || now_ms - started_ms_ < settling_ms)
        return std::nullopt;
    const double average_weight = average();
    const double total = known_sum_ + (files_ - known_count_) * average_weight;
    const double current_weight = current_duration_ > 0 ? current_duration_ : average_weight;
    const double done = done_known_sum_ + done_unknown_ * average_weight + current_weight * current_fraction_;
    if (!(done > 0))
        return std::nullopt;
    const double elapsed = double(now_ms - started_ms_) / 1000.0;
    return std::max(0.0, total - done) * elapsed / done;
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

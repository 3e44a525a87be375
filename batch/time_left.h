#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>

// How long a batch has still to run, from the encoder's measured speed over
// the files done and the one running. Files are weighed by their probed
// durations; a file not yet probed (or that could not be) counts as the
// average of those that were; time the batch spent paused is left out. Time
// is given by the caller, so the rule is a plain function of what happened
// when.
//
// Every call costs the same however many files the batch has: the weights
// are kept as running sums. With tens of thousands of files a report that
// walked them all would take more of the machine than the encoder does. The
// arithmetic type is a parameter so that a test can count the arithmetic a
// report does; the program uses `TimeLeft`, over double.

namespace kestrova {

template <typename Number> class BasicTimeLeft
{
public:
    explicit BasicTimeLeft(int files)
        : files_(qMax(0, files))
    {
    }

    // File index (from 0) begins, with its duration in seconds (0 unknown,
    // or not yet probed); every earlier file counts as done, also one that
    // failed before it could be probed.
    void file_started(int index, double duration, qint64 now_ms)
    {
        if (index < 0 || index >= files_ || index <= current_)
            return;
        if (started_ms_ < 0)
            started_ms_ = now_ms;
        if (current_ >= 0) {
            if (current_duration_ > Number(0))
                done_known_sum_ += current_duration_;
            else
                ++done_unknown_;
        }
        // Files passed over without a start of their own are done too.
        done_unknown_ += index - current_ - 1;
        current_ = index;
        current_duration_ = Number(0);
        current_fraction_ = Number(0);
        file_measured(duration);
    }

    // The running file's duration, once its probe has answered.
    void file_measured(double duration)
    {
        if (current_ < 0 || !(duration > 0) || !std::isfinite(duration))
            return;
        if (current_duration_ > Number(0)) {
            known_sum_ -= current_duration_;
            --known_count_;
        }
        current_duration_ = Number(duration);
        known_sum_ += current_duration_;
        ++known_count_;
    }

    // The running file has reached this share of itself (0 to 1).
    void file_progressed(double fraction)
    {
        if (std::isfinite(fraction))
            current_fraction_ = Number(qBound(0.0, fraction, 1.0));
    }

    void file_finished() { current_fraction_ = Number(1); }

    // The batch was paused this long (Ctrl+Z, a PAUSE): time in which
    // nothing was encoded, so not part of the speed. A pause before the
    // first file began is no part of the run's time anyway.
    void paused_for(qint64 ms)
    {
        if (started_ms_ >= 0 && ms > 0)
            paused_ms_ += ms;
    }

    // Nothing until the first file has run for a few seconds and shown some
    // progress: an estimate from less would swing wildly.
    std::optional<double> seconds_left(qint64 now_ms) const
    {
        const qint64 ran_ms = now_ms - started_ms_ - paused_ms_;
        if (current_ < 0 || ran_ms < settling_ms)
            return std::nullopt;
        // With nothing measured every file weighs the same.
        const Number average_weight = known_count_ > 0 ? known_sum_ / Number(known_count_) : Number(1);
        const Number total = known_sum_ + Number(files_ - known_count_) * average_weight;
        const Number current_weight = current_duration_ > Number(0) ? current_duration_ : average_weight;
        const Number done = done_known_sum_ + Number(done_unknown_) * average_weight
                            + current_weight * current_fraction_;
        if (!(done > Number(0)))
            return std::nullopt;
        const Number elapsed = Number(double(ran_ms) / 1000.0);
        const Number to_go = total - done;
        return std::max(0.0, double(to_go * elapsed / done));
    }

    static constexpr qint64 settling_ms = 5000;

private:
    int files_;
    // Over the files whose duration is known, running or done.
    Number known_sum_ = Number(0);
    int known_count_ = 0;
    // Over the files before the running one.
    Number done_known_sum_ = Number(0);
    int done_unknown_ = 0;
    int current_ = -1;
    Number current_duration_ = Number(0); // 0 while unknown
    Number current_fraction_ = Number(0);
    qint64 started_ms_ = -1;
    qint64 paused_ms_ = 0;
};

extern template class BasicTimeLeft<double>;
using TimeLeft = BasicTimeLeft<double>;

// As a person would say it: "About 40 seconds left" (to 5 seconds),
// "About 12 minutes left", "About 1 hour 5 minutes left"; empty for nothing.
QString time_left_text(std::optional<double> seconds);

} // namespace kestrova

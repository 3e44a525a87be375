#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// How long a batch has still to run, from the encoder's measured speed over
// the files done and the one running. Files are weighed by their probed
// durations; a file not yet probed (or that could not be) counts as the
// average of those that were. Time is given by the caller, so the rule is a
// plain function of what happened when. Every call costs the same however
// many files the batch has: the weights are kept as running sums.

namespace kestrova {

class TimeLeft
{
public:
    explicit TimeLeft(int files);

    // File index (from 0) begins, with its duration in seconds (0 unknown,
    // or not yet probed); every earlier file counts as done, also one that
    // failed before it could be probed.
    void file_started(int index, double duration, qint64 now_ms);
    // The running file's duration, once its probe has answered.
    void file_measured(double duration);
    // The running file has reached this share of itself (0 to 1).
    void file_progressed(double fraction);
    void file_finished();

    // Nothing until the first file has run for a few seconds and shown some
    // progress: an estimate from less would swing wildly.
    std::optional<double> seconds_left(qint64 now_ms) const;

    static constexpr qint64 settling_ms = 5000;

private:
    double average() const;

    int files_;
    // Over the files whose duration is known, running or done.
    double known_sum_ = 0;
    int known_count_ = 0;
    // Over the files before the running one.
    double done_known_sum_ = 0;
    int done_unknown_ = 0;
    int current_ = -1;
    double current_duration_ = 0; // 0 while unknown
    double current_fraction_ = 0;
    qint64 started_ms_ = -1;
};

// As a person would say it: "About 40 seconds left" (to 5 seconds),
// "About 12 minutes left", "About 1 hour 5 minutes left"; empty for nothing.
QString time_left_text(std::optional<double> seconds);

} // namespace kestrova

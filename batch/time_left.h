#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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
    // or not yet probed). Files begin in order, several may run at once;
    // every earlier file that never began counts as done.
    void file_started(int index, double duration, qint64 now_ms)
    {
        if (index < 0 || index >= files_ || index <= last_started_)
            return;
        if (started_ms_ < 0)
            started_ms_ = now_ms;
        // Files passed over without a start of their own are done too.
        done_unknown_ += index - last_started_ - 1;
        last_started_ = index;
        running_.push_back({index, Number(0), Number(0)});
        file_measured(index, duration);
    }

    // A running file's duration, once its probe has answered.
    void file_measured(int index, double duration)
    {
        Running *file = find(index);
        if (!file || !(duration > 0) || !std::isfinite(duration))
            return;
        if (file->duration > Number(0)) {
            known_sum_ -= file->duration;
            --known_count_;
        }
        file->duration = Number(duration);
        known_sum_ += file->duration;
        ++known_count_;
    }

    // A running file has reached this share of itself (0 to 1).
    void file_progressed(int index, double fraction)
    {
        if (Running *file = find(index); file && std::isfinite(fraction))
            file->fraction = Number(qBound(0.0, fraction, 1.0));
    }

    // A running file goes on from where an earlier run stopped: this share
    // of it (0 to 1) is done, but was not done in this run's time, so it
    // counts toward what is left and not toward the speed. 0 when it begins
    // again after all.
    void file_resumed(int index, double fraction)
    {
        Running *file = find(index);
        if (!file || !std::isfinite(fraction))
            return;
        file->before = Number(qBound(0.0, fraction, 1.0));
        file->fraction = file->before;
    }

    // A running file has ended (encoded, failed or stopped): done, at its
    // weight.
    void file_finished(int index)
    {
        const auto file = std::find_if(running_.begin(), running_.end(),
                                       [index](const Running &running) { return running.index == index; });
        if (file == running_.end())
            return;
        if (file->duration > Number(0))
            done_known_sum_ += file->duration;
        else
            ++done_unknown_;
        const Number weight = file->duration > Number(0) ? file->duration : Number(0);
        done_before_sum_ += weight * file->before;
        running_.erase(file);
    }

    // The same, of the file that began last (one file at a time).
    void file_measured(double duration) { file_measured(last_started_, duration); }
    void file_progressed(double fraction) { file_progressed(last_started_, fraction); }
    void file_finished() { file_finished(last_started_); }

    // The batch was paused this long (Ctrl+Z, a PAUSE): time in which
    // nothing was encoded, so not part of the speed. A pause before the
    // first file began is no part of the run's time anyway.
    void paused_for(qint64 ms)
    {
        if (started_ms_ >= 0 && ms > 0)
            paused_ms_ += ms;
    }

    // Nothing until the first file has run for a few seconds and shown some
    // progress: an estimate from less would swing wildly. Files running at
    // once each count their share: the speed is the batch's, however many
    // run.
    std::optional<double> seconds_left(qint64 now_ms) const
    {
        const qint64 ran_ms = now_ms - started_ms_ - paused_ms_;
        if (last_started_ < 0 || ran_ms < settling_ms)
            return std::nullopt;
        // With nothing measured every file weighs the same.
        const Number average_weight = known_count_ > 0 ? known_sum_ / Number(known_count_) : Number(1);
        const Number total = known_sum_ + Number(files_ - known_count_) * average_weight;
        Number done = done_known_sum_ + Number(done_unknown_) * average_weight;
        Number done_before = done_before_sum_;
        for (const Running &file : running_) {
            const Number weight = file.duration > Number(0) ? file.duration : average_weight;
            done += weight * file.fraction;
            done_before += weight * file.before;
        }
        // The speed is what this run did in its time.
        const Number done_now = done - done_before;
        if (!(done_now > Number(0)))
            return std::nullopt;
        const Number elapsed = Number(double(ran_ms) / 1000.0);
        const Number to_go = total - done;
        return std::max(0.0, double(to_go * elapsed / done_now));
    }

    static constexpr qint64 settling_ms = 5000;

private:
    struct Running {
        int index;
        Number duration; // 0 while unknown
        Number fraction;
        Number before = Number(0); // the share done by an earlier run
    };
    Running *find(int index)
    {
        for (Running &file : running_) {
            if (file.index == index)
                return &file;
        }
        return nullptr;
    }

    int files_;
    // Over the files whose duration is known, running or done.
    Number known_sum_ = Number(0);
    int known_count_ = 0;
    // Over the files done.
    Number done_known_sum_ = Number(0);
    int done_unknown_ = 0;
    // What the files done had of them before this run.
    Number done_before_sum_ = Number(0);
    int last_started_ = -1;
    // No more than the files running at once: a few, whatever the batch's
    // length.
    std::vector<Running> running_;
    qint64 started_ms_ = -1;
    qint64 paused_ms_ = 0;
};

extern template class BasicTimeLeft<double>;
using TimeLeft = BasicTimeLeft<double>;

// As a person would say it: "About 40 seconds left" (to 5 seconds),
// "About 12 minutes left", "About 1 hour 5 minutes left"; empty for nothing.
QString time_left_text(std::optional<double> seconds);

} // namespace kestrova

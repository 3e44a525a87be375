/*
 * Passes settings and the stop request between threads. Each accessor copies one value under a
 * shared lock, so two reads in a row may straddle another thread's change. The stop flag is
 * atomic, outside that lock; the waker gets a sleeping worker to look at it.
 */
#include "batch_state.h"

namespace kestrova {

QString BatchState::input_folder() const
{
    return locked_read(input_folder_);
}
void BatchState::set_input_folder(const QString &folder)
{
    locked_write(input_folder_, folder);
}
QString BatchState::output_folder() const
{
    return locked_read(output_folder_);
}
void BatchState::set_output_folder(const QString &folder)
{
    locked_write(output_folder_, folder);
}
QString BatchState::resolution_choice() const
{
    return locked_read(resolution_choice_);
}
void BatchState::set_resolution_choice(const QString &choice)
{
    locked_write(resolution_choice_, choice);
}
QStringList BatchState::publishing_files() const
{
    return locked_read(publishing_files_);
}
void BatchState::note_publishing(const QString &name, bool publishing)
{
    std::lock_guard lock(state_lock_);
    // removeOne drops a single entry, so a name noted twice stays listed until it is taken out
    // twice.
    if (publishing)
        publishing_files_.append(name);
    else
        publishing_files_.removeOne(name);
}

TimeLimits BatchState::limits() const
{
    return locked_read(limits_);
}
void BatchState::set_limits(const TimeLimits &limits)
{
    locked_write(limits_, limits);
}
BatchState::Clock BatchState::clock() const
{
    return locked_read(clock_);
}
void BatchState::set_clock(Clock clock)
{
    locked_write(clock_, clock);
}
BatchState::Wait BatchState::watch_wait() const
{
    return locked_read(watch_wait_);
}
void BatchState::set_watch_wait(Wait wait)
{
    locked_write(watch_wait_, wait);
}
BatchOptions BatchState::options() const
{
    return locked_read(options_);
}
void BatchState::set_options(const BatchOptions &options)
{
    locked_write(options_, options);
}

void BatchState::request_stop()
{
    // Set before the wake: a worker woken first could find no flag and wait again.
    abort_flag = true;
    wake_worker();
}

void BatchState::wake_worker() const
{
    // Under the lock: a worker that set its waker and then found no flag
    // set is woken; one that sets it later finds the flag.
    std::lock_guard lock(state_lock_);
    // Called with the non-recursive mutex held, so a waker must not use the locked accessors.
    if (waker_)
        waker_();
}

void BatchState::set_waker(std::function<void()> waker)
{
    // Waits out a waker call under way on another thread.
    locked_write(waker_, waker);
}

int BatchState::max_resolution() const
{
    // "720" gives 720; text that is no number gives 0.
    return resolution_choice().toInt();
}

} // namespace kestrova

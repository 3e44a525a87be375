#include "probe_ahead.h"

#include "file_encode.h"

#include <QThread>

namespace kestrova {

ProbeAhead::ProbeAhead(const TimeLimits &limits, const std::atomic<bool> *stop, std::function<QList<Path>()> next)
    : limits_(limits)
    , stop_(stop)
    , next_(std::move(next))
{
}

ProbeAhead::~ProbeAhead()
{
    std::lock_guard hold(lock_);
    for (Ahead &ahead : ahead_)
        ahead.thread->wait();
}

std::optional<VideoInfo> ProbeAhead::video_info(const QString &argument)
{
    std::optional<CapturedRun> run;
    {
        std::unique_lock hold(lock_);
        for (auto ahead = ahead_.begin(); ahead != ahead_.end(); ++ahead) {
            if (ahead->argument != argument)
                continue;
            // Taken out first: nobody else waits for this one.
            Ahead taken = std::move(*ahead);
            ahead_.erase(ahead);
            hold.unlock();
            taken.thread->wait();
            run = std::move(*taken.run);
            break;
        }
    }
    if (!run)
        run = probe_run(argument, limits_, stop_);
    if (!(stop_ && *stop_) && next_)
        probe(next_());
    return video_info_of(*run, stop_);
}

void ProbeAhead::probe(const QList<Path> &sources)
{
    for (const Path &source : sources)
        start(source);
}

void ProbeAhead::start(const Path &source)
{
    // Only a plain path is probed ahead (another needs a link made in the
    // file's own turn), and never a pipe or a device, which the probe would
    // wait on: the file's own turn says why it is not encoded.
    if (!source.text_is_exact() || source_problem(source))
        return;
    const QString argument = source.text();
    std::lock_guard hold(lock_);
    for (const Ahead &ahead : ahead_) {
        if (ahead.argument == argument)
            return;
    }
    // Those whose file never asked, once they have ended, go, the oldest
    // first, beyond what files at once ask ahead: one still not asked for
    // may be of a file begun a moment ago.
    for (auto ahead = ahead_.begin(); ahead != ahead_.end() && ahead_.size() >= most_ahead;) {
        if (ahead->thread->isFinished()) {
            ahead->thread->wait();
            ahead = ahead_.erase(ahead);
        } else {
            ++ahead;
        }
    }
    const auto run = std::make_shared<CapturedRun>();
    // A child is used only on the thread that starts it: the probe runs
    // whole on a thread of its own.
    ahead_.push_back({argument, std::unique_ptr<QThread>(QThread::create([this, run, argument] {
                          *run = probe_run(argument, limits_, stop_);
                      })),
                      run});
    ahead_.back().thread->start();
}

} // namespace kestrova

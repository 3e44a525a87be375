#pragma once

#include "tools/child_process.h"
#include "tools/path.h"
#include "tools/probe.h"
#include "tools/time_limits.h"

#include <QString>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

// One file at a time, each file would wait for its own probe with the
// processors idle meanwhile; so the next file's probe runs while the file
// before it encodes, and its answer waits for its turn. What the probe says
// (its problems, in the log) is told in that turn, as if probed then.

namespace kestrova {

class ProbeAhead
{
public:
    // next: the source to probe ahead once a file's own probe has answered
    // (the file after it), or nothing. Asked on the file's thread.
    ProbeAhead(const TimeLimits &limits, const std::atomic<bool> *stop, std::function<std::optional<Path>()> next);
    // Waits for the probes still running; the stop flag cuts them short.
    ~ProbeAhead();
    ProbeAhead(const ProbeAhead &) = delete;
    ProbeAhead &operator=(const ProbeAhead &) = delete;

    // What ffprobe says of argument: the probe run ahead for it (waited
    // for when it is still running), or one run now; then the next file's
    // probe begins.
    std::optional<VideoInfo> video_info(const QString &argument);

private:
    struct Ahead {
        QString argument;
        std::unique_ptr<QThread> thread;
        // Written by the thread alone until it has ended.
        std::shared_ptr<CapturedRun> run;
    };
    void start(const Path &source);

    const TimeLimits limits_;
    const std::atomic<bool> *const stop_;
    const std::function<std::optional<Path>()> next_;
    std::mutex lock_;
    // Those not taken yet: the next file's, and any whose file never asked
    // (it was already done, or its output was another's).
    std::list<Ahead> ahead_;
};

} // namespace kestrova

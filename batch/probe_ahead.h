#pragma once

#include "tools/child_process.h"
#include "tools/path.h"
#include "tools/probe.h"
#include "tools/time_limits.h"

#include <QList>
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
// (its problems, in the log) is told in that turn, as if probed then. With
// files at once the next ones are probed likewise, as many as may run at
// once: small clips that all began together otherwise all probed together,
// a single thread each, at every wave, and the files started by the rule's
// first step each waited for its own probe.

namespace kestrova {

class ProbeAhead
{
public:
    // next: the sources to probe ahead once a file's own probe has answered
    // (the files to begin next, in order), or none. Asked on the file's
    // thread.
    ProbeAhead(const TimeLimits &limits, const std::atomic<bool> *stop, std::function<QList<Path>()> next);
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
    void probe(const QList<Path> &sources);
    void start(const Path &source);
    // More than a batch runs at once on any machine it runs on.
    static constexpr size_t most_ahead = 1024;

    const TimeLimits limits_;
    const std::atomic<bool> *const stop_;
    const std::function<QList<Path>()> next_;
    std::mutex lock_;
    // Those not taken yet: the next file's, and any whose file never asked
    // (it was already done, or its output was another's).
    std::list<Ahead> ahead_;
};

} // namespace kestrova

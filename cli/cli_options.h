#pragma once

#include "batch/batch_state.h"
#include "batch/when_done.h"

#include <QString>
#include <QStringList>

#include <optional>

// What kestrova-cli is asked to do, read from its command line (GNU style).

namespace kestrova {

// The program's exit statuses, which scripts and schedulers act on.
enum ExitStatus {
    exit_all_encoded = 0,
    exit_some_failed = 1,
    exit_usage = 2, // bad usage, or a folder that cannot be read or made
    exit_no_ffmpeg = 3,
    exit_interrupted = 130, // SIGINT or SIGTERM (Ctrl+C), as shells report it
};

struct CliOptions {
    QString input;
    QString output;
    int max_resolution = 1080;
    // Which sources, how many at once, a watch: as the batch takes them.
    // The default waits of a watch are the command line's too.
    BatchOptions batch;
    bool json = false;
    bool quiet = false;
    // Once the batch has ended by itself: sleep or shut down after a
    // countdown of when_done_ms that Ctrl+C cancels.
    WhenDone when_done = WhenDone::Nothing;
    qint64 when_done_ms = 60 * 1000;
};

struct CliRequest {
    std::optional<CliOptions> options; // to run a batch
    QString text;                      // otherwise what to print: help, version, or the usage error
    int status = exit_all_encoded;
};

// args as main() got them, the program's name first.
CliRequest parse_cli(const QStringList &args);

// "60", "0.5" -> milliseconds; nothing for anything else (negative, not a
// number, more than a week). zero_ok: whether 0 is taken.
std::optional<qint64> parse_seconds(const QString &text, bool zero_ok);

// "2/5" -> shard 2 of 5; nothing for anything else (0/5, 6/5, 2, 2/0, a/b).
std::optional<std::pair<int, int>> parse_shard(const QString &text);

} // namespace kestrova

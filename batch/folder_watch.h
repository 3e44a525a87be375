#pragma once

#include "batch_state.h"
#include "source_listing.h"
#include "tools/path.h"
#include "watch_list.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A watch (BatchOptions::watch): the folder's sources, taken as they settle,
// until STOP. The rule of what is taken when is WatchList's; this is the
// looking, the waiting between looks and the encoding of what was taken.

namespace kestrova {

class BatchRun;
class FolderNotices;

class FolderWatch
{
public:
    // Made and run on the worker: it follows the folder through the worker
    // thread's events.
    FolderWatch(BatchState &state, BatchDisplay &display, const Path &input_folder, BatchOptions options);
    ~FolderWatch();
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    // Each look takes what has stayed as it is for the settle time; the next
    // look comes a poll later, or when the next waiting file would settle,
    // or (no sooner than a second after the last) when the system says the
    // folder changed. Returns once STOP has ended it and its box is told.
    void run();

private:
    // The files of this look that have settled and are no output of ours.
    QList<Path> settled(const BatchRun &run, qint64 looked);
    // Encodes what a look took.
    void encode(BatchRun &run, const QList<Path> &taken);
    // Until the next look is due (or STOP).
    void wait(BatchRun &run, qint64 looked);
    // The folder listed again; false when it could not be (said once).
    bool list_again();

    BatchState &state_;
    BatchDisplay &display_;
    const Path input_folder_;
    const BatchOptions options_;
    const Path output_folder_;
    // The system's word is for the real wait only: a test's wait moves its
    // own clock.
    BatchState::Wait wait_;
    std::unique_ptr<FolderNotices> notices_;
    WatchList list_;
    Sources sources_;
    QStringList unreadable_;
    QString unlistable_;
    // Whether the latest listing succeeded.
    bool listed_ = true;
};

} // namespace kestrova

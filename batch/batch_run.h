#pragma once

#include "batch_state.h"
#include "file_encode.h"
#include "output_names.h"
#include "source_listing.h"
#include "time_left.h"
#include "tools/path.h"
#include "tools/time_limits.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The batch: the worker body, and the run that encodes the listed files one
// after another and keeps their counts, the time left and the closing box.

namespace kestrova {

class WorkFolders;

// The worker body: lists the input folder (or watches it, with
// BatchOptions::watch), encodes each supported file and reports through
// display. Returns when the batch has ended.
void process(BatchState &state, BatchDisplay &display);

// The closing box's last line, "Output folder: " and the folder, in the
// user's language; kestrova-cli finds it there to show the folder quoted.
QString output_folder_line(const QString &folder);

// The counts and the closing box's lines of a batch so far.
struct Tally {
    int successful = 0;
    int failed = 0;
    int already_done = 0;
    // One line per file (or folder) the user should hear about.
    QStringList details;
    // Mac companion files left out, said once at the end.
    int companions = 0;
    // Long files stopped with pieces kept.
    QStringList can_resume;
};

// What the batch shares between its files, from the first file's start to
// the closing box: the guard, the batch's work folders and locks, what it
// learnt of ffmpeg, the time left and the counts.
class BatchRun
{
public:
    // A run over the listed sources (total of them so far), its guard knowing
    // them all; the folders of the tree that could not be read come first in
    // its details.
    BatchRun(BatchState &state, BatchDisplay &display, const Path &input_folder, const BatchOptions &options,
             const Sources &sources, int total);
    ~BatchRun();
    BatchRun(const BatchRun &) = delete;
    BatchRun &operator=(const BatchRun &) = delete;

    qint64 now_ms() const { return clock ? clock() : steady.elapsed(); }
    const TimeLimits &time_limits() const { return limits; }

    // The whole batch's progress and the time left, sent only when what is
    // shown of them changes.
    void report_overall(int done, double file_fraction);

    // One file, from its status line to its place in the counts.
    BatchDisplay::FileResult run_file(int i, const Path &name);

    // A watch's look takes count more files. Its guard knows every source
    // there is now (sources), and holds the outputs in claimed (earlier
    // looks' files wrote them, and their sources are still there); its time
    // left covers this look's files alone. Returns the number of the look's
    // first file, less one.
    int begin_look(const QList<Path> &sources, const QList<Path> &claimed, int count);

    // A watch keeps the latest kept lines of its details, so that weeks of
    // failures do not grow without end; the closing box says how many went.
    void keep_latest_details(qsizetype kept);
    // A watch's later look found this many Mac companions.
    void set_companions(int companions) { tally.companions = companions; }

    // The status line and the closing box: stopped, or complete.
    void end();

private:
    // A pause is no part of the speed: the time left is told of each.
    void tell_pauses();

    BatchState &state;
    BatchDisplay &display;
    const Path input_folder;
    const TimeLimits limits;
    const BatchOptions options;
    // The files taken so far (a watch takes more as they come).
    int total;
    // On the heap: the guard's case rule holds on to it.
    std::unique_ptr<WorkFolders> work;
    OutputGuard guard;
    const StopRequests stop;
    ToolFeatures features;
    TimeLeft time_left;
    QElapsedTimer steady;
    BatchState::Clock clock;
    int shown_percent = -1;
    QString shown_time_left;
    Tally tally;
    // The number of the first file of this look (a watch's time-left
    // estimate covers the files of one look, not the idle hours between).
    int first_of_look = 0;
    // The time paused so far (Ctrl+Z, a PAUSE) that the time left knows of.
    qint64 paused_ms_told;
    // The details a watch let go of (keep_latest_details).
    qsizetype dropped_details = 0;
};

} // namespace kestrova

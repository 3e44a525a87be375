#pragma once

#include "batch_state.h"
#include "batch_summary.h"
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

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// The batch: the worker body, and the run that encodes the listed files
// (several at once when the machine has room: batch/job_count.h) and keeps
// their counts, the time left and the closing box.

namespace kestrova {

class ProbeAhead;
class WorkFolders;

// The worker body: lists the input folder (or watches it, with
// BatchOptions::watch), encodes each supported file and reports through
// display. Returns when the batch has ended.
void process(BatchState &state, BatchDisplay &display);

// The closing box's last line, "Output folder: " and the folder, in the
// user's language; kestrova-cli finds it there to show the folder quoted.
QString output_folder_line(const QString &folder);

// The batch's end told: its summary, then its closing box (for whoever
// shows the batch's requests as they come).
void tell_end(BatchDisplay &display, const BatchSummary &summary);

// The counts and the closing box's lines of a batch so far.
struct Tally {
    int successful = 0;
    int failed = 0;
    int already_done = 0;
    // Of the successful, those whose picture was copied as it was.
    int copied = 0;
    // One line per file (or folder) the user should hear about, in batch
    // order whatever order the files ended in.
    QList<DetailLine> details;
    // Mac companion files left out, said once at the end.
    int companions = 0;
    // Long files stopped with pieces kept.
    QStringList can_resume;
    // Each file's end, in batch order.
    QList<FileSummary> files;
};

// What the batch shares between its files, from the first file's start to
// the closing box: the guard, the batch's work folders and locks, what it
// learnt of ffmpeg, the time left and the counts. Files run on threads of
// their own, each with its own encoder; everything here they share is
// under one lock, held only for the moment of a change.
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

    qint64 now_ms() const { return clock_ ? clock_() : steady_.elapsed(); }
    const TimeLimits &time_limits() const { return limits_; }

    // The whole batch's progress (the files done and each running file's
    // share) and the time left, sent only when what is shown of them
    // changes.
    void report_overall();

    // The files names, numbered from first + 1, as many at once as
    // BatchOptions::jobs allows, until done or STOP. How each ended, in
    // their order (Stopped for a file STOP left unbegun).
    QList<BatchDisplay::FileResult> run_files(int first, const QList<Path> &names);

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
    void set_companions(int companions) { tally_.companions = companions; }

    // The status line and the closing box: stopped, or complete.
    void end();

private:
    // A file under way, as the display shows it.
    struct Running {
        int number;
        QString name;
        int value = 0;
        QString text;
        double fraction = 0;
        bool copying = false; // its picture is copied, not encoded
    };

    // run_files with --jobs 1: on the worker itself.
    QList<BatchDisplay::FileResult> run_one_by_one(int first, const QList<Path> &names);
    // A file begins: its status line, its place among the running files and
    // in the estimate. Under the lock, in batch order.
    void announce(int i, const Path &name);
    // The file after that, to its place in the counts, on the thread that
    // runs it.
    BatchDisplay::FileResult run_file(int i, const Path &name);
    // How file i ended, in the counts, the details and the summary's files
    // (each in batch order). Under the lock.
    BatchDisplay::FileResult count_end(int i, const Path &name, const QByteArray &exact_name, bool done_before,
                                       const FileOutcome &outcome);
    // The file's own display requests, as the file's encode sends them.
    void file_shown(int i, int value, const QString &text);
    // The status line: the earliest file running, and how many more.
    QString status_text() const;
    Running *running_file(int i);
    // A pause is no part of the speed: the time left is told of each.
    void tell_pauses();

    BatchState &state_;
    BatchDisplay &display_;
    const Path input_folder_;
    const TimeLimits limits_;
    const BatchOptions options_;
    // Held for each change the files make to what follows, and for the
    // display requests that tell of it, so those go out in order.
    mutable std::mutex lock_;
    // The files taken so far (a watch takes more as they come).
    int total_;
    // On the heap: the guard's case rule holds on to it.
    std::unique_ptr<WorkFolders> work_;
    OutputGuard guard_;
    const StopRequests stop_;
    ToolFeatures features_;
    TimeLeft time_left_;
    QElapsedTimer steady_;
    BatchState::Clock clock_;
    int shown_percent_ = -1;
    QString shown_time_left_;
    Tally tally_;
    // The number of the first file of this look (a watch's time-left
    // estimate covers the files of one look, not the idle hours between).
    int first_of_look_ = 0;
    // The files ended so far, and those under way in their order.
    int finished_ = 0;
    std::vector<Running> running_;
    // Where run_files lets the next file's probe run ahead, while it runs.
    ProbeAhead *probes_ = nullptr;
    // What one more encode needs, from the largest picture seen so far.
    qint64 memory_per_encode_;
    // The time paused so far (Ctrl+Z, a PAUSE) that the time left knows of.
    qint64 paused_ms_told_;
    // The details a watch let go of (keep_latest_details).
    qsizetype dropped_details_ = 0;
    // A file's thread has ended (the scheduler waits on it).
    std::condition_variable file_ended_;
    int files_ended_ = 0;
    // Pictures measured so far (the first wakes the scheduler: until then
    // what an encode needs in memory is a guess).
    int pictures_sized_ = 0;
};

} // namespace kestrova

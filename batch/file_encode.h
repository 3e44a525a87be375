#pragma once

#include "tools/child_process.h"
#include "tools/expected.h"
#include "tools/failure.h"
#include "tools/ffmpeg_tools.h"
#include "tools/path.h"
#include "tools/probe.h"
#include "tools/time_limits.h"

#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

class QTemporaryDir;

// One source file into one H.264/AAC MP4: check it, probe it, size it, run
// the encoder into a temporary file, follow its progress, judge the result
// and only then move the file onto its final name.

namespace kestrova {

class BatchDisplay;
class FileFolders;
class ProbeAhead;

// Probes a file the tools can open; absent on any failure. A set stop
// flag (STOP, or the window closing) cuts the wait short.
std::optional<VideoInfo> get_video_info(const QString &path, const TimeLimits &limits,
                                        const std::atomic<bool> *stop = nullptr);
// The same in two steps, so that the probe can run ahead of its file's turn
// and what it says be told in that turn: the probe's run, and what it
// answers (its problems written out as get_video_info writes them).
CapturedRun probe_run(const QString &path, const TimeLimits &limits, const std::atomic<bool> *stop = nullptr);
std::optional<VideoInfo> video_info_of(const CapturedRun &run, const std::atomic<bool> *stop = nullptr);

// Why a source cannot be encoded before any tool sees it: it is missing, or
// not a regular file (a folder, a named pipe, a socket, a device), which
// the tools would wait on or fail at (Source), or cannot be looked at
// (Unreachable). Links are followed.
std::optional<Failure> source_problem(const Path &source);

// The stamp an output carries of the source it is made from and of what
// shaped it: the source's name (its bytes percent-encoded where they are
// not plain text), size and modification time, in whole seconds since
// 1970; the maximum resolution; and the version of the encoding rules
// (encoding_policy).
QString source_stamp(const Path &name, qint64 size, qint64 modified_seconds, int max_resolution);
// The stamp of a source as it is on its drive now, encoded at that
// maximum; empty when it cannot be read.
QString source_stamp_of(const Path &source, int max_resolution);
// The stamp of an output whose picture was copied as it was, not encoded:
// one made the other way is not what the same choice would make now.
QString copied_stamp(const QString &stamp);

// Whether file is an output of this program (it carries a source's
// stamp), which a watch must never take for a source: an output that lands
// where a watch looks (its own, once its source is gone, or another run's)
// would otherwise be encoded again, and again. One probe, only for a name
// that ends as outputs' names do.
bool is_own_output(const Path &file, const TimeLimits &limits, const std::atomic<bool> *stop = nullptr);

struct FileOutcome {
    // Why it failed; nothing when it succeeded. Stopped when STOP (or a
    // close, or a signal) cut it short.
    std::optional<Failure> failure;
    // What went wrong although it succeeded (encoded without scaling), in
    // plain words; empty when all went well, or when it failed.
    QString warnings;
    bool success() const { return !failure; }
    bool stopped() const { return failure && failure->stopped(); }
    // Why it failed, or what went wrong on a success.
    QString problem() const { return failure ? failure->text : warnings; }
    // It was cut short with pieces kept: a later run goes on from them.
    bool resumable = false;
    // Its picture went into the output as it was (a copy), not encoded.
    bool copied = false;
    // With copying chosen: why the picture was copied, or the one condition
    // it missed (OutputPlan::video_note); empty otherwise.
    QString video_note;
};

// What the batch learns of its ffmpeg once, when a file first needs it
// (the lists themselves are kept for the program's run: tools/tool_answers.h).
// For HDR pictures: whether it can apply a tone-mapping table (a build
// without lut3d cannot), and the table for each curve, written into a
// folder of its own that goes with the batch; only a definite answer is
// kept: a check that timed out or was cut short is tried again for the next
// file that needs it. For a source's tracks: which codecs it can decode
// and encode, asked once a batch (its lists answer at once; one that does
// not answer in time is said once, and the tracks are then taken as the
// probe names them). For a long source: whether it can write pieces (a
// build without the segment muxer cannot), asked once a batch, again
// after a check that did not answer.
class ToolFeatures
{
public:
    ToolFeatures();
    ~ToolFeatures();
    // The table's path, to hand to ffmpeg; why not when this ffmpeg cannot
    // use it (ToolFailed, ToolMissing), the check was cut short (Stopped),
    // or it could not be written (Unreachable).
    Expected<QString> tone_map_table(ToneMap curve, const TimeLimits &limits, const std::atomic<bool> *stop);
    // What this ffmpeg can decode and encode; nothing when it did not say.
    std::optional<CodecSupport> codecs(const TimeLimits &limits, const std::atomic<bool> *stop);
    // Whether this ffmpeg can write a long source in pieces and join them;
    // when it cannot, or did not say in time, the file goes in one pass.
    bool can_write_pieces(const TimeLimits &limits, const std::atomic<bool> *stop);

private:
    bool can_tone_map(const TimeLimits &limits, const std::atomic<bool> *stop);

    // Files encoded at once ask at once: the first asks ffmpeg, the others
    // wait for its answer.
    mutable std::mutex lock_;
    bool codecs_asked_ = false;
    std::optional<CodecSupport> codecs_;
    std::optional<bool> pieces_;
    std::optional<bool> tone_map_;
    // Why the latest check found that it cannot tone-map.
    Failure cannot_tone_map_;
    std::unique_ptr<QTemporaryDir> tables_folder_;
    std::map<ToneMap, QString> tables_;
};

// One file's work, fixed when the file begins: nothing the window changes
// reaches a file already under way.
struct FileJob {
    Path input;
    Path output;
    int max_resolution = 1080;
    TimeLimits limits;
    // Whether a long source goes on from the pieces an earlier run kept of
    // it (the window, --skip-done, a watch); else it starts again from 0.
    bool resume = false;
    // A picture that already plays on a television is copied, not encoded
    // (picture_copy in output_plan.h).
    bool copy_playable = false;
    // Where the probe may have run ahead of the file's turn; nothing: it
    // runs in the file's turn.
    ProbeAhead *probes = nullptr;
};

// Whether an earlier run finished this job's source, so that --skip-done
// leaves it out. Only a complete output of this very source, made as this
// run would make it, counts: a regular file (not a link), whole
// (mp4_is_whole: not cut short), with the source's modification time (to
// the 2 seconds a FAT drive keeps), carrying the stamp of the source as it
// is now at the job's maximum and under these encoding rules (its picture
// copied exactly when the job would copy it now), and as long
// as the source (within a second or 2 %). So a source changed since, an
// output of another source under the same name, a truncated output, one
// made for another maximum and an output of a version that wrote no stamp
// (or an older one) are all encoded again. Two probes, only for an output
// that passes the cheap checks first.
bool output_up_to_date(const FileJob &job, const std::atomic<bool> *stop = nullptr);

// The stop requests of the batch, which the window sets at any time, and
// what the window must know before it ends the program.
struct StopRequests {
    const std::atomic<bool> &stop_flag;     // STOP
    const std::atomic<bool> &shutting_down; // the window is closing: no grace for the file
    // How many finished files are being flushed and renamed: a stop lets
    // those end, and closing waits for them however slow the drive.
    std::atomic<int> &publishing;
    // Counted up at the end of each publish, before publishing goes false.
    std::atomic<unsigned> &publishes_ended;
};

// What a file tells the batch as it goes, on the file's thread: its
// duration once probed (0 when unknown), its picture's size when measured
// (how much memory its encode takes), then each new percentage shown.
struct FileReports {
    std::function<void(double)> measured;
    std::function<void(double)> progressed;
    std::function<void(int width, int height)> sized;
    // The finished file is being moved into place (true), and is done (false).
    std::function<void(bool)> publishing;
    // It goes on from pieces an earlier run kept: this share of it (0 to
    // 1) was done before this run began.
    std::function<void(double)> resumed;
    // Once planned: whether its picture is copied (true) or encoded.
    std::function<void(bool copied)> planned;
};

// The file under way, as everything that works on it is handed it (on
// whichever thread it runs: files run at once, each with its own): its job,
// its folders and output lock (held from WorkFolders::begin_file until the
// handle goes), the batch's stop requests and what it learnt of ffmpeg, the
// display the file's own requests go to, and what it tells the batch.
struct FileContext {
    const FileJob &job;
    FileFolders &folders;
    const StopRequests &stop;
    ToolFeatures &features;
    BatchDisplay &display;
    const FileReports &reports;
};

// Encodes one file. Success means the encoder exited with status 0 and left
// a non-empty file, which takes the source's modification time, is flushed
// to the drive and then replaces the output in one step; on any failure the output is left as it was. While it
// works the file holds the output's lock, so a second program never deletes
// or publishes this one's temporary file. Leaves the per-file display at 0%.
// The temporary file is written in the batch's private folder in the output
// folder (file.folders), never under a name another user could have aimed a
// link at.
// A source longer than job.limits.long_source_ms is encoded in pieces kept
// in a folder of its own beside the output (resume_pieces.h), which stays
// when the encode is cut short and goes once the output is in place.
FileOutcome encode(const FileContext &file);

} // namespace kestrova

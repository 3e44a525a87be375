#include "batch_run.h"

#include "batch_pause.h"
#include "batch_state.h"
#include "tools/diagnostics.h"
#include "file_encode.h"
#include "file_progress.h"
#include "output_names.h"
#include "time_left.h"
#include "watch_list.h"
#include "work_folders.h"

#include "tools/file_system.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

namespace kestrova {

namespace {

namespace fs = std::filesystem;

// With the outputs written beside the sources, a second run lists the first
// run's outputs too: "clip_encoded.mp4" beside "clip.mkv" is not a video of
// the user's but this program's own output of it, and is left out.
QList<Path> without_own_outputs(const QList<Path> &names, const Path &input_folder, const Path &output_folder,
                                bool quiet = false)
{
    if (folder_key(input_folder) != folder_key(output_folder))
        return names;
    std::set<fs::path> outputs;
    for (const Path &name : names)
        outputs.insert(relative_output(name).native());
    QList<Path> sources;
    for (const Path &name : names) {
        if (!outputs.count(name.native()))
            sources.append(name);
        else if (!quiet)
            write_line(QStringLiteral("Not encoding %1: it is the output of another file of this folder")
                           .arg((input_folder / name).text()));
    }
    return sources;
}

} // namespace

bool is_supported(const QString &name)
{
    for (const QString &ending : SUPPORTED) {
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace {

// 64-bit FNV-1a of the bytes, then MurmurHash3's 64-bit finaliser: FNV-1a's
// low bits follow the low bits of each byte alone, so without the finaliser
// names differing in one letter ("clip_a", "clip_e", "clip_i"...) fell to
// one shard of 4 whenever those letters agree in their two lowest bits.
quint64 mixed_hash(const QByteArray &bytes)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= quint64(static_cast<unsigned char>(c));
        hash *= 1099511628211ULL;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return hash;
}

} // namespace

quint64 shard_hash(const Path &source)
{
    // The output's name as a drive that ignores case compares it (FAT,
    // exFAT, SMB shares, Windows, macOS): "Ñu.mkv" and "ñu.mp4" write one
    // file there, so they must fall to one shard.
    return mixed_hash(caseless_name(relative_output(source)));
}

bool in_shard(const Path &name, int shard, int shards)
{
    if (shards <= 1)
        return true;
    return int(shard_hash(name) % quint64(shards)) == shard - 1;
}

FolderListing list_folder(const Path &folder)
{
    // Names are kept as the file system gives them: on POSIX they are bytes,
    // and not always UTF-8.
    FolderListing listing;
    std::error_code error;
    fs::directory_iterator it(folder.native(), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        listing.names.append(Path(it->path().filename()));
    if (error) {
        listing.names.clear();
        listing.error = QString::fromLocal8Bit(error.message());
    }
    return listing;
}

Path relative_output(const Path &source)
{
    const Path folder = source.parent();
    const Path name = output_name(source.file_name());
    return folder.native().empty() ? name : folder / name;
}

namespace {

// Names in byte order (UTF-8 on Windows), the same on every system.
bool by_name(const Path &a, const Path &b)
{
    return name_bytes(a.file_name()) < name_bytes(b.file_name());
}

// Walks one folder of the tree: its entries, then its subfolders by name.
void walk(const Path &root, const Path &relative, const fs::path &skip_key, TreeListing &tree)
{
    const Path here = relative.native().empty() ? root : root / relative;
    std::error_code error;
    fs::directory_iterator it(here.native(), error);
    std::vector<Path> files, subfolders;
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const Path name(it->path().filename());
        const Path path = relative.native().empty() ? name : relative / name;
        std::error_code ignored;
        // Real folders are walked; a link to one is an entry like any other
        // (it fails as "not a regular file" if it has a video's name).
        if (it->is_directory(ignored) && !is_link(here / name)) {
            subfolders.push_back(path);
            continue;
        }
        files.push_back(path);
    }
    if (error) {
        const QString why = QString::fromLocal8Bit(error.message());
        if (relative.native().empty()) {
            tree.error = why;
            return;
        }
        tree.unreadable.append(QStringLiteral("%1: the folder cannot be read (%2)").arg(relative.text(), why));
        return;
    }
    // A subfolder's entries by name: of two sources of one output
    // ("a/x.mkv", "a/x.mp4") the first is encoded and the guard refuses the
    // second, so which is first must not depend on the file system's order.
    // The top level keeps the listing order, as without subfolders.
    if (!relative.native().empty())
        std::sort(files.begin(), files.end(), by_name);
    for (Path &file : files)
        tree.names.append(std::move(file));
    std::sort(subfolders.begin(), subfolders.end(), by_name);
    for (const Path &subfolder : subfolders) {
        // Hidden folders hold other programs' things (.git, .thumbnails,
        // this program's own work folders); the output folder inside the
        // input holds this batch's outputs.
        if (subfolder.file_name().native().native().front() == '.')
            continue;
        if (folder_key(root / subfolder) == skip_key)
            continue;
        walk(root, subfolder, skip_key, tree);
    }
}

} // namespace

TreeListing list_tree(const Path &folder, const Path &skip)
{
    TreeListing tree;
    walk(folder, Path(), folder_key(skip), tree);
    return tree;
}

namespace {

// What a batch takes: the sources, relative to the input folder, and the
// subfolders it could not read; nothing when the input folder itself
// cannot be listed (the batch then has ended, and said so).
struct Sources {
    QList<Path> names;
    QStringList unreadable;
    // AppleDouble files left out (is_mac_companion).
    int companions = 0;
};

// A Mac's companion of a file ("._clip.mp4" beside "clip.mp4"): the Finder's
// data of clip.mp4, which macOS writes as an AppleDouble file on a drive
// that has no place of its own for it (FAT, exFAT, SMB and NFS shares). It
// has a video's name but is no video: a file whose name starts with "._"
// and whose content starts with AppleDouble's magic number, 00 05 16 07. A
// real video with such a name is still taken.
bool is_mac_companion(const Path &folder, const Path &name)
{
    const auto file = name.file_name().native().native();
    if (file.size() < 2 || file[0] != '.' || file[1] != '_')
        return false;
    const fs::path path = (folder / name).native();
    std::error_code error;
    // Only a regular file is opened: a pipe of that name would hold the
    // listing up.
    if (!fs::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, sizeof magic) && magic[0] == '\x00' && magic[1] == '\x05' && magic[2] == '\x16'
           && magic[3] == '\x07';
}

// What the closing box's details say of the companions left out, or nothing.
QString companions_line(int companions)
{
    if (companions == 0)
        return {};
    return companions == 1 ? QStringLiteral("Left out 1 Mac companion file (._ name)")
                           : QStringLiteral("Left out %1 Mac companion files (._ names)").arg(companions);
}

// again: a watch's later look, which says nothing itself and puts the
// reason the folder could not be listed there: a folder that cannot be read
// then (a network share gone for a while) is looked at again at the next
// poll, and the watch tells of unreadable subfolders only when they change.
std::optional<Sources> list_sources(const Path &input_folder, const Path &output_folder, const BatchOptions &options,
                                    BatchDisplay &display, QString *again = nullptr)
{
    Sources sources;
    QList<Path> entries;
    QString error;
    if (options.recursive) {
        TreeListing tree = list_tree(input_folder, output_folder);
        entries = std::move(tree.names);
        error = tree.error;
        sources.unreadable = std::move(tree.unreadable);
        if (!again) {
            for (const QString &line : std::as_const(sources.unreadable))
                write_line(QStringLiteral("Not listed: %1").arg(line));
        }
    } else {
        FolderListing listing = list_folder(input_folder);
        entries = std::move(listing.names);
        error = listing.error;
    }
    if (!error.isEmpty() && again) {
        *again = error;
        return std::nullopt;
    }
    if (!error.isEmpty()) {
        write_line(QStringLiteral("Cannot list the input folder %1: %2").arg(input_folder.text(), error),
                   DiagnosticStream::Error);
        emit display.status_changed(QStringLiteral("Not started: the input folder cannot be read."));
        emit display.batch_ended(BatchDisplay::Outcome::CouldNotStart, QStringLiteral("Cannot Read Input Folder"), 0, 0,
                                 0);
        emit display.message_requested(BatchDisplay::MessageKind::Error, QStringLiteral("Cannot Read Input Folder"),
                                       QStringLiteral("The input folder cannot be read:\n\n%1\n\n%2")
                                           .arg(input_folder.text(), error),
                                       QString());
        return std::nullopt;
    }
    QList<Path> names;
    for (const Path &name : std::as_const(entries)) {
        if (!is_supported(name.file_name().text()))
            continue;
        if (is_mac_companion(input_folder, name))
            ++sources.companions;
        else
            names.append(name);
    }
    names = without_own_outputs(names, input_folder, output_folder, again != nullptr);
    if (options.shards > 1) {
        for (const Path &name : std::as_const(names)) {
            if (in_shard(name, options.shard, options.shards))
                sources.names.append(name);
        }
    } else {
        sources.names = std::move(names);
    }
    return sources;
}

// The counts and the closing box's lines of a batch so far.
struct Tally {
    int successful = 0;
    int failed = 0;
    int already_done = 0;
    // One line per file (or folder) the user should hear about.
    QStringList details;
    // Mac companion files left out, said once at the end.
    int companions = 0;
};

// How the guard learns whether an output folder's drive ignores case: by a
// probe file made through the folder's own handle, never by its path.
OutputGuard::IgnoresCase case_rule(WorkFolders *work)
{
    return [work](const Path &folder) { return work->ignores_case(folder); };
}

// What the batch shares between its files.
struct BatchRun {
    BatchState &state;
    BatchDisplay &display;
    const Path input_folder;
    const TimeLimits limits;
    const BatchOptions options;
    // The files taken so far (a watch takes more as they come).
    int total;
    OutputGuard guard;
    const StopRequests stop;
    ToolFeatures features;
    // On the heap: the guard's case rule holds on to it.
    std::unique_ptr<WorkFolders> work;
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
    qint64 paused_ms_told = batch_paused_ms();

    qint64 now_ms() const { return clock ? clock() : steady.elapsed(); }

    // A pause is no part of the speed: the time left is told of each.
    void tell_pauses()
    {
        const qint64 paused = batch_paused_ms();
        time_left.paused_for(paused - paused_ms_told);
        paused_ms_told = paused;
    }

    // The whole batch's progress and the time left, sent only when what is
    // shown of them changes.
    void report_overall(int done, double file_fraction)
    {
        const double fraction = (done + file_fraction) / total;
        tell_pauses();
        const QString text = time_left_text(time_left.seconds_left(now_ms()));
        const int percent = percent_value(fraction * 100);
        if (percent == shown_percent && text == shown_time_left)
            return;
        shown_percent = percent;
        shown_time_left = text;
        emit display.overall_changed(fraction, text);
    }

    // One file, from its status line to its place in the counts.
    BatchDisplay::FileResult run_file(int i, const Path &name)
    {
        // The output folder and the maximum may change between files; a file
        // once begun keeps what it began with.
        const Path output_folder = Path::from_text(state.output_folder());
        const Path relative = relative_output(name);
        const FileJob job{input_folder / name, output_folder / relative, state.max_resolution(), limits};
        emit display.status_changed(QStringLiteral("Encoding %1/%2: %3").arg(i).arg(total).arg(name.text()));
        const QByteArray exact_name = name.text_is_exact() ? QByteArray() : name_bytes(name);
        emit display.file_started(i, total, name.text(), exact_name);

        // Counted in the estimate from its start, also when it fails before
        // its probe could weigh it.
        tell_pauses();
        time_left.file_started(i - 1 - first_of_look, 0, now_ms());
        FileOutcome outcome;
        bool done_before = false;
        // The output's folder first, reached from the output folder's own
        // handle (and made, in a tree): a link planted on the way fails the
        // file before anything is asked of the drive there.
        QString unreachable;
        if (!work->begin_file(output_folder, relative.parent(), &unreachable)) {
            write_line(QStringLiteral("Error encoding %1: %2").arg(job.input.text(), unreachable),
                       DiagnosticStream::Outcome);
            outcome.problem = unreachable;
        } else if (const std::optional<QString> clash = guard.claim(job.output)) {
            write_line(QStringLiteral("Not encoding %1: %2").arg(job.input.text(), *clash), DiagnosticStream::Outcome);
            outcome.problem = *clash;
        } else if (options.skip_done && output_up_to_date(job, &state.abort_flag)) {
            // Its output stays claimed: it is this batch's as much as a new one.
            write_line(QStringLiteral("Not encoding %1: already done (%2 is complete and made from it)")
                           .arg(job.input.text(), job.output.file_name().text()));
            done_before = true;
        } else {
            FileReports reports;
            reports.measured = [&](double duration) { time_left.file_measured(duration); };
            reports.progressed = [&](double percent) {
                time_left.file_progressed(percent / 100);
                report_overall(i - 1, percent / 100);
            };
            outcome = encode(job, stop, features, *work, display, reports);
            // A file that wrote nothing leaves its name to a later one
            // ("clip.mkv" that will not decode, then "clip.mp4").
            if (!outcome.success)
                guard.release(job.output);
        }
        // Its lock let go, and a subfolder's private folder removed, before
        // the file is told as done.
        work->end_file();
        BatchDisplay::FileResult result = BatchDisplay::FileResult::AlreadyDone;
        if (done_before) {
            ++tally.already_done;
        } else {
            ++(outcome.success ? tally.successful : tally.failed);
            result = outcome.success   ? BatchDisplay::FileResult::Encoded
                     : outcome.stopped ? BatchDisplay::FileResult::Stopped
                                       : BatchDisplay::FileResult::Failed;
        }
        if (!outcome.problem.isEmpty())
            tally.details.append(name.text() + QStringLiteral(": ") + outcome.problem);
        emit display.file_finished(i, name.text(), result, outcome.problem, exact_name);

        emit display.total_progress_changed(i, percent_text(double(i) / total * 100));
        time_left.file_finished();
        report_overall(i, 0);
        return result;
    }

    // The status line and the closing box: stopped, or complete.
    void end()
    {
        work->clear();
        // Nothing is left to estimate once the batch ends.
        if (!shown_time_left.isEmpty())
            emit display.overall_changed(double(shown_percent) / 100, QString());
        // Sources an earlier run finished are counted apart, and only where
        // they were looked for.
        const QString done_line = tally.already_done > 0 ? QStringLiteral("\nAlready done: %1").arg(tally.already_done)
                                                         : QString();
        QStringList lines = tally.details;
        if (const QString line = companions_line(tally.companions); !line.isEmpty())
            lines.append(line);
        const QString details = lines.join(QLatin1Char('\n'));
        if (state.abort_flag) {
            emit display.status_changed(QStringLiteral("Stopped by user."));
            emit display.batch_ended(BatchDisplay::Outcome::Stopped, QStringLiteral("Stopped"), tally.successful,
                                     tally.failed, tally.already_done);
            emit display.message_requested(BatchDisplay::MessageKind::Information, QStringLiteral("Stopped"),
                                           QStringLiteral("Encoding stopped.\n\nCompleted: %1\nFailed: %2")
                                                   .arg(tally.successful)
                                                   .arg(tally.failed)
                                               + done_line,
                                           details);
            return;
        }
        emit display.status_changed(QStringLiteral("Complete! %1 videos encoded.").arg(tally.successful));
        emit display.batch_ended(BatchDisplay::Outcome::Complete, QStringLiteral("Complete!"), tally.successful,
                                 tally.failed, tally.already_done);
        emit display.message_requested(
            BatchDisplay::MessageKind::Information, QStringLiteral("Complete!"),
            QStringLiteral("All videos processed!\n\nSuccessfully encoded: %1\nFailed: %2%3\n\nOutput folder: %4")
                .arg(tally.successful)
                .arg(tally.failed)
                .arg(done_line, state.output_folder()),
            details);
    }
};

// A run over the listed sources (total of them so far), its guard knowing
// them all; the folders of the tree that could not be read come first in
// its details.
BatchRun begin_run(BatchState &state, BatchDisplay &display, const Path &input_folder, const BatchOptions &options,
                   const Sources &sources, int total)
{
    const TimeLimits limits = state.limits();
    QElapsedTimer steady;
    steady.start();
    auto work = std::make_unique<WorkFolders>(limits);
    WorkFolders *folders = work.get();
    return BatchRun{state,
                    display,
                    input_folder,
                    limits,
                    options,
                    total,
                    OutputGuard(input_folder, sources.names, case_rule(folders)),
                    StopRequests{state.abort_flag, state.shutting_down, state.publishing, state.publishes_ended},
                    {},
                    std::move(work),
                    TimeLeft(total),
                    steady,
                    state.clock(),
                    -1,
                    {},
                    Tally{0, 0, 0, sources.unreadable, sources.companions}};
}

// details: what was left out, if anything (only ever in the box's details).
void no_videos(BatchDisplay &display, const QString &details)
{
    emit display.status_changed(QStringLiteral("No video files found in input folder!"));
    emit display.batch_ended(BatchDisplay::Outcome::NothingToDo, QStringLiteral("No Videos Found"), 0, 0, 0);
    emit display.message_requested(BatchDisplay::MessageKind::Information, QStringLiteral("No Videos Found"),
                                   QStringLiteral("No supported video files found.\n\nSupported formats: ")
                                       + SUPPORTED.join(QStringLiteral(", ")),
                                   details);
}

// The system's word that a watched folder changed, where it gives one (not
// on most network drives: the polls are what a watch relies on). Lives on
// the worker, which runs its events only while it waits.
class FolderNotices
{
public:
    FolderNotices()
    {
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { changed_ = true; });
    }

    // The input folder and every folder that holds a source.
    void follow(const Path &input_folder, const QList<Path> &names)
    {
        std::set<fs::path> wanted{input_folder.native()};
        for (const Path &name : names) {
            const fs::path folder = name.parent().native();
            if (!folder.empty())
                wanted.insert((input_folder / Path(folder)).native());
        }
        if (wanted == followed_)
            return;
        QStringList gone, added;
        for (const fs::path &folder : followed_) {
            if (!wanted.count(folder))
                gone << Path(folder).text();
        }
        for (const fs::path &folder : wanted) {
            if (!followed_.count(folder))
                added << Path(folder).text();
        }
        if (!gone.isEmpty())
            watcher_.removePaths(gone);
        // A folder the system will not follow (too many, a drive that
        // cannot say) is looked at by the polls alone.
        if (!added.isEmpty())
            watcher_.addPaths(added);
        followed_ = std::move(wanted);
    }

    // Waits until due (on clock), STOP, or a change; whether a change ended
    // it. The thread sleeps meanwhile: one timer for the due time, the
    // system's word, and STOP (request_stop wakes it) are all that wake it.
    // The locks' heartbeat has a thread of its own.
    bool wait(qint64 due_ms, const std::function<qint64()> &clock, BatchState &state)
    {
        changed_ = false;
        QEventLoop events; // the thread's event dispatcher, made if it had none
        QAbstractEventDispatcher *const dispatcher = QAbstractEventDispatcher::instance();
        state.set_waker([dispatcher] { dispatcher->wakeUp(); });
        const auto no_waker = qScopeGuard([&state] { state.set_waker({}); });
        QTimer due;
        due.setSingleShot(true);
        due.setTimerType(Qt::PreciseTimer);
        while (!state.abort_flag && !changed_) {
            const qint64 left = due_ms - clock();
            if (left <= 0)
                break;
            due.start(int(std::min<qint64>(left, std::numeric_limits<int>::max())));
            events.processEvents(QEventLoop::WaitForMoreEvents);
        }
        return changed_;
    }

private:
    QFileSystemWatcher watcher_;
    std::set<fs::path> followed_;
    bool changed_ = false;
};

// What a watch's look sees of each source: its size and time, followed
// through a link as the encode will. A file gone or unreadable since the
// listing is left for the next look.
QList<SeenFile> seen_files(const Path &input_folder, const QList<Path> &names)
{
    QList<SeenFile> seen;
    seen.reserve(names.size());
    for (const Path &name : names) {
        std::error_code error;
        const fs::path path = (input_folder / name).native();
        const auto status = fs::status(path, error);
        if (error)
            continue;
        FileSignature signature;
        if (fs::is_regular_file(status)) {
            // Each call's error on its own: a later call that succeeds
            // clears the one before, and a size of -1 then looked real.
            const auto size = fs::file_size(path, error);
            if (error)
                continue;
            signature.size = qint64(size);
            const auto modified = fs::last_write_time(path, error);
            if (error)
                continue;
            signature.modified_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch())
                                        .count();
        }
        seen.append({name, signature});
    }
    return seen;
}

// A watch: the folder's sources, taken as they settle, until STOP. Each look
// takes what has stayed as it is for the settle time; the next look comes a
// poll later, or when the next waiting file would settle, or (no sooner
// than a second after the last) when the system says the folder changed.
void watch(BatchState &state, BatchDisplay &display, const Path &input_folder, BatchOptions options)
{
    // A file already converted is left alone, as with --skip-done: a watch
    // restarted after weeks must not encode the library again.
    options.skip_done = true;
    const Path output_folder = Path::from_text(state.output_folder());
    std::optional<Sources> sources = list_sources(input_folder, output_folder, options, display);
    if (!sources)
        return;
    emit display.batch_started(0);
    write_line(
        QStringLiteral("Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s")
            .arg(input_folder.text())
            .arg(double(options.settle_ms) / 1000)
            .arg(double(options.poll_ms) / 1000));
    BatchRun run = begin_run(state, display, input_folder, options, *sources, 0);
    const TimeLimits &limits = run.limits;
    const std::function<qint64()> clock = [&run] { return run.now_ms(); };
    const BatchState::Pause pause = state.pause();
    // The system's word is for the real wait only: a test's pause moves its
    // own clock.
    std::optional<FolderNotices> notices;
    if (!pause)
        notices.emplace();
    WatchList list(options.settle_ms);
    QStringList unreadable = sources->unreadable;
    QString unlistable;
    // The closing lines a watch keeps: the latest, so that weeks of
    // failures do not grow without end.
    constexpr qsizetype kept_details = 1000;
    qsizetype dropped_details = 0;
    bool listed = true;
    while (!state.abort_flag) {
        const qint64 looked = run.now_ms();
        const QList<Path> &names = sources->names;
        if (listed && notices)
            notices->follow(input_folder, names);
        QList<Path> taken;
        // Nothing is forgotten while the folder cannot be listed: a share
        // that comes back must not look new.
        const QList<Path> settled = listed ? list.look(seen_files(input_folder, names), looked) : QList<Path>();
        for (const Path &name : settled) {
            if (state.abort_flag)
                break;
            if (is_own_output(input_folder / name, limits, &state.abort_flag)) {
                write_line(
                    QStringLiteral("Not encoding %1: it is an output of Kestrova").arg((input_folder / name).text()));
                continue;
            }
            taken.append(name);
        }
        if (!taken.isEmpty() && !state.abort_flag) {
            // This look's guard knows every source there is now; an output
            // an earlier look's file wrote, whose source is still there, is
            // that file's.
            run.guard = OutputGuard(input_folder, names, case_rule(run.work.get()));
            const Path outputs = Path::from_text(state.output_folder());
            for (const Path &name : std::as_const(taken)) {
                const Path output = relative_output(name);
                if (const std::optional<Path> writer = list.writer_of(output);
                    writer && writer->native() != name.native())
                    run.guard.claim(outputs / output);
            }
            run.first_of_look = run.total;
            run.total += int(taken.size());
            run.time_left = TimeLeft(int(taken.size()));
            run.shown_percent = -1;
            emit display.total_maximum_changed(run.total);
            for (qsizetype k = 0; k < taken.size() && !state.abort_flag; ++k) {
                const BatchDisplay::FileResult result = run.run_file(run.first_of_look + int(k) + 1, taken[k]);
                if (result == BatchDisplay::FileResult::Encoded || result == BatchDisplay::FileResult::AlreadyDone)
                    list.wrote(taken[k], relative_output(taken[k]));
                if (run.tally.details.size() > kept_details) {
                    const qsizetype over = run.tally.details.size() - kept_details;
                    run.tally.details.remove(0, over);
                    dropped_details += over;
                }
            }
        }
        if (state.abort_flag)
            break;
        qint64 due = run.now_ms() + options.poll_ms;
        if (const std::optional<qint64> settled = list.next_settled(run.now_ms()))
            due = std::min(due, *settled);
        if (pause) {
            pause(due);
        } else if (notices->wait(due, clock, state)) {
            // Not sooner than a second after the last look: a copy under
            // way says "changed" with every block it writes.
            notices->wait(std::min(due, looked + std::min<qint64>(1000, options.poll_ms)), clock, state);
        }
        if (state.abort_flag)
            break;
        QString why;
        std::optional<Sources> again = list_sources(input_folder, output_folder, options, display, &why);
        if (!again) {
            if (why != unlistable)
                write_line(QStringLiteral("Cannot list the input folder %1: %2; looking again in %3 s")
                               .arg(input_folder.text(), why)
                               .arg(double(options.poll_ms) / 1000),
                           DiagnosticStream::Error);
            unlistable = why;
            listed = false;
            continue;
        }
        listed = true;
        unlistable.clear();
        if (again->unreadable != unreadable) {
            for (const QString &line : std::as_const(again->unreadable)) {
                if (!unreadable.contains(line))
                    write_line(QStringLiteral("Not listed: %1").arg(line));
            }
            unreadable = again->unreadable;
        }
        run.tally.companions = again->companions;
        sources = std::move(again);
    }
    if (dropped_details > 0)
        run.tally.details.prepend(QStringLiteral("(%1 earlier lines are in the log only)").arg(dropped_details));
    run.end();
}

} // namespace

void process(BatchState &state, BatchDisplay &display)
{
    // The batch's own copy of what it works on: the listed names always
    // belong to the listed folder, whatever the window picks meanwhile.
    const Path input_folder = Path::from_text(state.input_folder());
    const BatchOptions options = state.options();
    if (options.watch) {
        watch(state, display, input_folder, options);
        return;
    }
    const std::optional<Sources> sources = list_sources(input_folder, Path::from_text(state.output_folder()), options,
                                                        display);
    if (!sources)
        return;
    const QList<Path> &names = sources->names;
    const int total = int(names.size());
    emit display.batch_started(total);
    if (total == 0) {
        no_videos(display, companions_line(sources->companions));
        return;
    }

    emit display.total_maximum_changed(total);
    BatchRun run = begin_run(state, display, input_folder, options, *sources, total);
    run.report_overall(0, 0);
    for (int i = 1; i <= total; ++i) {
        if (state.abort_flag)
            break;
        run.run_file(i, names[i - 1]);
    }
    run.end();
}

} // namespace kestrova

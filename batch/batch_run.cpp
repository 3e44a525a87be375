#include "batch_run.h"

#include "batch_state.h"
#include "tools/diagnostics.h"
#include "file_encode.h"
#include "file_progress.h"
#include "output_names.h"
#include "time_left.h"
#include "watch_list.h"
#include "work_folders.h"

#include "tools/file_system.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>

#include <filesystem>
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

// A name's bytes: its own on POSIX, its UTF-8 form on Windows, so every
// machine and system puts a name in the same shard.
QByteArray name_bytes(const Path &name)
{
#ifdef Q_OS_WIN
    // "/" between folders, as on every other system.
    return QString::fromStdWString(name.native().generic_wstring()).toUtf8();
#else
    const std::string &native = name.native().native();
    return QByteArray(native.data(), qsizetype(native.size()));
#endif
}

quint64 fnv1a(const QByteArray &bytes)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= quint64(static_cast<unsigned char>(c));
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

quint64 name_hash(const Path &name)
{
    return fnv1a(name_bytes(name));
}

bool in_shard(const Path &name, int shard, int shards)
{
    if (shards <= 1)
        return true;
    // ASCII letters folded: FAT, exFAT, SMB shares and Windows ignore their
    // case, and an output name that differs only so is one file there.
    // Only ASCII, so that every system folds alike.
    QByteArray key = name_bytes(relative_output(name));
    for (char &c : key) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return int(fnv1a(key) % quint64(shards)) == shard - 1;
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

// Walks one folder of the tree: its entries, then its subfolders by name.
void walk(const Path &root, const Path &relative, const fs::path &skip_key, TreeListing &tree)
{
    const Path here = relative.native().empty() ? root : root / relative;
    std::error_code error;
    fs::directory_iterator it(here.native(), error);
    std::vector<Path> subfolders;
    const qsizetype before = tree.names.size();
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
        tree.names.append(path);
    }
    if (error) {
        tree.names.resize(before);
        const QString why = QString::fromLocal8Bit(error.message());
        if (relative.native().empty()) {
            tree.error = why;
            return;
        }
        tree.unreadable.append(QStringLiteral("%1: the folder cannot be read (%2)").arg(relative.text(), why));
        return;
    }
    std::sort(subfolders.begin(), subfolders.end(),
              [](const Path &a, const Path &b) { return a.native().filename() < b.native().filename(); });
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
};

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
        if (is_supported(name.file_name().text()))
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
};

// The output folder a source in a subfolder goes to, made as needed; the
// reason it cannot be, in plain words. The output folder itself is never
// made here: one that vanished fails each file as it always did.
std::optional<QString> make_output_subfolder(const Path &output_folder, const Path &relative)
{
    const Path subfolder = relative.parent();
    if (subfolder.native().empty())
        return std::nullopt;
    std::error_code error;
    if (!fs::is_directory(output_folder.native(), error))
        return std::nullopt;
    fs::create_directories((output_folder / subfolder).native(), error);
    if (error) {
        return QStringLiteral("its output folder %1 cannot be made (%2)")
            .arg(subfolder.text(), QString::fromLocal8Bit(error.message()));
    }
    return std::nullopt;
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
    WorkFolders work;
    TimeLeft time_left;
    QElapsedTimer steady;
    BatchState::Clock clock;
    int shown_percent = -1;
    QString shown_time_left;
    Tally tally;
    // The number of the first file of this look (a watch's time-left
    // estimate covers the files of one look, not the idle hours between).
    int first_of_look = 0;

    qint64 now_ms() const { return clock ? clock() : steady.elapsed(); }

    // The whole batch's progress and the time left, sent only when what is
    // shown of them changes.
    void report_overall(int done, double file_fraction)
    {
        const double fraction = (done + file_fraction) / total;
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
        const FileJob job{input_folder / name, output_folder / relative_output(name), state.max_resolution(),
                          limits};
        emit display.status_changed(QStringLiteral("Encoding %1/%2: %3").arg(i).arg(total).arg(name.text()));
        const QByteArray exact_name = name.text_is_exact() ? QByteArray() : name_bytes(name);
        emit display.file_started(i, total, name.text(), exact_name);

        // Counted in the estimate from its start, also when it fails before
        // its probe could weigh it.
        time_left.file_started(i - 1 - first_of_look, 0, now_ms());
        FileOutcome outcome;
        bool done_before = false;
        if (const std::optional<QString> clash = guard.claim(job.output)) {
            write_line(QStringLiteral("Not encoding %1: %2").arg(job.input.text(), *clash));
            outcome.problem = *clash;
        } else if (options.skip_done && output_up_to_date(job, &state.abort_flag)) {
            // Its output stays claimed: it is this batch's as much as a new one.
            write_line(QStringLiteral("Not encoding %1: already done (%2 is complete and made from it)")
                           .arg(job.input.text(), job.output.file_name().text()));
            done_before = true;
        } else if (const std::optional<QString> unmade = make_output_subfolder(output_folder, name)) {
            write_line(QStringLiteral("Error encoding %1: %2").arg(job.input.text(), *unmade));
            outcome.problem = *unmade;
            guard.release(job.output);
        } else {
            FileReports reports;
            reports.measured = [&](double duration) { time_left.file_measured(duration); };
            reports.progressed = [&](double percent) {
                time_left.file_progressed(percent / 100);
                report_overall(i - 1, percent / 100);
            };
            outcome = encode(job, stop, features, work, display, reports);
            // A file that wrote nothing leaves its name to a later one
            // ("clip.mkv" that will not decode, then "clip.mp4").
            if (!outcome.success)
                guard.release(job.output);
        }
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
        // Nothing is left to estimate once the batch ends.
        if (!shown_time_left.isEmpty())
            emit display.overall_changed(double(shown_percent) / 100, QString());
        // Sources an earlier run finished are counted apart, and only where
        // they were looked for.
        const QString done_line =
            tally.already_done > 0 ? QStringLiteral("\nAlready done: %1").arg(tally.already_done) : QString();
        const QString details = tally.details.join(QLatin1Char('\n'));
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
    return BatchRun{state,
                    display,
                    input_folder,
                    limits,
                    options,
                    total,
                    OutputGuard(input_folder, sources.names, folder_ignores_case),
                    StopRequests{state.abort_flag, state.shutting_down, state.publishing, state.publishes_ended},
                    {},
                    WorkFolders(limits),
                    TimeLeft(total),
                    steady,
                    state.clock(),
                    -1,
                    {},
                    Tally{0, 0, 0, sources.unreadable}};
}

void no_videos(BatchDisplay &display)
{
    emit display.status_changed(QStringLiteral("No video files found in input folder!"));
    emit display.batch_ended(BatchDisplay::Outcome::NothingToDo, QStringLiteral("No Videos Found"), 0, 0, 0);
    emit display.message_requested(BatchDisplay::MessageKind::Information, QStringLiteral("No Videos Found"),
                                   QStringLiteral("No supported video files found.\n\nSupported formats: ")
                                       + SUPPORTED.join(QStringLiteral(", ")),
                                   QString());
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

    // Waits until due (on clock), STOP, or a change; whether a change ended it.
    bool wait(qint64 due_ms, const std::function<qint64()> &clock, const std::atomic<bool> &abort, int slice_ms)
    {
        changed_ = false;
        // The stop flag is looked at every slice; the watcher's word comes
        // between.
        QTimer slice;
        slice.start(slice_ms);
        QEventLoop events;
        while (!abort && !changed_ && clock() < due_ms)
            events.processEvents(QEventLoop::WaitForMoreEvents);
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
            signature.size = qint64(fs::file_size(path, error));
            const auto modified = fs::last_write_time(path, error);
            if (error)
                continue;
            signature.modified_ns =
                std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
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
    write_line(QStringLiteral("Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s")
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
                write_line(QStringLiteral("Not encoding %1: it is an output of Kestrova").arg((input_folder / name).text()));
                continue;
            }
            taken.append(name);
        }
        if (!taken.isEmpty() && !state.abort_flag) {
            // This look's guard knows every source there is now; an output
            // an earlier look's file wrote, whose source is still there, is
            // that file's.
            run.guard = OutputGuard(input_folder, names, folder_ignores_case);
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
        } else if (notices->wait(due, clock, state.abort_flag, limits.poll_slice_ms)) {
            // Not sooner than a second after the last look: a copy under
            // way says "changed" with every block it writes.
            notices->wait(std::min(due, looked + std::min<qint64>(1000, options.poll_ms)), clock, state.abort_flag,
                         limits.poll_slice_ms);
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
    const std::optional<Sources> sources =
        list_sources(input_folder, Path::from_text(state.output_folder()), options, display);
    if (!sources)
        return;
    const QList<Path> &names = sources->names;
    const int total = int(names.size());
    emit display.batch_started(total);
    if (total == 0) {
        no_videos(display);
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

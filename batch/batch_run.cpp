#include "batch_run.h"

#include "batch_state.h"
#include "tools/diagnostics.h"
#include "file_encode.h"
#include "file_progress.h"
#include "output_names.h"
#include "time_left.h"
#include "work_folders.h"

#include "tools/file_system.h"

#include <QElapsedTimer>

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
QList<Path> without_own_outputs(const QList<Path> &names, const Path &input_folder, const Path &output_folder)
{
    if (folder_key(input_folder) != folder_key(output_folder))
        return names;
    std::set<fs::path> outputs;
    for (const Path &name : names)
        outputs.insert(relative_output(name).native());
    QList<Path> sources;
    for (const Path &name : names) {
        if (outputs.count(name.native()))
            write_line(QStringLiteral("Not encoding %1: it is the output of another file of this folder")
                           .arg((input_folder / name).text()));
        else
            sources.append(name);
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

std::optional<Sources> list_sources(const Path &input_folder, const Path &output_folder, const BatchOptions &options,
                                    BatchDisplay &display)
{
    Sources sources;
    QList<Path> entries;
    QString error;
    if (options.recursive) {
        TreeListing tree = list_tree(input_folder, output_folder);
        entries = std::move(tree.names);
        error = tree.error;
        sources.unreadable = std::move(tree.unreadable);
        for (const QString &line : std::as_const(sources.unreadable))
            write_line(QStringLiteral("Not listed: %1").arg(line));
    } else {
        FolderListing listing = list_folder(input_folder);
        entries = std::move(listing.names);
        error = listing.error;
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
    names = without_own_outputs(names, input_folder, output_folder);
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
    const int total;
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
    void run_file(int i, const Path &name)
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
        time_left.file_started(i - 1, 0, now_ms());
        FileOutcome outcome;
        bool done_before = false;
        if (const std::optional<QString> clash = guard.claim(job.output)) {
            write_line(QStringLiteral("Not encoding %1: %2").arg(job.input.text(), *clash));
            outcome.problem = *clash;
        } else if (options.skip_done && output_up_to_date(job.input, job.output, limits, &state.abort_flag)) {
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

void no_videos(BatchDisplay &display)
{
    emit display.status_changed(QStringLiteral("No video files found in input folder!"));
    emit display.batch_ended(BatchDisplay::Outcome::NothingToDo, QStringLiteral("No Videos Found"), 0, 0, 0);
    emit display.message_requested(BatchDisplay::MessageKind::Information, QStringLiteral("No Videos Found"),
                                   QStringLiteral("No supported video files found.\n\nSupported formats: ")
                                       + SUPPORTED.join(QStringLiteral(", ")),
                                   QString());
}

} // namespace

void process(BatchState &state, BatchDisplay &display)
{
    // The batch's own copy of what it works on: the listed names always
    // belong to the listed folder, whatever the window picks meanwhile.
    const Path input_folder = Path::from_text(state.input_folder());
    const BatchOptions options = state.options();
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
    const TimeLimits limits = state.limits();
    BatchRun run{state,
                 display,
                 input_folder,
                 limits,
                 options,
                 total,
                 OutputGuard(input_folder, names, folder_ignores_case),
                 StopRequests{state.abort_flag, state.shutting_down, state.publishing, state.publishes_ended},
                 {},
                 WorkFolders(limits),
                 TimeLeft(total),
                 {},
                 state.clock(),
                 -1,
                 {},
                 {}};
    run.steady.start();
    // Folders of the tree that could not be read come first in the details.
    run.tally.details = sources->unreadable;
    run.report_overall(0, 0);
    for (int i = 1; i <= total; ++i) {
        if (state.abort_flag)
            break;
        run.run_file(i, names[i - 1]);
    }
    run.end();
}

} // namespace kestrova

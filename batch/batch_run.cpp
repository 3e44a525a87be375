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
        outputs.insert(output_name(name).native());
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
    return name.text().toUtf8();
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
    QByteArray key = name_bytes(output_name(name));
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

void process(BatchState &state, BatchDisplay &display)
{
    // The batch's own copy of what it works on: the listed names always
    // belong to the listed folder, whatever the window picks meanwhile.
    const Path input_folder = Path::from_text(state.input_folder());
    const TimeLimits limits = state.limits();
    const FolderListing listing = list_folder(input_folder);
    if (!listing.error.isEmpty()) {
        write_line(QStringLiteral("Cannot list the input folder %1: %2").arg(input_folder.text(), listing.error),
                   DiagnosticStream::Error);
        emit display.status_changed(QStringLiteral("Not started: the input folder cannot be read."));
        emit display.batch_ended(BatchDisplay::Outcome::CouldNotStart, QStringLiteral("Cannot Read Input Folder"), 0, 0,
                                 0);
        emit display.message_requested(BatchDisplay::MessageKind::Error, QStringLiteral("Cannot Read Input Folder"),
                                       QStringLiteral("The input folder cannot be read:\n\n%1\n\n%2")
                                           .arg(input_folder.text(), listing.error),
                                       QString());
        return;
    }
    QList<Path> names;
    for (const Path &name : listing.names) {
        if (is_supported(name.text()))
            names.append(name);
    }
    names = without_own_outputs(names, input_folder, Path::from_text(state.output_folder()));
    const BatchOptions options = state.options();
    if (options.shards > 1) {
        QList<Path> mine;
        for (const Path &name : std::as_const(names)) {
            if (in_shard(name, options.shard, options.shards))
                mine.append(name);
        }
        names = std::move(mine);
    }

    const int total = int(names.size());
    emit display.batch_started(total);
    if (total == 0) {
        emit display.status_changed(QStringLiteral("No video files found in input folder!"));
        emit display.batch_ended(BatchDisplay::Outcome::NothingToDo, QStringLiteral("No Videos Found"), 0, 0, 0);
        emit display.message_requested(BatchDisplay::MessageKind::Information,
                                       QStringLiteral("No Videos Found"),
                                       QStringLiteral("No supported video files found.\n\nSupported formats: ")
                                           + SUPPORTED.join(QStringLiteral(", ")),
                                       QString());
        return;
    }

    emit display.total_maximum_changed(total);
    int successful = 0;
    int failed = 0;
    int already_done = 0;
    // One line per file the user should hear about, for the closing box.
    QStringList details;
    OutputGuard guard(input_folder, names, folder_ignores_case);
    const StopRequests stop{state.abort_flag, state.shutting_down, state.publishing, state.publishes_ended};
    ToolFeatures features;
    WorkFolders work(limits);
    // The whole batch's progress and the time left, sent only when what is
    // shown of them changes.
    TimeLeft time_left(total);
    QElapsedTimer steady;
    steady.start();
    const BatchState::Clock given_clock = state.clock();
    const auto now_ms = [&] { return given_clock ? given_clock() : steady.elapsed(); };
    int shown_percent = -1;
    QString shown_time_left;
    const auto report_overall = [&](int done, double file_fraction) {
        const double fraction = (done + file_fraction) / total;
        const QString text = time_left_text(time_left.seconds_left(now_ms()));
        const int percent = percent_value(fraction * 100);
        if (percent == shown_percent && text == shown_time_left)
            return;
        shown_percent = percent;
        shown_time_left = text;
        emit display.overall_changed(fraction, text);
    };
    report_overall(0, 0);
    for (int i = 1; i <= total; ++i) {
        if (state.abort_flag)
            break;
        const Path &name = names[i - 1];
        // The output folder and the maximum may change between files; a file
        // once begun keeps what it began with.
        const FileJob job{input_folder / name, Path::from_text(state.output_folder()) / output_name(name),
                          state.max_resolution(), limits};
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
            ++already_done;
        } else {
            ++(outcome.success ? successful : failed);
            result = outcome.success   ? BatchDisplay::FileResult::Encoded
                     : outcome.stopped ? BatchDisplay::FileResult::Stopped
                                       : BatchDisplay::FileResult::Failed;
        }
        if (!outcome.problem.isEmpty())
            details.append(name.text() + QStringLiteral(": ") + outcome.problem);
        emit display.file_finished(i, name.text(), result, outcome.problem, exact_name);

        emit display.total_progress_changed(i, percent_text(double(i) / total * 100));
        time_left.file_finished();
        report_overall(i, 0);
    }
    // Nothing is left to estimate once the batch ends.
    if (!shown_time_left.isEmpty())
        emit display.overall_changed(double(shown_percent) / 100, QString());

    // Sources an earlier run finished are counted apart, and only where
    // they were looked for.
    const QString done_line = already_done > 0 ? QStringLiteral("\nAlready done: %1").arg(already_done) : QString();
    if (state.abort_flag) {
        emit display.status_changed(QStringLiteral("Stopped by user."));
        emit display.batch_ended(BatchDisplay::Outcome::Stopped, QStringLiteral("Stopped"), successful, failed,
                                 already_done);
        emit display.message_requested(BatchDisplay::MessageKind::Information, QStringLiteral("Stopped"),
                                       QStringLiteral("Encoding stopped.\n\nCompleted: %1\nFailed: %2")
                                               .arg(successful)
                                               .arg(failed)
                                           + done_line,
                                       details.join(QLatin1Char('\n')));
        return;
    }
    emit display.status_changed(QStringLiteral("Complete! %1 videos encoded.").arg(successful));
    emit display.batch_ended(BatchDisplay::Outcome::Complete, QStringLiteral("Complete!"), successful, failed,
                             already_done);
    emit display.message_requested(
        BatchDisplay::MessageKind::Information, QStringLiteral("Complete!"),
        QStringLiteral("All videos processed!\n\nSuccessfully encoded: %1\nFailed: %2%3\n\nOutput folder: %4")
            .arg(successful)
            .arg(failed)
            .arg(done_line, state.output_folder()),
        details.join(QLatin1Char('\n')));
}

} // namespace kestrova

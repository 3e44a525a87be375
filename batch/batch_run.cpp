#include "batch_run.h"

#include "batch_state.h"
#include "diagnostics.h"
#include "file_encode.h"
#include "file_progress.h"
#include "time_left.h"

#include "tools/file_system.h"

#include <QElapsedTimer>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace kestrova {

namespace {

namespace fs = std::filesystem;

// A folder as the file system tells folders apart: resolved through links.
fs::path folder_key(const Path &folder)
{
    std::error_code error;
    fs::path key = fs::weakly_canonical(fs::absolute(folder.native(), error), error);
    if (error)
        key = folder.native().lexically_normal();
    return key;
}

// Keeps a batch from destroying its own files: an output may not land on a
// source of the batch, nor on an output an earlier file already wrote
// ("clip.mp4" and "clip.mkv" both make "clip_encoded.mp4"). Two names are
// the same file when the drive says so: on a FAT stick "Clip_encoded.mp4"
// and "clip_encoded.mp4" are one file, on an ext4 disk two.
class OutputGuard
{
public:
    OutputGuard(const Path &input_folder, const QList<Path> &names)
    {
        for (const Path &name : names)
            sources_.insert(key(input_folder / name));
    }

    // Why output_path must not be written, or nothing (the path is then taken).
    std::optional<QString> claim(const Path &output_path)
    {
        const fs::path output = key(output_path);
        const QString name = output_path.file_name().text();
        if (sources_.count(output))
            return QStringLiteral("would overwrite %1, which this batch also encodes").arg(name);
        if (!outputs_.insert(output).second)
            return QStringLiteral("would overwrite %1, which an earlier file of this batch wrote").arg(name);
        return std::nullopt;
    }

private:
    fs::path key(const Path &path)
    {
        const fs::path folder = folder_key(path.parent());
        Path name = path.file_name();
        if (ignores_case(folder))
            name = Path::from_text(name.text().toCaseFolded());
        return folder / name.native();
    }

    // Asked of the drive once per folder and batch.
    bool ignores_case(const fs::path &folder)
    {
        const auto known = ignores_case_.find(folder);
        if (known != ignores_case_.end())
            return known->second;
        // A folder nothing can be written to gets no output either; the
        // platform's usual drives decide then.
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
        constexpr bool usual = true;
#else
        constexpr bool usual = false;
#endif
        const bool answer = folder_ignores_case(Path(folder)).value_or(usual);
        ignores_case_.emplace(folder, answer);
        return answer;
    }

    std::set<fs::path> sources_;
    std::set<fs::path> outputs_;
    std::map<fs::path, bool> ignores_case_;
};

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

Path output_name(const Path &name)
{
    using string = fs::path::string_type;
    const string &s = name.native().native();
    string::size_type leading_dots = 0;
    while (leading_dots < s.size() && s[leading_dots] == '.')
        ++leading_dots;
    const string::size_type dot = s.rfind('.');
    string stem = dot != string::npos && dot >= leading_dots ? s.substr(0, dot) : s;
    for (const char c : std::string_view("_encoded.mp4"))
        stem.push_back(string::value_type(c));
    return Path(fs::path(std::move(stem)));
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

    const int total = int(names.size());
    if (total == 0) {
        emit display.status_changed(QStringLiteral("No video files found in input folder!"));
        emit display.batch_ended(QStringLiteral("No Videos Found"), 0, 0);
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
    // One line per file the user should hear about, for the closing box.
    QStringList details;
    OutputGuard guard(input_folder, names);
    const StopRequests stop{state.abort_flag, state.shutting_down};
    ToolFeatures features;
    // The whole batch's progress and the time left, sent only when what is
    // shown of them changes.
    TimeLeft time_left(total);
    QElapsedTimer clock;
    clock.start();
    int shown_percent = -1;
    QString shown_time_left;
    const auto report_overall = [&](int done, double file_fraction) {
        const double fraction = (done + file_fraction) / total;
        const QString text = time_left_text(time_left.seconds_left(clock.elapsed()));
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

        FileOutcome outcome;
        if (const std::optional<QString> clash = guard.claim(job.output)) {
            write_line(QStringLiteral("Not encoding %1: %2").arg(job.input.text(), *clash));
            outcome.problem = *clash;
        } else {
            FileReports reports;
            reports.measured = [&](double duration) { time_left.file_started(i - 1, duration, clock.elapsed()); };
            reports.progressed = [&](double percent) {
                time_left.file_progressed(percent / 100);
                report_overall(i - 1, percent / 100);
            };
            outcome = encode(job, stop, features, display, reports);
        }
        ++(outcome.success ? successful : failed);
        if (!outcome.problem.isEmpty())
            details.append(name.text() + QStringLiteral(": ") + outcome.problem);

        emit display.total_progress_changed(i, percent_text(double(i) / total * 100));
        emit display.repaint_requested();
        time_left.file_finished();
        report_overall(i, 0);
    }
    // Nothing is left to estimate once the batch ends.
    if (!shown_time_left.isEmpty())
        emit display.overall_changed(double(shown_percent) / 100, QString());

    if (state.abort_flag) {
        emit display.status_changed(QStringLiteral("Stopped by user."));
        emit display.batch_ended(QStringLiteral("Stopped"), successful, failed);
        emit display.message_requested(BatchDisplay::MessageKind::Information, QStringLiteral("Stopped"),
                                       QStringLiteral("Encoding stopped.\n\nCompleted: %1\nFailed: %2")
                                           .arg(successful)
                                           .arg(failed),
                                       details.join(QLatin1Char('\n')));
        return;
    }
    emit display.status_changed(QStringLiteral("Complete! %1 videos encoded.").arg(successful));
    emit display.batch_ended(QStringLiteral("Complete!"), successful, failed);
    emit display.message_requested(
        BatchDisplay::MessageKind::Information, QStringLiteral("Complete!"),
        QStringLiteral("All videos processed!\n\nSuccessfully encoded: %1\nFailed: %2\n\nOutput folder: %3")
            .arg(successful)
            .arg(failed)
            .arg(state.output_folder()),
        details.join(QLatin1Char('\n')));
}

} // namespace kestrova

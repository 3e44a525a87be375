#include "batch_run.h"

#include "batch_state.h"
#include "diagnostics.h"
#include "file_encode.h"
#include "file_progress.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace kestrova {

namespace {

namespace fs = std::filesystem;

// A path as the file system tells paths apart: the folder resolved through
// links, and without case where the platform ignores it.
fs::path path_key(const Path &path)
{
    std::error_code error;
    fs::path folder = fs::weakly_canonical(fs::absolute(path.native().parent_path(), error), error);
    if (error)
        folder = path.native().parent_path().lexically_normal();
    fs::path key = folder / path.native().filename();
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    key = Path::from_text(Path(key).text().toCaseFolded()).native();
#endif
    return key;
}

// Keeps a batch from destroying its own files: an output may not land on a
// source of the batch, nor on an output an earlier file already wrote
// ("clip.mp4" and "clip.mkv" both make "clip_encoded.mp4").
class OutputGuard
{
public:
    OutputGuard(const Path &input_folder, const QList<Path> &names)
    {
        for (const Path &name : names)
            sources_.insert(path_key(input_folder / name));
    }

    // Why output_path must not be written, or nothing (the path is then taken).
    std::optional<QString> claim(const Path &input_path, const Path &output_path)
    {
        // The input folder may have been changed since the listing.
        sources_.insert(path_key(input_path));
        const fs::path key = path_key(output_path);
        const QString name = output_path.file_name().text();
        if (sources_.count(key))
            return QStringLiteral("would overwrite %1, which this batch also encodes").arg(name);
        if (!outputs_.insert(key).second)
            return QStringLiteral("would overwrite %1, which an earlier file of this batch wrote").arg(name);
        return std::nullopt;
    }

private:
    std::set<fs::path> sources_;
    std::set<fs::path> outputs_;
};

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
    const Path listed_folder = Path::from_text(state.input_folder());
    const FolderListing listing = list_folder(listed_folder);
    if (!listing.error.isEmpty()) {
        write_line(QStringLiteral("Cannot list the input folder %1: %2").arg(listed_folder.text(), listing.error),
                   DiagnosticStream::Error);
        return;
    }
    QList<Path> names;
    for (const Path &name : listing.names) {
        if (is_supported(name.text()))
            names.append(name);
    }

    const int total = int(names.size());
    if (total == 0) {
        emit display.status_changed(QStringLiteral("No video files found in input folder!"));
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
    OutputGuard guard(listed_folder, names);
    for (int i = 1; i <= total; ++i) {
        if (state.abort_flag)
            break;
        const Path &name = names[i - 1];
        const Path input_path = Path::from_text(state.input_folder()) / name;
        const Path output_path = Path::from_text(state.output_folder()) / output_name(name);
        emit display.status_changed(QStringLiteral("Encoding %1/%2: %3").arg(i).arg(total).arg(name.text()));

        FileOutcome outcome;
        if (const std::optional<QString> clash = guard.claim(input_path, output_path)) {
            write_line(QStringLiteral("Not encoding %1: %2").arg(input_path.text(), *clash));
            outcome.problem = *clash;
        } else {
            outcome = encode(input_path, output_path, state, display);
        }
        ++(outcome.success ? successful : failed);
        if (!outcome.problem.isEmpty())
            details.append(name.text() + QStringLiteral(": ") + outcome.problem);

        emit display.total_progress_changed(i, percent_text(double(i) / total * 100));
        emit display.repaint_requested();
    }

    if (state.abort_flag) {
        emit display.status_changed(QStringLiteral("Stopped by user."));
        emit display.message_requested(BatchDisplay::MessageKind::Information, QStringLiteral("Stopped"),
                                       QStringLiteral("Encoding stopped.\n\nCompleted: %1\nFailed: %2")
                                           .arg(successful)
                                           .arg(failed),
                                       details.join(QLatin1Char('\n')));
        return;
    }
    emit display.status_changed(QStringLiteral("Complete! %1 videos encoded.").arg(successful));
    emit display.message_requested(
        BatchDisplay::MessageKind::Information, QStringLiteral("Complete!"),
        QStringLiteral("All videos processed!\n\nSuccessfully encoded: %1\nFailed: %2\n\nOutput folder: %3")
            .arg(successful)
            .arg(failed)
            .arg(state.output_folder()),
        details.join(QLatin1Char('\n')));
}

} // namespace kestrova

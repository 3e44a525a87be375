#include "batch_run.h"

#include "batch_state.h"
#include "diagnostics.h"
#include "file_encode.h"
#include "file_progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace kestrova {

namespace {

bool is_separator(QChar c)
{
#ifdef Q_OS_WIN
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
#else
    return c == QLatin1Char('/');
#endif
}

// A path as the file system tells paths apart: the folder resolved through
// links where it exists, and without case where the platform ignores it.
QString path_key(const QString &path)
{
    const QFileInfo file(path);
    QString folder = QFileInfo(file.path()).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(file.absolutePath());
    QString key = folder + QLatin1Char('/') + file.fileName();
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    key = key.toCaseFolded();
#endif
    return key;
}

} // namespace

bool is_supported(const QString &name)
{
    const QString lower = name.toLower();
    for (const QString &ending : SUPPORTED) {
        if (lower.endsWith(ending))
            return true;
    }
    return false;
}

QString output_name(const QString &name)
{
    qsizetype leading_dots = 0;
    while (leading_dots < name.size() && name.at(leading_dots) == QLatin1Char('.'))
        ++leading_dots;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot >= leading_dots ? name.left(dot) : name;
    return stem + QStringLiteral("_encoded.mp4");
}

QString join_path(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || is_separator(folder.back()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString last_component(const QString &path)
{
    qsizetype i = path.size();
    while (i > 0 && !is_separator(path.at(i - 1)))
        --i;
    return path.mid(i);
}

OutputGuard::OutputGuard(const QString &input_folder, const QStringList &names)
{
    for (const QString &name : names)
        sources_.insert(path_key(join_path(input_folder, name)));
}

std::optional<QString> OutputGuard::claim(const QString &input_path, const QString &output_path)
{
    // The input folder may have been changed since the listing.
    sources_.insert(path_key(input_path));
    const QString key = path_key(output_path);
    if (sources_.contains(key))
        return QStringLiteral("its output %1 is a source file of this batch").arg(output_path);
    if (outputs_.contains(key))
        return QStringLiteral("its output %1 was already written by an earlier file of this batch")
            .arg(output_path);
    outputs_.insert(key);
    return std::nullopt;
}

FolderListing list_folder(const QString &folder)
{
    namespace fs = std::filesystem;
    FolderListing listing;
    std::error_code error;
#ifdef Q_OS_WIN
    fs::directory_iterator it(fs::path(folder.toStdWString()), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        listing.names.append(QString::fromStdWString(it->path().filename().wstring()));
#else
    // Names are bytes here; decode them as Qt does for every other path, so
    // a name that is not valid UTF-8 cannot throw out of the listing.
    fs::directory_iterator it(fs::path(QFile::encodeName(folder).toStdString()), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        listing.names.append(QFile::decodeName(it->path().filename().c_str()));
#endif
    if (error) {
        listing.names.clear();
        listing.error = QString::fromLocal8Bit(error.message());
    }
    return listing;
}

void process(BatchState &state, BatchDisplay &display)
{
    const QString listed_folder = state.input_folder();
    const FolderListing listing = list_folder(listed_folder);
    if (!listing.error.isEmpty()) {
        write_line(QStringLiteral("Cannot list the input folder %1: %2").arg(listed_folder, listing.error),
                   DiagnosticStream::Error);
        return;
    }
    QStringList names;
    for (const QString &name : listing.names) {
        if (is_supported(name))
            names.append(name);
    }

    const int total = int(names.size());
    if (total == 0) {
        emit display.status_changed(QStringLiteral("No video files found in input folder!"));
        emit display.message_requested(BatchDisplay::MessageKind::Information,
                                       QStringLiteral("No Videos Found"),
                                       QStringLiteral("No supported video files found.\n\nSupported formats: ")
                                           + SUPPORTED.join(QStringLiteral(", ")));
        return;
    }

    emit display.total_maximum_changed(total);
    int successful = 0;
    int failed = 0;
    OutputGuard guard(listed_folder, names);
    for (int i = 1; i <= total; ++i) {
        if (state.abort_flag)
            break;
        const QString &name = names[i - 1];
        const QString input_path = join_path(state.input_folder(), name);
        const QString output_path = join_path(state.output_folder(), output_name(name));
        emit display.status_changed(QStringLiteral("Encoding %1/%2: %3").arg(i).arg(total).arg(name));

        bool success = false;
        if (const std::optional<QString> clash = guard.claim(input_path, output_path))
            write_line(QStringLiteral("Not encoding %1: %2").arg(input_path, *clash));
        else
            success = encode(input_path, output_path, state, display);
        ++(success ? successful : failed);

        emit display.total_progress_changed(i, percent_text(double(i) / total * 100));
        emit display.repaint_requested();
    }

    if (state.abort_flag) {
        emit display.status_changed(QStringLiteral("Stopped by user."));
        emit display.message_requested(BatchDisplay::MessageKind::Information, QStringLiteral("Stopped"),
                                       QStringLiteral("Encoding stopped.\n\nCompleted: %1\nFailed: %2")
                                           .arg(successful)
                                           .arg(failed));
        return;
    }
    emit display.status_changed(QStringLiteral("Complete! %1 videos encoded.").arg(successful));
    emit display.message_requested(
        BatchDisplay::MessageKind::Information, QStringLiteral("Complete!"),
        QStringLiteral("All videos processed!\n\nSuccessfully encoded: %1\nFailed: %2\n\nOutput folder: %3")
            .arg(successful)
            .arg(failed)
            .arg(state.output_folder()));
}

} // namespace kestrova

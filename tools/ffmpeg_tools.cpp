#include "ffmpeg_tools.h"

#include <QDir>

namespace kestrova {

namespace {

// System error texts (strerror) that name a cause, as ffmpeg prints them
// after a path or a function name.
const QStringList cause_texts = {
    QStringLiteral("No space left on device"),
    QStringLiteral("Disk quota exceeded"),
    QStringLiteral("File too large"),
    QStringLiteral("Read-only file system"),
    QStringLiteral("Permission denied"),
    QStringLiteral("No such file or directory"),
    QStringLiteral("Not a directory"),
    QStringLiteral("Is a directory"),
    QStringLiteral("Input/output error"),
    QStringLiteral("Invalid data found when processing input"),
};

// Lines ffmpeg ends every failure with, or that describe what it did.
bool is_generic(const QString &line)
{
    return line.startsWith(QLatin1String("Conversion failed")) || line.startsWith(QLatin1String("Exiting normally"))
        || line.startsWith(QLatin1String("video:")) || line.startsWith(QLatin1Char(' '));
}

QString cause_in(const QString &line)
{
    for (const QString &cause : cause_texts) {
        if (line.contains(cause))
            return cause;
    }
    return {};
}

} // namespace

QString media_path_argument(const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return path;
    return QStringLiteral("file:") + path;
}

QStringList encoder_check_arguments()
{
    return {QStringLiteral("-version")};
}

QStringList probe_arguments(const QString &path)
{
    return {QStringLiteral("-v"), QStringLiteral("error"),
            QStringLiteral("-select_streams"), QStringLiteral("v:0"),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream=width,height,duration:stream_side_data=rotation:format=duration"),
            QStringLiteral("-of"), QStringLiteral("flat"),
            media_path_argument(path)};
}

QStringList encode_arguments(const QString &input_path, const QString &output_path,
                             const std::optional<QSize> &target)
{
    QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), media_path_argument(input_path)};
    if (target && target->width() != 0 && target->height() != 0)
        args << QStringLiteral("-vf")
             << QStringLiteral("scale=%1:%2").arg(target->width()).arg(target->height());
    args << QStringLiteral("-c:v") << QStringLiteral("libx264")
         << QStringLiteral("-preset") << QStringLiteral("medium")
         << QStringLiteral("-crf") << QStringLiteral("23")
         << QStringLiteral("-profile:v") << QStringLiteral("high")
         << QStringLiteral("-level") << QStringLiteral("4.1")
         << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
         << QStringLiteral("-c:a") << QStringLiteral("aac")
         << QStringLiteral("-b:a") << QStringLiteral("128k")
         << QStringLiteral("-movflags") << QStringLiteral("+faststart")
         << QStringLiteral("-f") << QStringLiteral("mp4")
         << media_path_argument(output_path);
    return args;
}

QString telling_line(const QStringList &messages)
{
    // The first line naming a cause is where the trouble started; later ones
    // are its consequences ("Error closing file ...").
    for (const QString &line : messages) {
        if (!cause_in(line).isEmpty())
            return line.trimmed();
    }
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (!it->trimmed().isEmpty() && !is_generic(*it))
            return it->trimmed();
    }
    return messages.isEmpty() ? QString() : messages.last().trimmed();
}

QString encoder_failure(int exit_code, const QStringList &messages, const QString &output_path)
{
    const QString line = telling_line(messages);
    const QString cause = cause_in(line);
    QString plain;
    if (cause == QLatin1String("No space left on device") || cause == QLatin1String("Disk quota exceeded")
        || cause == QLatin1String("File too large"))
        plain = QStringLiteral("no space left on the output drive");
    else if (!cause.isEmpty() && line.contains(output_path))
        plain = QStringLiteral("the output folder is missing or not writable");
    else if (cause == QLatin1String("Invalid data found when processing input"))
        plain = QStringLiteral("not a video ffmpeg can read");
    else if (!cause.isEmpty())
        plain = QStringLiteral("the source cannot be read"); // ffmpeg opens no other file
    else
        plain = QStringLiteral("ffmpeg exited with status %1").arg(exit_code);
    // ffmpeg's own words follow, without the path it prefixes them with.
    QString words = cause.isEmpty() ? line : cause;
    return words.isEmpty() ? plain : QStringLiteral("%1 (%2)").arg(plain, words);
}

} // namespace kestrova

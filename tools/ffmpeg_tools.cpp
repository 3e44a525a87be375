#include "ffmpeg_tools.h"

#include <QDir>

namespace kestrova {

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
            QStringLiteral("stream=width,height,duration:stream_side_data=rotation"),
            QStringLiteral("-of"), QStringLiteral("csv=p=0"),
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
         << media_path_argument(output_path);
    return args;
}

} // namespace kestrova

#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What the program passes to ffmpeg and ffprobe and reads back from them:
// the tool names, their argument vectors and the reading of their messages.
// Pure functions of plain values.

namespace kestrova {

inline const QString ffmpeg_program = QStringLiteral("ffmpeg");
inline const QString ffprobe_program = QStringLiteral("ffprobe");

// A path as an argument the tools cannot mistake for an option or a protocol
// ("-x.mp4", "concat:a|b"): absolute paths pass as they are, anything else is
// pinned to the local file protocol.
QString media_path_argument(const QString &path);

QStringList encoder_check_arguments();

// Width, height, duration and display rotation of the first video stream,
// and the container's duration (Matroska and WebM streams carry none), as
// ffprobe's "flat" key=value lines.
QStringList probe_arguments(const QString &path);

// The fixed encoding settings; the scale filter is present when a target size
// with two non-zero sides is given. The container is named, since the output
// is written under a temporary name that does not say it.
QStringList encode_arguments(const QString &input_path, const QString &output_path,
                             const std::optional<QSize> &target);

// Of ffmpeg's messages, the line that says why it failed: its closing
// "Conversion failed!" says nothing, while an earlier line such as
// "out.mp4: No space left on device" does.
QString telling_line(const QStringList &messages);

// A failed encode in plain words, for a user who never sees ffmpeg's
// output: output_path is the file ffmpeg was writing, to tell a problem
// with the output folder from one with the source.
QString encoder_failure(int exit_code, const QStringList &messages, const QString &output_path);

} // namespace kestrova

#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What the program passes to ffmpeg and ffprobe: the tool names, their time
// limits and their argument vectors. Pure functions of plain values.

namespace kestrova {

inline const QString ffmpeg_program = QStringLiteral("ffmpeg");
inline const QString ffprobe_program = QStringLiteral("ffprobe");

constexpr int encoder_check_limit_ms = 5000;
constexpr int probe_limit_ms = 10000;

// A path as an argument the tools cannot mistake for an option or a protocol
// ("-x.mp4", "concat:a|b"): absolute paths pass as they are, anything else is
// pinned to the local file protocol.
QString media_path_argument(const QString &path);

QStringList encoder_check_arguments();

// Width, height and duration of the first video stream, plus the display
// rotation when the source carries one, as one CSV line.
QStringList probe_arguments(const QString &path);

// The fixed encoding settings; the scale filter is present when a target size
// with two non-zero sides is given.
QStringList encode_arguments(const QString &input_path, const QString &output_path,
                             const std::optional<QSize> &target);

} // namespace kestrova

#pragma once

#include "tools/ffmpeg_tools.h"

#include <QString>

#include <optional>

// Turning the encoder's diagnostic stream into a per-file percentage, and the
// percentage text shared by both progress labels.

namespace kestrova {

// Whole percent, exact halves to the even neighbour (12.5 -> 12), for the
// bar; percent_text is the same number followed by "%", so the two agree.
int percent_value(double percent);
QString percent_text(double percent);

// One encode's progress: the position "time=HH:MM:SS.ss" found anywhere in
// a line, as a share of the source duration, capped at 100. A duration of 0
// (unknown) shows no progress. Only lines that change the shown text count,
// so the window is not asked to repaint what it already shows.
class FileProgress
{
public:
    explicit FileProgress(double duration_seconds);
    // The new percentage when this line moves the display, nothing otherwise.
    std::optional<double> offer(const QString &line);
    // The last position the encoder reported, in seconds.
    std::optional<double> reached() const { return reached_; }

private:
    ProgressLine reader_;
    double duration_;
    std::optional<double> reached_;
    QString shown_ = QStringLiteral("0%");
};

// A media time as players show it: "0:05", "12:34", "1:02:03".
QString clock_text(double seconds);

// From this many on, the decoding errors of one source are worth a warning:
// a recording that starts mid-stream has a few, a damaged file many.
inline constexpr int telling_decoding_errors = 10;

// What the user should hear about a source that turned out damaged while it
// was encoded, or nothing. It ends early when the encoder's last position
// (reached) falls short of the probed duration by more than a second and 5 %,
// or when the demuxer said the file ended before its end and the encoder did
// stop short: an unfinished download. The output is still kept; it is all
// there is.
QString source_damage(double duration, std::optional<double> reached, bool demuxer_ended_early, int decoding_errors);

} // namespace kestrova

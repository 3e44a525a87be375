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

private:
    ProgressLine reader_;
    double duration_;
    QString shown_ = QStringLiteral("0%");
};

} // namespace kestrova

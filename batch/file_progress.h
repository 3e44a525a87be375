#pragma once

#include "tools/ffmpeg_tools.h"
#include "tools/probe.h"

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
    // A run that goes on from an earlier one begins at from_seconds of the
    // source: ffmpeg, keeping the source's times (-copyts), counts its
    // positions from where it entered the source, not from the source's 0.
    explicit FileProgress(double duration_seconds, double from_seconds = 0);
    // The new percentage when this line moves the display, nothing otherwise.
    std::optional<double> offer(const QString &line);
    // The last position the encoder reported, in seconds of the source.
    std::optional<double> reached() const { return reached_; }

private:
    ProgressLine reader_;
    double duration_;
    double from_;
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

// What a finished output lacks of its source, in plain words; nothing
// when it is whole. Its picture must be as long as the source's picture
// stream where the container gives that length (else its longest track as
// long as the container, which is its longest stream's), and each sound
// track as long as the source's track it was made from, where the source
// gives that track's length: each to within two frames or packets and
// never less than half a second or 0.5 %. A source that ended early
// (ended_at: where the encoder found its end, for a cut-off download) is
// held to where it ended, within 2 s or 2 %. sound is the output's sound tracks' source
// streams, in order; empty checks the picture only.
std::optional<QString> output_falls_short(const QList<Mp4Track> &output, const VideoInfo &source,
                                          const QList<int> &sound, std::optional<double> ended_at);
// What a join lost of what it was given: given holds the pieces' picture
// (its length where the last piece ends) and then the tracks file's tracks;
// the output's picture and each sound track must be as long, to two frames
// or packets.
std::optional<QString> join_falls_short(const QList<Mp4Track> &output, const QList<Mp4Track> &given);

} // namespace kestrova

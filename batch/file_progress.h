#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

// Turning the encoder's diagnostic stream into a per-file percentage, and the
// percentage text shared by both progress labels.

namespace kestrova {

// "12%" for 12.4; exact halves go to the even neighbour (12.5 -> "12%").
QString percent_text(double percent);

// Whole percent for a progress bar, rounded the same way as percent_text so
// the bar and its label never disagree.
int percent_value(double percent);

// Splits a byte stream into lines at LF, at a lone CR and at CR LF, across
// chunk boundaries: ffmpeg ends its progress lines with a bare CR.
class LineSplitter
{
public:
    // The complete lines in chunk; an unfinished last piece is kept.
    QList<QByteArray> feed(const QByteArray &chunk);
    // The kept piece, once the stream has ended (empty list if none).
    QList<QByteArray> finish();

private:
    QByteArray pending_;
    bool last_was_cr_ = false; // a CR ended the previous chunk: a leading LF belongs to it
};

// "time=HH:MM:SS.ss" anywhere in the line, read as seconds.
class TimePattern
{
public:
    TimePattern();
    std::optional<double> find(const QString &line) const;

private:
    QRegularExpression time_pattern_;
};

// Position as a share of the duration, capped at 100; nothing when the
// duration is unknown (not above 0).
std::optional<double> progress_percent(double position_seconds, double duration_seconds);

// The per-file display state of one encode: tells which lines change what the
// user sees, so unchanged updates are not sent to the window.
class FileProgress
{
public:
    explicit FileProgress(double duration_seconds) : duration_(duration_seconds) {}
    // The new percentage when this line moves the display, nothing otherwise.
    std::optional<double> offer(const QString &line);

private:
    TimePattern time_pattern_;
    double duration_;
    QString shown_ = QStringLiteral("0%");
};

} // namespace kestrova

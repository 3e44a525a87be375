#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

// Turning the encoder's diagnostic stream into a per-file percentage, and the
// percentage text shared by both progress labels.

namespace kestrova {

// Whole percent, exact halves to the even neighbour (12.5 -> 12), for the
// bar; percent_text is the same number followed by "%", so the two agree.
int percent_value(double percent);
QString percent_text(double percent);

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
    QRegularExpression time_pattern_;
    double duration_;
    QString shown_ = QStringLiteral("0%");
};

} // namespace kestrova

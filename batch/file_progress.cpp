#include "file_progress.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

int percent_value(double percent)
{
    // Round half to even, independent of the floating-point rounding mode.
    const double below = std::floor(percent);
    const double fraction = percent - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        return int(below) + 1;
    return int(below);
}

QString percent_text(double percent)
{
    return QString::number(percent_value(percent)) + QLatin1Char('%');
}

QList<QByteArray> LineSplitter::feed(const QByteArray &chunk)
{
    QList<QByteArray> lines;
    if (chunk.isEmpty())
        return lines;
    qsizetype start = 0;
    if (last_was_cr_ && chunk.startsWith('\n'))
        start = 1;
    last_was_cr_ = false;
    for (qsizetype i = start; i < chunk.size(); ++i) {
        const char c = chunk.at(i);
        if (c != '\n' && c != '\r')
            continue;
        pending_.append(chunk.constData() + start, i - start);
        lines.append(pending_);
        pending_.clear();
        if (c == '\r') {
            if (i + 1 == chunk.size())
                last_was_cr_ = true;
            else if (chunk.at(i + 1) == '\n')
                ++i;
        }
        start = i + 1;
    }
    pending_.append(chunk.constData() + start, chunk.size() - start);
    return lines;
}

QList<QByteArray> LineSplitter::finish()
{
    QList<QByteArray> lines;
    if (!pending_.isEmpty())
        lines.append(pending_);
    pending_.clear();
    last_was_cr_ = false;
    return lines;
}

TimePattern::TimePattern()
    : time_pattern_(QStringLiteral(R"(time=(\d+):(\d+):(\d+\.?\d*))"))
{
}

std::optional<double> TimePattern::find(const QString &line) const
{
    const QRegularExpressionMatch m = time_pattern_.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const double h = m.capturedView(1).toDouble();
    const double min = m.capturedView(2).toDouble();
    // "5." is a valid match; QString's parser wants a digit after the point.
    QStringView sec = m.capturedView(3);
    if (sec.endsWith(QLatin1Char('.')))
        sec.chop(1);
    return h * 3600 + min * 60 + sec.toDouble();
}

std::optional<double> progress_percent(double position_seconds, double duration_seconds)
{
    if (!(duration_seconds > 0))
        return std::nullopt;
    return std::min(100.0, position_seconds / duration_seconds * 100);
}

std::optional<double> FileProgress::offer(const QString &line)
{
    if (!(duration_ > 0))
        return std::nullopt;
    const std::optional<double> position = time_pattern_.find(line);
    if (!position)
        return std::nullopt;
    const std::optional<double> percent = progress_percent(*position, duration_);
    QString text = percent_text(*percent);
    if (text == shown_)
        return std::nullopt;
    shown_ = std::move(text);
    return percent;
}

} // namespace kestrova

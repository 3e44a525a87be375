#include "file_progress.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

int percent_value(double percent)
{
    // The default rounding mode goes to the even neighbour on exact halves.
    return int(std::nearbyint(percent));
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

FileProgress::FileProgress(double duration_seconds)
    : time_pattern_(QStringLiteral(R"(time=(\d+):(\d+):(\d+\.?\d*))"))
    , duration_(duration_seconds)
{
}

std::optional<double> FileProgress::offer(const QString &line)
{
    if (!(duration_ > 0))
        return std::nullopt;
    const QRegularExpressionMatch m = time_pattern_.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const double position = m.capturedView(1).toDouble() * 3600 + m.capturedView(2).toDouble() * 60
        + m.capturedView(3).toDouble();
    const double percent = std::min(100.0, position / duration_ * 100);
    QString text = percent_text(percent);
    if (text == shown_)
        return std::nullopt;
    shown_ = std::move(text);
    return percent;
}

} // namespace kestrova

#include "file_progress.h"

#include "tools/ui_language.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include <QStringList>

namespace kestrova {

int percent_value(double percent)
{
    // The default rounding mode goes to the even neighbour on exact halves.
    return int(std::nearbyint(percent));
}

QString percent_text(double percent)
{
    //: A percentage ("45%"): write it as the language does ("%1 %" in French, "%%1" in Turkish)
    return QCoreApplication::translate("kestrova::FileProgress", "%1%").arg(percent_value(percent));
}

FileProgress::FileProgress(double duration_seconds)
    : duration_(duration_seconds)
{
}

std::optional<double> FileProgress::offer(const QString &line)
{
    const std::optional<double> position = reader_.position(line);
    if (!position)
        return std::nullopt;
    reached_ = position;
    if (!(duration_ > 0))
        return std::nullopt;
    const double percent = std::min(100.0, *position / duration_ * 100);
    QString text = percent_text(percent);
    if (text == shown_)
        return std::nullopt;
    shown_ = std::move(text);
    return percent;
}

QString clock_text(double seconds)
{
    const long long whole = std::isfinite(seconds) && seconds > 0 ? (long long)(seconds) : 0;
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const QString rest = QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(rest);
    return QStringLiteral("%1:%2").arg(minutes).arg(rest);
}

QString source_damage(double duration, std::optional<double> reached, bool demuxer_ended_early, int decoding_errors)
{
    QStringList problems;
    const bool known = duration > 0 && reached;
    const double short_by = known ? duration - *reached : 0;
    if ((known && short_by > std::max(1.0, duration * 0.05)) || (demuxer_ended_early && (!known || short_by > 0))) {
        // The length is shown as players show it; the position where the
        // picture stops is never rounded up to it.
        QString at;
        if (reached && known)
            //: In "the source ends early, at 1:02 of 5:00 (...)": where the picture stops (%1) and the length (%2)
            at = QCoreApplication::translate("kestrova::FileProgress", ", at %1 of %2")
                     .arg(clock_text(*reached), clock_text(std::round(duration)));
        else if (reached)
            //: In "the source ends early, at 1:02 (...)": where the picture stops
            at = QCoreApplication::translate("kestrova::FileProgress", ", at %1").arg(clock_text(*reached));
        //: A warning about a source; %1 is empty or ", at 1:02 of 5:00"
        problems << QCoreApplication::translate("kestrova::FileProgress",
                                                "the source ends early%1 (an incomplete download or a damaged file?)")
                        .arg(at);
    }
    if (decoding_errors >= telling_decoding_errors)
        //: A warning about a source; %n is at least 10
        problems << counted_text("kestrova::FileProgress",
                                 "the source has %n decoding errors; parts of the picture or sound may be damaged",
                                 nullptr, decoding_errors);
    return problems.join(QStringLiteral("; "));
}

} // namespace kestrova

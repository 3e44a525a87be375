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

FileProgress::FileProgress(double duration_seconds, double from_seconds)
    : duration_(duration_seconds)
    , from_(from_seconds)
{
}

std::optional<double> FileProgress::offer(const QString &line)
{
    std::optional<double> position = reader_.position(line);
    if (!position)
        return std::nullopt;
    *position += from_;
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
    // Fractions are cut, so 59.9 gives "0:59"; NaN, infinite and negative times become 0 before
    // the cast, which could not hold them.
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

namespace {

// How far short of what it should hold a track may end and still be
// whole: two of its frames or packets, and never less than half a second
// or 0.5 %, since a phone's last frame or a muxer's rounding may end a
// track that much early; a cut-short file lacks seconds or more.
double track_margin(const Mp4Track &track, double length)
{
    const double step = track.samples > 0 ? track.length / double(track.samples) : 0;
    return std::max({2 * step, 0.5, 0.005 * length});
}

const Mp4Track *first_track(const QList<Mp4Track> &tracks, const char *handler)
{
    const auto found = std::find_if(tracks.cbegin(), tracks.cend(),
                                    [handler](const Mp4Track &track) { return track.handler == handler; });
    return found == tracks.cend() ? nullptr : &*found;
}

} // namespace

std::optional<QString> output_falls_short(const QList<Mp4Track> &output, const VideoInfo &source,
                                          const QList<int> &sound, std::optional<double> ended_at)
{
    const auto stream = [&source](int index) -> const StreamInfo * {
        for (const StreamInfo &info : source.streams) {
            if (info.index == index)
                return &info;
        }
        return nullptr;
    };
    const Mp4Track *picture = first_track(output, "vide");
    if (!picture)
        return QCoreApplication::translate("kestrova::FileProgress", "the output has no picture");
    const StreamInfo *source_picture = stream(source.picture_index);
    const bool own_length = source_picture && (source_picture->duration > 0 || source_picture->ends_at > 0);
    // Where only the container's length is known, it is its longest
    // stream's, which may be the sound's (a concert whose sound runs on
    // past its picture): the output's longest track is held to it.
    double expected = source.duration;
    const Mp4Track *judged = picture;
    double allowed = std::max(track_margin(*picture, expected), std::min(2.0, 0.02 * expected));
    if (own_length) {
        expected = source_picture->duration > 0 ? source_picture->duration
                                                : source_picture->ends_at - std::max(0.0, source.start_time);
        allowed = track_margin(*picture, expected);
    } else {
        for (const Mp4Track &track : output) {
            if (track.handler == "soun" && track.length > judged->length)
                judged = &track;
        }
    }
    // A source that ended early is held to where the encoder found its end,
    // which is its furthest stream's: the others may stop a little before.
    if (ended_at && *ended_at < expected) {
        expected = *ended_at;
        allowed = std::max(allowed, std::min(2.0, 0.02 * expected));
    }
    if (expected > 0 && judged->length < expected - allowed)
        //: Why a finished output was not kept: its picture is shorter than the source's (%1 and %2 as 1:05)
        return QCoreApplication::translate("kestrova::FileProgress", "its picture ends at %1 of the source's %2")
            .arg(clock_text(judged->length), clock_text(expected));
    qsizetype at = 0;
    for (const Mp4Track &track : output) {
        if (track.handler != "soun")
            continue;
        const StreamInfo *from = at < sound.size() ? stream(sound[at]) : nullptr;
        ++at;
        if (!from || !(from->duration > 0))
            continue;
        const double length = ended_at ? std::min(from->duration, *ended_at) : from->duration;
        if (track.length < length - track_margin(track, length))
            //: Why a finished output was not kept: sound track %1 is shorter than the source's (%2 and %3 as 1:05)
            return QCoreApplication::translate("kestrova::FileProgress",
                                               "its sound track %1 ends at %2 of the source's %3")
                .arg(at)
                .arg(clock_text(track.length), clock_text(length));
    }
    return std::nullopt;
}

std::optional<QString> join_falls_short(const QList<Mp4Track> &output, const QList<Mp4Track> &given)
{
    const auto of_kind = [](const QList<Mp4Track> &tracks, const char *handler) {
        QList<Mp4Track> found;
        for (const Mp4Track &track : tracks) {
            if (track.handler == handler)
                found.append(track);
        }
        return found;
    };
    const QList<Mp4Track> pictures = of_kind(output, "vide");
    const QList<Mp4Track> wanted_pictures = of_kind(given, "vide");
    if (pictures.isEmpty() || wanted_pictures.isEmpty())
        return QCoreApplication::translate("kestrova::FileProgress", "the output has no picture");
    const Mp4Track &picture = pictures.first();
    const double wanted_length = wanted_pictures.first().length;
    if (picture.length < wanted_length - track_margin(picture, wanted_length))
        return QCoreApplication::translate("kestrova::FileProgress", "its picture ends at %1 of the source's %2")
            .arg(clock_text(picture.length), clock_text(wanted_pictures.first().length));
    const QList<Mp4Track> sounds = of_kind(output, "soun");
    const QList<Mp4Track> wanted_sounds = of_kind(given, "soun");
    for (qsizetype i = 0; i < wanted_sounds.size(); ++i) {
        const Mp4Track &wanted = wanted_sounds[i];
        const double length = i < sounds.size() ? sounds[i].length : 0;
        if (length < wanted.length - track_margin(wanted, wanted.length))
            return QCoreApplication::translate("kestrova::FileProgress",
                                               "its sound track %1 ends at %2 of the source's %3")
                .arg(i + 1)
                .arg(clock_text(length), clock_text(wanted.length));
    }
    return std::nullopt;
}

} // namespace kestrova

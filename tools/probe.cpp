#include "probe.h"

#include "ffmpeg_tools.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace kestrova {

namespace {

// ffprobe writes sizes and rotations as JSON numbers and durations as
// strings; either is taken, anything else is absent.
std::optional<double> number(const QJsonValue &value)
{
    // Text such as "12.5" counts as a number and "N/A" does not. QString also parses "inf" and
    // "nan", which is why the callers test for finite values themselves.
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

// Takes 90 or "90" but not 29.97. The limit of 1e9 keeps the conversion to int within range.
std::optional<int> whole(const QJsonValue &value)
{
    const std::optional<double> n = number(value);
    if (!n || !std::isfinite(*n) || *n != std::trunc(*n) || std::abs(*n) > 1e9)
        return std::nullopt;
    return int(*n);
}

// Matroska's own statistics tag, "00:02:50.040000000": what its streams
// carry in place of a duration.
double clock_duration(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    bool ok_h = false, ok_m = false, ok_s = false;
    const double seconds = parts[0].toDouble(&ok_h) * 3600 + parts[1].toDouble(&ok_m) * 60 + parts[2].toDouble(&ok_s);
    return ok_h && ok_m && ok_s && std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

double duration(const QJsonValue &value)
{
    // Matroska and WebM streams say nothing, and "N/A" means unknown too.
    const std::optional<double> seconds = number(value);
    // Zero stands for unknown, so missing, negative and non-finite values all end there; the
    // fallback to the container's duration relies on it.
    return seconds && std::isfinite(*seconds) && *seconds > 0 ? *seconds : 0;
}

} // namespace

QStringList probe_arguments(const QString &path)
{
    return {
        QStringLiteral("-v"),
        QStringLiteral("error"),
        QStringLiteral("-show_entries"),
        QStringLiteral(
            "stream=index,codec_type,codec_name,profile,channels,channel_layout,width,height,duration,avg_frame_rate,"
            "r_frame_rate,color_transfer,color_primaries,color_space,field_order,pix_fmt,level,bit_rate,"
            "sample_aspect_ratio"
            ":stream_disposition=default,forced,attached_pic:stream_tags=language,title,mimetype,filename,DURATION"
            ":stream_side_data=rotation:chapter=id:format=duration,start_time,format_name,bit_rate:format_tags=keywords"),
        QStringLiteral("-of"),
        QStringLiteral("json"),
        media_path_argument(path)};
}

double read_rate(const QString &rate)
{
    const qsizetype slash = rate.indexOf(QLatin1Char('/'));
    // ok_den starts true because a rate without a slash has no denominator to parse: "25" is read
    // as 25/1, and "50/2" also gives 25.
    bool ok_num = false, ok_den = true;
    const double num = (slash < 0 ? rate : rate.left(slash)).toDouble(&ok_num);
    const double den = slash < 0 ? 1.0 : rate.mid(slash + 1).toDouble(&ok_den);
    // Written as !(x > 0) so that NaN is rejected along with zero and negatives.
    if (!ok_num || !ok_den || !(den > 0) || !(num > 0))
        return 0;
    const double fps = num / den;
    return std::isfinite(fps) ? fps : 0;
}

ProbeReading parse_probe_output(const QByteArray &output)
{
    if (output.trimmed().isEmpty())
        return {}; // nothing said: no reason to give either
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        //: Why ffprobe's answer about a file could not be read: %1 is the parser's own words
        return {std::nullopt,
                QCoreApplication::translate("kestrova::Probe", "the answer is not JSON (%1)").arg(error.errorString())};
    const QJsonObject root = document.object();
    const QJsonArray listed = root.value(QLatin1String("streams")).toArray();
    QList<StreamInfo> streams;
    int picture = -1;       // its place in listed
    int picture_index = -1; // and its stream number
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const QJsonObject object = listed.at(i).toObject();
        const QString type = object.value(QLatin1String("codec_type")).toString();
        if (type.isEmpty())
            continue;
        StreamInfo stream;
        stream.index = whole(object.value(QLatin1String("index"))).value_or(int(i));
        stream.kind = type == QLatin1String("video")      ? StreamInfo::Kind::Video
                      : type == QLatin1String("audio")    ? StreamInfo::Kind::Audio
                      : type == QLatin1String("subtitle") ? StreamInfo::Kind::Subtitle
                                                          : StreamInfo::Kind::Other;
        stream.codec = object.value(QLatin1String("codec_name")).toString();
        stream.profile = object.value(QLatin1String("profile")).toString();
        stream.channels = qMax(0, whole(object.value(QLatin1String("channels"))).value_or(0));
        stream.channel_layout = object.value(QLatin1String("channel_layout")).toString();
        if (stream.channel_layout == QLatin1String("unknown"))
            stream.channel_layout.clear();
        const QJsonObject tags = object.value(QLatin1String("tags")).toObject();
        stream.language = tags.value(QLatin1String("language")).toString();
        stream.title = tags.value(QLatin1String("title")).toString();
        stream.mime_type = tags.value(QLatin1String("mimetype")).toString();
        stream.file_name = tags.value(QLatin1String("filename")).toString();
        stream.duration = duration(object.value(QLatin1String("duration")));
        stream.ends_at = clock_duration(tags.value(QLatin1String("DURATION")).toString());
        const QJsonObject disposition = object.value(QLatin1String("disposition")).toObject();
        const auto flag = [&](const char *name) {
            return whole(disposition.value(QLatin1String(name))).value_or(0) != 0;
        };
        stream.is_default = flag("default");
        stream.forced = flag("forced");
        stream.attached_picture = flag("attached_pic");
        if (picture < 0 && stream.kind == StreamInfo::Kind::Video && !stream.attached_picture) {
            picture = int(i);
            picture_index = stream.index;
        }
        streams.append(stream);
    }
    // An answer that names no kinds (an older probe's, or a stand-in's) is
    // read as before: its first stream is the picture.
    if (streams.isEmpty() && !listed.isEmpty())
        picture = 0;
    if (picture < 0 || !listed.at(picture).isObject())
        return {}; // no video stream
    const QJsonObject stream = listed.at(picture).toObject();
    const QJsonValue width_value = stream.value(QLatin1String("width"));
    const QJsonValue height_value = stream.value(QLatin1String("height"));
    if (width_value.isUndefined() || height_value.isUndefined())
        return {}; // a stream without a picture size is no video we can size
    const std::optional<int> width = whole(width_value);
    const std::optional<int> height = whole(height_value);
    if (!width || !height || *width < 0 || *height < 0) {
        const auto shown = [](const QJsonValue &v) { return v.toVariant().toString(); };
        //: Why ffprobe's answer about a file could not be read: %1 and %2 are the width and height it gave
        return {std::nullopt,
                QCoreApplication::translate("kestrova::Probe", "the size \"%1,%2\" is not two whole numbers")
                    .arg(shown(width_value), shown(height_value))};
    }
    VideoInfo info;
    info.streams = streams;
    info.picture_index = picture_index;
    info.has_chapters = !root.value(QLatin1String("chapters")).toArray().isEmpty();
    info.width = *width;
    info.height = *height;
    const QJsonObject format = root.value(QLatin1String("format")).toObject();
    info.duration = duration(stream.value(QLatin1String("duration")));
    if (info.duration == 0)
        info.duration = duration(format.value(QLatin1String("duration")));
    if (const std::optional<double> start = number(format.value(QLatin1String("start_time")));
        start && std::isfinite(*start))
        info.start_time = *start;
    info.format_name = format.value(QLatin1String("format_name")).toString();
    // Matroska gives, in place of a length, where its segment ends on its
    // own clock: a file cut from a longer recording, whose times start at
    // 10 s, says 18 s for its 8 s. What plays is the length.
    if (info.format_name.startsWith(QLatin1String("matroska")) && info.start_time > 0
        && stream.value(QLatin1String("duration")).toString().toDouble() <= 0 && info.duration > info.start_time)
        info.duration -= info.start_time;
    info.source_stamp = format.value(QLatin1String("tags")).toObject().value(QLatin1String("keywords")).toString();
    for (const QJsonValue &side : stream.value(QLatin1String("side_data_list")).toArray()) {
        const QJsonValue rotation = side.toObject().value(QLatin1String("rotation"));
        if (!rotation.isUndefined()) {
            info.rotation = whole(rotation).value_or(0);
            break;
        }
    }
    // Variable-rate phone video has a nominal rate of its time base (90000);
    // the average is what plays.
    info.frame_rate = read_rate(stream.value(QLatin1String("avg_frame_rate")).toString());
    if (info.frame_rate == 0)
        info.frame_rate = read_rate(stream.value(QLatin1String("r_frame_rate")).toString());
    const auto text = [&](const char *key) {
        const QString value = stream.value(QLatin1String(key)).toString();
        return value == QLatin1String("unknown") ? QString() : value;
    };
    info.transfer = text("color_transfer");
    info.primaries = text("color_primaries");
    info.matrix = text("color_space");
    info.field_order = text("field_order");
    info.codec = text("codec_name");
    info.profile = text("profile");
    info.pixel_format = text("pix_fmt");
    // ffprobe says -99 for a level it does not know.
    info.level = qMax(0, whole(stream.value(QLatin1String("level"))).value_or(0));
    // Matroska keeps no bit rate of a stream; the file's, over all its
    // tracks, is more than the picture's and so errs on the safe side.
    const auto rate = [](const QJsonValue &value) -> qint64 {
        const std::optional<double> bits = number(value);
        return bits && std::isfinite(*bits) && *bits > 0 && *bits < 1e12 ? qint64(*bits) : 0;
    };
    info.bit_rate = rate(stream.value(QLatin1String("bit_rate")));
    if (info.bit_rate == 0)
        info.bit_rate = rate(format.value(QLatin1String("bit_rate")));
    info.sample_aspect_ratio = text("sample_aspect_ratio");
    if (info.sample_aspect_ratio == QLatin1String("N/A"))
        info.sample_aspect_ratio.clear();
    return {info, {}};
}

} // namespace kestrova

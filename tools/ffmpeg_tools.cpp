#include "ffmpeg_tools.h"

#include <QIODevice>

#include <QDir>

namespace kestrova {

namespace {

// System error texts (strerror) that name a cause, as ffmpeg prints them
// after a path or a function name.
const QStringList cause_texts = {
    QStringLiteral("No space left on device"),
    QStringLiteral("Disk quota exceeded"),
    QStringLiteral("File too large"),
    QStringLiteral("Read-only file system"),
    QStringLiteral("Permission denied"),
    QStringLiteral("No such file or directory"),
    QStringLiteral("Not a directory"),
    QStringLiteral("Is a directory"),
    QStringLiteral("Input/output error"),
    QStringLiteral("Invalid data found when processing input"),
};

// Lines ffmpeg ends every failure with, or that describe what it did.
bool is_generic(const QString &line)
{
    return line.startsWith(QLatin1String("Conversion failed")) || line.startsWith(QLatin1String("Exiting normally"))
        || line.startsWith(QLatin1String("video:")) || line.startsWith(QLatin1Char(' '));
}

QString cause_in(const QString &line)
{
    for (const QString &cause : cause_texts) {
        if (line.contains(cause))
            return cause;
    }
    return {};
}

} // namespace

QString media_path_argument(const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return path;
    return QStringLiteral("file:") + path;
}

QStringList encoder_check_arguments()
{
    return {QStringLiteral("-version")};
}

bool names_ffmpeg(const QByteArray &answer)
{
    return answer.startsWith("ffmpeg version ");
}

QStringList filter_list_arguments()
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-filters")};
}

bool lists_filters(const QByteArray &answer, const QStringList &filters)
{
    // One filter a line: " TSC zscale            V->V       Description".
    QStringList names;
    for (const QByteArray &line : answer.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 3 && words[2].contains("->"))
            names.append(QString::fromLatin1(words[1]));
    }
    for (const QString &filter : filters) {
        if (!names.contains(filter))
            return false;
    }
    return true;
}

QStringList tone_map_filters()
{
    return {QStringLiteral("lut3d")};
}

QString filter_option_path(const QString &path)
{
    // Two readings undo one level of backslash escaping each: the chain's
    // (which splits filters at ',' and ';' and reads '[...]' as labels),
    // then the filter's option list (which splits at ':' and '=').
    const auto escape = [](const QString &text, const QString &specials) {
        QString out;
        out.reserve(text.size() * 2);
        for (const QChar c : text) {
            if (specials.contains(c))
                out += QLatin1Char('\\');
            out += c;
        }
        return out;
    };
    return escape(escape(path, QStringLiteral("\\':=")), QStringLiteral("\\'[],;"));
}

namespace {

// HDR to SDR through the table (tone_map_lut.h): the picture as full-range
// R'G'B' in 16 bits, still in its own curve (BT.2020, PQ or HLG) and already
// at the output's size, one look-up for each pixel, then BT.709 Y'CbCr in
// limited range and 8 bits for the encoder. Every step runs on all the
// filter threads. Where no size changes, the conversions only resample the
// colour planes, for which a bilinear filter is as good as any.
QStringList tone_map_steps(const EncodeSettings &settings, const std::optional<QSize> &size)
{
    const QString to_rgb = size ? QStringLiteral("scale=w=%1:h=%2:in_color_matrix=bt2020")
                                      .arg(size->width())
                                      .arg(size->height())
                                : QStringLiteral("scale=flags=fast_bilinear:in_color_matrix=bt2020");
    return {to_rgb, QStringLiteral("format=gbrp16le"),
            QStringLiteral("lut3d=file=%1:interp=tetrahedral").arg(filter_option_path(settings.tone_map_table)),
            QStringLiteral("scale=flags=fast_bilinear:out_color_matrix=bt709:out_range=tv"),
            QStringLiteral("format=yuv420p")};
}

} // namespace

QString video_filters(const EncodeSettings &settings)
{
    QStringList chain;
    // Frames flagged progressive pass untouched; each interlaced frame gives
    // one progressive frame, so rate and duration stay.
    if (settings.deinterlace)
        chain << QStringLiteral("bwdif=mode=send_frame:parity=auto:deint=interlaced");
    std::optional<QSize> size;
    if (settings.scale && settings.scale->width() != 0 && settings.scale->height() != 0)
        size = settings.scale;
    if (settings.tone_map != ToneMap::None)
        chain << tone_map_steps(settings, size);
    else if (size)
        chain << QStringLiteral("scale=%1:%2").arg(size->width()).arg(size->height());
    return chain.join(QLatin1Char(','));
}

SubtitleForm subtitle_form(const QString &codec)
{
    // The text formats ffmpeg reads and can write again as MP4 text.
    static const QStringList text{
        QStringLiteral("subrip"),   QStringLiteral("srt"),      QStringLiteral("ass"),
        QStringLiteral("ssa"),      QStringLiteral("webvtt"),   QStringLiteral("mov_text"),
        QStringLiteral("text"),     QStringLiteral("microdvd"), QStringLiteral("subviewer"),
        QStringLiteral("subviewer1"), QStringLiteral("sami"),   QStringLiteral("realtext"),
        QStringLiteral("jacosub"),  QStringLiteral("mpl2"),     QStringLiteral("pjs"),
        QStringLiteral("vplayer"),  QStringLiteral("stl")};
    static const QStringList pictures{QStringLiteral("hdmv_pgs_subtitle"), QStringLiteral("dvd_subtitle"),
                                      QStringLiteral("dvb_subtitle"), QStringLiteral("xsub")};
    if (text.contains(codec))
        return SubtitleForm::Text;
    if (pictures.contains(codec))
        return SubtitleForm::Picture;
    return SubtitleForm::Other;
}

bool mp4_cover_as_is(const QString &codec)
{
    return codec == QLatin1String("mjpeg") || codec == QLatin1String("png");
}

namespace {

QString flags_of(const MappedTrack &track)
{
    if (track.is_default && track.forced)
        return QStringLiteral("default+forced");
    if (track.is_default)
        return QStringLiteral("default");
    return track.forced ? QStringLiteral("forced") : QStringLiteral("0");
}

// The tracks of one kind ("a", "s"): their flags, each set outright (a
// source's own would otherwise be copied), and their names.
void track_arguments(QStringList &args, const QString &kind, const QList<MappedTrack> &tracks)
{
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const QString stream = QStringLiteral(":%1:%2").arg(kind).arg(i);
        args << QStringLiteral("-disposition") + stream << flags_of(tracks[i]);
        // MP4 keeps a track's name as its handler's; a "title" tag is not written.
        if (!tracks[i].title.isEmpty())
            args << QStringLiteral("-metadata:s") + stream << QStringLiteral("handler_name=") + tracks[i].title;
    }
}

} // namespace

QStringList encode_arguments(const QString &input_path, const QString &output_path, const EncodeSettings &settings)
{
    QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), media_path_argument(input_path)};
    const std::optional<StreamMap> &map = settings.streams;
    // With a map, a cover is a second video stream: the picture's options
    // name the first alone, so no filter, encoder or level reaches the cover.
    // Options that always name the video ("-c:v") and those given bare
    // without a map ("-crf").
    const QString video = map ? QStringLiteral(":v:0") : QStringLiteral(":v");
    const QString on = map ? video : QString();
    if (map) {
        const auto take = [&args](int index) { args << QStringLiteral("-map") << QStringLiteral("0:%1").arg(index); };
        take(map->picture);
        for (const MappedTrack &track : map->audio)
            take(track.index);
        for (const MappedTrack &track : map->subtitles)
            take(track.index);
        if (map->cover)
            take(*map->cover);
    }
    const QString filters = video_filters(settings);
    if (!filters.isEmpty())
        args << (map ? QStringLiteral("-filter") + on : QStringLiteral("-vf")) << filters;
    args << QStringLiteral("-c") + video << QStringLiteral("libx264")
         << QStringLiteral("-preset") + on << QStringLiteral("medium")
         << QStringLiteral("-crf") + on << QStringLiteral("23")
         << QStringLiteral("-profile") + video << QStringLiteral("high");
    if (!settings.level.isEmpty())
        args << QStringLiteral("-level") + on << settings.level;
    if (settings.max_kbits_per_second > 0)
        args << QStringLiteral("-maxrate") + on << QStringLiteral("%1k").arg(settings.max_kbits_per_second)
             << QStringLiteral("-bufsize") + on << QStringLiteral("%1k").arg(settings.buffer_kbits);
    args << QStringLiteral("-pix_fmt") + on << QStringLiteral("yuv420p");
    if (settings.tone_map != ToneMap::None) {
        args << QStringLiteral("-color_primaries") + on << QStringLiteral("bt709")
             << QStringLiteral("-color_trc") + on << QStringLiteral("bt709")
             << QStringLiteral("-colorspace") + on << QStringLiteral("bt709")
             << QStringLiteral("-color_range") + on << QStringLiteral("tv");
    }
    args << QStringLiteral("-c:a") << QStringLiteral("aac")
         << QStringLiteral("-b:a") << QStringLiteral("128k");
    if (map) {
        track_arguments(args, QStringLiteral("a"), map->audio);
        if (!map->subtitles.isEmpty())
            args << QStringLiteral("-c:s") << QStringLiteral("mov_text");
        track_arguments(args, QStringLiteral("s"), map->subtitles);
        if (map->cover) {
            args << QStringLiteral("-c:v:1") << (map->cover_as_is ? QStringLiteral("copy") : QStringLiteral("mjpeg"));
            if (!map->cover_as_is)
                args << QStringLiteral("-pix_fmt:v:1") << QStringLiteral("yuvj420p");
            args << QStringLiteral("-disposition:v:1") << QStringLiteral("attached_pic");
        }
    }
    // The source's tags (a phone's creation_time among them), which
    // galleries sort by.
    args << QStringLiteral("-map_metadata") << QStringLiteral("0");
    if (!settings.source_stamp.isEmpty())
        args << QStringLiteral("-metadata") << QStringLiteral("keywords=") + settings.source_stamp;
    args << QStringLiteral("-movflags") << QStringLiteral("+faststart")
         << QStringLiteral("-f") << QStringLiteral("mp4")
         << media_path_argument(output_path);
    return args;
}

ProgressLine::ProgressLine()
    : time_pattern_(QStringLiteral(R"(time=(\d+):(\d+):(\d+\.?\d*))"))
{
}

std::optional<double> ProgressLine::position(const QString &line) const
{
    const QRegularExpressionMatch m = time_pattern_.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    return m.capturedView(1).toDouble() * 3600 + m.capturedView(2).toDouble() * 60 + m.capturedView(3).toDouble();
}

bool says_ended_early(const QString &line)
{
    // Matroska and WebM: "[matroska,webm @ 0x...] File ended prematurely".
    return line.contains(QLatin1String("ended prematurely"));
}

bool says_decoding_error(const QString &line)
{
    // Printed by ffmpeg itself whatever the codec, once a packet or a frame:
    // "Error while decoding stream #0:1: Invalid data found when processing
    // input", "clip.mkv: corrupt decoded frame in stream 0".
    return line.startsWith(QLatin1String("Error while decoding stream #"))
        || line.contains(QLatin1String(": corrupt decoded frame in stream "));
}

QString telling_line(const QStringList &messages)
{
    // The first line naming a cause is where the trouble started; later ones
    // are its consequences ("Error closing file ...").
    for (const QString &line : messages) {
        if (!cause_in(line).isEmpty())
            return line.trimmed();
    }
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (!it->trimmed().isEmpty() && !is_generic(*it))
            return it->trimmed();
    }
    return messages.isEmpty() ? QString() : messages.last().trimmed();
}

QString encoder_failure(int exit_code, const QStringList &messages, const QString &output_path)
{
    const QString line = telling_line(messages);
    const QString cause = cause_in(line);
    QString plain;
    if (cause == QLatin1String("No space left on device") || cause == QLatin1String("Disk quota exceeded")
        || cause == QLatin1String("File too large"))
        plain = QStringLiteral("no space left on the output drive");
    else if (!cause.isEmpty() && line.contains(output_path))
        plain = QStringLiteral("the output folder is missing or not writable");
    else if (cause == QLatin1String("Invalid data found when processing input"))
        plain = QStringLiteral("not a video ffmpeg can read");
    else if (!cause.isEmpty())
        plain = QStringLiteral("the source cannot be read"); // ffmpeg opens no other file
    else
        plain = QStringLiteral("ffmpeg exited with status %1").arg(exit_code);
    // ffmpeg's own words follow, without the path it prefixes them with.
    QString words = cause.isEmpty() ? line : cause;
    return words.isEmpty() ? plain : QStringLiteral("%1 (%2)").arg(plain, words);
}

bool mp4_is_whole(QIODevice &file)
{
    const qint64 end = file.size();
    qint64 at = 0;
    bool index = false, media = false;
    while (at < end) {
        if (!file.seek(at))
            return false;
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            return false;
        const auto be = [&header](int from, int bytes) {
            quint64 value = 0;
            for (int i = from; i < from + bytes; ++i)
                value = (value << 8) | quint8(header[i]);
            return value;
        };
        quint64 size = be(0, 4);
        const QByteArray type = header.mid(4, 4);
        if (size == 1) { // a 64-bit size follows the type
            if (header.size() < 16)
                return false;
            size = be(8, 8);
            if (size < 16)
                return false;
        } else if (size == 0) { // to the end of the file
            size = quint64(end - at);
        } else if (size < 8) {
            return false;
        }
        if (size > quint64(end - at))
            return false;
        index = index || type == "moov";
        media = media || type == "mdat";
        at += qint64(size);
    }
    return index && media;
}

} // namespace kestrova

#include "ffmpeg_tools.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileDevice>
#include <QIODevice>
#include <QRegularExpression>

#include <cmath>

namespace kestrova {

namespace {

// System error texts (strerror) that name a cause, as ffmpeg prints them
// after a path or a function name.
const QStringList cause_texts = {
    QStringLiteral("No space left on device"), QStringLiteral("Disk quota exceeded"),
    QStringLiteral("File too large"),          QStringLiteral("Read-only file system"),
    QStringLiteral("Permission denied"),       QStringLiteral("No such file or directory"),
    QStringLiteral("Not a directory"),         QStringLiteral("Is a directory"),
    QStringLiteral("Input/output error"),      QStringLiteral("Invalid data found when processing input"),
};

// What a codec says when it cannot take a track: the first such line is
// where the trouble started, and what follows is ffmpeg closing down.
const QString unsupported_layout = QStringLiteral("Unsupported channel layout");
const QString no_decoder = QStringLiteral("Decoder (codec ");
const QStringList fault_texts = {unsupported_layout, no_decoder};

// Lines ffmpeg ends every failure with, or that describe what it did; an
// encoder's statistics and leftovers as it is closed after a failure.
bool is_generic(const QString &line)
{
    return line.startsWith(QLatin1String("Conversion failed")) || line.startsWith(QLatin1String("Exiting normally"))
           || line.startsWith(QLatin1String("video:")) || line.startsWith(QLatin1Char(' '))
           || line.contains(QLatin1String("frames left in the queue on closing"))
           || line.contains(QLatin1String("] Qavg: "));
}

QString cause_in(const QString &line)
{
    for (const QString &cause : cause_texts) {
        if (line.contains(cause))
            return cause;
    }
    return {};
}

QString fault_in(const QString &line)
{
    for (const QString &fault : fault_texts) {
        if (line.contains(fault))
            return fault;
    }
    return {};
}

// A message without the "[aac @ 0x55d1...] " its codec prefixes it with,
// which differs from run to run and says nothing to the user.
QString without_context(const QString &line)
{
    static const QRegularExpression context(QStringLiteral(R"(^\[[^\]]* @ 0x[0-9a-fA-F]+\]\s*)"));
    return QString(line).remove(context);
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

bool names_ffprobe(const QByteArray &answer)
{
    return answer.startsWith("ffprobe version ");
}

QStringList decoder_list_arguments()
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-decoders")};
}

QStringList encoder_list_arguments()
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")};
}

QList<ListedCodec> read_codec_list(const QByteArray &answer)
{
    // A legend, a line of dashes, then one codec a line: its kind and
    // abilities in six letters, its name, a description, and "(codec dts)"
    // when it is named otherwise than the codec it is for.
    static const QRegularExpression codec_of(QStringLiteral(R"(\(codec ([^()\s]+)\)$)"));
    QList<ListedCodec> listed;
    bool in_list = false;
    for (const QByteArray &bytes : answer.split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (!in_list) {
            in_list = line == QLatin1String("------");
            continue;
        }
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2 || words[0].size() != 6 || !QStringLiteral("VAS").contains(words[0][0]))
            continue;
        ListedCodec codec{words[0][0], words[1], words[1]};
        if (line.endsWith(QLatin1Char(')'))) {
            if (const QRegularExpressionMatch m = codec_of.match(line); m.hasMatch())
                codec.codec = m.captured(1);
        }
        listed.append(codec);
    }
    return listed;
}

std::optional<CodecSupport> codec_support(const QByteArray &decoders, const QByteArray &encoders)
{
    const QList<ListedCodec> decoding = read_codec_list(decoders);
    const QList<ListedCodec> encoding = read_codec_list(encoders);
    if (decoding.isEmpty() || encoding.isEmpty())
        return std::nullopt;
    CodecSupport support;
    for (const ListedCodec &decoder : decoding)
        support.decodes.insert(decoder.codec);
    for (const ListedCodec &encoder : encoding)
        support.encoders.insert(encoder.name);
    return support;
}

bool writes_mp4_text(const CodecSupport &codecs)
{
    return codecs.encoders.contains(QStringLiteral("mov_text"));
}

bool writes_jpeg_cover(const CodecSupport &codecs)
{
    return codecs.encoders.contains(QStringLiteral("mjpeg"));
}

namespace {

// FFmpeg's standard channel layouts as ffprobe names them.
const QStringList standard_layouts = {
    QStringLiteral("mono"),
    QStringLiteral("stereo"),
    QStringLiteral("2.1"),
    QStringLiteral("3.0"),
    QStringLiteral("3.0(back)"),
    QStringLiteral("4.0"),
    QStringLiteral("quad"),
    QStringLiteral("quad(side)"),
    QStringLiteral("3.1"),
    QStringLiteral("5.0"),
    QStringLiteral("5.0(side)"),
    QStringLiteral("4.1"),
    QStringLiteral("5.1"),
    QStringLiteral("5.1(side)"),
    QStringLiteral("6.0"),
    QStringLiteral("6.0(front)"),
    QStringLiteral("hexagonal"),
    QStringLiteral("6.1"),
    QStringLiteral("6.1(back)"),
    QStringLiteral("6.1(front)"),
    QStringLiteral("7.0"),
    QStringLiteral("7.0(front)"),
    QStringLiteral("7.1"),
    QStringLiteral("7.1(wide)"),
    QStringLiteral("7.1(wide-side)"),
    QStringLiteral("octagonal"),
    QStringLiteral("hexadecagonal"),
    QStringLiteral("downmix"),
    QStringLiteral("22.2"),
};

// Of those, the ones FFmpeg 5.1's AAC encoder refuses ("Unsupported channel
// layout"); it takes every other, 7.1 and hexadecagonal included.
const QStringList layouts_aac_refuses = {QStringLiteral("downmix"), QStringLiteral("22.2")};

// Counts ffmpeg takes for a standard layout when the source does not say
// which channel is which (a Matroska PCM track): av_channel_layout_default.
bool count_has_a_default_layout(int channels)
{
    return (channels >= 1 && channels <= 8) || channels == 16 || channels == 24;
}

} // namespace

bool channels_are_known(const QString &layout, int channels)
{
    if (layout.isEmpty())
        return count_has_a_default_layout(channels);
    // A layout of named channels: "10 channels (FL+FR+FC+LFE+BL+BR+TFL+TFR+TBL+TBR)".
    return standard_layouts.contains(layout) || layout.contains(QLatin1String(" channels ("));
}

bool aac_takes(const QString &layout, int channels)
{
    if (layout.isEmpty()) // ffmpeg's own layout for the count: 22.2 for 24
        return channels <= 8 || channels == 16;
    return standard_layouts.contains(layout) && !layouts_aac_refuses.contains(layout);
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

QStringList format_list_arguments()
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-formats")};
}

bool can_write_pieces(const QByteArray &answer)
{
    // One format a line after the legend, its flags in the columns before
    // its names: " DE mp4  ...", "  E segment  ...", " D  concat  ...";
    // names may be several: "  E stream_segment,ssegment  ...".
    QStringList reads, writes;
    bool listing = false;
    for (const QByteArray &line : answer.split('\n')) {
        if (line.trimmed() == "--") {
            listing = true;
            continue;
        }
        if (!listing || line.size() < 5 || line[0] != ' ' || line[3] != ' ')
            continue;
        const QStringList names = QString::fromLatin1(line.mid(4).trimmed().split(' ').value(0))
                                      .split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (line[1] == 'D')
            reads << names;
        if (line[2] == 'E')
            writes << names;
    }
    return writes.contains(QStringLiteral("segment")) && writes.contains(QStringLiteral("mp4"))
           && reads.contains(QStringLiteral("concat"));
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
    const QString to_rgb =
        size ? QStringLiteral("scale=w=%1:h=%2:in_color_matrix=bt2020").arg(size->width()).arg(size->height())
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
    static const QStringList text{QStringLiteral("subrip"),     QStringLiteral("srt"),      QStringLiteral("ass"),
                                  QStringLiteral("ssa"),        QStringLiteral("webvtt"),   QStringLiteral("mov_text"),
                                  QStringLiteral("text"),       QStringLiteral("microdvd"), QStringLiteral("subviewer"),
                                  QStringLiteral("subviewer1"), QStringLiteral("sami"),     QStringLiteral("realtext"),
                                  QStringLiteral("jacosub"),    QStringLiteral("mpl2"),     QStringLiteral("pjs"),
                                  QStringLiteral("vplayer"),    QStringLiteral("stl")};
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
// source's own would otherwise be copied), and their names; the down-mix
// only where the track is encoded (a copied track keeps what it has).
void track_arguments(QStringList &args, const QString &kind, const QList<MappedTrack> &tracks, bool encoded = true)
{
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const QString stream = QStringLiteral(":%1:%2").arg(kind).arg(i);
        args << QStringLiteral("-disposition") + stream << flags_of(tracks[i]);
        if (encoded && tracks[i].channels > 0)
            args << QStringLiteral("-ac") + stream << QString::number(tracks[i].channels);
        // MP4 keeps a track's name as its handler's; a "title" tag is not written.
        if (!tracks[i].title.isEmpty())
            args << QStringLiteral("-metadata:s") + stream << QStringLiteral("handler_name=") + tracks[i].title;
    }
}

// The picture's filters and encoder. With a map the options name the first
// video stream alone (a cover is another one); without, they are given bare.
void picture_arguments(QStringList &args, const EncodeSettings &settings, bool mapped)
{
    const QString video = mapped ? QStringLiteral(":v:0") : QStringLiteral(":v");
    const QString on = mapped ? video : QString();
    if (settings.copy_picture) {
        args << QStringLiteral("-c") + video << QStringLiteral("copy");
        return;
    }
    const QString filters = video_filters(settings);
    if (!filters.isEmpty())
        args << (mapped ? QStringLiteral("-filter") + on : QStringLiteral("-vf")) << filters;
    args << QStringLiteral("-c") + video << QStringLiteral("libx264") << QStringLiteral("-preset") + on
         << QStringLiteral("medium") << QStringLiteral("-crf") + on << QStringLiteral("23")
         << QStringLiteral("-profile") + video << QStringLiteral("high");
    if (!settings.level.isEmpty())
        args << QStringLiteral("-level") + on << settings.level;
    if (settings.max_kbits_per_second > 0)
        args << QStringLiteral("-maxrate") + on << QStringLiteral("%1k").arg(settings.max_kbits_per_second)
             << QStringLiteral("-bufsize") + on << QStringLiteral("%1k").arg(settings.buffer_kbits);
    args << QStringLiteral("-pix_fmt") + on << QStringLiteral("yuv420p");
    if (settings.tone_map != ToneMap::None) {
        args << QStringLiteral("-color_primaries") + on << QStringLiteral("bt709") << QStringLiteral("-color_trc") + on
             << QStringLiteral("bt709") << QStringLiteral("-colorspace") + on << QStringLiteral("bt709")
             << QStringLiteral("-color_range") + on << QStringLiteral("tv");
    }
}

// The audio tracks, the text subtitles and the cover, in the output's order;
// the cover is the video stream numbered cover_stream there.
void track_set_arguments(QStringList &args, const StreamMap &map, int cover_stream)
{
    args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("128k");
    // A track named by its number wins over the kind's setting.
    for (qsizetype i = 0; i < map.audio.size(); ++i) {
        if (map.audio[i].copy)
            args << QStringLiteral("-c:a:%1").arg(i) << QStringLiteral("copy");
    }
    track_arguments(args, QStringLiteral("a"), map.audio);
    if (!map.subtitles.isEmpty())
        args << QStringLiteral("-c:s") << QStringLiteral("mov_text");
    track_arguments(args, QStringLiteral("s"), map.subtitles);
    if (map.cover) {
        const QString cover = QStringLiteral(":v:%1").arg(cover_stream);
        args << QStringLiteral("-c") + cover << (map.cover_as_is ? QStringLiteral("copy") : QStringLiteral("mjpeg"));
        if (!map.cover_as_is)
            args << QStringLiteral("-pix_fmt") + cover << QStringLiteral("yuvj420p");
        args << QStringLiteral("-disposition") + cover << QStringLiteral("attached_pic");
    }
}

void map_tracks(QStringList &args, int input, const StreamMap &map)
{
    const auto take = [&](int index) {
        args << QStringLiteral("-map") << QStringLiteral("%1:%2").arg(input).arg(index);
    };
    for (const MappedTrack &track : map.audio)
        take(track.index);
    for (const MappedTrack &track : map.subtitles)
        take(track.index);
    if (map.cover)
        take(*map.cover);
}

// The source's tags (a phone's creation_time among them), which galleries
// sort by, the stamp, and the index at the front.
void closing_arguments(QStringList &args, const EncodeSettings &settings, int tags_input, const QString &output_path)
{
    args << QStringLiteral("-map_metadata") << QString::number(tags_input);
    if (!settings.source_stamp.isEmpty())
        args << QStringLiteral("-metadata") << QStringLiteral("keywords=") + settings.source_stamp;
    args << QStringLiteral("-movflags") << QStringLiteral("+faststart") << QStringLiteral("-f") << QStringLiteral("mp4")
         << media_path_argument(output_path);
}

QString seconds_text(double seconds)
{
    QString text = QString::number(seconds, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

bool has_tracks(const StreamMap &map)
{
    return !map.audio.isEmpty() || !map.subtitles.isEmpty() || map.cover;
}

QStringList encode_arguments(const QString &input_path, const QString &output_path, const EncodeSettings &settings)
{
    QStringList args{QStringLiteral("-y"), QStringLiteral("-i"), media_path_argument(input_path)};
    const std::optional<StreamMap> &map = settings.streams;
    if (map) {
        args << QStringLiteral("-map") << QStringLiteral("0:%1").arg(map->picture);
        map_tracks(args, 0, *map);
    }
    picture_arguments(args, settings, map.has_value());
    if (map) {
        track_set_arguments(args, *map, 1);
    } else {
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("128k");
    }
    closing_arguments(args, settings, 0, output_path);
    return args;
}

QList<double> piece_boundaries(double after, double duration, double piece_seconds)
{
    QList<double> boundaries;
    if (piece_seconds <= 0)
        return boundaries;
    // Past the end there is nothing to cut; a boundary within a tenth of a
    // piece of either end would only make a sliver of a piece.
    for (qint64 n = qint64(std::floor(after / piece_seconds)) + 1;; ++n) {
        const double at = double(n) * piece_seconds;
        if (at >= duration - piece_seconds / 10)
            break;
        if (at > after + piece_seconds / 10)
            boundaries.append(at);
    }
    return boundaries;
}

QStringList pieced_encode_arguments(const QString &input_path, const PieceRun &run, const EncodeSettings &settings)
{
    const StreamMap map = settings.streams.value_or(StreamMap{});
    const QString input = media_path_argument(input_path);
    QStringList args{QStringLiteral("-y")};
    // A later run enters the source before the frame that begins its first
    // piece, and keeps the source's own times (less its start, as the first
    // run has them), so that every frame falls on the same place of the
    // same frame grid as in one uninterrupted run.
    if (run.from > 0)
        args << QStringLiteral("-copyts") << QStringLiteral("-start_at_zero") << QStringLiteral("-ss")
             << seconds_text(run.seek);
    args << QStringLiteral("-i") << input;
    // The other tracks are read whole from the start, from a second opening
    // of the source when the first one starts late.
    const int tracks_input = run.from > 0 ? 1 : 0;
    if (run.from > 0 && has_tracks(map))
        args << QStringLiteral("-i") << input;
    args << QStringLiteral("-map") << QStringLiteral("0:%1").arg(map.picture);
    picture_arguments(args, settings, true);
    QStringList times;
    for (const double at : run.boundaries)
        times << seconds_text(at);
    if (!times.isEmpty())
        args << QStringLiteral("-force_key_frames:v:0") << times.join(QLatin1Char(','));
    // Each piece starts at its key frame at 0 (the first of a run keeps its
    // place); the muxer's own shift of a start before 0 (the B-frames'
    // delay) is left out, so every piece's delay is the same.
    args << QStringLiteral("-map_chapters") << QStringLiteral("-1") << QStringLiteral("-avoid_negative_ts")
         << QStringLiteral("disabled") << QStringLiteral("-f") << QStringLiteral("segment")
         << QStringLiteral("-segment_format") << QStringLiteral("mp4") << QStringLiteral("-reset_timestamps")
         << QStringLiteral("1");
    if (!times.isEmpty())
        args << QStringLiteral("-segment_times") << times.join(QLatin1Char(','));
    else
        args << QStringLiteral("-segment_time") << QStringLiteral("1000000000");
    args << QStringLiteral("-segment_list") << media_path_argument(run.list) << QStringLiteral("-segment_list_type")
         << QStringLiteral("csv") << media_path_argument(run.pieces);
    if (has_tracks(map)) {
        map_tracks(args, tracks_input, map);
        track_set_arguments(args, map, 0);
        args << QStringLiteral("-map_chapters") << QStringLiteral("-1") << QStringLiteral("-f") << QStringLiteral("mp4")
             << media_path_argument(run.tracks);
        if (run.from > 0) {
            map_tracks(args, 0, map);
            args << QStringLiteral("-c") << QStringLiteral("copy") << QStringLiteral("-f") << QStringLiteral("null")
                 << QStringLiteral("-");
        }
    }
    return args;
}

bool times_may_jump(const QString &format_name)
{
    const QStringList names = format_name.split(QLatin1Char(','));
    for (const QString &name : names) {
        if (name == QLatin1String("mpegts") || name == QLatin1String("mpeg") || name == QLatin1String("flv")
            || name == QLatin1String("live_flv") || name == QLatin1String("mpegtsraw"))
            return true;
    }
    return false;
}

QStringList packet_time_arguments(const QString &path, int picture_index)
{
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-select_streams"),
            QString::number(qMax(0, picture_index)),
            QStringLiteral("-show_entries"),
            QStringLiteral("packet=dts_time"),
            QStringLiteral("-of"),
            QStringLiteral("csv=p=0"),
            media_path_argument(path)};
}

std::optional<bool> times_jump(const QByteArray &answer)
{
    std::optional<double> before;
    for (const QByteArray &line : answer.split('\n')) {
        // "11.400000," (a packet's side data adds an empty field).
        const QByteArray text = line.split(',').first().trimmed();
        // A packet without a time (a picture whose decoding time is left
        // to be guessed) says nothing either way.
        if (text.isEmpty() || text == "N/A")
            continue;
        bool read = false;
        const double at = text.toDouble(&read);
        if (!read || !std::isfinite(at))
            return std::nullopt;
        if (before && (at - *before > 10 || *before - at > 0.1))
            return true;
        before = at;
    }
    return false;
}

std::optional<QList<ListedPiece>> read_piece_list(const QByteArray &list)
{
    // "piece-00003.mp4,180.000000,240.000000", one closed piece a line.
    QList<ListedPiece> pieces;
    for (const QByteArray &bytes : list.split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype second = line.lastIndexOf(QLatin1Char(','));
        const qsizetype first = second > 0 ? line.lastIndexOf(QLatin1Char(','), second - 1) : -1;
        if (first <= 0)
            return std::nullopt;
        bool start_read = false, end_read = false;
        const double start = line.mid(first + 1, second - first - 1).toDouble(&start_read);
        const double end = line.mid(second + 1).toDouble(&end_read);
        if (!start_read || !end_read || !std::isfinite(start) || !std::isfinite(end) || end < start)
            return std::nullopt;
        pieces.append({line.left(first), end});
    }
    return pieces;
}

QByteArray join_list(const QList<JoinedPiece> &pieces)
{
    // The concat demuxer's own quoting: inside '...', a quote is closed,
    // escaped and opened again.
    QByteArray list("ffconcat version 1.0\n");
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString quoted = pieces[i].path;
        quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        list += "file '" + quoted.toUtf8() + "'\n";
        // Each piece follows the one before at the very time it was cut at.
        // (An "inpoint" on the first would keep its own start, but makes the
        // demuxer drop the last frame of the last piece; the picture starts
        // at 0 anyway, as the frame-rate conversion fills it from there.)
        if (i + 1 < pieces.size())
            list += "duration " + seconds_text(pieces[i].end - (i == 0 ? 0 : pieces[i - 1].end)).toUtf8() + '\n';
    }
    return list;
}

QStringList join_arguments(const QString &list_path, const QString &tracks_path, const QString &source_path,
                           double source_start, const QString &output_path, const EncodeSettings &settings)
{
    const StreamMap map = settings.streams.value_or(StreamMap{});
    // Every input keeps its own times: the pieces and the tracks file are
    // already on the output's timeline, where a sound that starts after
    // the picture starts late (without this ffmpeg moves each input to
    // begin at 0, and the sound would come early by its delay).
    QStringList args{QStringLiteral("-y"),     QStringLiteral("-copyts"),     QStringLiteral("-f"),
                     QStringLiteral("concat"), QStringLiteral("-safe"),       QStringLiteral("0"),
                     QStringLiteral("-i"),     media_path_argument(list_path)};
    const bool tracks = has_tracks(map);
    if (tracks)
        args << QStringLiteral("-i") << media_path_argument(tracks_path);
    // The source only for its tags and chapters: none of its streams is
    // read again. Its chapters move by its start, as in a single pass.
    const int source = tracks ? 2 : 1;
    if (source_start != 0)
        args << QStringLiteral("-itsoffset") << seconds_text(-source_start);
    args << QStringLiteral("-i") << media_path_argument(source_path);
    args << QStringLiteral("-map") << QStringLiteral("0:v:0");
    if (tracks) {
        for (qsizetype i = 0; i < map.audio.size(); ++i)
            args << QStringLiteral("-map") << QStringLiteral("1:a:%1").arg(i);
        for (qsizetype i = 0; i < map.subtitles.size(); ++i)
            args << QStringLiteral("-map") << QStringLiteral("1:s:%1").arg(i);
        if (map.cover)
            args << QStringLiteral("-map") << QStringLiteral("1:v:0");
    }
    args << QStringLiteral("-c") << QStringLiteral("copy");
    track_arguments(args, QStringLiteral("a"), map.audio, false);
    track_arguments(args, QStringLiteral("s"), map.subtitles, false);
    if (map.cover)
        args << QStringLiteral("-disposition:v:1") << QStringLiteral("attached_pic");
    args << QStringLiteral("-map_chapters") << QString::number(source);
    closing_arguments(args, settings, source, output_path);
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
        if (!cause_in(line).isEmpty() || !fault_in(line).isEmpty())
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
    const QString fault = cause.isEmpty() ? fault_in(line) : QString();
    if (fault == unsupported_layout)
        return QCoreApplication::translate("kestrova::FfmpegTools",
                                           "an audio track's channels cannot be encoded as AAC (%1)")
            .arg(without_context(line));
    if (fault == no_decoder)
        return QCoreApplication::translate("kestrova::FfmpegTools",
                                           "a track is in a format this ffmpeg cannot decode (%1)")
            .arg(without_context(line));
    QString plain;
    if (cause == QLatin1String("No space left on device") || cause == QLatin1String("Disk quota exceeded")
        || cause == QLatin1String("File too large"))
        plain = QCoreApplication::translate("kestrova::FfmpegTools", "no space left on the output drive");
    else if (!cause.isEmpty() && line.contains(output_path))
        plain = QCoreApplication::translate("kestrova::FfmpegTools", "the output folder is missing or not writable");
    else if (cause == QLatin1String("Invalid data found when processing input"))
        plain = QCoreApplication::translate("kestrova::FfmpegTools", "not a video ffmpeg can read");
    else if (!cause.isEmpty())
        plain = QCoreApplication::translate("kestrova::FfmpegTools",
                                            "the source cannot be read"); // ffmpeg opens no other file
    else
        //: Why a file failed: %1 is ffmpeg's exit status, a number
        plain = QCoreApplication::translate("kestrova::FfmpegTools", "ffmpeg exited with status %1").arg(exit_code);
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

namespace {

// One box of an MP4 file: where it starts, its size, where its content
// starts (after the 8- or 16-byte header), and its type.
struct Box {
    qint64 at = 0;
    qint64 size = 0;
    qint64 content = 0;
    QByteArray type;
    qint64 end() const { return at + size; }
};

quint64 big_endian(const QByteArray &bytes, qint64 at, int count)
{
    quint64 value = 0;
    for (qint64 i = at; i < at + count; ++i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}

// The boxes that fill bytes from..to exactly; nothing when one does not fit.
std::optional<QList<Box>> boxes_in(const QByteArray &bytes, qint64 from, qint64 to)
{
    QList<Box> found;
    qint64 at = from;
    while (at < to) {
        if (to - at < 8)
            return std::nullopt;
        quint64 size = big_endian(bytes, at, 4);
        qint64 header = 8;
        if (size == 1) { // a 64-bit size follows the type
            if (to - at < 16)
                return std::nullopt;
            size = big_endian(bytes, at + 8, 8);
            header = 16;
        } else if (size == 0) { // to the end of what holds it
            size = quint64(to - at);
        }
        if (size < quint64(header) || size > quint64(to - at))
            return std::nullopt;
        found.append({at, qint64(size), at + header, bytes.mid(at + 4, 4)});
        at += qint64(size);
    }
    return found;
}

// The first box of a type among the boxes that fill a box's content from
// skip bytes on; nothing when there is none or they do not read.
std::optional<Box> child(const QByteArray &bytes, const Box &parent, const char *type, qint64 skip = 0)
{
    if (parent.content + skip > parent.end())
        return std::nullopt;
    const std::optional<QList<Box>> children = boxes_in(bytes, parent.content + skip, parent.end());
    if (!children)
        return std::nullopt;
    for (const Box &box : *children) {
        if (box.type == type)
            return box;
    }
    return std::nullopt;
}

} // namespace

std::optional<QList<Mp4TextTrack>> mp4_text_tracks(const QByteArray &index, qint64 index_at)
{
    const std::optional<QList<Box>> top = boxes_in(index, 0, index.size());
    if (!top || top->size() != 1 || top->first().type != "moov")
        return std::nullopt;
    const std::optional<QList<Box>> tracks = boxes_in(index, top->first().content, top->first().end());
    if (!tracks)
        return std::nullopt;
    QList<Mp4TextTrack> found;
    for (const Box &track : *tracks) {
        if (track.type != "trak")
            continue;
        const std::optional<Box> header = child(index, track, "tkhd");
        const std::optional<Box> media = child(index, track, "mdia");
        if (!header || !media || header->end() - header->content < 4)
            return std::nullopt;
        // hdlr: version and flags, a zero, then the handler's type.
        const std::optional<Box> handler = child(index, *media, "hdlr");
        if (!handler || handler->end() - handler->content < 12)
            return std::nullopt;
        if (index.mid(handler->content + 8, 4) != "sbtl")
            continue;
        Mp4TextTrack text;
        text.track_flags_at = index_at + header->content + 3;
        text.track_flags = quint8(index[header->content + 3]);
        // stsd: version and flags, the entry count, then the entries; a
        // tx3g entry has 6 reserved bytes and a reference index before its
        // display flags.
        const std::optional<Box> information = child(index, *media, "minf");
        const std::optional<Box> table = information ? child(index, *information, "stbl") : std::nullopt;
        const std::optional<Box> descriptions = table ? child(index, *table, "stsd") : std::nullopt;
        if (!descriptions)
            return std::nullopt;
        const std::optional<Box> entry = child(index, *descriptions, "tx3g", 8);
        if (entry && entry->end() - entry->content >= 12) {
            text.display_flags_at = index_at + entry->content + 8;
            text.display_flags = quint32(big_endian(index, entry->content + 8, 4));
        }
        found.append(text);
    }
    return found;
}

QList<Mp4Patch> text_track_patches(const QList<Mp4TextTrack> &tracks, const QList<TextTrackFlags> &wanted)
{
    constexpr quint8 enabled = 0x01;
    constexpr quint32 forced = 0x40000000u | 0x80000000u; // some samples, and all of them
    QList<Mp4Patch> patches;
    for (qsizetype i = 0; i < tracks.size() && i < wanted.size(); ++i) {
        const Mp4TextTrack &track = tracks[i];
        const quint8 flags = wanted[i].shown ? quint8(track.track_flags | enabled)
                                             : quint8(track.track_flags & ~enabled);
        if (flags != track.track_flags)
            patches.append({track.track_flags_at, QByteArray(1, char(flags))});
        if (track.display_flags_at < 0)
            continue;
        const quint32 display = wanted[i].forced ? (track.display_flags | forced) : (track.display_flags & ~forced);
        if (display != track.display_flags) {
            QByteArray bytes(4, '\0');
            for (int b = 0; b < 4; ++b)
                bytes[b] = char(display >> (24 - 8 * b));
            patches.append({track.display_flags_at, bytes});
        }
    }
    return patches;
}

Expected<Mp4Index> read_mp4_index(QIODevice &file)
{
    // Indexes of a few megabytes are usual (a long film's sample tables);
    // anything near this is no file of ffmpeg's.
    constexpr qint64 largest_index = qint64(1) << 30;
    const auto failed = [](const QString &text) { return Failure{Failure::Kind::Output, text}; };
    const qint64 end = file.size();
    qint64 at = 0;
    while (at < end) {
        if (!file.seek(at))
            return failed(QCoreApplication::translate("kestrova::FfmpegTools", "it could not be read (%1)")
                              .arg(file.errorString()));
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            return failed(QCoreApplication::translate("kestrova::FfmpegTools", "its boxes do not read"));
        quint64 size = big_endian(header, 0, 4);
        if (size == 1 && header.size() == 16)
            size = big_endian(header, 8, 8);
        else if (size == 0)
            size = quint64(end - at);
        if (size < 8 || size > quint64(end - at))
            return failed(QCoreApplication::translate("kestrova::FfmpegTools", "its boxes do not read"));
        if (header.mid(4, 4) == "moov") {
            if (qint64(size) > largest_index)
                return failed(QCoreApplication::translate("kestrova::FfmpegTools", "its index is too large"));
            QByteArray index;
            if (file.seek(at))
                index = file.read(qint64(size));
            if (index.size() != qint64(size))
                return failed(QCoreApplication::translate("kestrova::FfmpegTools", "its index could not be read (%1)")
                                  .arg(file.errorString()));
            return Mp4Index{index, at};
        }
        at += qint64(size);
    }
    return failed(QCoreApplication::translate("kestrova::FfmpegTools", "it has no index"));
}

std::optional<QList<Mp4Track>> mp4_tracks(const QByteArray &index)
{
    const std::optional<QList<Box>> top = boxes_in(index, 0, index.size());
    if (!top || top->size() != 1 || top->first().type != "moov")
        return std::nullopt;
    const std::optional<QList<Box>> children = boxes_in(index, top->first().content, top->first().end());
    if (!children)
        return std::nullopt;
    QList<Mp4Track> found;
    for (const Box &track : *children) {
        if (track.type != "trak")
            continue;
        const std::optional<Box> media = child(index, track, "mdia");
        const std::optional<Box> header = media ? child(index, *media, "mdhd") : std::nullopt;
        const std::optional<Box> handler = media ? child(index, *media, "hdlr") : std::nullopt;
        const std::optional<Box> information = media ? child(index, *media, "minf") : std::nullopt;
        const std::optional<Box> table = information ? child(index, *information, "stbl") : std::nullopt;
        const std::optional<Box> sizes = table ? child(index, *table, "stsz") : std::nullopt;
        if (!header || !handler || !sizes || handler->end() - handler->content < 12
            || sizes->end() - sizes->content < 12 || header->end() - header->content < 24)
            return std::nullopt;
        // mdhd: version and flags, then (version 1) two 64-bit times, the
        // time scale and a 64-bit duration, or (version 0) all in 32 bits.
        const bool wide = quint8(index[header->content]) == 1;
        if (wide && header->end() - header->content < 36)
            return std::nullopt;
        const quint64 scale = big_endian(index, header->content + (wide ? 20 : 12), 4);
        const quint64 units = big_endian(index, header->content + (wide ? 24 : 16), wide ? 8 : 4);
        if (scale == 0)
            return std::nullopt;
        Mp4Track read;
        read.handler = index.mid(handler->content + 8, 4);
        read.samples = qint64(big_endian(index, sizes->content + 8, 4));
        read.length = double(units) / double(scale);
        found.append(read);
    }
    return found;
}

std::optional<QList<Mp4Track>> mp4_file_tracks(QIODevice &file)
{
    const Expected<Mp4Index> index = read_mp4_index(file);
    return index ? mp4_tracks(index->bytes) : std::nullopt;
}

std::optional<Failure> set_mp4_text_flags(QFileDevice &file, const QList<TextTrackFlags> &wanted)
{
    const auto failed = [](const QString &text) { return Failure{Failure::Kind::Output, text}; };
    const Expected<Mp4Index> read = read_mp4_index(file);
    if (!read)
        return read.failure();
    const QByteArray &index = read->bytes;
    const qint64 at = read->at;
    const std::optional<QList<Mp4TextTrack>> tracks = mp4_text_tracks(index, at);
    if (!tracks)
        return failed(QCoreApplication::translate("kestrova::FfmpegTools", "its index does not read"));
    if (tracks->size() != wanted.size())
        //: Why subtitle flags could not be set: the output has %1 text tracks where %2 were written
        return failed(QCoreApplication::translate("kestrova::FfmpegTools", "it has %1 text tracks, not %2")
                          .arg(tracks->size())
                          .arg(wanted.size()));
    for (const Mp4Patch &patch : text_track_patches(*tracks, wanted)) {
        if (!file.seek(patch.at) || file.write(patch.bytes) != patch.bytes.size())
            return failed(QCoreApplication::translate("kestrova::FfmpegTools", "it could not be written (%1)")
                              .arg(file.errorString()));
    }
    if (!file.flush())
        return failed(QCoreApplication::translate("kestrova::FfmpegTools", "it could not be written (%1)")
                          .arg(file.errorString()));
    return std::nullopt;
}

} // namespace kestrova

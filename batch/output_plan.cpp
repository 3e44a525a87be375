#include "output_plan.h"

#include "tools/ui_language.h"

#include <QCoreApplication>

#include <QList>

#include <cmath>
#include <cstdlib>
#include <map>

namespace kestrova {

QSize displayed_size(const VideoInfo &info)
{
    // The remainder of a negative number is negative in C++, so without abs a rotation of -90
    // would give -90 and miss the test. 90, -90 and 270 swap the sides; 0 and 180 do not.
    if (std::abs(info.rotation) % 180 == 90)
        return {info.height, info.width};
    return {info.width, info.height};
}

// Works on the upright size, so the shorter side is the height of a wide picture and the width of
// a tall one. A source already within the cap is never enlarged. Fractions are cut off, then an
// odd side loses one pixel: 1916x1440 capped at 1080 is scaled by 0.75 to 1437x1080 and ends as
// 1436x1080.
QSize calculate_scale(int width, int height, int max_res)
{
    int new_width = width;
    int new_height = height;
    if (width >= height) {
        if (height > max_res) {
            const double scale_factor = double(max_res) / height;
            new_height = max_res;
            new_width = int(width * scale_factor);
        }
    } else if (width > max_res) {
        const double scale_factor = double(max_res) / width;
        new_width = max_res;
        new_height = int(height * scale_factor);
    }
    // Odd sides are refused by the encoder, capped or not.
    return {new_width - new_width % 2, new_height - new_height % 2};
}

ToneMap tone_map_for(const VideoInfo &info)
{
    // The tags are ffmpeg's names for the PQ and HLG curves and are compared exactly. Any other
    // tag, an empty one included, counts as not HDR.
    if (info.transfer == QLatin1String("smpte2084"))
        return ToneMap::FromPq;
    if (info.transfer == QLatin1String("arib-std-b67"))
        return ToneMap::FromHlg;
    return ToneMap::None;
}

bool is_interlaced(const VideoInfo &info)
{
    // ffprobe's field orders for interlaced pictures. "progressive", "unknown" and an empty value
    // are not in the list, so a source of unknown order is not deinterlaced.
    static const QStringList interlaced{QStringLiteral("tt"), QStringLiteral("bb"), QStringLiteral("tb"),
                                        QStringLiteral("bt")};
    return interlaced.contains(info.field_order);
}

// The rows rise from lowest to highest and the first that fits is returned, so a new row must go
// in its place. 1920x1080 is 120 by 68 macroblocks, 8160 in all: at 30 frames a second that is
// 244800 a second, within 4.1's 245760, while at 60 it is 489600 and needs 4.2.
std::optional<H264Level> lowest_level(QSize size, double frame_rate)
{
    // ITU-T H.264 Table A-1, from 4.1 (the level every output claimed before
    // it had to be more), with the High profile's bit rate and buffer at
    // 1.25 times the table's.
    static const QList<H264Level> levels{
        {QStringLiteral("4.1"), 245760, 8192, 32768, 62500, 78125},
        {QStringLiteral("4.2"), 522240, 8704, 34816, 62500, 78125},
        {QStringLiteral("5.0"), 589824, 22080, 110400, 168750, 168750},
        {QStringLiteral("5.1"), 983040, 36864, 184320, 300000, 300000},
        {QStringLiteral("5.2"), 2073600, 36864, 184320, 300000, 300000},
        {QStringLiteral("6.0"), 4177920, 139264, 696320, 300000, 300000},
        {QStringLiteral("6.1"), 8355840, 139264, 696320, 600000, 600000},
        {QStringLiteral("6.2"), 16711680, 139264, 696320, 1000000, 1000000},
    };
    // A macroblock is 16 pixels square and a partly filled one counts whole: 1080 lines make 68
    // rows, not 67.5. The 64-bit type keeps the products below from overflowing.
    const qint64 width_mbs = (qint64(size.width()) + 15) / 16;
    const qint64 height_mbs = (qint64(size.height()) + 15) / 16;
    const qint64 frame_mbs = width_mbs * height_mbs;
    const double rate = frame_rate > 0 ? frame_rate : 60.0;
    for (const H264Level &level : levels) {
        // Neither side may pass the square root of 8 frames' worth (A.3.1).
        const qint64 longest_side = qMax(width_mbs, height_mbs);
        // For 4.1 the side limit is 8 times 8192, or 65536, so the longest side may be 256
        // macroblocks, 4096 pixels. Every row's buffer holds at least four of its largest frames,
        // so with three reference frames the last test turns nothing down; it begins to matter for
        // 4.1 and 4.2 if medium_reference_frames goes above 4.
        if (frame_mbs <= level.max_frame_macroblocks && longest_side * longest_side <= 8LL * level.max_frame_macroblocks
            && double(frame_mbs) * rate <= double(level.max_macroblocks_per_second)
            && frame_mbs * medium_reference_frames <= level.max_buffer_macroblocks)
            return level;
    }
    return std::nullopt;
}

bool size_measured(const std::optional<VideoInfo> &info)
{
    // The test for a present info comes first, since the fields cannot be read without one.
    return info && info->width > 0 && info->height > 0;
}

namespace {

// "eng, fra"; a track with no language tag counts as "no language".
QString languages(const QList<StreamInfo> &tracks)
{
    QStringList names;
    for (const StreamInfo &track : tracks)
        //: In a list of a film's tracks' languages ("eng, no language"), a track with no language tag
        names << (track.language.isEmpty() || track.language == QLatin1String("und")
                      ? QCoreApplication::translate("kestrova::OutputPlan", "no language")
                      : track.language);
    return names.join(QStringLiteral(", "));
}

// "2 audio tracks": the start of a line about some of a film's tracks.
enum class TrackKind { PictureSubtitle, Subtitle, Audio };

QString tracks_text(qsizetype count, TrackKind kind)
{
    const int n = int(count);
    switch (kind) {
    case TrackKind::PictureSubtitle:
        //: The start of "2 picture subtitle tracks (eng, fra) cannot be kept in MP4": subtitles stored as pictures
        return counted_text("kestrova::OutputPlan", "%n picture subtitle tracks", nullptr, n);
    case TrackKind::Subtitle:
        //: The start of "2 subtitle tracks (eng, fra) ...": text subtitles
        return counted_text("kestrova::OutputPlan", "%n subtitle tracks", nullptr, n);
    case TrackKind::Audio:
        break;
    }
    //: The start of "2 audio tracks (eng, fra) ..."
    return counted_text("kestrova::OutputPlan", "%n audio tracks", nullptr, n);
}

// The default flag comes from the caller, because audio gets a new one while subtitles keep their
// own. The index stays the source's, and channels at 0 means no down-mix.
MappedTrack mapped(const StreamInfo &stream, bool is_default, int channels = 0)
{
    return {stream.index, is_default, stream.forced, stream.title, channels};
}

// What an audio track becomes in AAC: the channels it is down-mixed to, 0
// to keep them as they are, or nothing when it cannot be carried at all.
std::optional<int> aac_channels(const StreamInfo &stream)
{
    // A down-mix needs to know which channel is which, so a track that must be mixed but has
    // unknown channels gets nothing.
    const bool known = channels_are_known(stream.channel_layout, stream.channels);
    // More than 8 channels is beyond what players and televisions decode,
    // even where AAC can hold them.
    if (stream.channels > 8)
        return known ? std::optional(6) : std::nullopt;
    if (aac_takes(stream.channel_layout, stream.channels))
        return 0;
    if (!known)
        return std::nullopt;
    // At most 8 channels reach this line: 6 to 8 become 5.1, 2 to 5 become stereo, fewer become
    // mono. A four-channel layout AAC refuses is therefore mixed to stereo.
    return stream.channels >= 6 ? 6 : stream.channels >= 2 ? 2 : 1;
}

QString channels_name(int channels)
{
    if (channels == 6)
        return QStringLiteral("5.1");
    //: Sound of two channels, in "2 audio tracks (eng) down-mixed to stereo: ..."
    return channels == 2 ? QCoreApplication::translate("kestrova::OutputPlan", "stereo")
                         //: Sound of one channel, in "1 audio track (eng) down-mixed to mono: ..."
                         : QCoreApplication::translate("kestrova::OutputPlan", "mono");
}

} // namespace

bool needs_codecs(const VideoInfo &info)
{
    for (const StreamInfo &stream : info.streams) {
        // Other attachments do not count, since choose_streams judges them by MIME type without
        // the codec lists.
        if (stream.kind == StreamInfo::Kind::Audio || stream.kind == StreamInfo::Kind::Subtitle
            || stream.attached_picture)
            return true;
    }
    return false;
}

StreamChoice choose_streams(const VideoInfo &info, const std::optional<CodecSupport> &codecs)
{
    StreamChoice choice;
    if (info.streams.isEmpty() || info.picture_index < 0)
        return choice;
    // Without the lists, whatever ffprobe names a codec of is taken, as
    // before they were asked for.
    const auto decodes = [&codecs](const QString &codec) {
        return !codec.isEmpty() && (!codecs || codecs->decodes.contains(codec));
    };
    StreamMap map;
    map.picture = info.picture_index;
    QList<StreamInfo> audio, unreadable_audio, uncarried_audio, pictures, others, unreadable_text, unwritable_text;
    QList<int> audio_channels;
    std::map<int, QList<StreamInfo>> down_mixed; // by the channels they become
    QStringList unread_covers;
    int more_pictures = 0;
    for (const StreamInfo &stream : info.streams) {
        switch (stream.kind) {
        case StreamInfo::Kind::Audio: {
            // A codec ffmpeg does not know, or cannot decode, would fail
            // the whole file; so would channels AAC cannot carry.
            if (!decodes(stream.codec)) {
                unreadable_audio.append(stream);
                break;
            }
            const std::optional<int> channels = aac_channels(stream);
            if (!channels) {
                uncarried_audio.append(stream);
                break;
            }
            if (*channels > 0)
                down_mixed[*channels].append(stream);
            audio.append(stream);
            audio_channels.append(*channels);
            break;
        }
        case StreamInfo::Kind::Subtitle:
            switch (subtitle_form(stream.codec)) {
            case SubtitleForm::Text:
                if (!decodes(stream.codec))
                    unreadable_text.append(stream);
                else if (codecs && !writes_mp4_text(*codecs))
                    unwritable_text.append(stream);
                else
                    map.subtitles.append(mapped(stream, stream.is_default));
                break;
            case SubtitleForm::Picture:
                pictures.append(stream);
                break;
            case SubtitleForm::Other:
                others.append(stream);
                break;
            }
            break;
        case StreamInfo::Kind::Video:
            if (stream.attached_picture) {
                if (map.cover || stream.codec.isEmpty())
                    break;
                // One that is not JPEG or PNG is made JPEG, which takes its
                // decoder and the JPEG encoder.
                const bool as_is = mp4_cover_as_is(stream.codec);
                if (!as_is && codecs && (!decodes(stream.codec) || !writes_jpeg_cover(*codecs))) {
                    unread_covers << (stream.file_name.isEmpty() ? stream.codec : stream.file_name);
                    break;
                }
                map.cover = stream.index;
                map.cover_as_is = as_is;
            } else if (stream.index != map.picture) {
                ++more_pictures; // a second angle or camera
            }
            break;
        case StreamInfo::Kind::Other:
            // ffmpeg shows JPEG, PNG, GIF and TIFF attachments as pictures;
            // another image (a BMP cover) it cannot take as one.
            if (stream.mime_type.startsWith(QLatin1String("image/")))
                unread_covers << (stream.file_name.isEmpty() ? stream.mime_type : stream.file_name);
            break;
        }
    }
    // The default track leads, so a player that takes the first plays what
    // the source meant; the rest keep their order.
    qsizetype lead = 0;
    for (qsizetype i = 0; i < audio.size(); ++i) {
        if (audio[i].is_default) {
            lead = i;
            break;
        }
    }
    if (!audio.isEmpty())
        map.audio.append(mapped(audio[lead], true, audio_channels[lead]));
    for (qsizetype i = 0; i < audio.size(); ++i) {
        if (i != lead)
            map.audio.append(mapped(audio[i], false, audio_channels[i]));
    }
    QStringList told;
    if (!pictures.isEmpty())
        //: In the closing box's details: %1 is "2 picture subtitle tracks", %2 their languages ("eng, fra")
        told << QCoreApplication::translate("kestrova::OutputPlan", "%1 (%2) cannot be kept in MP4")
                    .arg(tracks_text(pictures.size(), TrackKind::PictureSubtitle), languages(pictures));
    if (!others.isEmpty()) {
        QStringList codecs_named;
        for (const StreamInfo &stream : std::as_const(others))
            //: A subtitle format ffmpeg gave no name for, in a list of format names ("ass, unknown")
            codecs_named << (stream.codec.isEmpty() ? QCoreApplication::translate("kestrova::OutputPlan", "unknown")
                                                    : stream.codec);
        //: %1 is "2 subtitle tracks", %2 their languages ("eng, fra"), %3 their formats' names ("dvb_teletext")
        told << QCoreApplication::translate("kestrova::OutputPlan", "%1 (%2) in a format MP4 cannot hold (%3)")
                    .arg(tracks_text(others.size(), TrackKind::Subtitle), languages(others),
                         codecs_named.join(QStringLiteral(", ")));
    }
    if (!unreadable_text.isEmpty())
        //: %1 is "2 subtitle tracks" or "2 audio tracks", %2 their languages ("eng, fra")
        told << QCoreApplication::translate("kestrova::OutputPlan", "%1 (%2) that ffmpeg cannot read left out")
                    .arg(tracks_text(unreadable_text.size(), TrackKind::Subtitle), languages(unreadable_text));
    if (!unwritable_text.isEmpty())
        //: %1 is "2 subtitle tracks", %2 their languages ("eng, fra"); MP4 text is MP4's subtitle format
        told << QCoreApplication::translate("kestrova::OutputPlan",
                                            "%1 (%2) left out: this ffmpeg cannot write MP4 text")
                    .arg(tracks_text(unwritable_text.size(), TrackKind::Subtitle), languages(unwritable_text));
    if (!unreadable_audio.isEmpty())
        told << QCoreApplication::translate("kestrova::OutputPlan", "%1 (%2) that ffmpeg cannot read left out")
                    .arg(tracks_text(unreadable_audio.size(), TrackKind::Audio), languages(unreadable_audio));
    if (!uncarried_audio.isEmpty()) {
        const QString tracks = tracks_text(uncarried_audio.size(), TrackKind::Audio);
        if (uncarried_audio.size() == 1) {
            //: %1 is "1 audio track", %2 its language ("eng"), %3 its number of channels (10)
            told << QCoreApplication::translate("kestrova::OutputPlan",
                                                "%1 (%2) left out: AAC cannot carry its %3 channels as they are, and "
                                                "ffmpeg cannot tell which is which to down-mix them")
                        .arg(tracks, languages(uncarried_audio))
                        .arg(uncarried_audio.first().channels);
        } else {
            //: %1 is "2 audio tracks", %2 their languages ("eng, fra")
            told << QCoreApplication::translate("kestrova::OutputPlan",
                                                "%1 (%2) left out: AAC cannot carry their channels as they are, and "
                                                "ffmpeg cannot tell which is which to down-mix them")
                        .arg(tracks, languages(uncarried_audio));
        }
    }
    for (auto it = down_mixed.crbegin(); it != down_mixed.crend(); ++it) {
        const QList<StreamInfo> &tracks = it->second;
        const QString counted = tracks_text(tracks.size(), TrackKind::Audio);
        if (tracks.size() == 1) {
            //: %1 is "1 audio track", %2 its language ("eng"), %3 "5.1", "stereo" or "mono", %4 its channels (10)
            told
                << QCoreApplication::translate("kestrova::OutputPlan",
                                               "%1 (%2) down-mixed to %3: AAC cannot carry its %4 channels as they are")
                       .arg(counted, languages(tracks), channels_name(it->first))
                       .arg(tracks.first().channels);
        } else {
            //: %1 is "2 audio tracks", %2 their languages ("eng, fra"), %3 "5.1", "stereo" or "mono"
            told << QCoreApplication::translate("kestrova::OutputPlan",
                                                "%1 (%2) down-mixed to %3: AAC cannot carry their channels as they are")
                        .arg(counted, languages(tracks), channels_name(it->first));
        }
    }
    if (more_pictures > 0)
        //: A film with more than one picture: the output keeps the first, %n more are left out
        told << counted_text("kestrova::OutputPlan", "%n more video streams left out: the output keeps one picture",
                             nullptr, int(more_pictures));
    // Told only when the output gets no cover at all: a second picture
    // beside a cover that was kept is a variant of it.
    if (!map.cover && !unread_covers.isEmpty())
        //: %1 is the attached picture's name (or several, "a.png, b.bmp"); a cover is the picture a player shows
        told << QCoreApplication::translate("kestrova::OutputPlan",
                                            "the attached picture %1 is in a format ffmpeg cannot take as a cover")
                    .arg(unread_covers.join(QStringLiteral(", ")));
    choice.map = map;
    choice.left_out = told.join(QStringLiteral("; "));
    return choice;
}

namespace {

// An H.264 level as coded (level_idc: 41 for 4.1; 9 for 1b) in words.
QString level_name(int level)
{
    if (level == 9)
        return QStringLiteral("1b");
    return QStringLiteral("%1.%2").arg(level / 10).arg(level % 10);
}

// The same, from a level's name ("4.2" -> 42).
int level_number(const QString &name)
{
    return qRound(name.toDouble() * 10);
}

// ITU-T H.264 Table A-1's MaxBR (kbit/s of the Baseline and Main
// profiles; High may take 1.25 times as much) up to 4.2, the highest a
// copied picture may have; 0 for a level it does not know.
int max_kbits(int level)
{
    static const std::map<int, int> rates{{9, 128},    {10, 64},    {11, 192},   {12, 384},   {13, 768},
                                          {20, 2000},  {21, 4000},  {22, 4000},  {30, 10000}, {31, 14000},
                                          {32, 20000}, {40, 20000}, {41, 50000}, {42, 50000}};
    const auto found = rates.find(level);
    return found == rates.end() ? 0 : found->second;
}

// Megabits a second in a short form ("62.5", "20").
QString megabits(double kbits)
{
    QString text = QString::number(kbits / 1000, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

} // namespace

PictureCopy picture_copy(const VideoInfo &info, int max_res)
{
    PictureCopy verdict;
    QStringList &missed = verdict.missed;
    const bool h264 = info.codec == QLatin1String("h264");
    if (!h264) {
        static const std::map<QString, QString> names{{QStringLiteral("hevc"), QStringLiteral("HEVC")},
                                                      {QStringLiteral("av1"), QStringLiteral("AV1")},
                                                      {QStringLiteral("vp9"), QStringLiteral("VP9")},
                                                      {QStringLiteral("mpeg2video"), QStringLiteral("MPEG-2")},
                                                      {QStringLiteral("mpeg4"), QStringLiteral("MPEG-4 Part 2")}};
        const auto named = names.find(info.codec);
        const QString codec = named != names.end()   ? named->second
                              : info.codec.isEmpty() ? QStringLiteral("?")
                                                     : info.codec;
        //: Why a picture was encoded, not copied: %1 is its codec ("HEVC")
        missed << QCoreApplication::translate("kestrova::OutputPlan", "the picture is %1, not H.264").arg(codec);
    } else {
        static const QStringList profiles{QStringLiteral("Constrained Baseline"), QStringLiteral("Main"),
                                          QStringLiteral("High")};
        if (!profiles.contains(info.profile))
            //: Why a picture was encoded, not copied: %1 is its H.264 profile as ffprobe names it ("High 10")
            missed << QCoreApplication::translate("kestrova::OutputPlan",
                                                  "profile %1 is not Constrained Baseline, Main or High")
                          .arg(info.profile.isEmpty() ? QStringLiteral("?") : info.profile);
    }
    if (info.pixel_format != QLatin1String("yuv420p") && info.pixel_format != QLatin1String("yuvj420p"))
        //: Why a picture was encoded, not copied: %1 is its pixel format as ffmpeg names it ("yuv420p10le")
        missed << QCoreApplication::translate("kestrova::OutputPlan", "its pixels (%1) are not 8-bit 4:2:0")
                      .arg(info.pixel_format.isEmpty() ? QStringLiteral("?") : info.pixel_format);
    const QSize shown = displayed_size(info);
    if (h264) {
        // The level the program would claim for an encode of this picture
        // as it is: what the television must decode either way.
        const std::optional<H264Level> rule = lowest_level(shown, info.frame_rate);
        const int allowed = rule ? level_number(rule->name) : 0;
        if (info.level <= 0) {
            missed << QCoreApplication::translate("kestrova::OutputPlan", "its level is not marked");
        } else if (!rule || allowed > 42) {
            //: Why a picture was encoded, not copied: %1 is an H.264 level ("5.1")
            missed << QCoreApplication::translate("kestrova::OutputPlan",
                                                  "its size and frame rate need level %1, above 4.2")
                          .arg(rule ? rule->name : QStringLiteral("6.2"));
        } else if (info.level != 9 && info.level > allowed) {
            //: Why a picture was encoded, not copied: %1 is its H.264 level, %2 the highest copied ("4.1")
            missed << QCoreApplication::translate("kestrova::OutputPlan", "level %1 is above %2")
                          .arg(level_name(info.level), rule->name);
        }
        // A stream may be marked with a level whose bit rate it breaks.
        if (const int base = max_kbits(info.level); base > 0) {
            const double limit = info.profile == QLatin1String("High") ? base * 1.25 : base;
            if (info.bit_rate <= 0)
                missed << QCoreApplication::translate("kestrova::OutputPlan", "its bit rate is not known");
            else if (double(info.bit_rate) / 1000 > limit)
                //: Why a picture was encoded, not copied: %1 its bit rate and %3 the limit of level %2, both
                //: in Mbit/s
                missed << QCoreApplication::translate("kestrova::OutputPlan",
                                                      "bit rate %1 Mbit/s is above level %2's %3 Mbit/s")
                              .arg(megabits(double(info.bit_rate) / 1000), level_name(info.level), megabits(limit));
        }
    }
    if (is_interlaced(info))
        missed << QCoreApplication::translate("kestrova::OutputPlan", "it is interlaced");
    if (const ToneMap curve = tone_map_for(info); curve != ToneMap::None)
        //: Why a picture was encoded, not copied: %1 is "PQ" or "HLG"
        missed << QCoreApplication::translate("kestrova::OutputPlan", "it is HDR (%1)")
                      .arg(curve == ToneMap::FromPq ? QStringLiteral("PQ") : QStringLiteral("HLG"));
    else if (info.primaries == QLatin1String("bt2020") || info.matrix.startsWith(QLatin1String("bt2020"))
             || info.transfer.startsWith(QLatin1String("bt2020")))
        missed << QCoreApplication::translate("kestrova::OutputPlan", "its colours are BT.2020");
    if (info.rotation % 360 != 0)
        //: Why a picture was encoded, not copied: %1 is the degrees it is turned by (90)
        missed << QCoreApplication::translate("kestrova::OutputPlan", "it is stored turned by %1 degrees")
                      .arg(std::abs(info.rotation));
    const QString sar = info.sample_aspect_ratio;
    if (!sar.isEmpty() && sar != QLatin1String("1:1") && sar != QLatin1String("0:1"))
        //: Why a picture was encoded, not copied: %1 is its pixels' shape ("4:3")
        missed << QCoreApplication::translate("kestrova::OutputPlan", "its pixels are not square (%1)").arg(sar);
    if (const int shorter = qMin(shown.width(), shown.height()); shorter > max_res)
        //: Why a picture was encoded, not copied: %1 is its shorter side, %2 the chosen maximum (720)
        missed << QCoreApplication::translate("kestrova::OutputPlan", "its shorter side (%1) is above %2")
                      .arg(shorter)
                      .arg(max_res);
    verdict.copy = missed.isEmpty() && size_measured(info);
    return verdict;
}

bool audio_copies(const StreamInfo &stream)
{
    return stream.kind == StreamInfo::Kind::Audio && stream.codec == QLatin1String("aac")
           && stream.profile == QLatin1String("LC") && stream.channels >= 1 && stream.channels <= 6;
}

OutputPlan plan_output(const std::optional<VideoInfo> &info, int max_res, bool can_tone_map, const QString &why_not,
                       const std::optional<CodecSupport> &codecs, bool copy_playable)
{
    OutputPlan plan;
    if (info) {
        StreamChoice streams = choose_streams(*info, codecs);
        plan.settings.streams = streams.map;
        plan.warning = streams.left_out;
    }
    if (!size_measured(info))
        return plan;
    // Only with the streams mapped: the copy names the picture's stream.
    if (copy_playable && plan.settings.streams) {
        const PictureCopy verdict = picture_copy(*info, max_res);
        if (verdict.copy) {
            plan.settings.copy_picture = true;
            bool sound_encoded = false;
            for (MappedTrack &track : plan.settings.streams->audio) {
                for (const StreamInfo &stream : info->streams) {
                    if (stream.index == track.index)
                        track.copy = track.channels == 0 && audio_copies(stream);
                }
                sound_encoded = sound_encoded || !track.copy;
            }
            //: In the closing box's details: the picture went into the output as it was; %1 is its H.264
            //: profile ("High"), %2 its level ("4.0")
            plan.video_note = QCoreApplication::translate("kestrova::OutputPlan",
                                                          "picture copied as it was (H.264 %1, level %2)")
                                  .arg(info->profile, level_name(info->level));
            if (sound_encoded)
                //: Follows "picture copied as it was (H.264 High, level 4.0)" when a sound track was not AAC-LC
                plan.video_note += QCoreApplication::translate("kestrova::OutputPlan", "; sound encoded to AAC");
            return plan;
        }
        if (verdict.missed.size() == 1)
            //: In the closing box's details: the picture missed being copied by one condition, %1 ("level 5.1
            //: is above 4.1")
            plan.video_note = QCoreApplication::translate("kestrova::OutputPlan", "encoded: %1")
                                  .arg(verdict.missed.first());
    }
    const QSize shown = displayed_size(*info);
    const QSize target = calculate_scale(shown.width(), shown.height(), max_res);
    plan.settings.scale = target;
    plan.settings.deinterlace = is_interlaced(*info);
    const ToneMap curve = tone_map_for(*info);
    if (curve != ToneMap::None && !can_tone_map)
        plan.warning = (plan.warning.isEmpty() ? QString() : plan.warning + QStringLiteral("; "))
                       //: %1 is why the picture could not be tone-mapped to SDR
                       + QCoreApplication::translate("kestrova::OutputPlan", "HDR picture kept as it is: %1")
                             .arg(why_not);
    else
        plan.settings.tone_map = curve;
    const QSize coded = target.width() > 0 && target.height() > 0 ? target : shown;
    if (const std::optional<H264Level> level = lowest_level(coded, info->frame_rate)) {
        plan.settings.level = level->name;
        plan.settings.max_kbits_per_second = level->max_kbits_per_second;
        plan.settings.buffer_kbits = level->max_buffer_kbits;
    }
    return plan;
}

} // namespace kestrova

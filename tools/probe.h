#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The probe: what the program asks ffprobe about a source, and the reading
// of its JSON answer. Pure functions of plain values.

namespace kestrova {

// One stream of the source, as the output's stream map needs it.
struct StreamInfo {
    enum class Kind { Video, Audio, Subtitle, Other }; // Other: data, fonts and other attachments
    int index = 0;                                     // the stream's number in the source, which -map takes
    Kind kind = Kind::Other;
    QString codec;   // ffprobe's codec name ("aac", "subrip", "hdmv_pgs_subtitle"); empty when unknown
    QString profile; // the codec's profile as ffprobe names it ("LC", "High"); empty when unknown
    int channels = 0;
    // As ffprobe names the layout ("5.1(side)", "10 channels (FL+FR+...)");
    // empty when the source does not say which channel is which.
    QString channel_layout;
    QString language; // as tagged ("eng"); empty when untagged
    QString title;
    bool is_default = false;
    bool forced = false;
    // A cover: an attached picture (MP4, MP3) or a Matroska image attachment,
    // which ffprobe shows as one.
    bool attached_picture = false;
    // An attachment's own type and name ("image/bmp", "cover.bmp").
    QString mime_type;
    QString file_name;
    // Its own length in seconds, where the container says; 0 when it does
    // not. Matroska says instead where it ends on the file's clock (its
    // statistics tag), in ends_at: its length is that less the file's
    // start (VideoInfo::start_time).
    double duration = 0;
    double ends_at = 0;
};

struct VideoInfo {
    int width = 0;
    int height = 0;
    double duration = 0;   // seconds of media; 0 when neither the stream nor the container says
    int rotation = 0;      // display rotation in degrees, as the probe gives it
    double frame_rate = 0; // frames per second: the average rate, else the nominal one; 0 unknown
    // Colour and scanning as ffprobe names them ("smpte2084", "bt2020",
    // "tt", ...); empty when the source does not say.
    QString transfer;
    QString primaries;
    QString matrix;
    QString field_order;
    // What says whether the picture already plays as it is: its codec and
    // profile ("h264", "High"), pixel format ("yuv420p"), level as coded
    // (41 for 4.1; 0 when unknown), bit rate (the stream's, else the whole
    // file's, which is more; 0 when unknown) and pixel shape ("1:1"; empty
    // when unmarked).
    QString codec;
    QString profile;
    QString pixel_format;
    int level = 0;
    qint64 bit_rate = 0;
    QString sample_aspect_ratio;
    // Every stream of the source in its order, when ffprobe named their
    // kinds; empty otherwise (the output then takes ffmpeg's own choice).
    QList<StreamInfo> streams;
    int picture_index = -1; // which of them the picture above is; -1 when not known
    bool has_chapters = false;
    // Where the container's times begin (an MPEG-TS recording's 1.4 s, a
    // live stream's hour), which ffmpeg takes for the output's 0; and the
    // container as ffprobe names it ("mpegts", "matroska,webm").
    double start_time = 0;
    QString format_name;
    // What an output of this program says it was made from (see
    // EncodeSettings::source_stamp); empty for any other file.
    QString source_stamp;
};

struct ProbeReading {
    std::optional<VideoInfo> info;
    QString error; // why the answer did not read; empty when absent without a reason
};

// Every stream's kind, codec, profile, channels and their layout, language, title, default and forced
// flags and whether it is a cover; the size, duration, display rotation,
// frame rates, colour tags, field order, pixel format, level, bit rate and
// pixel shape that the picture needs; whether
// there are chapters; and the container's duration (Matroska and WebM
// streams carry none) and bit rate, as JSON, in one run.
QStringList probe_arguments(const QString &path);

// Reads ffprobe's JSON answer to probe_arguments. The picture is the first
// video stream that is not a cover (the first stream of all when no stream
// says its kind). No answer or no video stream gives nothing without a
// reason; a size that is not two whole numbers, or text that is not JSON,
// gives nothing with one.
ProbeReading parse_probe_output(const QByteArray &output);

// "30000/1001" -> 29.97; "0/0", "N/A" or anything else -> 0.
double read_rate(const QString &rate);

} // namespace kestrova

#pragma once

#include "expected.h"
#include "failure.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What the program passes to ffmpeg and ffprobe and reads back from them:
// the tool names, their argument vectors and the reading of their messages.
// Pure functions of plain values.

class QFileDevice;
class QIODevice;

namespace kestrova {

inline const QString ffmpeg_program = QStringLiteral("ffmpeg");
inline const QString ffprobe_program = QStringLiteral("ffprobe");

// A path as an argument the tools cannot mistake for an option or a protocol
// ("-x.mp4", "concat:a|b"): absolute paths pass as they are, anything else is
// pinned to the local file protocol.
QString media_path_argument(const QString &path);

QStringList encoder_check_arguments();
// Whether the answer to encoder_check_arguments is FFmpeg's own ("ffmpeg
// version 5.1.9 ..."): a program of that name that says something else,
// or nothing, is not the encoder.
bool names_ffmpeg(const QByteArray &answer);
// The same of ffprobe's answer ("ffprobe version 5.1.9 ..."), which the
// same "-version" asks for: without a probe every file would be encoded at
// its own size, its tracks left to ffmpeg's choice.
bool names_ffprobe(const QByteArray &answer);

// ffmpeg's lists of what it can decode and encode, one codec a line:
// " A....D dca      DCA (DTS Coherent Acoustics) (codec dts)".
QStringList decoder_list_arguments();
QStringList encoder_list_arguments();
struct ListedCodec {
    QChar kind;    // 'V', 'A' or 'S'
    QString name;  // the decoder's or encoder's own name ("dca", "libx264")
    QString codec; // the codec it is for, as ffprobe names it ("dts", "h264")
};
// Reads one of those lists; nothing when the answer is not one.
QList<ListedCodec> read_codec_list(const QByteArray &answer);

// What one ffmpeg can do with the tracks of a source, learnt from its two
// lists once a batch.
struct CodecSupport {
    QSet<QString> decodes;  // codecs it can decode, by ffprobe's names
    QSet<QString> encoders; // its encoders, by their own names
};
// From the answers to decoder_list_arguments and encoder_list_arguments;
// nothing unless both read as lists.
std::optional<CodecSupport> codec_support(const QByteArray &decoders, const QByteArray &encoders);
// Whether it has the encoders the output's text subtitles (MP4 text) and a
// cover that is not JPEG or PNG (made JPEG) need.
bool writes_mp4_text(const CodecSupport &codecs);
bool writes_jpeg_cover(const CodecSupport &codecs);

// Audio channels as ffprobe tells them: its layout ("5.1(side)", "10
// channels (FL+FR+...)", or empty when the order is not stated) and count.
// Whether ffmpeg knows which speaker each channel is for, so that it can
// down-mix them: a layout it names, or a count it takes for a standard
// layout of its own when the order is not stated (1 to 8, 16, 24).
bool channels_are_known(const QString &layout, int channels);
// Whether ffmpeg's AAC encoder takes a track of this layout as it is
// (every standard layout of up to 8 channels and 16, not "downmix", 22.2 or
// a layout of single named channels; a count in no stated order as ffmpeg
// then takes it).
bool aac_takes(const QString &layout, int channels);

// ffmpeg's list of its filters, to learn whether it can tone-map.
QStringList filter_list_arguments();
// Whether ffmpeg's answer to filter_list_arguments names every filter given.
bool lists_filters(const QByteArray &answer, const QStringList &filters);
// The filters the HDR-to-SDR conversion needs (beyond scale and format,
// which every build has).
QStringList tone_map_filters();

// ffmpeg's list of the formats it reads and writes, to learn whether it can
// encode a long source in pieces.
QStringList format_list_arguments();
// Whether ffmpeg's answer to format_list_arguments has what pieces take:
// the segment and MP4 muxers to write them, the concat demuxer to join
// them. A build made with only some muxers may lack the segment one.
bool can_write_pieces(const QByteArray &answer);

// Which HDR curve a source is coded with, for the conversion to SDR.
enum class ToneMap { None, FromPq, FromHlg };

// A track of the source carried into the output, with the flags it gets
// there (its language and other tags travel with it).
struct MappedTrack {
    int index = 0; // the source's stream number
    bool is_default = false;
    bool forced = false;
    QString title;     // written as the MP4 track's name (its handler name)
    int channels = 0;  // audio down-mixed to this many channels; 0 keeps the source's
    bool copy = false; // audio that goes in as it is (AAC already), not encoded again
};

// Which streams of the source the output holds, in output order: the
// picture, then the audio tracks (each AAC), then the text subtitles (each
// MP4 text), then the cover.
struct StreamMap {
    int picture = 0;
    QList<MappedTrack> audio;
    QList<MappedTrack> subtitles;
    std::optional<int> cover;
    bool cover_as_is = true; // JPEG and PNG go in as they are; other pictures become JPEG
};

// Whether the output holds anything beside its picture (a long source's
// tracks file is made only then).
bool has_tracks(const StreamMap &map);

// How ffmpeg can carry a subtitle stream into MP4: text formats become MP4
// text (their styling dropped), pictures (Blu-ray, DVD, DVB) cannot go in.
enum class SubtitleForm { Text, Picture, Other };
SubtitleForm subtitle_form(const QString &codec);
// Whether an attached picture in this codec can be an MP4 cover as it is.
bool mp4_cover_as_is(const QString &codec);

// What varies from one output to the next; everything else is fixed.
struct EncodeSettings {
    // The picture goes in as it is (a stream copy): nothing below that
    // shapes the picture applies then.
    bool copy_picture = false;
    std::optional<QSize> scale; // the picture size; no filter without two non-zero sides
    bool deinterlace = false;   // interlaced frames become progressive, one for one
    ToneMap tone_map = ToneMap::None;
    QString tone_map_table;       // the .cube file that tone-maps that curve (tone_map_lut.h)
    QString level;                // "4.1"; empty leaves the level to the encoder
    int max_kbits_per_second = 0; // the level's limits for the rate; 0 for none
    int buffer_kbits = 0;
    // Every stream to keep; none leaves the choice to ffmpeg (one picture,
    // one audio track), as for a source the probe could not read.
    std::optional<StreamMap> streams;
    // Which source the output is made from, written into the output (its
    // "keywords" tag: MP4 keeps no tag of a program's own, and players show
    // this one least); empty writes none.
    QString source_stamp;
};

// The filter chain in the order it must run: fields first, then size, then
// colour (an HDR picture is tone-mapped at the output's size, not its own).
// Empty when nothing is to be filtered.
QString video_filters(const EncodeSettings &settings);

// A file path as the value of a filter's option inside a filter chain, so
// that no character of it (':' of a Windows drive, ',', '[', a quote) is
// read as the chain's or the option list's own syntax.
QString filter_option_path(const QString &path);

// The fixed encoding settings and the ones given. The container is named,
// since the output is written under a temporary name that does not say it.
QStringList encode_arguments(const QString &input_path, const QString &output_path, const EncodeSettings &settings);

// A long source's picture is encoded in pieces, each beginning at a key
// frame forced at a boundary, so that a run cut short can be taken up again
// from its last closed piece; its other tracks go whole into a file of
// their own (the sound is never joined), and a last step joins the pieces
// to them by a stream copy.
struct PieceRun {
    // Where the run begins in the output's timeline (seconds; 0 at the
    // start): the end of the last piece kept. A later run enters the
    // source at seek, a little before, and cuts what comes before its
    // first boundary off into a piece of its own that is not kept.
    double from = 0;
    double seek = 0;
    QList<double> boundaries; // where the run's pieces are cut (piece_boundaries)
    QString pieces;           // the run's pieces' names, numbered from 0 ("…/r2-%05d.mp4")
    QString list;             // where ffmpeg lists each piece it has closed
    QString tracks;           // the other tracks, in a file of their own
};
// The boundaries after a point, every piece_seconds of media, up to the
// end of a source that long (none within a tenth of a piece of it).
QList<double> piece_boundaries(double after, double duration, double piece_seconds);
// One run of the picture into pieces and, in the same ffmpeg, the other
// tracks whole (only when the source has any). Needs a map (settings.streams).
// A later run reads the source's other tracks too where it enters it, and
// throws them away, so that ffmpeg takes the same start for the source's
// times as in the first run (it takes the earliest of the streams it reads
// where a format's times may jump, as MPEG-TS's).
QStringList pieced_encode_arguments(const QString &input_path, const PieceRun &run, const EncodeSettings &settings);

// Whether a container's times may jump (ffprobe's format name): MPEG-TS,
// MPEG-PS and FLV recordings restart or skip their clocks, which ffmpeg
// smooths over in one run but not in a run that enters the source by time.
bool times_may_jump(const QString &format_name);
// The times of the picture's packets, in file order, to find such a jump.
QStringList packet_time_arguments(const QString &path, int picture_index);
// Whether ffprobe's answer to packet_time_arguments jumps: a step forward of
// more than 10 s (where ffmpeg begins to smooth one over) or back of more
// than a tenth of a second (decoding times never go back). Nothing when
// the answer does not read.
std::optional<bool> times_jump(const QByteArray &answer);

// A piece ffmpeg has closed, as its list tells it: the name and where it
// ends in the output's timeline.
struct ListedPiece {
    QString name;
    double end = 0;
};
// Reads the list (ffmpeg's csv form); nothing when a line does not read.
std::optional<QList<ListedPiece>> read_piece_list(const QByteArray &list);

// The pieces to join, in order: each one's path for the tool and its end.
struct JoinedPiece {
    QString path;
    double end = 0;
};
// The concat list that puts the pieces one after the other, each at the
// time it was cut at.
QByteArray join_list(const QList<JoinedPiece> &pieces);
// The last step: the joined picture, the other tracks as they were encoded
// (with the same flags and names as encode_arguments gives them), and the
// source's tags and chapters, into the output, index at the front.
// source_start is where the source's times begin (VideoInfo::start_time).
QStringList join_arguments(const QString &list_path, const QString &tracks_path, const QString &source_path,
                           double source_start, const QString &output_path, const EncodeSettings &settings);

// Whether an MP4 file is whole: its top-level boxes, read from their
// headers, end exactly at the end of the file, and the index (moov) and
// the media (mdat) are among them. A file cut short (a copy that stopped,
// a full drive) fails, although its index at the front still gives the
// whole duration.
bool mp4_is_whole(QIODevice &file);

// An MP4 file's index (its moov box, header included) and where it starts
// in the file; why not (Output, in plain words) when the file's top-level
// boxes do not read or hold none.
struct Mp4Index {
    QByteArray bytes;
    qint64 at = 0;
};
Expected<Mp4Index> read_mp4_index(QIODevice &file);

// What an MP4 index says of each of its tracks, in order: its handler
// ("vide", "soun", "sbtl", "text"), how many samples (frames, packets) it
// holds and their length in seconds (its media's own, without a delayed
// start). Nothing when the index does not read.
struct Mp4Track {
    QByteArray handler;
    qint64 samples = 0;
    double length = 0;
};
std::optional<QList<Mp4Track>> mp4_tracks(const QByteArray &index);
// The same, read from a file.
std::optional<QList<Mp4Track>> mp4_file_tracks(QIODevice &file);

// Where one MP4 text track keeps what players read of it, as offsets from
// the start of the file: the track header's flags (bit 0x1, "enabled",
// which players take for "show it") and its tx3g sample entry's display
// flags (0x40000000 "some samples are forced", 0x80000000 "all samples are
// forced").
struct Mp4TextTrack {
    qint64 track_flags_at = 0; // the last byte of tkhd's flags
    quint8 track_flags = 0;
    qint64 display_flags_at = -1; // 4 bytes, big-endian; -1 when the track has no tx3g entry
    quint32 display_flags = 0;
};
// The text tracks (handler "sbtl") of an MP4 index, in track order: index
// holds the moov box from its header on, found at index_at in the file.
// Nothing when it does not read as an index. A chapter track (handler
// "text") is not one of them.
std::optional<QList<Mp4TextTrack>> mp4_text_tracks(const QByteArray &index, qint64 index_at);

// How a text track should read: shown without being asked for (only the
// source's default), and forced.
struct TextTrackFlags {
    bool shown = false;
    bool forced = false;
};
struct Mp4Patch {
    qint64 at = 0;
    QByteArray bytes;
};
// The bytes to write so that each track reads as wanted (one wanted entry a
// track, in order); nothing where a track already does.
QList<Mp4Patch> text_track_patches(const QList<Mp4TextTrack> &tracks, const QList<TextTrackFlags> &wanted);

// Sets the flags of an MP4 file's text tracks in place, through the open
// file (read and write), and flushes it: ffmpeg's muxer marks the first
// text track enabled when none is, and writes no forced flag players read.
// Why not (Output, in plain words) when it cannot; nothing is written
// unless the index reads and holds one text track for each wanted.
std::optional<Failure> set_mp4_text_flags(QFileDevice &file, const QList<TextTrackFlags> &wanted);

// The encoder's position in the media from one of its progress lines
// ("... time=00:01:30.50 ..."), in seconds; nothing when the line has none.
class ProgressLine
{
public:
    ProgressLine();
    std::optional<double> position(const QString &line) const;

private:
    QRegularExpression time_pattern_;
};

// What ffmpeg's messages say of a damaged source, though it exits with
// status 0: the demuxer's notice that the file stops before its end (an
// unfinished download), and ffmpeg's own notice of each packet that would
// not decode or frame that came out patched over.
bool says_ended_early(const QString &line);
bool says_decoding_error(const QString &line);

// Of ffmpeg's messages, the line that says why it failed: its closing
// "Conversion failed!" says nothing, while an earlier line such as
// "out.mp4: No space left on device" or "[aac @ 0x...] Unsupported channel
// layout" does; what an encoder says as it closes after such a line ("2
// frames left in the queue on closing") is its consequence.
QString telling_line(const QStringList &messages);

// A failed encode in plain words, for a user who never sees ffmpeg's
// output: output_path is the file ffmpeg was writing, to tell a problem
// with the output folder from one with the source.
QString encoder_failure(int exit_code, const QStringList &messages, const QString &output_path);

} // namespace kestrova

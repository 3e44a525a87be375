#pragma once

#include "tools/ffmpeg_tools.h"
#include "tools/probe.h"

#include <QSize>
#include <QString>

#include <optional>

// What each output becomes, decided from what the probe found: its size,
// whether it is deinterlaced or tone-mapped, and the H.264 level it may
// truthfully claim. Pure functions of plain values.

namespace kestrova {

// The version of the rules below, which every output's stamp records
// (--skip-done counts an output as done only when it was made by the same
// rules): raise it whenever what an output becomes changes.
// 2: tracks ffmpeg cannot take are left out or down-mixed, subtitles are
// shown only where the source shows them.
inline constexpr int encoding_policy = 2;

// The picture size as shown: sources stored sideways with a 90/270 degree
// rotation are turned upright by the encoder before any filter sees them.
QSize displayed_size(const VideoInfo &info);

// Caps the shorter side at max_res, keeping the aspect ratio, and keeps both
// sides even, which H.264 with 4:2:0 pixels requires.
QSize calculate_scale(int width, int height, int max_res);

// The HDR curve a source is coded with, from its transfer tag.
ToneMap tone_map_for(const VideoInfo &info);
// A source whose fields were scanned apart (DVD, broadcast, 1080i camcorders).
bool is_interlaced(const VideoInfo &info);

// An H.264 level of the High profile, with the limits that decide it.
struct H264Level {
    QString name; // "4.1"
    qint64 max_macroblocks_per_second;
    int max_frame_macroblocks;
    int max_buffer_macroblocks; // the decoded picture buffer
    int max_kbits_per_second;   // the High profile's bit rate limit
    int max_buffer_kbits;       // and its coded picture buffer
};

// The reference frames of the "medium" preset, which fill the picture buffer.
inline constexpr int medium_reference_frames = 3;

// The lowest level from 4.1 up that a picture of this size and frame rate
// fits; nothing when none does (beyond 6.2). An unknown rate (0) is taken as
// 60 frames a second, so the level claimed is never one the stream breaks.
std::optional<H264Level> lowest_level(QSize size, double frame_rate);

// Whether the probe measured the picture: an answer of 0x0 (a stream whose
// header the probe could not read) says nothing about its size.
bool size_measured(const std::optional<VideoInfo> &info);

// Which of the source's streams the output keeps, and what the user is told
// of those it cannot: the picture; every audio track, the source's default
// first and the only default, the others in source order; every text
// subtitle with its own default and forced flags; the first cover. Picture
// subtitles, and audio ffmpeg cannot read, are left out and named in what;
// data streams, fonts and other attachments are left out unsaid.
// codecs, when known, is what this ffmpeg can decode and encode: a track it
// cannot decode is left out and named, and so are text subtitles when it
// cannot write MP4 text. An audio track whose channels AAC cannot carry as
// they are (more than 8, or a layout it refuses) is down-mixed (to 5.1,
// stereo or mono) where ffmpeg knows which channel is which, and otherwise
// left out; either is named.
struct StreamChoice {
    std::optional<StreamMap> map; // none when the probe named no stream kinds
    QString left_out;             // "2 picture subtitle tracks (eng, fra) cannot be kept in MP4"
};
StreamChoice choose_streams(const VideoInfo &info, const std::optional<CodecSupport> &codecs = std::nullopt);

// Whether choose_streams needs to know the codecs for this source: it has a
// track that is not the picture to judge.
bool needs_codecs(const VideoInfo &info);

// Whether a source's picture already plays on a television as it is, so
// that the output copies it rather than encode it again (which takes as
// long as any encode and loses a generation of quality): H.264 in the
// Constrained Baseline, Main or High profile; 8-bit 4:2:0; a level no
// higher than the one this program's own rule would claim for it
// (lowest_level: 4.1, or 4.2 for 1080p at 50 or 60), and a bit rate within
// the level it is marked with (a stream can say 4.1 and break it);
// progressive; SDR (not PQ or HLG, not BT.2020); no rotation to apply;
// square pixels; the shorter side within max_res. missed holds every
// condition it fails, in plain words ("level 5.1 is above 4.1"); the
// H.264-only ones are not judged for another codec.
struct PictureCopy {
    bool copy = false;
    QStringList missed;
};
PictureCopy picture_copy(const VideoInfo &info, int max_res);

// Whether a sound track goes into an output whose picture is copied as it
// is: AAC-LC of at most 6 channels, which every television decodes. Any
// other sound is encoded to AAC as ever.
bool audio_copies(const StreamInfo &stream);

struct OutputPlan {
    EncodeSettings settings;
    // What the user should hear about this file although it succeeds.
    QString warning;
    // With copying chosen: why the picture was copied ("picture copied as
    // it was (H.264 High, level 4.0)"), or, for a picture that missed the
    // rule by one condition, which ("encoded: level 5.1 is above 4.1");
    // empty otherwise.
    QString video_note;
};

// The settings for one source: info absent (the probe failed), or a size not
// measured, keeps the picture as it is and leaves the level to the encoder;
// the streams are chosen whenever the probe listed them.
// can_tone_map says whether this ffmpeg has the filters for HDR sources,
// and why_not why it has not, for the warning; codecs what it can decode and
// encode, when known (see choose_streams). copy_playable: a picture that
// already plays on a television (picture_copy) is copied, with its AAC-LC
// sound (audio_copies); off, every picture is encoded.
OutputPlan plan_output(const std::optional<VideoInfo> &info, int max_res, bool can_tone_map,
                       const QString &why_not = QStringLiteral("this ffmpeg cannot tone-map"),
                       const std::optional<CodecSupport> &codecs = std::nullopt, bool copy_playable = false);

} // namespace kestrova

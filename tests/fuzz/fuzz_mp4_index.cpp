// An output's MP4 index is outside bytes (ffmpeg's muxer wrote them, and
// a kept piece may have been changed on its drive): whatever it holds, every
// flag found must lie inside it, every byte the patches would write too,
// and every track read must have a count and a length.

#include "tools/ffmpeg_tools.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray index(reinterpret_cast<const char *>(data), qsizetype(size));
    // What a piece's proof and the whole check read of each track: counts
    // and lengths that are numbers, whatever the boxes claim.
    if (const std::optional<QList<kestrova::Mp4Track>> read = kestrova::mp4_tracks(index)) {
        for (const kestrova::Mp4Track &track : *read) {
            if (track.samples < 0 || !std::isfinite(track.length) || track.length < 0 || track.handler.size() != 4)
                std::abort();
        }
    }
    constexpr qint64 at = 4096; // where the index lies in its file
    const std::optional<QList<kestrova::Mp4TextTrack>> tracks = kestrova::mp4_text_tracks(index, at);
    if (!tracks)
        return 0;
    const auto inside = [&](qint64 from, qint64 length) { return from >= at && from + length <= at + index.size(); };
    QList<kestrova::TextTrackFlags> wanted;
    for (const kestrova::Mp4TextTrack &track : *tracks) {
        if (!inside(track.track_flags_at, 1) || (track.display_flags_at >= 0 && !inside(track.display_flags_at, 4)))
            std::abort();
        wanted.append({wanted.size() % 2 == 0, wanted.size() % 3 == 0});
    }
    for (const kestrova::Mp4Patch &patch : kestrova::text_track_patches(*tracks, wanted)) {
        if (patch.bytes.isEmpty() || !inside(patch.at, patch.bytes.size()))
            std::abort();
    }
    return 0;
}

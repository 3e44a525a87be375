// The probe's answer is outside text: whatever ffprobe (or a file crafted
// to confuse it) prints must read as a size and duration or as nothing.
// The seeds are ffprobe's answers to the program's own probe:
// fuzz-probe-arguments: -v error -show_entries stream=index,codec_type,codec_name,channels,channel_layout,width,height,duration,avg_frame_rate,r_frame_rate,color_transfer,color_primaries,color_space,field_order:stream_disposition=default,forced,attached_pic:stream_tags=language,title,mimetype,filename:stream_side_data=rotation:chapter=id:format=duration:format_tags=keywords -of json

#include "batch/output_plan.h"
#include "tools/probe.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray answer(reinterpret_cast<const char *>(data), qsizetype(size));
    const kestrova::ProbeReading reading = kestrova::parse_probe_output(answer);
    if (reading.info) {
        const kestrova::VideoInfo &info = *reading.info;
        if (info.width < 0 || info.height < 0 || !std::isfinite(info.duration) || info.duration < 0
            || !std::isfinite(info.frame_rate) || info.frame_rate < 0)
            std::abort();
        // What the size rule is then given must not trip it either.
        const QSize shown = kestrova::displayed_size(info);
        const QSize target = kestrova::calculate_scale(shown.width(), shown.height(), 720);
        if (target.width() < 0 || target.height() < 0 || target.width() % 2 || target.height() % 2)
            std::abort();
        // The stream map names only streams the answer listed.
        const kestrova::OutputPlan plan = kestrova::plan_output(info, 720, true);
        if (plan.settings.streams) {
            const auto listed = [&](int index) {
                for (const kestrova::StreamInfo &stream : info.streams) {
                    if (stream.index == index)
                        return true;
                }
                return false;
            };
            const kestrova::StreamMap &map = *plan.settings.streams;
            if (!listed(map.picture) || (map.cover && !listed(*map.cover)))
                std::abort();
            for (const auto *tracks : {&map.audio, &map.subtitles})
                for (const kestrova::MappedTrack &track : *tracks)
                    if (!listed(track.index))
                        std::abort();
        }
    }
    return 0;
}

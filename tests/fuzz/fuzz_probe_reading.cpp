// The probe's answer is outside text: whatever ffprobe (or a file crafted
// to confuse it) prints must read as a size and duration or as nothing.
// The seeds are ffprobe's answers to the program's own probe:
// fuzz-probe-arguments: -v error -select_streams v:0 -show_entries stream=width,height,duration,avg_frame_rate,r_frame_rate,color_transfer,color_primaries,color_space,field_order:stream_side_data=rotation:format=duration -of json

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
        kestrova::plan_output(info, 720, true);
    }
    return 0;
}

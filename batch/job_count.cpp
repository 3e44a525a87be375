#include "job_count.h"

#include <algorithm>

namespace kestrova {

std::optional<double> idle_share(const CpuTimes &before, const CpuTimes &after)
{
    // Counters that went back (a processor taken offline) say nothing.
    if (after.busy < before.busy || after.idle < before.idle)
        return std::nullopt;
    const quint64 busy = after.busy - before.busy;
    const quint64 idle = after.idle - before.idle;
    if (busy + idle == 0)
        return std::nullopt;
    return double(idle) / double(busy + idle);
}

qint64 encode_memory(int width, int height)
{
    if (width <= 0 || height <= 0) {
        width = 1920;
        height = 1080;
    }
    const qint64 source_frame = qint64(width) * height * 3 / 2;
    const qint64 output_frame = std::min<qint64>(source_frame, qint64(1920) * 1080 * 3 / 2);
    // About 20 decoded frames in flight (the decoder's threads, the filter
    // chain), about 60 in x264 (look-ahead 40, references, its threads'
    // frames), and ffmpeg's own 64 MiB.
    return qint64(64) * 1024 * 1024 + source_frame * 20 + output_frame * 60;
}

bool start_another(const JobsView &view)
{
    if (view.running <= 0)
        return true;
    if (view.jobs > 0)
        return view.running < view.jobs;
    if (view.running >= view.cores)
        return false;
    if (view.free_memory && *view.free_memory < view.memory_per_encode + memory_reserve)
        return false;
    if (view.running < view.reached)
        return true;
    return view.idle_share && view.measured_ms >= idle_window_ms && *view.idle_share * view.cores >= idle_cores_wanted;
}

} // namespace kestrova

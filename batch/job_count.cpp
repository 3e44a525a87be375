#include "job_count.h"

#include <algorithm>
#include <cmath>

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

std::optional<double> other_cores(const JobsView &view)
{
    if (!view.idle_share || !view.files_cores || view.measured_ms < idle_window_ms)
        return std::nullopt;
    const double busy_cores = view.cores * (1 - *view.idle_share);
    return busy_cores - std::clamp(*view.files_cores, 0.0, busy_cores);
}

double others_kept(std::optional<double> kept, double measured, double idle_cores)
{
    if (!kept || idle_cores >= others_room_cores || measured >= *kept + others_rise_cores)
        return measured;
    return *kept;
}

JobsStep next_step(const JobsView &view)
{
    if (view.running <= 0)
        return {1, false};
    if (view.jobs > 0)
        return {std::max(0, view.jobs - view.running), false};
    int room = view.cores - view.running;
    if (view.free_memory && view.memory_per_encode > 0) {
        const qint64 spare = *view.free_memory - memory_reserve;
        room = std::min<qint64>(room, spare / view.memory_per_encode - view.settling);
    }
    const bool watched = view.idle_share && view.measured_ms >= idle_window_ms;
    const double idle_cores = watched ? *view.idle_share * view.cores : 0;
    const double busy_cores = view.cores - idle_cores;
    const double files_busy = view.files_cores ? std::clamp(*view.files_cores, 0.0, busy_cores) : busy_cores;
    // Other work's processors are not the batch's, also for the files that
    // replace those ending: small files, each less than a processor, would
    // otherwise crowd in beside it.
    std::optional<double> others = view.others_lately;
    if (!others && watched)
        others = busy_cores - files_busy;
    if (others)
        room = std::min(room, int(std::floor(view.cores - *others + 0.5)) - view.running);
    if (view.running < view.reached) {
        // Files of under two processors each, saturating the processors by
        // themselves, keep their number: short files leave processors idle
        // between them (the probe, the start, the publish), which one file
        // fewer would leave idler still. Larger ones, or beside other work,
        // step back.
        const bool small_files = files_busy < small_file_cores * view.running;
        const bool alone = others.value_or(0) < idle_cores_wanted;
        if (watched && idle_cores < saturated_cores && !(small_files && alone))
            return {0, true};
        return {std::clamp(view.reached - view.running, 0, std::max(room, 0)), false};
    }
    if (room <= 0 || !view.picture_known || !watched || idle_cores < idle_cores_wanted)
        return {0, false};
    const double each = std::max(1.0, files_busy / view.running);
    // A shard's first step takes its share of the idle processors.
    const double idle_ours = view.reached <= 1 ? idle_cores / std::max(1, view.shards) : idle_cores;
    // Each watch at least doubles while half the idle processors hold as
    // many again: a film shows only part of its load in its first second,
    // and a batch of small files would be over before a cautious climb.
    const int filled = int(std::floor(idle_ours / each));
    const int doubled = std::min(view.running, int(std::floor(idle_ours / 2)));
    const int more = std::max({1, filled, doubled});
    return {std::min(room, more), false};
}

} // namespace kestrova

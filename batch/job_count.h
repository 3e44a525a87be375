#pragma once

#include "tools/machine_load.h"

#include <QtGlobal>

#include <optional>

// How many files a batch encodes at once: as many as keep every processor
// busy, and no more. One encode of a small picture leaves processors idle
// (x264 cannot spread a 480x270 frame over many threads, and the probe and
// the file's start and end are one thread's work); from 720p up one encode
// fills a small machine by itself. So the rule looks at the machine rather
// than guessing from the files: another file starts when the processors
// have been idle for a while with what runs, and there is memory for one
// more encode. Plain values in and out: the batch samples the machine
// (tools/machine_load.h) and asks.

namespace kestrova {

// How long the processors are watched before another file may start for
// their idle time, and how long after a start the watching begins: a
// file's encoder takes a moment (its probe, x264's look-ahead filling)
// before it shows its load. Files that end and are replaced meanwhile do
// not restart the watch: their gaps are part of what the machine shows.
constexpr qint64 idle_window_ms = 2000;
constexpr qint64 start_settle_ms = 1000;
// Idle processors, in whole processors' worth, that call for another encode.
constexpr double idle_cores_wanted = 0.5;
// Memory left to the rest of the machine when one more encode is started.
constexpr qint64 memory_reserve = qint64(512) * 1024 * 1024;

// The share of the processors' time that was idle between two samples (0
// to 1); nothing when no time passed between them.
std::optional<double> idle_share(const CpuTimes &before, const CpuTimes &after);

// What one encode of a source of this picture size needs in memory, about:
// the decoder's frames at the source's size, x264's look-ahead and
// reference frames (at most 1080p: outputs are no larger) and ffmpeg
// itself. A size not known yet counts as 1080p.
qint64 encode_memory(int width, int height);

struct JobsView {
    // The setting: at most this many at once; 0: the machine decides.
    int jobs = 0;
    // The processors the batch may use.
    int cores = 1;
    int running = 0;
    // The most files this batch has had running at once by the rule: one
    // that ends is replaced at once, not after another idle window.
    int reached = 0;
    // The processors' idle share over measured_ms, measured from
    // start_settle_ms after the number reached last went up; nothing when
    // the system does not say.
    std::optional<double> idle_share;
    qint64 measured_ms = 0;
    // Memory free now, and what one more encode needs.
    std::optional<qint64> free_memory;
    qint64 memory_per_encode = 0;
};

// Whether another file should start now. With nothing running one always
// does; with a setting, up to it. Else never more files than processors,
// never without the memory for one more (when the system says what is
// free), and beyond the number reached only once the processors have been
// idle for idle_cores_wanted over idle_window_ms.
bool start_another(const JobsView &view);

} // namespace kestrova

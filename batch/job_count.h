#pragma once

#include "tools/machine_load.h"

#include <QtGlobal>

#include <optional>

// How many files a batch encodes at once: as many as keep every processor
// busy, and no more. One encode of a small picture leaves processors idle
// (x264 cannot spread a 480x270 frame over many threads, and the probe and
// the file's start and end are one thread's work); from 720p up one encode
// fills a small machine by itself. So the rule looks at the machine rather
// than guessing from the files: once the files running have shown their
// load, as many more start at once as the idle processors hold at the load
// each running file shows, if there is memory for them; a file that ends
// while the processors are saturated is not replaced. Plain values in and
// out: the batch samples the machine (tools/machine_load.h) and asks.

namespace kestrova {

// How long the processors are watched before more files may start for
// their idle time, from the moment the number running last changed. Short
// on purpose: a small clip is encoded in about 0.2 s, so a batch of them
// would be half over before a longer watch had seen the first. Files that
// end and are replaced meanwhile do not restart the watch: their gaps are
// part of what the machine shows.
constexpr qint64 idle_window_ms = 50;
// Idle processors, in whole processors' worth, that call for another encode.
constexpr double idle_cores_wanted = 0.5;
// Below this many idle processors the machine is saturated: a file that
// ends then is not replaced.
constexpr double saturated_cores = 0.25;
// Files that keep fewer processors than this busy each are replaced also
// into processors they saturate by themselves (next_step).
constexpr double small_file_cores = 2.0;
// Memory left to the rest of the machine when more encodes are started.
constexpr qint64 memory_reserve = qint64(512) * 1024 * 1024;

// The share of the processors' time that was idle between two samples (0
// to 1); nothing when no time passed between them.
std::optional<double> idle_share(const CpuTimes &before, const CpuTimes &after);

// What one encode of a source of this picture size needs in memory, about:
// the decoder's frames at the source's size, x264's look-ahead and
// reference frames (at most 1080p: outputs are no larger) and ffmpeg
// itself. A size not known yet counts as 1080p.
qint64 encode_memory(int width, int height);

// How long a file just started may not have taken its memory yet (its
// probe, the encoder's first frames). The watch does not wait for it: a
// film shows only part of its load in its first second, so the rule may
// start more than the machine holds once they are all under way, and then
// steps back as they end (next_step); a batch of small files would be over
// before a cautious climb had reached what the machine holds.
constexpr qint64 start_settle_ms = 100;

struct JobsView {
    // The setting: at most this many at once; 0: the machine decides.
    int jobs = 0;
    // The processors the batch may use.
    int cores = 1;
    // Of how many shards this batch is one (--shard k/N): shards started
    // together on one machine all see it idle at their first watch, so
    // each fills only its share of the idle processors at that first step;
    // later watches see the others' files as other work.
    int shards = 1;
    int running = 0;
    // The most files this batch has running by the rule: one that ends is
    // replaced at once, not after another watch, unless the processors
    // are saturated.
    int reached = 0;
    // Of those running, the files started so lately that they may not
    // have taken their memory yet.
    int settling = 0;
    // Whether a picture has been measured (or a file has ended): before
    // that what an encode needs in memory is not known, and nothing more
    // starts at once than replaces what ends.
    bool picture_known = false;
    // The processors' idle share over measured_ms, measured from when the
    // number reached last changed; nothing when the system does not say.
    std::optional<double> idle_share;
    qint64 measured_ms = 0;
    // The processors' worth the batch's own children kept busy over the
    // same time; nothing when the system does not say (then all the busy
    // time counts as theirs).
    std::optional<double> files_cores;
    // The processors other work needs, as others_kept keeps them (each
    // measure over up to others_window_ms: the watch's twentieth of a
    // second is too short, as each child's time is counted in whole
    // ticks). Without it, what the watch shows beyond files_cores.
    std::optional<double> others_lately;
    // Memory free now, and what one more encode needs.
    std::optional<qint64> free_memory;
    qint64 memory_per_encode = 0;
};

struct JobsStep {
    // How many files to start now.
    int start = 0;
    // The processors are saturated with fewer than reached: the number
    // reached comes down to those running.
    bool step_back = false;
    bool operator==(const JobsStep &) const = default;
};

// What to do now. With nothing running one file always starts; with a
// setting, up to it. Else never more files than processors, never more at
// once than the memory free holds (when the system says what is free,
// the settling files counted as still to take theirs), and beyond the
// number reached only once a picture is known and the processors have
// been watched for idle_window_ms: then, with at least idle_cores_wanted
// idle, as many as the idle processors hold at the load each running file
// shows (at least a processor each; without files_cores all the busy time
// counts as theirs, so another program's load only makes the rule
// careful), or as many again as run when half the idle processors hold
// them, at least one. Below the number reached a file is replaced at once
// unless the latest watch found the processors saturated (by files of two
// processors or more each, or beside other work). Never more files
// in all than the processors other work leaves, to the nearest whole one,
// also when replacing.
JobsStep next_step(const JobsView &view);

// The processors' worth other work kept busy over the watch: the busy time
// beyond the files' own; nothing when the files' own is not known.
std::optional<double> other_cores(const JobsView &view);

// How long other work's load is watched, at most, for each measure of it:
// the span grows from the batch's start (other work is seen before the
// first files crowd in beside it) to this, and then moves on.
constexpr qint64 others_window_ms = 1000;

// Other work's processors as the rule keeps them, given the one kept so
// far, a new measure (other_cores over up to others_window_ms) and the
// processors idle over the same span. While the processors had room (at
// least others_room_cores idle) other work got all it asked, so the new
// measure replaces the one kept: a build that ends gives its processors
// back. While they were fuller it got less than it asks (files crowding in
// beside it take some of its time), so a measure then only raises the one
// kept, and by others_rise_cores at least: less is the measure's own noise.
double others_kept(std::optional<double> kept, double measured, double idle_cores);
// Two processors: with less idle, on average over the span, the files'
// threads still took turns on other work's processors. A loop on each of
// 7 of 15 was measured at 5.9 to 6.4 processors with a processor idle in
// the gaps between small clips (and with one processor as room, 9 and 10
// clips ran beside it, for 8 idle).
constexpr double others_room_cores = 2.0;
// Half a processor: what a measure over the first twentieth of a second
// is off by (the processors' and the children's times are counted in
// hundredths of a second). A loop on each of 4 of 8, first measured at
// 4.4, then at 4.7 while the clips crowded in, kept 3 clips for 4 idle.
constexpr double others_rise_cores = 0.5;

} // namespace kestrova

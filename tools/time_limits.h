#pragma once

// Every time limit of the program, in one place, so that the relations
// between them hold by construction.

namespace kestrova {

struct TimeLimits {
    // ffmpeg -version before a batch; a tool that does not answer is as good as missing.
    int encoder_check_ms = 5000;
    // One probe; a hung probe (a dead network share) costs at most this.
    int probe_ms = 10000;
    // Longest any wait of the worker lasts before it looks at the stop flag.
    int poll_slice_ms = 50;
    // After STOP, ffmpeg gets this long to close its file before it is killed.
    int stop_grace_ms = 2000;
    // When the window closes, the same grace is short: nobody waits for the file.
    int shutdown_grace_ms = 500;
    // How long closing the window waits for the worker. The worker notices
    // the flag within one slice and then gives its encoder at most the stop
    // grace (a STOP may have started it just before the close), then kills
    // it. A finished file being moved into place is waited for beyond this.
    int shutdown_wait_ms = 2500;
    // How long closing waits for a finished file to reach the drive (it
    // keeps painting meanwhile): past this the drive is taken for dead, and
    // the program ends without that file.
    int publish_wait_ms = 5 * 60 * 1000;
    // A lock whose file has not been touched for this long is a dead
    // writer's, whatever machine wrote it: a machine that lost power on a
    // shared drive must not block that output for ever.
    int lock_stale_ms = 10 * 60 * 1000;
    // How often a writer touches its locks to show it lives.
    int lock_heartbeat_ms = 60 * 1000;
    // Reading the times of every packet of a long recording whose clock may
    // jump (a demux of the whole file, no decoding).
    int packet_scan_ms = 2 * 60 * 1000;
    // One second of the countdown before the machine sleeps or shuts down
    // once a batch is done.
    int when_done_tick_ms = 1000;
    // Not times to wait but lengths of media: a source longer than this is
    // encoded in pieces of piece_ms each, so that an encode cut short goes
    // on from its last piece (tests make both short).
    int long_source_ms = 2 * 60 * 1000;
    int piece_ms = 60 * 1000;
};

inline constexpr TimeLimits default_limits{};

static_assert(default_limits.shutdown_wait_ms >= default_limits.stop_grace_ms + 2 * default_limits.poll_slice_ms + 100,
              "closing must outwait a stop already under way, or an ordinary close would end as a failure");
static_assert(default_limits.shutdown_grace_ms < default_limits.stop_grace_ms);
// Several beats missed (a slow drive, a busy machine) before anyone takes
// a live writer's lock for a dead one's.
static_assert(default_limits.lock_heartbeat_ms * 5 <= default_limits.lock_stale_ms);

} // namespace kestrova

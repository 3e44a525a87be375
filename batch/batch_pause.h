#pragma once

#include "tools/child_process.h"

// Pausing the batch that runs: Ctrl+Z in kestrova-cli, and a window's PAUSE.
// The encoder and any probe stop where they are (their processes are
// stopped, nothing is ended or lost); the worker goes on waiting for them
// as it waits for a slow encoder, STOP still ends them, and neither the
// time left nor a probe's time limit counts the time paused. Callable from
// any thread and from a signal handler; whoever pauses resumes, also when
// the batch ends meanwhile (a child started while paused is stopped as it
// starts). See pause_children in tools/child_process.h for how.

namespace kestrova {

// False when already paused.
inline bool pause_batch()
{
    return pause_children();
}

// False when not paused.
inline bool resume_batch()
{
    return resume_children();
}

inline bool batch_paused()
{
    return children_paused();
}

// The time paused in all, a pause under way included (milliseconds).
inline qint64 batch_paused_ms()
{
    return children_paused_ms();
}

} // namespace kestrova

#include "keep_awake.h"

#include <utility>

// What every system shares; each system's request and release are in
// keep_awake_linux.cpp (the desktop's D-Bus services), keep_awake_win.cpp,
// keep_awake_mac.cpp, or keep_awake_none.cpp where there is neither.

namespace kestrova {

KeepAwake::KeepAwake(const QString &reason)
    : reason_(reason)
{
}

KeepAwake::~KeepAwake()
{
    idle();
}

void KeepAwake::busy()
{
    if (std::exchange(busy_, true))
        return;
    request();
}

void KeepAwake::idle()
{
    if (!std::exchange(busy_, false))
        return;
    release();
}

} // namespace kestrova

#include "file_system.h"

#include <mutex>

// What every system's drive calls share: the test hook told of each flush.
// The calls themselves are in file_system_posix.cpp and file_system_win.cpp.

namespace kestrova {

namespace {

std::mutex observer_lock;
FlushObserver flush_observer;

} // namespace

void tell_flush_observer(const Path &path)
{
    std::lock_guard lock(observer_lock);
    if (flush_observer)
        flush_observer(path);
}

void set_flush_observer(FlushObserver observer)
{
    std::lock_guard lock(observer_lock);
    // An empty function turns the notices off, since tell_observer tests it before calling.
    flush_observer = std::move(observer);
}

} // namespace kestrova

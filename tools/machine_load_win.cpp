#include "machine_load.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <thread>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// Windows: the process's affinity mask, GetSystemTimes and
// GlobalMemoryStatusEx.

namespace kestrova {

namespace {

quint64 ticks(const FILETIME &time)
{
    return (quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

} // namespace

int usable_cores()
{
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
        int count = 0;
        for (DWORD_PTR mask = process; mask; mask &= mask - 1)
            ++count;
        return count;
    }
    return std::max(1, int(std::thread::hardware_concurrency()));
}

QString processor_set_name()
{
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return QString::number(quint64(process), 16);
    return QString::number(usable_cores());
}

std::optional<CpuTimes> processor_times()
{
    // The whole machine's times: Windows gives no per-processor idle time
    // this cheaply, so with an affinity set the share is the machine's.
    FILETIME idle, kernel, user;
    if (GetSystemTimes(&idle, &kernel, &user)) {
        // Kernel time includes the idle time.
        return CpuTimes{ticks(kernel) - ticks(idle) + ticks(user), ticks(idle)};
    }
    return std::nullopt;
}

std::optional<qint64> free_memory()
{
    MEMORYSTATUSEX memory{};
    memory.dwLength = sizeof memory;
    if (GlobalMemoryStatusEx(&memory))
        return qint64(memory.ullAvailPhys);
    return std::nullopt;
}

std::optional<double> own_cpu_seconds()
{
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user))
        return std::nullopt;
    // In hundreds of nanoseconds.
    return double(ticks(kernel) + ticks(user)) / 1e7;
}

} // namespace kestrova

#include "machine_load.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <thread>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sched.h>
#endif

namespace kestrova {

std::optional<CpuTimes> read_cpu_times(const QByteArray &proc_stat, const std::vector<int> &cpus)
{
    CpuTimes sum;
    size_t found = 0;
    for (const QByteArray &line : proc_stat.split('\n')) {
        if (!line.startsWith("cpu"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QByteArray name = fields.first();
        bool wanted = false;
        if (cpus.empty()) {
            wanted = name == "cpu";
        } else if (name.size() > 3) {
            bool number = false;
            const int cpu = name.mid(3).toInt(&number);
            wanted = number && std::find(cpus.begin(), cpus.end(), cpu) != cpus.end();
        }
        if (!wanted)
            continue;
        // user nice system idle iowait irq softirq steal (guest time is
        // counted in user already).
        if (fields.size() < 9)
            return std::nullopt;
        quint64 values[8];
        for (int k = 0; k < 8; ++k) {
            bool ok = false;
            values[k] = fields[k + 1].toULongLong(&ok);
            if (!ok)
                return std::nullopt;
        }
        sum.idle += values[3] + values[4];
        sum.busy += values[0] + values[1] + values[2] + values[5] + values[6] + values[7];
        ++found;
    }
    if (found == 0 || (!cpus.empty() && found != cpus.size()))
        return std::nullopt;
    return sum;
}

std::optional<qint64> read_available_memory(const QByteArray &meminfo)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            return std::nullopt;
        bool ok = false;
        const qint64 kib = fields[1].toLongLong(&ok);
        if (!ok || kib < 0)
            return std::nullopt;
        return kib * 1024;
    }
    return std::nullopt;
}

namespace {

#ifdef Q_OS_LINUX
// The processors this process may run on, by number.
std::vector<int> allowed_cpus()
{
    std::vector<int> cpus;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            cpus.push_back(cpu);
    }
    return cpus;
}

QByteArray read_all(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The proc files say their size is 0: read until the end.
    return file.readAll();
}
#endif

#ifdef Q_OS_WIN
quint64 ticks(const FILETIME &time)
{
    return (quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}
#endif

} // namespace

int usable_cores()
{
#ifdef Q_OS_LINUX
    if (const std::vector<int> cpus = allowed_cpus(); !cpus.empty())
        return int(cpus.size());
#elif defined(Q_OS_WIN)
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
        int count = 0;
        for (DWORD_PTR mask = process; mask; mask &= mask - 1)
            ++count;
        return count;
    }
#endif
    return std::max(1, int(std::thread::hardware_concurrency()));
}

std::optional<CpuTimes> processor_times()
{
#ifdef Q_OS_LINUX
    return read_cpu_times(read_all("/proc/stat"), allowed_cpus());
#elif defined(Q_OS_WIN)
    // The whole machine's times: Windows gives no per-processor idle time
    // this cheaply, so with an affinity set the share is the machine's.
    FILETIME idle, kernel, user;
    if (GetSystemTimes(&idle, &kernel, &user)) {
        // Kernel time includes the idle time.
        return CpuTimes{ticks(kernel) - ticks(idle) + ticks(user), ticks(idle)};
    }
    return std::nullopt;
#else
    return std::nullopt;
#endif
}

std::optional<qint64> free_memory()
{
#ifdef Q_OS_LINUX
    return read_available_memory(read_all("/proc/meminfo"));
#elif defined(Q_OS_WIN)
    MEMORYSTATUSEX memory{};
    memory.dwLength = sizeof memory;
    if (GlobalMemoryStatusEx(&memory))
        return qint64(memory.ullAvailPhys);
    return std::nullopt;
#else
    return std::nullopt;
#endif
}

MachineSample sample_machine()
{
    return {processor_times(), free_memory()};
}

} // namespace kestrova

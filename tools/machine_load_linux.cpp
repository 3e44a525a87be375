#include "machine_load.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <thread>

#include <sched.h>

// Linux: the processors of the affinity mask, /proc/stat and /proc/meminfo.

namespace kestrova {

namespace {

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

} // namespace

int usable_cores()
{
    if (const std::vector<int> cpus = allowed_cpus(); !cpus.empty())
        return int(cpus.size());
    return std::max(1, int(std::thread::hardware_concurrency()));
}

std::optional<CpuTimes> processor_times()
{
    return read_cpu_times(read_all("/proc/stat"), allowed_cpus());
}

std::optional<qint64> free_memory()
{
    return read_available_memory(read_all("/proc/meminfo"));
}

} // namespace kestrova

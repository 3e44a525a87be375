#include "machine_load.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <thread>

#include <sched.h>
#include <sys/resource.h>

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

QString processor_set_name()
{
    QStringList numbers;
    for (const int cpu : allowed_cpus())
        numbers << QString::number(cpu);
    return numbers.isEmpty() ? QString::number(usable_cores()) : numbers.join(u',');
}

std::optional<CpuTimes> processor_times()
{
    return read_cpu_times(read_all("/proc/stat"), allowed_cpus());
}

std::optional<qint64> free_memory()
{
    return read_available_memory(read_all("/proc/meminfo"));
}

std::optional<double> own_cpu_seconds()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return std::nullopt;
    return double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace kestrova

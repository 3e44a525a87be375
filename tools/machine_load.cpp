/*
 * Turns the text of Linux's /proc/stat and /proc/meminfo into numbers, and pairs the two current
 * readings into one sample. The parsers touch no file, so they work on whatever text they are
 * handed; a field they need but cannot read gives nothing rather than a partial figure.
 */
#include "machine_load.h"

#include <QList>

#include <algorithm>

namespace kestrova {

std::optional<CpuTimes> read_cpu_times(const QByteArray &proc_stat, const std::vector<int> &cpus)
{
    CpuTimes sum;
    size_t found = 0;
    for (const QByteArray &line : proc_stat.split('\n')) {
        if (!line.startsWith("cpu"))
            continue;
        // The total line has two spaces after "cpu"; simplified makes them one, so fields[1] is
        // the user time on every line.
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
        // For "cpu0 10 0 5 80 4 0 1 0" idle grows by 84 and busy by 16.
        sum.idle += values[3] + values[4];
        sum.busy += values[0] + values[1] + values[2] + values[5] + values[6] + values[7];
        ++found;
    }
    // With four processors asked for and three lines found, the sum would be short, so there is no
    // answer.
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
        // The kernel's "kB" here means 1024 bytes: 2048 becomes 2097152.
        return kib * 1024;
    }
    return std::nullopt;
}

MachineSample sample_machine()
{
    return {processor_times(), free_memory()};
}

} // namespace kestrova

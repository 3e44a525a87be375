#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// What the machine shows of its load: the processors' busy and idle time so
// far and the memory free, as the system counts them. The readings of the
// system's own texts are plain functions; sample_machine asks the system
// (Linux: /proc/stat, /proc/meminfo and the processors this process may
// run on; Windows: GetSystemTimes, GlobalMemoryStatusEx and the process's
// affinity).

namespace kestrova {

// Time the processors spent busy and idle, summed over the processors
// counted, in the system's own ticks (only differences mean anything).
struct CpuTimes {
    quint64 busy = 0;
    quint64 idle = 0;
    bool operator==(const CpuTimes &) const = default;
};

// The processors' times from /proc/stat's text, summed over the processors
// numbered in cpus (each "cpuN" line); all of them ("cpu" line) when cpus
// is empty. Idle is idle plus iowait: a processor waiting on the drive
// could run an encode. Nothing when a processor asked for has no line or a
// line cannot be read.
std::optional<CpuTimes> read_cpu_times(const QByteArray &proc_stat, const std::vector<int> &cpus);

// MemAvailable from /proc/meminfo's text, in bytes; nothing without it.
std::optional<qint64> read_available_memory(const QByteArray &meminfo);

struct MachineSample {
    // Nothing when the system would not say.
    std::optional<CpuTimes> cpu;
    std::optional<qint64> free_memory; // bytes
};

// The processors this process may run on (its affinity: what a container,
// taskset or a cluster's scheduler allows it), at least 1.
int usable_cores();
// Those processors as a name: batches whose processors have the same name
// run on the same ones (two shards under one cluster job's set), others on
// processors apart (two jobs' sets on one machine).
QString processor_set_name();

// The machine now, over the processors of usable_cores; or of it only the
// processors' times, or only the memory free (each one read of the system).
MachineSample sample_machine();
std::optional<CpuTimes> processor_times();
std::optional<qint64> free_memory();
// The processor time this program has used so far (all its threads), in
// seconds; only differences mean anything. Nothing when the system does
// not say.
std::optional<double> own_cpu_seconds();

} // namespace kestrova

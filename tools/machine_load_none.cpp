#include "machine_load.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <thread>

// Elsewhere: the processor count alone; no load or memory is read.

namespace kestrova {

int usable_cores()
{
    return std::max(1, int(std::thread::hardware_concurrency()));
}

QString processor_set_name()
{
    return QString::number(usable_cores());
}

std::optional<CpuTimes> processor_times()
{
    return std::nullopt;
}

std::optional<qint64> free_memory()
{
    return std::nullopt;
}

std::optional<double> own_cpu_seconds()
{
    return std::nullopt;
}

} // namespace kestrova

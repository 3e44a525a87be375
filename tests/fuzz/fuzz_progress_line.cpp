// ffmpeg's progress lines are outside text: any line must give a
// percentage between 0 and 100, or nothing.

#include "batch/file_progress.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The first eight bytes become the duration, so NaN, infinite, zero and negative ones reach
// FileProgress too. One object takes every line cut at '\r', so whatever it keeps from earlier
// lines is exercised as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double duration;
    std::memcpy(&duration, data, sizeof duration);
    kestrova::FileProgress progress(duration);
    const QByteArray rest(reinterpret_cast<const char *>(data) + sizeof duration, qsizetype(size - sizeof duration));
    for (const QByteArray &line : rest.split('\r')) {
        if (const std::optional<double> percent = progress.offer(QString::fromLocal8Bit(line))) {
            // Written as a negation so that NaN, which fails both comparisons, aborts too.
            if (!(*percent >= 0 && *percent <= 100))
                std::abort();
            if (kestrova::percent_text(*percent) != QString::number(kestrova::percent_value(*percent)) + u'%')
                std::abort();
        }
    }
    return 0;
}

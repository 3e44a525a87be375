#include "diagnostics.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace kestrova {

namespace {
std::mutex observer_lock;
std::function<void(const QString &)> line_observer;
std::atomic<OutputLines> output_lines{OutputLines::Standard};
} // namespace

void set_output_lines(OutputLines where)
{
    output_lines = where;
}

void write_line(const QString &line, DiagnosticStream stream)
{
    FILE *out = stderr;
    if (stream == DiagnosticStream::Output) {
        const OutputLines where = output_lines;
        out = where == OutputLines::Standard ? stdout : where == OutputLines::ToError ? stderr : nullptr;
    }
    if (out) {
        const QByteArray bytes = line.toLocal8Bit() + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
        std::fflush(out);
    }
    std::lock_guard lock(observer_lock);
    if (line_observer)
        line_observer(line);
}

void set_line_observer(std::function<void(const QString &)> observer)
{
    std::lock_guard lock(observer_lock);
    line_observer = std::move(observer);
}

} // namespace kestrova

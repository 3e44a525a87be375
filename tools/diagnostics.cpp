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

QString escape_controls(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u <= 0x9f)) {
            shown.append(c);
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            shown += QStringLiteral("\\%1").arg(uint(quint8(byte)), 3, 8, QLatin1Char('0'));
    }
    return shown;
}

void set_output_lines(OutputLines where)
{
    output_lines = where;
}

void write_line(const QString &line, DiagnosticStream stream)
{
    FILE *out = stderr;
    const OutputLines where = output_lines;
    if (stream == DiagnosticStream::Output)
        out = where == OutputLines::Standard ? stdout : where == OutputLines::ToError ? stderr : nullptr;
    else if (stream == DiagnosticStream::Outcome)
        out = where == OutputLines::Standard ? stdout : nullptr;
    if (out) {
        // Lines on standard error reach a terminal (the command line's
        // report is on standard output, the window's is on screen): names
        // in them are shown safely there, so none can retitle the terminal
        // or move its cursor. Standard output keeps the window's lines as
        // they are.
        const QString shown = out == stderr ? escape_controls(line) : line;
        const QByteArray bytes = shown.toUtf8() + '\n';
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

/*
 * Finds the files that have stopped changing by comparing each look at the folder with what
 * earlier ones left. A look restarts the wait of changed files, hands out those that have waited
 * long enough and drops those it did not see; what a taken file wrote is recorded afterwards.
 * Entries and writers_ refer to each other, so an entry's output is cleared or replaced only
 * through forget_output, which keeps the two in step.
 */
#include "watch_list.h"

namespace kestrova {

namespace fs = std::filesystem;

QList<Path> WatchList::look(const QList<SeenFile> &files, qint64 now_ms)
{
    ++looks_;
    QList<Path> settled;
    for (const SeenFile &file : files) {
        auto [at, added] = files_.try_emplace(file.name.native());
        Entry &entry = at->second;
        entry.look = looks_;
        if (added || entry.signature != file.signature) {
            // New, or changed since: handled or not, it waits again. Its
            // old output stays its own until the new one replaces it.
            entry.signature = file.signature;
            entry.since_ms = now_ms;
            entry.handled = false;
        }
        // With a settle time of 3000, a file changed at 10000 is held back at 12000 and taken at
        // 13000.
        if (!entry.handled && now_ms - entry.since_ms >= settle_ms_) {
            entry.handled = true;
            settled.append(file.name);
        }
    }
    // Gone from the folder: forgotten, and its output no longer its own.
    for (auto it = files_.begin(); it != files_.end();) {
        if (it->second.look == looks_) {
            ++it;
            continue;
        }
        // Before the erase, since it needs the entry's key and output.
        forget_output(it->first, it->second);
        it = files_.erase(it);
    }
    return settled;
}

void WatchList::forget_output(const fs::path &name, Entry &entry)
{
    if (entry.output.empty())
        return;
    // Two sources can have written the same output, and writers_ names the later one: when the
    // earlier goes, that claim must stay.
    if (const auto at = writers_.find(entry.output); at != writers_.end() && at->second == name)
        writers_.erase(at);
    entry.output.clear();
}

std::optional<qint64> WatchList::next_settled(qint64 now_ms) const
{
    std::optional<qint64> next;
    for (const auto &[name, entry] : files_) {
        if (entry.handled)
            continue;
        // A wait already over is due now, never in the past.
        const qint64 due = qMax(now_ms, entry.since_ms + settle_ms_);
        if (!next || due < *next)
            next = due;
    }
    return next;
}

void WatchList::wrote(const Path &name, const Path &output)
{
    const auto at = files_.find(name.native());
    // A source dropped by a look since it was taken gets no claim on its output.
    if (at == files_.end())
        return;
    forget_output(at->first, at->second);
    at->second.output = output.native();
    writers_[output.native()] = name.native();
}

std::optional<Path> WatchList::writer_of(const Path &output) const
{
    const auto at = writers_.find(output.native());
    if (at == writers_.end())
        return std::nullopt;
    return Path(at->second);
}

} // namespace kestrova

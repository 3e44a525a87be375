#pragma once

#include "tools/path.h"

#include <QList>
#include <QtGlobal>

#include <filesystem>
#include <map>
#include <optional>

// What a watched folder's sources are doing, from one look to the next: the
// rule that a file is taken only once it has stopped changing, and only
// once until it changes again. Plain values in, plain values out: the
// watch loop does the looking and the encoding.

namespace kestrova {

// What a look sees of a file: enough to tell that it is still being
// written (a copy over the network grows, or at least its time moves).
struct FileSignature {
    qint64 size = -1;
    qint64 modified_ns = 0;
    bool operator==(const FileSignature &) const = default;
};

struct SeenFile {
    Path name; // relative to the input folder
    FileSignature signature;
};

class WatchList
{
public:
    explicit WatchList(qint64 settle_ms)
        : settle_ms_(settle_ms)
    {
    }

    // One look at the folder at now_ms (a steady clock): every source there
    // is, in listing order. A file not seen before, or seen changed, waits
    // from now; a file no longer there is forgotten, so what is kept is
    // never more than what the folder holds. Returns the files that have
    // now stayed as they are for the settle time and are not yet handled,
    // in listing order; each is taken as handled in the state it was seen.
    QList<Path> look(const QList<SeenFile> &files, qint64 now_ms);

    // The earliest time a file waiting now would be settled, if one waits:
    // the look that confirms it should come then, not a whole poll later.
    std::optional<qint64> next_settled(qint64 now_ms) const;

    // A taken file wrote (or already had) its output, relative to the
    // output folder; a later source of the same output must not overwrite
    // it while this one is still there.
    void wrote(const Path &name, const Path &output);
    // The source, still there, that wrote output; nothing when none did.
    std::optional<Path> writer_of(const Path &output) const;

    // How many files are kept (for the long-run check of memory).
    qsizetype size() const { return qsizetype(files_.size()); }

private:
    struct Entry {
        FileSignature signature;
        qint64 since_ms = 0; // when it was first seen as it is
        bool handled = false;
        std::filesystem::path output; // what it wrote; empty when nothing
        quint64 look = 0;             // the last look that saw it
    };
    void forget_output(const std::filesystem::path &name, Entry &entry);

    qint64 settle_ms_;
    quint64 looks_ = 0;
    std::map<std::filesystem::path, Entry> files_;
    std::map<std::filesystem::path, std::filesystem::path> writers_; // output -> source
};

} // namespace kestrova

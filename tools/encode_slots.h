#pragma once

#include "unique_handle.h"

#include <QString>

#include <optional>

// The encodes that every batch of this user runs on one set of processors
// hold between them, counted across programs: shards started together on
// one machine, a watch beside a window's batch. Each batch's rule sees the
// others' files only as other work, and at their first watch all of them
// see the processors idle, so without a count they shared (two shards of
// 60 clips on 15 processors) ran 19 and 20 files at once between them.
// A slot is a file in the user's own runtime folder, held by a lock the
// system lets go when the holder closes it or ends however it ends, so a
// crashed program frees its slots.

namespace kestrova {

class EncodeSlot
{
public:
    EncodeSlot() = default;
    explicit EncodeSlot(UniqueHandle held)
        : held_(std::move(held))
    {
    }
    // Whether it holds a slot (one from a pool that could not be opened
    // holds none, and counts as taken).
    bool held() const { return held_.valid(); }

private:
    UniqueHandle held_;
};

class EncodeSlots
{
public:
    // The pool of count slots shared by the batches whose processors are
    // named processors (processor_set_name), in folder; an empty folder is
    // the user's runtime folder (encode_slots_folder).
    EncodeSlots(int count, const QString &processors, const QString &folder = {});
    // Whether the pool could be opened; without it every take succeeds and
    // the batch's own rule alone decides.
    bool counted() const { return !folder_.isEmpty(); }
    // A free slot, held until the one returned ends; nothing when every
    // slot is held, by this program or another.
    std::optional<EncodeSlot> take() const;

private:
    int count_ = 1;
    QString folder_;
};

// The user's own folder for the slots, made if it is not there (only the
// user may enter it); empty when there is none.
QString encode_slots_folder();

// Each system's half (encode_slots_posix.cpp, encode_slots_win.cpp): the
// slot file's lock taken without waiting, or nothing when another holds it
// (or the file cannot be opened).
UniqueHandle lock_slot_file(const QString &path);

} // namespace kestrova

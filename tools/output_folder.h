#pragma once

#include "expected.h"
#include "path.h"
#include "unique_handle.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

// The output folder as the batch holds it: one handle, opened once, through
// which every step in it is taken. Other people and machines may write to
// an output folder too (a NAS share, a lab's folder), and any name there can
// be made a link that leads somewhere else: a mirrored subfolder, a lock, the
// output folder itself swapped for one mid-batch. A path is looked up anew
// at each use and would follow such a link; a handle is the folder that was
// opened. So the user's path is resolved once, the folder opened as itself,
// and every folder made, file opened, locked, removed, renamed or looked at
// there is reached from that handle, one name at a time, never through a
// link. (On Windows each folder is opened as itself, refused when it is a
// reparse point, and held open without sharing deletion, so that nobody can
// rename or replace it while the batch holds it; names in it are then
// reached by path.)

namespace kestrova {

// Why the output folder, or a folder made in it, could not be opened, made
// or written to; why is the system's own words for it.
Failure folder_not_writable(const QString &why);

class FolderLock;
class OutputFolder;

// Why a lock was not taken: Clash when someone else's live lock holds the
// name (host: its machine, when the lock says), Unreachable when the folder
// takes no lock (the reason in plain words).
struct LockRefusal {
    Failure failure;
    QString host;
};

class OutputFolder
{
public:
    // Opens the folder the user chose: its path is resolved once (links on
    // the way are the user's own choice), and the folder itself is opened.
    // Unreachable, with the reason in plain words, when it cannot be.
    static Expected<std::unique_ptr<OutputFolder>> open(const Path &folder);
    ~OutputFolder();
    OutputFolder(const OutputFolder &) = delete;
    OutputFolder &operator=(const OutputFolder &) = delete;

    // The subfolder relative ("Season 1/Extras") of this folder, each folder
    // on the way opened from the one before, made when missing, and refused
    // when it is a link: "the output's subfolder Season 1 is a link; nothing
    // is written through links".
    // Unreachable when it cannot be had.
    Expected<std::unique_ptr<OutputFolder>> subfolder(const Path &relative) const;

    // Where the folder is, for messages and for the tools; nothing of the
    // program opens a file through it.
    const Path &path() const { return path_; }

    // Removes a file there; a link is removed, never followed.
    void remove(const Path &name) const;
    // Every name in the folder (folders and links too).
    QList<Path> names() const;
    // Whether name is a folder (not a link to one).
    bool is_folder(const Path &name) const;
    // Whether the drive takes names that differ only in case for one file
    // (FAT and exFAT sticks, NTFS): a hidden probe file made there and
    // looked up in the other case. Nothing when nothing can be made there.
    std::optional<bool> ignores_case() const;
    // Why nothing can be written here, found by trying, in plain words with
    // the system's own reason: used when a small file could not be made.
    QString write_problem() const;
    // Writes the folder's entries to the drive (a rename in it survives a
    // power cut); nothing where the system offers no such call.
    void flush() const;

    // Takes the lock name here: made only where no file or link has the
    // name, in the form every Kestrova reads (QLockFile's: process id,
    // program, host, machine and boot ids). One that is there already is
    // judged: dead when its process is gone on its own machine, or when it
    // was last touched more than stale_ms ago by the drive's own clock, read
    // from clock, a lock of this batch's in this folder that it touches
    // (without clock nothing is judged, and any lock there holds). A dead
    // lock is removed and the name taken; a link at the name always holds.
    Expected<std::unique_ptr<FolderLock>, LockRefusal> take_lock(const Path &name, qint64 stale_ms,
                                                                 FolderLock *clock) const;

    // The folder's handle, for the private folder made in it.
    UniqueHandle::Native handle() const { return handle_.get(); }

private:
    OutputFolder() = default;
    // Makes lock's file under its name holding its contents, where nothing
    // has the name, and ties lock to it: each system's own step of take_lock.
    enum class Made { Made, Exists, Failed };
    Made make_lock_file(FolderLock &lock, QString *problem) const;

    Path path_;
    UniqueHandle handle_;
};

// A lock this batch holds in an output folder. It shows that its writer
// lives by being touched (beat); it is this lock's only while the file under
// its name is still the one it made and still says so: a writer that finds
// it taken over (another machine judged it dead and took the name) never
// touches or removes it again. Safe to use from two threads.
class FolderLock
{
public:
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Touches the lock, through its own handle, if it is still this one's,
    // and answers the time the drive gave it (milliseconds since 1970): the
    // drive's own clock, whatever this machine's says. Nothing once the lock
    // is no longer this one's.
    std::optional<qint64> beat();
    // Whether the lock was found taken over or removed.
    bool lost();
    // Removes the lock if it is still this one's; then nothing more.
    void release();

private:
    friend class OutputFolder;
    FolderLock() = default;
    bool still_ours();

    std::mutex lock_;
    Path name_;
    QByteArray contents_;
    bool lost_ = false;
    bool released_ = false;
    UniqueHandle file_;
#ifdef Q_OS_WIN
    Path path_;
#else
    UniqueHandle folder_;
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
#endif
};

} // namespace kestrova

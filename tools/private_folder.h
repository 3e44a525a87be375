#pragma once

#include "expected.h"
#include "output_folder.h"
#include "path.h"

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

// A folder of the program's own inside an output folder that other people
// and machines may write to as well (a NAS share, a lab's project folder).
// A name there that anyone could predict could also hold a link that
// someone else planted, and opening, timing or renaming through it would
// write wherever the link points. So a batch writes its unfinished outputs
// into a folder it makes for itself (made fresh, owner-only), and every step
// on them goes through that folder's own handle, never through a path that
// another user could change underneath.

namespace kestrova {

class PrivateFolder
{
public:
    // A new name for one: ".kestrova-<random>.work", random enough that
    // nobody guesses it ahead.
    static Path new_name();
    // Makes the folder name in parent, through parent's handle, refusing a
    // name that is already there. Unreachable, with the reason in plain
    // words, when parent cannot hold it; a folder of that name that was
    // there already is never touched.
    static Expected<std::unique_ptr<PrivateFolder>> make(const OutputFolder &parent, const Path &name);
    // A folder of the program's own that outlives the batch (what a long
    // file's encode has finished, for a later run): the one of that name in
    // parent when it is this user's folder and no link, made owner-only
    // when there is none. Clash, with the reason in plain words, when the
    // name holds anything else (it is left as it is), Unreachable when
    // parent cannot hold it. Such a folder is not removed when the object
    // goes; discard() removes it.
    static Expected<std::unique_ptr<PrivateFolder>> open_kept(const OutputFolder &parent, const Path &name);
    // Removes whatever is still in the folder, then the folder, if the name
    // still holds the folder this object made; a kept folder stays.
    ~PrivateFolder();
    // Removes a kept folder and what it holds, now.
    void discard();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    // Where the folder is, for messages and tests; nothing of the program
    // opens a file through it.
    const Path &path() const { return path_; }
    // The handle a child must inherit to open tool_path() names (-1 where
    // children open plain paths).
    int handle() const { return folder_; }
    // The name under which a child holding handle() opens entry: through the
    // folder's handle where the system has a name for it (/proc/self/fd on
    // Linux), so a folder renamed away and replaced by a link mid-encode
    // still gets the file; else the plain path.
    QString tool_path(const Path &entry) const;

    // The entry's size when it is a regular file (not a link); nothing else.
    std::optional<qint64> file_size(const Path &entry) const;
    // Removes an entry; a link is removed, never followed.
    void remove(const Path &entry) const;
    // A small file's bytes (a regular file, not a link); nothing when it
    // cannot be read.
    std::optional<QByteArray> read(const Path &entry) const;
    // Replaces a small file by bytes in one step that survives a power cut:
    // written under a name of its own, on the drive, renamed over entry, the
    // folder's entries on the drive. The reason in plain words when it fails.
    std::optional<QString> write(const Path &entry, const QByteArray &bytes) const;
    // Puts an entry's data on the drive; the reason when it cannot.
    std::optional<QString> flush(const Path &entry) const;
    // Publishes a finished entry under final_name in the parent folder (the
    // one it was made in, through its handle, wherever that folder's path
    // leads now): it takes the time given (if any), its data goes to the
    // drive, one rename puts it in place, and the parent's entries go to the
    // drive. A link at the final name is refused, not followed or replaced.
    // The reason in plain words when it fails (the entry is then left for
    // the caller).
    std::optional<QString> publish(const Path &entry, const Path &final_name,
                                   std::optional<std::filesystem::file_time_type> time) const;

    // Removes the folder name in parent that a dead run of the program left
    // behind, and what it holds, following no link. Quietly leaves what it
    // may not remove (a folder of another user's).
    static void remove_left_behind(const OutputFolder &parent, const Path &name);
    // Whether a name is one of these folders.
    static bool is_work_folder_name(const Path &name);

private:
    PrivateFolder() = default;
    Path path_;
    Path name_;
#ifdef Q_OS_WIN
    UniqueHandle held_; // the folder, held open so that nobody replaces it
#else
    int parent_ = -1; // the parent's handle, a copy of its own
    // The folder made, and which one it is (what the name must still hold
    // for it to be removed).
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
#endif
    int folder_ = -1;
    bool kept_ = false;
};

} // namespace kestrova

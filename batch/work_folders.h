#pragma once

#include "tools/expected.h"
#include "tools/failure.h"
#include "tools/output_folder.h"
#include "tools/path.h"
#include "tools/private_folder.h"
#include "tools/time_limits.h"

#include <QString>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

// Where a batch writes its outputs and how it shows other programs (on this
// machine or another one sharing the drive) what it owns.
//
// Each output folder the batch writes to is opened once (OutputFolder) and
// held for the batch: every step in it, and in its mirrored subfolders, goes
// through that handle. In each folder it writes to, the batch makes a
// private folder (PrivateFolder) and holds a lock beside it named after it;
// each output under way also holds its own lock. The locks are touched while
// the batch lives, from a thread of their own, whatever the batch is waiting
// for (an encode, a probe, a flush on a slow drive, a watch's idle hours), so
// a lock nobody touched for the stale age, by the drive's own clock, is a
// dead writer's whatever machine wrote it, and so is the private folder
// beside it, which the next batch there removes. On the writer's own machine
// a lock whose process is gone is dead at once.

namespace kestrova {

class FileFolders;

class WorkFolders
{
public:
    explicit WorkFolders(const TimeLimits &limits);
    // Lets go of everything still held: private folders removed, locks let go.
    ~WorkFolders();
    // The same, before the batch tells its end, so that the output folder
    // is as the user will find it once the closing box is up. The batch
    // writes nothing more after it, and every file's folders have ended.
    void clear();
    WorkFolders(const WorkFolders &) = delete;
    WorkFolders &operator=(const WorkFolders &) = delete;

    // A file begins. The folder its output goes to: output_folder, opened the
    // first time the batch writes there and held for the batch (whatever is
    // put under its path later is never followed), or its mirrored subfolder
    // subfolder, each folder on the way opened from the one before it, made
    // when missing, never through a link. Why not (Unreachable, in plain
    // words: "the output's subfolder b is a link; nothing is written through
    // links") when it cannot be had. The file's until the handle goes.
    Expected<FileFolders> begin_file(const Path &output_folder, const Path &subfolder);

    // Whether the drive of folder (as folder_key names it) takes names that
    // differ only in case for one file, as a file under way there found;
    // nothing when no file has found it yet (FileFolders::ignores_case asks).
    std::optional<bool> ignores_case(const Path &folder);

private:
    friend class FileFolders;

    // A private folder and the lock beside it that says it lives.
    struct Work {
        std::unique_ptr<FolderLock> lock;
        // Declared after the lock, so it goes first: a lock without its
        // folder is harmless, a folder without its lock looks dead.
        std::unique_ptr<PrivateFolder> folder;
    };
    struct Root {
        std::unique_ptr<OutputFolder> folder;
        Work work;
    };

    std::optional<Failure> make_work(const OutputFolder &folder, Work &work);
    void remove_dead_runs(const OutputFolder &folder, FolderLock &clock);
    void drop(Work &work);
    void keep_beating(FolderLock *lock);
    void stop_beating(FolderLock *lock);
    void beat_until_ended();

    const TimeLimits limits_;
    // What the files under way share (the batch encodes several at once,
    // each on a thread of its own): the roots with their private folders,
    // what is known of each drive's case, the folders swept. Each file's
    // own folders are its FileFolders'.
    std::mutex lock_;
    // By the path the batch was given; a root stays until clear(), so a
    // file's handle may point at its own.
    std::map<std::filesystem::path, Root> roots_;
    std::map<std::filesystem::path, bool> ignores_case_;
    // The folders whose dead runs were looked for, once a batch each.
    std::set<std::filesystem::path> swept_;

    // The locks to touch, and the thread that touches them every heartbeat.
    std::mutex beating_lock_;
    std::condition_variable beating_changed_;
    std::vector<FolderLock *> beating_;
    bool ending_ = false;
    std::thread heart_;
};

// The folders of one file under way, from WorkFolders::begin_file until the
// handle goes: the folder its output goes to, its private folder, its
// output's lock. It is passed down to whatever works on the file, on
// whichever thread; what it shares with the other files (the root's private
// folder, the heartbeat) it reaches through its WorkFolders, which outlives
// it, under that one's lock. When it goes the file has ended: its lock is
// let go (if still its own), the private folder of a subfolder removed.
class FileFolders
{
public:
    FileFolders(FileFolders &&other) noexcept;
    FileFolders &operator=(FileFolders &&) = delete;
    FileFolders(const FileFolders &) = delete;
    ~FileFolders();

    // The folder the file's output goes to.
    const OutputFolder &place() const { return subfolder_ ? *subfolder_ : *root_->folder; }
    // The batch's private folder in the file's folder, made when first asked
    // for, once the folders that dead runs left there are removed: in the
    // output folder itself it stays for the batch, in a mirrored subfolder
    // only while the file is written (the handle holds it). Why not
    // (Unreachable, in plain words) when it cannot be made.
    Expected<PrivateFolder *> private_folder();
    // Takes the lock (named lock_name) of the output output_name in the
    // file's folder, once its private folder is there. Nothing when taken;
    // else why the output cannot be written now: Clash, "another Kestrova
    // (on host nas-2) is writing clip_encoded.mp4", or Unreachable, why the
    // folder takes no lock. Held, and touched, until the handle goes.
    std::optional<Failure> lock_output(const Path &lock_name, const Path &output_name);
    // Whether the drive of folder (as folder_key names it) takes names that
    // differ only in case for one file: what was found before; else asked,
    // through its handle, of the file's folder when it is that one; nothing
    // when it is not known.
    std::optional<bool> ignores_case(const Path &folder);

private:
    friend class WorkFolders;
    FileFolders(WorkFolders &owner, WorkFolders::Root &root, std::unique_ptr<OutputFolder> subfolder);

    WorkFolders *owner_; // nothing once moved from
    WorkFolders::Root *root_;
    std::unique_ptr<OutputFolder> subfolder_; // when the output goes into one
    std::filesystem::path key_;               // folder_key of the file's folder
    WorkFolders::Work work_;                  // the subfolder's private folder
    std::unique_ptr<FolderLock> output_lock_;
};

} // namespace kestrova

#pragma once

#include "tools/path.h"
#include "tools/private_folder.h"
#include "tools/time_limits.h"

#include <QElapsedTimer>
#include <QString>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

class QLockFile;

// Where a batch writes its unfinished outputs and how it shows other
// programs (on this machine or another one sharing the drive) what it owns.
//
// In each output folder it writes to, the batch makes a private folder
// (PrivateFolder) and holds a lock beside it named after it; each output
// under way also holds its own lock (output_lock). The locks' files are
// touched while the batch lives, so a lock nobody touched for the stale age
// is a dead writer's whatever machine wrote it, and so is the private folder
// beside it, which the next batch there removes. On the writer's own
// machine a lock whose process is gone is dead at once.

namespace kestrova {

// Takes the lock of one output under way. Nothing when taken; else why the
// output cannot be written now, in plain words: "another Kestrova (on host
// nas-2) is writing clip_encoded.mp4", or why the folder takes no lock.
std::optional<QString> lock_output(QLockFile &lock, const Path &output, const TimeLimits &limits);

class WorkFolders
{
public:
    explicit WorkFolders(const TimeLimits &limits);
    ~WorkFolders();
    WorkFolders(const WorkFolders &) = delete;
    WorkFolders &operator=(const WorkFolders &) = delete;

    // The batch's private folder in folder, made when first asked for, once
    // the folders that dead runs left there are removed. Nothing, with the
    // reason in plain words, when it cannot be made.
    PrivateFolder *in(const Path &folder, QString *why);

    // The lock of the output under way, which beats with the batch's own
    // until let go.
    void hold(const Path &lock) { held_ = lock; }
    void let_go() { held_.reset(); }

    // Lets go of every private folder and lock: the batch writes nothing
    // more. Called before the batch tells its end, so that the output
    // folder is as the user will find it once the closing box is up.
    void clear();

    // Touches every lock the batch holds when a beat is due; costs one clock
    // reading otherwise, so the worker calls it at every turn of its waits.
    void beat();

private:
    struct Folder {
        Path lock_path;
        std::unique_ptr<QLockFile> lock;
        // Declared after the lock, so it goes first: a lock without its
        // folder is harmless, a folder without its lock looks dead.
        std::unique_ptr<PrivateFolder> folder;
    };
    void remove_dead_runs(const Path &folder) const;

    TimeLimits limits_;
    std::map<std::filesystem::path, Folder> folders_;
    std::optional<Path> held_;
    QElapsedTimer since_beat_;
};

} // namespace kestrova

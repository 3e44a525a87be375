#include "work_folders.h"

#include "output_names.h"
#include "tools/file_system.h"

#include <QLockFile>

#include <system_error>

namespace kestrova {

namespace fs = std::filesystem;

std::optional<QString> lock_output(QLockFile &lock, const Path &output, const TimeLimits &limits)
{
    // An encode may take hours: a live owner is told by its heartbeat, and
    // by its process on its own machine, never by how long it has worked.
    lock.setStaleLockTime(limits.lock_stale_ms);
    if (lock.tryLock(0))
        return std::nullopt;
    if (lock.error() != QLockFile::LockFailedError)
        return folder_write_problem(output.parent());
    qint64 pid = 0;
    QString host;
    const QString name = output.file_name().text();
    if (lock.getLockInfo(&pid, &host, nullptr) && !host.isEmpty())
        return QStringLiteral("another Kestrova (on host %1) is writing %2").arg(host, name);
    return QStringLiteral("another Kestrova is writing %1").arg(name);
}

WorkFolders::WorkFolders(const TimeLimits &limits)
    : limits_(limits)
{
    since_beat_.start();
}

WorkFolders::~WorkFolders() = default;

void WorkFolders::clear()
{
    held_.reset();
    folders_.clear();
}

void WorkFolders::remove_dead_runs(const Path &folder) const
{
    std::error_code error;
    for (fs::directory_iterator it(folder.native(), error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        const Path name(it->path().filename());
        std::error_code ignored;
        if (!PrivateFolder::is_work_folder_name(name) || !it->is_directory(ignored) || it->is_symlink(ignored))
            continue;
        // Its lock is free, or dead by the rule every writer follows: then
        // nobody will ever finish what the folder holds.
        const Path work = folder / name;
        QLockFile lock(output_lock(work).text());
        lock.setStaleLockTime(limits_.lock_stale_ms);
        if (lock.tryLock(0)) {
            PrivateFolder::remove_left_behind(work);
            lock.unlock();
        }
    }
}

PrivateFolder *WorkFolders::in(const Path &folder, QString *why)
{
    const auto known = folders_.find(folder.native());
    if (known != folders_.end())
        return known->second.folder.get();
    remove_dead_runs(folder);
    // The lock first, then the folder: a folder whose lock is missing or
    // dead is never one still being made.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Path name = PrivateFolder::new_name();
        const Path lock_path = output_lock(folder / name);
        auto lock = std::make_unique<QLockFile>(lock_path.text());
        lock->setStaleLockTime(limits_.lock_stale_ms);
        if (!lock->tryLock(0)) {
            if (lock->error() != QLockFile::LockFailedError) {
                *why = folder_write_problem(folder);
                return nullptr;
            }
            continue; // a name someone else has: draw again
        }
        std::unique_ptr<PrivateFolder> made = PrivateFolder::make(folder, name, why);
        if (!made)
            return nullptr;
        Folder &kept = folders_[folder.native()];
        kept.lock_path = lock_path;
        kept.lock = std::move(lock);
        kept.folder = std::move(made);
        return kept.folder.get();
    }
    *why = QStringLiteral("the output folder could not be written to");
    return nullptr;
}

void WorkFolders::beat()
{
    if (since_beat_.elapsed() < limits_.lock_heartbeat_ms)
        return;
    since_beat_.restart();
    for (const auto &[path, folder] : folders_)
        refresh_time(folder.lock_path);
    if (held_)
        refresh_time(*held_);
}

} // namespace kestrova

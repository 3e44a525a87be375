#include "work_folders.h"

#include "tools/ui_language.h"

#include <QCoreApplication>

#include "output_names.h"

#include <algorithm>
#include <chrono>

namespace kestrova {

namespace fs = std::filesystem;

WorkFolders::WorkFolders(const TimeLimits &limits)
    : limits_(limits)
{
}

WorkFolders::~WorkFolders()
{
    clear();
}

WorkFolders::File *WorkFolders::own_file()
{
    const auto file = files_.find(std::this_thread::get_id());
    return file == files_.end() ? nullptr : &file->second;
}

const WorkFolders::File *WorkFolders::own_file() const
{
    const auto file = files_.find(std::this_thread::get_id());
    return file == files_.end() ? nullptr : &file->second;
}

void WorkFolders::clear()
{
    std::lock_guard files(files_lock_);
    end_file();
    {
        std::lock_guard hold(beating_lock_);
        ending_ = true;
    }
    beating_changed_.notify_all();
    if (heart_.joinable())
        heart_.join();
    // Nothing beats any more: each private folder goes, then its lock.
    for (auto &[path, root] : roots_)
        drop(root.work);
    roots_.clear();
}

const OutputFolder *WorkFolders::begin_file(const Path &output_folder, const Path &subfolder, QString *why)
{
    std::lock_guard files(files_lock_);
    end_file();
    auto root = roots_.find(output_folder.native());
    if (root == roots_.end()) {
        // Not kept when it cannot be opened: a folder that comes back is
        // written to by the next file.
        Expected<std::unique_ptr<OutputFolder>> opened = OutputFolder::open(output_folder);
        if (!opened) {
            *why = opened.failure().text;
            return nullptr;
        }
        root = roots_.emplace(output_folder.native(), Root{std::move(opened.value()), {}}).first;
    }
    File file;
    file.root = &root->second;
    if (!subfolder.native().empty()) {
        Expected<std::unique_ptr<OutputFolder>> opened = root->second.folder->subfolder(subfolder);
        if (!opened) {
            *why = opened.failure().text;
            return nullptr;
        }
        file.subfolder = std::move(opened.value());
    }
    file.key = folder_key(file.folder().path());
    return &files_.insert_or_assign(std::this_thread::get_id(), std::move(file)).first->second.folder();
}

const OutputFolder *WorkFolders::place() const
{
    std::lock_guard files(files_lock_);
    const File *file = own_file();
    return file ? &file->folder() : nullptr;
}

PrivateFolder *WorkFolders::private_folder(QString *why)
{
    std::lock_guard files(files_lock_);
    File *const file = own_file();
    if (!file) {
        //: Why a file failed
        *why = QCoreApplication::translate("kestrova::WorkFolders", "the output folder could not be written to");
        return nullptr;
    }
    Work &work = file->subfolder ? file->work : file->root->work;
    if (!work.folder && !make_work(file->folder(), work, why))
        return nullptr;
    return work.folder.get();
}

std::optional<QString> WorkFolders::lock_output(const Path &lock_name, const Path &output_name)
{
    std::lock_guard files(files_lock_);
    QString why;
    if (!private_folder(&why))
        return why;
    File *const file = own_file();
    // The private folder's lock is this batch's own file in the folder: its
    // time, just touched, is the drive's clock that other locks are judged by.
    FolderLock *clock = (file->subfolder ? file->work : file->root->work).lock.get();
    auto taken = file->folder().take_lock(lock_name, limits_.lock_stale_ms, clock);
    if (taken) {
        file->output_lock = std::move(taken.value());
        keep_beating(file->output_lock.get());
        return std::nullopt;
    }
    if (taken.failure().failure.kind != Failure::Kind::Clash)
        return taken.failure().failure.text;
    const QString name = output_name.text();
    if (!taken.failure().host.isEmpty())
        //: Why a file is left alone: another machine (%1 is its host name) writes its output, named %2
        return QCoreApplication::translate("kestrova::WorkFolders", "another Kestrova (on host %1) is writing %2")
            .arg(taken.failure().host, embedded_name(name));
    //: Why a file is left alone: another Kestrova on this machine writes its output, named %1
    return QCoreApplication::translate("kestrova::WorkFolders", "another Kestrova is writing %1")
        .arg(embedded_name(name));
}

void WorkFolders::end_file()
{
    std::lock_guard files(files_lock_);
    File *const file = own_file();
    if (!file)
        return;
    if (file->output_lock) {
        stop_beating(file->output_lock.get());
        file->output_lock->release();
    }
    // A subfolder's private folder goes with its file: a tree of a thousand
    // folders does not hold a thousand of them until the batch ends.
    drop(file->work);
    files_.erase(std::this_thread::get_id());
}

std::optional<bool> WorkFolders::ignores_case(const Path &folder)
{
    std::lock_guard files(files_lock_);
    const File *const file = own_file();
    if (const auto known = ignores_case_.find(folder.native()); known != ignores_case_.end())
        return known->second;
    if (!file || file->key != folder.native())
        return std::nullopt;
    const std::optional<bool> answer = file->folder().ignores_case();
    if (answer)
        ignores_case_.emplace(folder.native(), *answer);
    return answer;
}

bool WorkFolders::make_work(const OutputFolder &folder, Work &work, QString *why)
{
    // The lock first, then the folder: a folder whose lock is missing or
    // dead is never one still being made.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Path name = PrivateFolder::new_name();
        auto taken = folder.take_lock(output_lock(name), limits_.lock_stale_ms, nullptr);
        if (!taken) {
            if (taken.failure().failure.kind != Failure::Kind::Clash) {
                *why = taken.failure().failure.text;
                return false;
            }
            continue; // a name someone else has: draw again
        }
        if (swept_.insert(folder.path().native()).second)
            remove_dead_runs(folder, *taken.value());
        Expected<std::unique_ptr<PrivateFolder>> made = PrivateFolder::make(folder, name);
        if (!made) {
            *why = made.failure().text;
            taken.value()->release();
            return false;
        }
        work.lock = std::move(taken.value());
        work.folder = std::move(made.value());
        keep_beating(work.lock.get());
        return true;
    }
    *why = QCoreApplication::translate("kestrova::WorkFolders", "the output folder could not be written to");
    return false;
}

void WorkFolders::remove_dead_runs(const OutputFolder &folder, FolderLock &clock)
{
    for (const Path &name : folder.names()) {
        if (!PrivateFolder::is_work_folder_name(name) || !folder.is_folder(name))
            continue;
        // Its lock is free, or dead by the rule every writer follows: then
        // nobody will ever finish what the folder holds.
        auto taken = folder.take_lock(output_lock(name), limits_.lock_stale_ms, &clock);
        if (taken) {
            PrivateFolder::remove_left_behind(folder, name);
            taken.value()->release();
        }
    }
}

void WorkFolders::drop(Work &work)
{
    if (work.lock)
        stop_beating(work.lock.get());
    work.folder.reset();
    work.lock.reset();
}

void WorkFolders::keep_beating(FolderLock *lock)
{
    std::lock_guard hold(beating_lock_);
    beating_.push_back(lock);
    if (!heart_.joinable())
        heart_ = std::thread([this] { beat_until_ended(); });
}

void WorkFolders::stop_beating(FolderLock *lock)
{
    // Waits for a beat under way: once this returns, nothing touches lock.
    std::lock_guard hold(beating_lock_);
    beating_.erase(std::remove(beating_.begin(), beating_.end(), lock), beating_.end());
}

void WorkFolders::beat_until_ended()
{
    const auto every = std::chrono::milliseconds(std::max(1, limits_.lock_heartbeat_ms));
    // The end is looked at every slice, not only when told: a lost wake-up
    // (batch_run.cpp says where one was seen) would keep the batch's end
    // waiting for the next beat.
    const auto slice = std::min<std::chrono::milliseconds>(every, std::chrono::milliseconds(100));
    auto next_beat = std::chrono::steady_clock::now() + every;
    std::unique_lock hold(beating_lock_);
    while (!beating_changed_.wait_for(hold, slice, [this] { return ending_; })) {
        if (std::chrono::steady_clock::now() < next_beat)
            continue;
        next_beat = std::chrono::steady_clock::now() + every;
        // A lock found taken over says so and is touched no more.
        for (FolderLock *lock : beating_)
            lock->beat();
    }
}

} // namespace kestrova

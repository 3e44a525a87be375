#include "work_folders.h"

#include "tools/ui_language.h"

#include <QCoreApplication>

#include "output_names.h"

#include <algorithm>
#include <chrono>
#include <utility>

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

void WorkFolders::clear()
{
    std::lock_guard hold(lock_);
    {
        std::lock_guard beats(beating_lock_);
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

Expected<FileFolders> WorkFolders::begin_file(const Path &output_folder, const Path &subfolder)
{
    std::lock_guard hold(lock_);
    auto root = roots_.find(output_folder.native());
    if (root == roots_.end()) {
        // Not kept when it cannot be opened: a folder that comes back is
        // written to by the next file.
        Expected<std::unique_ptr<OutputFolder>> opened = OutputFolder::open(output_folder);
        if (!opened)
            return opened.failure();
        root = roots_.emplace(output_folder.native(), Root{std::move(opened.value()), {}}).first;
    }
    std::unique_ptr<OutputFolder> own;
    if (!subfolder.native().empty()) {
        Expected<std::unique_ptr<OutputFolder>> opened = root->second.folder->subfolder(subfolder);
        if (!opened)
            return opened.failure();
        own = std::move(opened.value());
    }
    return FileFolders(*this, root->second, std::move(own));
}

std::optional<bool> WorkFolders::ignores_case(const Path &folder)
{
    std::lock_guard hold(lock_);
    if (const auto known = ignores_case_.find(folder.native()); known != ignores_case_.end())
        return known->second;
    return std::nullopt;
}

FileFolders::FileFolders(WorkFolders &owner, WorkFolders::Root &root, std::unique_ptr<OutputFolder> subfolder)
    : owner_(&owner)
    , root_(&root)
    , subfolder_(std::move(subfolder))
{
    key_ = folder_key(place().path());
}

FileFolders::FileFolders(FileFolders &&other) noexcept
    : owner_(std::exchange(other.owner_, nullptr))
    , root_(other.root_)
    , subfolder_(std::move(other.subfolder_))
    , key_(std::move(other.key_))
    , work_(std::move(other.work_))
    , output_lock_(std::move(other.output_lock_))
{
}

FileFolders::~FileFolders()
{
    if (!owner_)
        return;
    std::lock_guard hold(owner_->lock_);
    if (output_lock_) {
        owner_->stop_beating(output_lock_.get());
        output_lock_->release();
    }
    // A subfolder's private folder goes with its file: a tree of a thousand
    // folders does not hold a thousand of them until the batch ends.
    owner_->drop(work_);
}

Expected<PrivateFolder *> FileFolders::private_folder()
{
    std::lock_guard hold(owner_->lock_);
    WorkFolders::Work &work = subfolder_ ? work_ : root_->work;
    if (!work.folder) {
        if (std::optional<Failure> failed = owner_->make_work(place(), work))
            return std::move(*failed);
    }
    return work.folder.get();
}

std::optional<Failure> FileFolders::lock_output(const Path &lock_name, const Path &output_name)
{
    Expected<PrivateFolder *> made = private_folder();
    if (!made)
        return made.failure();
    std::lock_guard hold(owner_->lock_);
    // The private folder's lock is this batch's own file in the folder: its
    // time, just touched, is the drive's clock that other locks are judged by.
    FolderLock *clock = (subfolder_ ? work_ : root_->work).lock.get();
    auto taken = place().take_lock(lock_name, owner_->limits_.lock_stale_ms, clock);
    if (taken) {
        // A lock this file held before is let go first: the heartbeat must
        // never touch one that is gone.
        if (output_lock_) {
            owner_->stop_beating(output_lock_.get());
            output_lock_->release();
        }
        output_lock_ = std::move(taken.value());
        owner_->keep_beating(output_lock_.get());
        return std::nullopt;
    }
    if (taken.failure().failure.kind != Failure::Kind::Clash)
        return taken.failure().failure;
    const QString name = output_name.text();
    if (!taken.failure().host.isEmpty())
        return Failure{Failure::Kind::Clash,
                       //: Why a file is left alone: another machine (%1 is its host name) writes its output, named %2
                       QCoreApplication::translate("kestrova::WorkFolders",
                                                   "another Kestrova (on host %1) is writing %2")
                           .arg(taken.failure().host, embedded_name(name))};
    return Failure{Failure::Kind::Clash,
                   //: Why a file is left alone: another Kestrova on this machine writes its output, named %1
                   QCoreApplication::translate("kestrova::WorkFolders", "another Kestrova is writing %1")
                       .arg(embedded_name(name))};
}

std::optional<bool> FileFolders::ignores_case(const Path &folder)
{
    std::lock_guard hold(owner_->lock_);
    if (const auto known = owner_->ignores_case_.find(folder.native()); known != owner_->ignores_case_.end())
        return known->second;
    if (key_ != folder.native())
        return std::nullopt;
    const std::optional<bool> answer = place().ignores_case();
    if (answer)
        owner_->ignores_case_.emplace(folder.native(), *answer);
    return answer;
}

std::optional<Failure> WorkFolders::make_work(const OutputFolder &folder, Work &work)
{
    // The lock first, then the folder: a folder whose lock is missing or
    // dead is never one still being made.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Path name = PrivateFolder::new_name();
        auto taken = folder.take_lock(output_lock(name), limits_.lock_stale_ms, nullptr);
        if (!taken) {
            if (taken.failure().failure.kind != Failure::Kind::Clash)
                return taken.failure().failure;
            continue; // a name someone else has: draw again
        }
        if (swept_.insert(folder.path().native()).second)
            remove_dead_runs(folder, *taken.value());
        Expected<std::unique_ptr<PrivateFolder>> made = PrivateFolder::make(folder, name);
        if (!made) {
            taken.value()->release();
            return made.failure();
        }
        work.lock = std::move(taken.value());
        work.folder = std::move(made.value());
        keep_beating(work.lock.get());
        return std::nullopt;
    }
    //: Why a file failed
    return Failure{Failure::Kind::Unreachable,
                   QCoreApplication::translate("kestrova::WorkFolders", "the output folder could not be written to")};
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

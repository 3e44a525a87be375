#include "output_folder.h"

#include "output_folder_system.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <filesystem>

// The rules every system's locks follow; the steps on the drive are each
// system's own, in output_folder_posix.cpp and output_folder_win.cpp.

namespace kestrova {

namespace fs = std::filesystem;
using namespace output_folder_system;

Failure folder_not_writable(const QString &why)
{
    const QString text = QCoreApplication::translate("kestrova::OutputFolder",
                                                     "the output folder is missing or not writable (%1)");
    return Failure{Failure::Kind::Unreachable, text.arg(why)};
}

namespace {

// What a lock's file says of its writer: QLockFile's lines (process id,
// program, host, machine id, boot id). Older versions of the program wrote
// locks with QLockFile, and still read this program's: a line of its own
// after those five names the lock itself, so that no two locks of one
// process read alike.
struct LockOwner {
    bool readable = false;
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray machine;
    QByteArray boot;
};

LockOwner read_owner(const QByteArray &contents)
{
    const QList<QByteArray> lines = contents.split('\n');
    LockOwner owner;
    bool number = false;
    owner.pid = lines.value(0).toLongLong(&number);
    owner.readable = number && owner.pid > 0;
    owner.program = QString::fromUtf8(lines.value(1));
    owner.host = QString::fromUtf8(lines.value(2));
    owner.machine = lines.value(3);
    owner.boot = lines.value(4);
    return owner;
}

QByteArray own_lock_contents()
{
    static const QByteArray writer = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                     + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
                                     + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
                                     + QSysInfo::bootUniqueId() + '\n';
    return writer + "kestrova lock " + QByteArray::number(QRandomGenerator::system()->generate64(), 36) + '\n';
}

bool on_this_machine(const LockOwner &owner)
{
    static const QByteArray machine = QSysInfo::machineUniqueId();
    if (!owner.machine.isEmpty() && !machine.isEmpty())
        return owner.machine == machine;
    return owner.host.isEmpty() || owner.host == QSysInfo::machineHostName();
}

// Whether a lock someone left is dead: its process is gone on its own
// machine, or nobody touched it for stale_ms by the drive's clock (now_ms,
// the time the drive gave a file of this batch's just now). A lock touched
// "later" than now was touched by a machine whose clock is ahead and that
// set the time itself: it is alive, not stale.
bool is_dead(const LockOwner &owner, qint64 modified_ms, qint64 now_ms, qint64 stale_ms)
{
    if (owner.readable && on_this_machine(owner)) {
        if (!owner.boot.isEmpty() && owner.boot != QSysInfo::bootUniqueId())
            return true;
        if (!process_running(owner.pid, owner.program))
            return true;
    }
    return now_ms - modified_ms > stale_ms;
}

// How long a lock held only while a dead lock is removed (".rmlock", as
// QLockFile names it) may stand before it is itself taken for dead.
constexpr qint64 removal_stale_ms = 30 * 1000;

Path with_ending(const Path &name, std::string_view ending)
{
    auto text = name.native().native();
    for (const char c : ending)
        text.push_back(decltype(text)::value_type(c));
    return Path(fs::path(std::move(text)));
}

} // namespace

Expected<std::unique_ptr<FolderLock>, LockRefusal> OutputFolder::take_lock(const Path &name, qint64 stale_ms,
                                                                           FolderLock *clock) const
{
    LockRefusal held{{Failure::Kind::Clash, {}}, {}};
    // Twice at most: a dead lock removed leaves the name free, unless
    // another program took it in between.
    for (int round = 0; round < 2; ++round) {
        std::unique_ptr<FolderLock> lock(new FolderLock);
        lock->name_ = name;
        lock->contents_ = own_lock_contents();
        QString problem;
        const Made made = make_lock_file(*lock, &problem);
        if (made == Made::Made)
            return lock;
        if (made == Made::Failed)
            return LockRefusal{{Failure::Kind::Unreachable, problem}, {}};
        // Someone's: whose, and alive?
        const FoundLock found = look_at_lock(*this, name);
        const LockOwner owner = read_owner(found.contents);
        held.host = owner.host;
        if (!found.there)
            continue; // let go meanwhile
        if (found.link || !clock)
            return held;
        const std::optional<qint64> now = clock->beat();
        if (!now || !is_dead(owner, found.modified_ms, *now, stale_ms))
            return held;
        // One remover at a time, as QLockFile does it: under a lock of its
        // own, the dead lock is looked at again and removed only if it is
        // still the one judged dead.
        const Path removal = with_ending(name, ".rmlock");
        // (A removal lock left by a remover that died is itself judged, by
        // a removal lock of its own that is never judged: no chain of them.)
        const bool removing_removal = name.native().extension() == fs::path(".rmlock");
        auto removing = take_lock(removal, removal_stale_ms, removing_removal ? nullptr : clock);
        if (!removing)
            return held;
        const bool removed = remove_if_unchanged(*this, name, found);
        removing.value()->release();
        if (!removed)
            return held;
        held.host.clear();
    }
    return held;
}

OutputFolder::~OutputFolder() = default;

// ---------------------------------------------------------------------------
// A lock held

FolderLock::~FolderLock()
{
    release();
}

bool FolderLock::lost()
{
    std::lock_guard hold(lock_);
    return lost_;
}

} // namespace kestrova

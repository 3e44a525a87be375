#include "output_folder.h"

#include "file_system.h"
#include "output_folder_system.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The POSIX half of output_folder.h: every step taken from the folder's
// descriptor, one name at a time, never following a link.

namespace kestrova {

namespace fs = std::filesystem;

namespace {

QString system_words(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

qint64 ms_since_1970(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

// Reads a small file whole through its descriptor.
QByteArray read_whole(int file)
{
    QByteArray contents;
    char chunk[4096];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(file, chunk, sizeof chunk, at);
        if (got <= 0 || contents.size() > 64 * 1024)
            return contents;
        contents.append(chunk, got);
        at += got;
    }
}

} // namespace

namespace output_folder_system {

bool process_running(qint64 pid, const QString &program)
{
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return false;
#ifdef Q_OS_LINUX
    // A process id used again by another program: the lock's writer is gone.
    char target[4096];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    if (length > 0 && !program.isEmpty())
        return QFileInfo(QFile::decodeName(QByteArray(target, length))).fileName() == program;
#else
    Q_UNUSED(program);
#endif
    return true;
}

FoundLock look_at_lock(const OutputFolder &folder, const Path &name)
{
    FoundLock found;
    struct stat status {
    };
    if (::fstatat(folder.handle(), name.native().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return found;
    found.there = true;
    if (!S_ISREG(status.st_mode)) {
        found.link = true;
        return found;
    }
    const UniqueHandle file(
        ::openat(folder.handle(), name.native().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        found.there = errno != ENOENT;
        found.link = found.there;
        return found;
    }
    if (::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)) {
        found.modified_ms = ms_since_1970(status.st_mtim);
        found.contents = read_whole(file.get());
    } else {
        found.link = true;
    }
    return found;
}

// Removes a dead lock, if it is still the one judged dead and nobody holds
// its advisory lock (a writer alive after all: a QLockFile on this machine,
// or on another over a share that passes such locks on).
bool remove_if_unchanged(const OutputFolder &folder, const Path &name, const FoundLock &judged)
{
    const UniqueHandle opened(
        ::openat(folder.handle(), name.native().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!opened)
        return false;
    const int file = opened.get();
    bool removable = false;
    struct stat status {
    };
    struct stat named {
    };
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && ms_since_1970(status.st_mtim) == judged.modified_ms
        && read_whole(file) == judged.contents && (::flock(file, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        && ::fstatat(folder.handle(), name.native().c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && named.st_dev == status.st_dev && named.st_ino == status.st_ino) {
        removable = ::unlinkat(folder.handle(), name.native().c_str(), 0) == 0;
    }
    return removable;
}

} // namespace output_folder_system

using namespace output_folder_system;

Expected<std::unique_ptr<OutputFolder>> OutputFolder::open(const Path &folder)
{
    // The user's own path, links and all, resolved once: from here on the
    // batch holds the folder it led to, whatever is put under that path.
    std::error_code error;
    const fs::path resolved = fs::canonical(folder.native(), error);
    if (error) {
        return folder_not_writable(QString::fromLocal8Bit(error.message()));
    }
    std::unique_ptr<OutputFolder> opened(new OutputFolder);
    opened->path_ = Path(resolved);
    opened->handle_.reset(::open(resolved.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened->handle_) {
        return folder_not_writable(system_words(errno));
    }
    return opened;
}

Expected<std::unique_ptr<OutputFolder>> OutputFolder::subfolder(const Path &relative) const
{
    std::unique_ptr<OutputFolder> here;
    fs::path walked;
    for (const fs::path &part : relative.native()) {
        if (part.empty() || part == ".")
            continue;
        walked /= part;
        const Path shown(walked);
        if (part == "..") {
            return Failure{Failure::Kind::Unreachable,
                           QCoreApplication::
                               translate("kestrova::OutputFolder",
                                         "its output folder %1 cannot be made (it leaves the output folder)")
                                   .arg(shown.text())};
        }
        const int from = here ? here->handle_.get() : handle_.get();
        // mkdirat makes nothing where a name is taken, link or not.
        if (::mkdirat(from, part.c_str(), 0777) != 0 && errno != EEXIST) {
            return Failure{Failure::Kind::Unreachable,
                           QCoreApplication::translate("kestrova::OutputFolder",
                                                       "its output folder %1 cannot be made (%2)")
                               .arg(shown.text(), system_words(errno))};
        }
        const int next = ::openat(from, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            const int error = errno;
            struct stat status {
            };
            if (::fstatat(from, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
                return Failure{Failure::Kind::Unreachable,
                               QCoreApplication::translate("kestrova::OutputFolder",
                                                           "the output's subfolder %1 is a link; nothing is written "
                                                           "through links")
                                   .arg(shown.text())};
            }
            return Failure{Failure::Kind::Unreachable,
                           QCoreApplication::translate("kestrova::OutputFolder",
                                                       "its output folder %1 cannot be made (%2)")
                               .arg(shown.text(), system_words(error))};
        }
        std::unique_ptr<OutputFolder> opened(new OutputFolder);
        opened->handle_.reset(next);
        opened->path_ = path_ / Path(walked);
        here = std::move(opened);
    }
    if (!here) {
        here.reset(new OutputFolder);
        here->path_ = path_;
        here->handle_.reset(::fcntl(handle_.get(), F_DUPFD_CLOEXEC, 0));
        if (!here->handle_) {
            return folder_not_writable(system_words(errno));
        }
    }
    return here;
}

void OutputFolder::remove(const Path &name) const
{
    ::unlinkat(handle_.get(), name.native().c_str(), 0);
}

QList<Path> OutputFolder::names() const
{
    QList<Path> found;
    const int listing_fd = ::fcntl(handle_.get(), F_DUPFD_CLOEXEC, 0);
    if (listing_fd < 0)
        return found;
    DIR *listing = ::fdopendir(listing_fd);
    if (!listing) {
        ::close(listing_fd);
        return found;
    }
    // The duplicate shares its position with the folder's own handle.
    ::rewinddir(listing);
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            found.append(Path(fs::path(entry->d_name)));
    }
    ::closedir(listing);
    return found;
}

bool OutputFolder::is_folder(const Path &name) const
{
    struct stat status {
    };
    return ::fstatat(handle_.get(), name.native().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISDIR(status.st_mode);
}

std::optional<bool> OutputFolder::ignores_case() const
{
    // Letters in both cases; the random part keeps two programs (or two
    // folders on one drive) from meeting on the same probe.
    const QString token = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QString lower = QStringLiteral(".kestrova-case-probe-%1").arg(token.toLower());
    const Path probe = Path::from_text(lower);
    if (!UniqueHandle(::openat(handle_.get(), probe.native().c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)))
        return std::nullopt;
    struct stat status {
    };
    const bool found = ::fstatat(handle_.get(), Path::from_text(lower.toUpper()).native().c_str(), &status,
                                 AT_SYMLINK_NOFOLLOW)
                       == 0;
    ::unlinkat(handle_.get(), probe.native().c_str(), 0);
    return found;
}

QString OutputFolder::write_problem() const
{
    const Path test = Path::from_text(
        QStringLiteral(".kestrova-write-test-%1").arg(QCoreApplication::applicationPid()));
    UniqueHandle file(
        ::openat(handle_.get(), test.native().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file)
        return folder_not_writable(system_words(errno)).text;
    // Room for a name but none for data: the drive is full.
    const QByteArray data(512, 'k');
    const bool wrote = ::write(file.get(), data.constData(), size_t(data.size())) == ssize_t(data.size());
    const int error = errno;
    file.reset();
    ::unlinkat(handle_.get(), test.native().c_str(), 0);
    if (!wrote)
        return QCoreApplication::translate("kestrova::OutputFolder", "no space left on the output drive (%1)")
            .arg(system_words(error));
    return QCoreApplication::translate("kestrova::OutputFolder", "the output folder could not be written to");
}

void OutputFolder::flush() const
{
    flush_open_folder(handle_.get(), path_);
}

OutputFolder::Made OutputFolder::make_lock_file(FolderLock &lock, QString *problem) const
{
    // Made only where nothing has the name, a link neither.
    UniqueHandle file(
        ::openat(handle_.get(), lock.name_.native().c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    const int made = file.get();
    if (!file) {
        if (errno == EEXIST)
            return Made::Exists;
        *problem = write_problem();
        return Made::Failed;
    }
    // Also an advisory lock, as QLockFile takes: a QLockFile that judges
    // this lock dead cannot remove it while this program holds it.
    ::flock(made, LOCK_EX | LOCK_NB);
    if (::pwrite(made, lock.contents_.constData(), size_t(lock.contents_.size()), 0)
        != ssize_t(lock.contents_.size())) {
        *problem = write_problem();
        file.reset();
        ::unlinkat(handle_.get(), lock.name_.native().c_str(), 0);
        return Made::Failed;
    }
    ::fdatasync(made);
    struct stat status {
    };
    ::fstat(made, &status);
    lock.file_ = std::move(file);
    lock.folder_.reset(::fcntl(handle_.get(), F_DUPFD_CLOEXEC, 0));
    lock.device_ = status.st_dev;
    lock.inode_ = status.st_ino;
    return Made::Made;
}

bool FolderLock::still_ours()
{
    // The same file under the name, still saying what this lock wrote: a
    // writer that judged it dead removed it and made its own.
    // Read through a handle of its own, as anyone reading the lock does
    // (some FUSE drives read nothing back through the writer's handle).
    const UniqueHandle named(
        ::openat(folder_.get(), name_.native().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!named)
        return false;
    struct stat status {
    };
    return ::fstat(named.get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_dev == dev_t(device_)
           && status.st_ino == ino_t(inode_) && read_whole(named.get()) == contents_;
}

std::optional<qint64> FolderLock::beat()
{
    std::lock_guard hold(lock_);
    if (released_ || lost_)
        return std::nullopt;
    if (!still_ours()) {
        lost_ = true;
        return std::nullopt;
    }
    // Written again through its own handle rather than given a time: the
    // drive stamps a write by its own clock (a network share by the
    // server's), and that is the clock every writer's locks are judged by.
    if (::pwrite(file_.get(), contents_.constData(), size_t(contents_.size()), 0) != ssize_t(contents_.size()))
        return std::nullopt;
    struct stat status {
    };
    if (::fstat(file_.get(), &status) != 0)
        return std::nullopt;
    return ms_since_1970(status.st_mtim);
}

void FolderLock::release()
{
    std::lock_guard hold(lock_);
    if (released_ || !file_)
        return;
    released_ = true;
    if (!lost_ && still_ours())
        ::unlinkat(folder_.get(), name_.native().c_str(), 0);
    file_.reset();
    folder_.reset();
}

} // namespace kestrova

#include "private_folder.h"

#include "file_system.h"
#include "unique_handle.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <filesystem>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The POSIX half of private_folder.h: every step taken from the folder's
// own descriptor, one name at a time, never following a link.

namespace kestrova {

namespace fs = std::filesystem;

namespace {

QString system_words(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a folder could not be made or opened in the output folder.
Failure not_writable(int error)
{
    return folder_not_writable(system_words(error));
}

bool proc_names_handles()
{
#ifdef Q_OS_LINUX
    static const bool present = QDir(QStringLiteral("/proc/self/fd")).exists();
    return present;
#else
    return false;
#endif
}

// Removes every entry of an open folder, following no link: the program
// writes only files there, but whatever else is found (a folder a copy
// brought along, a link) goes too, folders with what they hold, so that a
// folder that cannot be used is cleared whole. A link is removed, never
// what it leads to; so deep a nest of folders is no copy of ours.
void empty_folder(int folder, int depth = 0)
{
    const int listing_fd = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listing_fd < 0)
        return;
    DIR *listing = ::fdopendir(listing_fd);
    if (!listing) {
        ::close(listing_fd);
        return;
    }
    ::rewinddir(listing); // the copy shares its place in the listing
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (::unlinkat(folder, entry->d_name, 0) == 0 || (errno != EISDIR && errno != EPERM) || depth >= 16)
            continue;
        UniqueHandle inner(::openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!inner)
            continue;
        empty_folder(inner.get(), depth + 1);
        inner.reset();
        ::unlinkat(folder, entry->d_name, AT_REMOVEDIR);
    }
    ::closedir(listing);
}

} // namespace

Expected<std::unique_ptr<PrivateFolder>> PrivateFolder::make(const OutputFolder &parent, const Path &name)
{
    std::unique_ptr<PrivateFolder> made(new PrivateFolder);
    made->name_ = name;
    made->path_ = parent.path() / name;
    // A name already there is refused by the system, never reused.
    if (::mkdirat(parent.handle(), name.native().c_str(), 0700) != 0) {
        return not_writable(errno);
    }
    made->folder_ = ::openat(parent.handle(), name.native().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {
    };
    if (made->folder_ < 0 || ::fstat(made->folder_, &status) != 0) {
        // What the name holds now may not be the folder just made (it was
        // renamed away and replaced): it is left as it is.
        return not_writable(errno);
    }
    made->device_ = status.st_dev;
    made->inode_ = status.st_ino;
    made->parent_ = ::fcntl(parent.handle(), F_DUPFD_CLOEXEC, 0);
    // A drive that keeps no owners (FAT, some shares) shows every folder as
    // anyone's; nothing more private can be had there, and nobody else can
    // plant a link on such a drive either.
    return made;
}

Expected<std::unique_ptr<PrivateFolder>> PrivateFolder::open_kept(const OutputFolder &parent, const Path &name)
{
    std::unique_ptr<PrivateFolder> kept(new PrivateFolder);
    kept->name_ = name;
    kept->path_ = parent.path() / name;
    kept->kept_ = true;
    if (::mkdirat(parent.handle(), name.native().c_str(), 0700) != 0 && errno != EEXIST) {
        return not_writable(errno);
    }
    kept->folder_ = ::openat(parent.handle(), name.native().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {
    };
    if (kept->folder_ < 0 || ::fstat(kept->folder_, &status) != 0) {
        return Failure{Failure::Kind::Clash,
                       QCoreApplication::translate("kestrova::OutputFolder",
                                                   "%1 in the output folder is not a folder of this program's")
                           .arg(name.text())};
    }
    // Someone else's folder under the name is not trusted with the pieces
    // (it could hold links of theirs); it is left as it is. A drive that
    // keeps no owners shows every folder as the user's own.
    if (status.st_uid != ::geteuid()) {
        return Failure{Failure::Kind::Clash,
                       QCoreApplication::translate("kestrova::OutputFolder",
                                                   "%1 in the output folder belongs to another user")
                           .arg(name.text())};
    }
    ::fchmod(kept->folder_, 0700);
    kept->device_ = status.st_dev;
    kept->inode_ = status.st_ino;
    kept->parent_ = ::fcntl(parent.handle(), F_DUPFD_CLOEXEC, 0);
    return kept;
}

void PrivateFolder::discard()
{
    kept_ = false;
    if (folder_ >= 0) {
        empty_folder(folder_);
        ::close(folder_);
        folder_ = -1;
    }
    if (parent_ >= 0) {
        // Only the folder this object made: if someone renamed it away and
        // put something else under its name, that thing is not ours.
        struct stat here {
        };
        if (::fstatat(parent_, name_.native().c_str(), &here, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(here.st_mode)
            && here.st_dev == dev_t(device_) && here.st_ino == ino_t(inode_))
            ::unlinkat(parent_, name_.native().c_str(), AT_REMOVEDIR);
        ::close(parent_);
        parent_ = -1;
    }
}

PrivateFolder::~PrivateFolder()
{
    if (!kept_) {
        discard();
        return;
    }
    if (folder_ >= 0)
        ::close(folder_);
    if (parent_ >= 0)
        ::close(parent_);
}

QString PrivateFolder::tool_path(const Path &entry) const
{
    if (folder_ >= 0 && proc_names_handles())
        return QStringLiteral("/proc/self/fd/%1/%2").arg(folder_).arg(entry.text());
    return (path_ / entry).text();
}

std::optional<qint64> PrivateFolder::file_size(const Path &entry) const
{
    struct stat status {
    };
    if (::fstatat(folder_, entry.native().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return qint64(status.st_size);
}

void PrivateFolder::remove(const Path &entry) const
{
    ::unlinkat(folder_, entry.native().c_str(), 0);
}

std::optional<QByteArray> PrivateFolder::read(const Path &entry) const
{
    const UniqueHandle opened(::openat(folder_, entry.native().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    const int file = opened.get();
    if (!opened)
        return std::nullopt;
    QByteArray bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(buffer, qsizetype(got));
    }
    return bytes;
}

std::optional<QString> PrivateFolder::write(const Path &entry, const QByteArray &bytes) const
{
    const Path fresh = Path::from_text(entry.text() + QStringLiteral(".new"));
    ::unlinkat(folder_, fresh.native().c_str(), 0);
    UniqueHandle opened(
        ::openat(folder_, fresh.native().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    const int file = opened.get();
    if (!opened)
        return QCoreApplication::translate("kestrova::OutputFolder", "%1 could not be written (%2)")
            .arg(entry.text(), system_words(errno));
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file, bytes.constData() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            const int error = errno;
            opened.reset();
            return QCoreApplication::translate("kestrova::OutputFolder", "%1 could not be written (%2)")
                .arg(entry.text(), system_words(error));
        }
        written += put;
    }
    const std::optional<QString> unflushed = flush_open_file(file, path_ / fresh);
    opened.reset();
    if (unflushed)
        return entry.text() + QLatin1Char(' ') + *unflushed;
    if (::renameat(folder_, fresh.native().c_str(), folder_, entry.native().c_str()) != 0)
        return QCoreApplication::translate("kestrova::OutputFolder", "%1 could not be written (%2)")
            .arg(entry.text(), system_words(errno));
    flush_open_folder(folder_, path_);
    return std::nullopt;
}

std::optional<QString> PrivateFolder::flush(const Path &entry) const
{
    const UniqueHandle file(::openat(folder_, entry.native().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file)
        return QCoreApplication::translate("kestrova::OutputFolder",
                                           "could not be opened to write it to the drive (%1)")
            .arg(system_words(errno));
    return flush_open_file(file.get(), path_ / entry);
}

std::optional<QString> PrivateFolder::publish(const Path &entry, const Path &final_name,
                                              std::optional<fs::file_time_type> time) const
{
    const Path final_path = path_.parent() / final_name;
    const QString name = final_name.text();
    const UniqueHandle opened(::openat(folder_, entry.native().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    const int file = opened.get();
    if (!opened) {
        return QCoreApplication::translate("kestrova::OutputFolder",
                                           "the finished file could not be opened to write it to the drive (%1)")
            .arg(system_words(errno));
    }
    if (time) {
        // Through the open file: no name is looked up again. A drive that
        // cannot keep the time still gets the file.
        const auto since_epoch = std::chrono::file_clock::to_sys(*time).time_since_epoch();
        const auto seconds = std::chrono::floor<std::chrono::seconds>(since_epoch);
        const timespec times[2] =
            {{0, UTIME_OMIT},
             {time_t(seconds.count()),
              long(std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch - seconds).count())}};
        ::futimens(file, times);
    }
    if (const std::optional<QString> error = flush_open_file(file, path_ / entry))
        //: Why a file failed: %1 says what went wrong ("could not be written to the drive (...)")
        return QCoreApplication::translate("kestrova::OutputFolder", "the finished file %1").arg(*error);
    struct stat there {
    };
    if (::fstatat(parent_, final_name.native().c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(there.st_mode))
        return QCoreApplication::translate("kestrova::OutputFolder",
                                           "%1 in the output folder is a link; it was not followed or replaced")
            .arg(name);
    // rename never follows a link at either name: at worst a link planted
    // since the look above is replaced, and whatever it pointed at is not
    // touched.
    if (::renameat(folder_, entry.native().c_str(), parent_, final_name.native().c_str()) != 0)
        return QCoreApplication::translate("kestrova::OutputFolder",
                                           "the finished file could not be moved into place (%1)")
            .arg(system_words(errno));
    flush_open_folder(parent_, path_.parent());
    return std::nullopt;
}

void PrivateFolder::remove_left_behind(const OutputFolder &parent, const Path &name)
{
    UniqueHandle opened(
        ::openat(parent.handle(), name.native().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (opened) {
        empty_folder(opened.get());
        opened.reset();
        ::unlinkat(parent.handle(), name.native().c_str(), AT_REMOVEDIR);
    }
}

} // namespace kestrova

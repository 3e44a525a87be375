/*
 * Makes finished files durable and puts them in place on POSIX systems. Both file flushes end in
 * one fsync helper that turns a failure into words, while a folder's flush reports nothing back.
 * The observer hears of a flush before its fsync starts. A caller flushes the file first and then
 * calls replace_file; flushing the folder afterwards makes the new name itself last.
 */
#include "file_system.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The POSIX half of file_system.h: fsync, and rename.

namespace kestrova {

namespace {

// Leaves the descriptor open for its owner. A signal may interrupt fsync (EINTR), so that is tried
// again and not reported.
std::optional<QString> flush_descriptor(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    if (result != 0)
        return QCoreApplication::translate("kestrova::FileSystem", "could not be written to the drive (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
}

} // namespace

std::optional<QString> flush_file(const Path &file)
{
    tell_flush_observer(file);
    // Reading rights are enough for fsync. O_NOFOLLOW makes a symbolic link at the path's end fail
    // here instead of having its target flushed.
    const int fd = ::open(file.native().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return QCoreApplication::translate("kestrova::FileSystem", "could not be opened to write it to the drive (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    std::optional<QString> problem = flush_descriptor(fd);
    ::close(fd);
    return problem;
}

std::optional<QString> flush_open_file(int descriptor, const Path &path)
{
    tell_flush_observer(path);
    return flush_descriptor(descriptor);
}

bool is_link(const Path &path)
{
    struct stat status {
    };
    // lstat looks at the link itself, where stat would follow it. A path that cannot be examined
    // counts as no link.
    return ::lstat(path.native().c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

void flush_folder(const Path &folder)
{
    const int fd = ::open(folder.native().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        tell_flush_observer(folder);
        return;
    }
    flush_open_folder(fd, folder);
    ::close(fd);
}

void flush_open_folder(int descriptor, const Path &path)
{
    tell_flush_observer(path);
    // Some file systems (FUSE, network shares) refuse to sync a folder; the
    // file itself is already on the drive then, which is what matters most.
    while (::fsync(descriptor) != 0 && errno == EINTR) {}
}

std::optional<QString> replace_file(const Path &from, const Path &to)
{
    std::error_code error;
    // Replaces an older file atomically; between two file systems it fails, as rename never
    // copies.
    std::filesystem::rename(from.native(), to.native(), error);
    if (error) {
        return QCoreApplication::translate("kestrova::FileSystem",
                                           "the finished file could not be moved into place (%1)")
            .arg(QString::fromLocal8Bit(error.message()));
    }
    return std::nullopt;
}

} // namespace kestrova

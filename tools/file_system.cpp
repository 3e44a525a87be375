#include "file_system.h"

#include <QCoreApplication>

#include <filesystem>
#include <mutex>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrova {

namespace {

std::mutex observer_lock;
FlushObserver flush_observer;

void tell_observer(const Path &path)
{
    std::lock_guard lock(observer_lock);
    if (flush_observer)
        flush_observer(path);
}

#ifndef Q_OS_WIN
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
#endif

} // namespace

void set_flush_observer(FlushObserver observer)
{
    std::lock_guard lock(observer_lock);
    flush_observer = std::move(observer);
}

std::optional<QString> flush_file(const Path &file)
{
    tell_observer(file);
#ifdef Q_OS_WIN
    // FlushFileBuffers needs a handle opened for writing; sharing everything
    // keeps it from getting in the way of anyone else's handle.
    const HANDLE handle = CreateFileW(file.native().c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return QCoreApplication::translate("kestrova::FileSystem", "could not be opened to write it to the drive (%1)")
            .arg(windows_error_text(GetLastError()));
    }
    const bool flushed = FlushFileBuffers(handle);
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!flushed)
        return QCoreApplication::translate("kestrova::FileSystem", "could not be written to the drive (%1)")
            .arg(windows_error_text(error));
    return std::nullopt;
#else
    const int fd = ::open(file.native().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return QCoreApplication::translate("kestrova::FileSystem", "could not be opened to write it to the drive (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    std::optional<QString> problem = flush_descriptor(fd);
    ::close(fd);
    return problem;
#endif
}

#ifndef Q_OS_WIN
std::optional<QString> flush_open_file(int descriptor, const Path &path)
{
    tell_observer(path);
    return flush_descriptor(descriptor);
}
#endif

bool is_link(const Path &path)
{
#ifdef Q_OS_WIN
    const DWORD attributes = GetFileAttributesW(path.native().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
#else
    struct stat status {
    };
    return ::lstat(path.native().c_str(), &status) == 0 && S_ISLNK(status.st_mode);
#endif
}

void flush_folder(const Path &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
#else
    const int fd = ::open(folder.native().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        tell_observer(folder);
        return;
    }
    flush_open_folder(fd, folder);
    ::close(fd);
#endif
}

#ifndef Q_OS_WIN
void flush_open_folder(int descriptor, const Path &path)
{
    tell_observer(path);
    // Some file systems (FUSE, network shares) refuse to sync a folder; the
    // file itself is already on the drive then, which is what matters most.
    while (::fsync(descriptor) != 0 && errno == EINTR) {}
}
#endif

std::optional<QString> replace_file(const Path &from, const Path &to)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(from.native().c_str(), to.native().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::nullopt;
    const DWORD error = GetLastError();
    const QString name = to.file_name().text();
    const QString in_use =
        QCoreApplication::translate("kestrova::FileSystem",
                                    "the older %1 is open in another program (a player?) and cannot be "
                                    "replaced; close it and run the batch again")
            .arg(name);
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return in_use;
    if (error == ERROR_ACCESS_DENIED) {
        // Windows says "access denied" for several things: tell them apart.
        const DWORD attributes = GetFileAttributesW(to.native().c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return QCoreApplication::translate("kestrova::FileSystem",
                                               "a folder named %1 is in the output folder, where the output goes")
                .arg(name);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return QCoreApplication::translate("kestrova::FileSystem",
                                               "the older %1 is read-only and cannot be replaced")
                .arg(name);
        // Open in a player only if nobody can have it to themselves now.
        const HANDLE alone = CreateFileW(to.native().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        if (alone == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION)
            return in_use;
        if (alone != INVALID_HANDLE_VALUE)
            CloseHandle(alone);
    }
    return QCoreApplication::translate("kestrova::FileSystem", "the finished file could not be moved into place (%1)")
        .arg(windows_error_text(error));
#else
    std::error_code error;
    std::filesystem::rename(from.native(), to.native(), error);
    if (error) {
        return QCoreApplication::translate("kestrova::FileSystem",
                                           "the finished file could not be moved into place (%1)")
            .arg(QString::fromLocal8Bit(error.message()));
    }
    return std::nullopt;
#endif
}

#ifdef Q_OS_WIN
QString windows_error_text(unsigned long error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString words = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
    LocalFree(text);
    //: Windows gave no words for its error number %1
    return words.isEmpty()
               ? QCoreApplication::translate("kestrova::FileSystem", "Windows error %1").arg(error)
               //: %1 is Windows' own words for the error, %2 its number
               : QCoreApplication::translate("kestrova::FileSystem", "%1 Windows error %2").arg(words).arg(error);
}
#endif

} // namespace kestrova

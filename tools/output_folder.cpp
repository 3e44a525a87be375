#include "output_folder.h"

#include "file_system.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrova {

namespace fs = std::filesystem;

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

bool process_running(qint64 pid, const QString &program);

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

// A lock found under a name.
struct FoundLock {
    bool there = false;
    bool link = false; // not a file: never judged, never removed
    QByteArray contents;
    qint64 modified_ms = 0;
};

// How long a lock held only while a dead lock is removed (".rmlock", as
// QLockFile names it) may stand before it is itself taken for dead.
constexpr qint64 removal_stale_ms = 30 * 1000;

enum class Made { Made, Exists, Failed };

Path with_ending(const Path &name, std::string_view ending)
{
    auto text = name.native().native();
    for (const char c : ending)
        text.push_back(decltype(text)::value_type(c));
    return Path(fs::path(std::move(text)));
}

#ifdef Q_OS_WIN

qint64 ms_since_1970(const FILETIME &time)
{
    const qint64 ticks = (qint64(time.dwHighDateTime) << 32) | qint64(time.dwLowDateTime);
    return ticks / 10000 - 11644473600000LL;
}

bool process_running(qint64 pid, const QString &)
{
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return !ended;
}

// Opens a folder as itself (a reparse point is opened as one, and refused
// by the caller), held without sharing deletion: while the program holds
// it, nobody can rename, remove or replace it.
HANDLE open_folder(const Path &path, bool follow)
{
    return CreateFileW(path.native().c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
}

DWORD attributes_of(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    return GetFileInformationByHandle(handle, &information) ? information.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
}

#else

QString system_words(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

qint64 ms_since_1970(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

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

#endif

} // namespace

// ---------------------------------------------------------------------------
// The folder

#ifdef Q_OS_WIN

std::unique_ptr<OutputFolder> OutputFolder::open(const Path &folder, QString *why)
{
    std::unique_ptr<OutputFolder> opened(new OutputFolder);
    // The user's own path, links and all, resolved once: the handle is the
    // folder it led to, and its final path is where the batch writes.
    const HANDLE handle = open_folder(folder, true);
    if (handle == INVALID_HANDLE_VALUE) {
        *why = QCoreApplication::translate("kestrova::OutputFolder",
                                           "the output folder is missing or not writable (%1)")
                   .arg(windows_error_text(GetLastError()));
        return nullptr;
    }
    opened->handle_ = handle;
    opened->path_ = folder;
    const DWORD attributes = attributes_of(handle);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        *why = QCoreApplication::translate("kestrova::OutputFolder",
                                           "the output folder is missing or not writable (not a folder)");
        return nullptr;
    }
    std::vector<wchar_t> final_path(32768);
    const DWORD length = GetFinalPathNameByHandleW(handle, final_path.data(), DWORD(final_path.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length > 0 && length < final_path.size()) {
        std::wstring resolved(final_path.data(), length);
        if (resolved.rfind(L"\\\\?\\UNC\\", 0) == 0)
            resolved = L"\\\\" + resolved.substr(8);
        else if (resolved.rfind(L"\\\\?\\", 0) == 0 && resolved.size() < MAX_PATH)
            resolved = resolved.substr(4);
        opened->path_ = Path(fs::path(resolved));
    }
    return opened;
}

OutputFolder::~OutputFolder()
{
    if (handle_)
        CloseHandle(handle_);
}

std::unique_ptr<OutputFolder> OutputFolder::subfolder(const Path &relative, QString *why) const
{
    std::unique_ptr<OutputFolder> here;
    fs::path walked;
    for (const fs::path &part : relative.native()) {
        if (part.empty() || part == L".")
            continue;
        walked /= part;
        const Path shown(walked);
        if (part == L"..") {
            *why = QCoreApplication::translate("kestrova::OutputFolder",
                                               "its output folder %1 cannot be made (it leaves the output folder)")
                       .arg(shown.text());
            return nullptr;
        }
        const Path path = (here ? here->path_ : path_) / Path(part);
        if (!CreateDirectoryW(path.native().c_str(), nullptr)) {
            const DWORD error = GetLastError();
            if (error != ERROR_ALREADY_EXISTS) {
                //: Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system's words
                *why = QCoreApplication::translate("kestrova::OutputFolder", "its output folder %1 cannot be made (%2)")
                           .arg(shown.text(), windows_error_text(error));
                return nullptr;
            }
        }
        const HANDLE handle = open_folder(path, false);
        if (handle == INVALID_HANDLE_VALUE) {
            *why = QCoreApplication::translate("kestrova::OutputFolder", "its output folder %1 cannot be made (%2)")
                       .arg(shown.text(), windows_error_text(GetLastError()));
            return nullptr;
        }
        const DWORD attributes = attributes_of(handle);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            CloseHandle(handle);
            *why = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
                       ? QCoreApplication::
                             translate("kestrova::OutputFolder",
                                       "the output's subfolder %1 is a link; nothing is written through links")
                                 .arg(shown.text())
                       : QCoreApplication::translate("kestrova::OutputFolder",
                                                     "its output folder %1 cannot be made (not a folder)")
                             .arg(shown.text());
            return nullptr;
        }
        std::unique_ptr<OutputFolder> next(new OutputFolder);
        next->handle_ = handle;
        next->path_ = path;
        here = std::move(next);
    }
    if (!here) {
        HANDLE again = nullptr;
        if (!DuplicateHandle(GetCurrentProcess(), handle_, GetCurrentProcess(), &again, 0, FALSE,
                             DUPLICATE_SAME_ACCESS)) {
            *why = QCoreApplication::translate("kestrova::OutputFolder",
                                               "the output folder is missing or not writable (%1)")
                       .arg(windows_error_text(GetLastError()));
            return nullptr;
        }
        here.reset(new OutputFolder);
        here->handle_ = again;
        here->path_ = path_;
    }
    return here;
}

void OutputFolder::remove(const Path &name) const
{
    // A symbolic link is removed itself; a junction is a folder and stays.
    DeleteFileW((path_ / name).native().c_str());
}

QList<Path> OutputFolder::names() const
{
    QList<Path> found;
    WIN32_FIND_DATAW entry;
    const HANDLE listing = FindFirstFileW((path_ / Path(fs::path(L"*"))).native().c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return found;
    do {
        const std::wstring name(entry.cFileName);
        if (name != L"." && name != L"..")
            found.append(Path(fs::path(name)));
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
    return found;
}

bool OutputFolder::is_folder(const Path &name) const
{
    const DWORD attributes = GetFileAttributesW((path_ / name).native().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
           && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

std::optional<bool> OutputFolder::ignores_case() const
{
    const QString token = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QString lower = QStringLiteral(".kestrova-case-probe-%1").arg(token.toLower());
    const Path probe = path_ / Path::from_text(lower);
    const HANDLE file = CreateFileW(probe.native().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    CloseHandle(file);
    const bool found = GetFileAttributesW((path_ / Path::from_text(lower.toUpper())).native().c_str())
                       != INVALID_FILE_ATTRIBUTES;
    DeleteFileW(probe.native().c_str());
    return found;
}

QString OutputFolder::write_problem() const
{
    const Path test = path_
                      / Path::from_text(
                          QStringLiteral(".kestrova-write-test-%1").arg(QCoreApplication::applicationPid()));
    const HANDLE file = CreateFileW(test.native().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return QCoreApplication::translate("kestrova::OutputFolder",
                                           "the output folder is missing or not writable (%1)")
            .arg(windows_error_text(GetLastError()));
    // Room for a name but none for data: the drive is full.
    const QByteArray data(512, 'k');
    DWORD written = 0;
    const bool wrote = WriteFile(file, data.constData(), DWORD(data.size()), &written, nullptr) && written == 512
                       && FlushFileBuffers(file);
    const DWORD error = GetLastError();
    CloseHandle(file);
    DeleteFileW(test.native().c_str());
    if (!wrote)
        return QCoreApplication::translate("kestrova::OutputFolder", "no space left on the output drive (%1)")
            .arg(windows_error_text(error));
    return QCoreApplication::translate("kestrova::OutputFolder", "the output folder could not be written to");
}

void OutputFolder::flush() const
{
    // Windows commits a rename with the file's own metadata.
}

#else

std::unique_ptr<OutputFolder> OutputFolder::open(const Path &folder, QString *why)
{
    // The user's own path, links and all, resolved once: from here on the
    // batch holds the folder it led to, whatever is put under that path.
    std::error_code error;
    const fs::path resolved = fs::canonical(folder.native(), error);
    if (error) {
        *why = QCoreApplication::translate("kestrova::OutputFolder",
                                           "the output folder is missing or not writable (%1)")
                   .arg(QString::fromLocal8Bit(error.message()));
        return nullptr;
    }
    std::unique_ptr<OutputFolder> opened(new OutputFolder);
    opened->path_ = Path(resolved);
    opened->handle_ = ::open(resolved.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened->handle_ < 0) {
        *why = QCoreApplication::translate("kestrova::OutputFolder",
                                           "the output folder is missing or not writable (%1)")
                   .arg(system_words(errno));
        return nullptr;
    }
    return opened;
}

OutputFolder::~OutputFolder()
{
    if (handle_ >= 0)
        ::close(handle_);
}

std::unique_ptr<OutputFolder> OutputFolder::subfolder(const Path &relative, QString *why) const
{
    std::unique_ptr<OutputFolder> here;
    fs::path walked;
    for (const fs::path &part : relative.native()) {
        if (part.empty() || part == ".")
            continue;
        walked /= part;
        const Path shown(walked);
        if (part == "..") {
            *why = QCoreApplication::translate("kestrova::OutputFolder",
                                               "its output folder %1 cannot be made (it leaves the output folder)")
                       .arg(shown.text());
            return nullptr;
        }
        const int from = here ? here->handle_ : handle_;
        // mkdirat makes nothing where a name is taken, link or not.
        if (::mkdirat(from, part.c_str(), 0777) != 0 && errno != EEXIST) {
            *why = QCoreApplication::translate("kestrova::OutputFolder", "its output folder %1 cannot be made (%2)")
                       .arg(shown.text(), system_words(errno));
            return nullptr;
        }
        const int next = ::openat(from, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            const int error = errno;
            struct stat status {
            };
            if (::fstatat(from, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
                *why =
                    QCoreApplication::translate("kestrova::OutputFolder",
                                                "the output's subfolder %1 is a link; nothing is written through links")
                        .arg(shown.text());
            } else {
                *why = QCoreApplication::translate("kestrova::OutputFolder", "its output folder %1 cannot be made (%2)")
                           .arg(shown.text(), system_words(error));
            }
            return nullptr;
        }
        std::unique_ptr<OutputFolder> opened(new OutputFolder);
        opened->handle_ = next;
        opened->path_ = path_ / Path(walked);
        here = std::move(opened);
    }
    if (!here) {
        here.reset(new OutputFolder);
        here->path_ = path_;
        here->handle_ = ::fcntl(handle_, F_DUPFD_CLOEXEC, 0);
        if (here->handle_ < 0) {
            *why = QCoreApplication::translate("kestrova::OutputFolder",
                                               "the output folder is missing or not writable (%1)")
                       .arg(system_words(errno));
            return nullptr;
        }
    }
    return here;
}

void OutputFolder::remove(const Path &name) const
{
    ::unlinkat(handle_, name.native().c_str(), 0);
}

QList<Path> OutputFolder::names() const
{
    QList<Path> found;
    const int listing_fd = ::fcntl(handle_, F_DUPFD_CLOEXEC, 0);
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
    return ::fstatat(handle_, name.native().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

std::optional<bool> OutputFolder::ignores_case() const
{
    // Letters in both cases; the random part keeps two programs (or two
    // folders on one drive) from meeting on the same probe.
    const QString token = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QString lower = QStringLiteral(".kestrova-case-probe-%1").arg(token.toLower());
    const Path probe = Path::from_text(lower);
    const int file = ::openat(handle_, probe.native().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0600);
    if (file < 0)
        return std::nullopt;
    ::close(file);
    struct stat status {
    };
    const bool found = ::fstatat(handle_, Path::from_text(lower.toUpper()).native().c_str(), &status,
                                 AT_SYMLINK_NOFOLLOW)
                       == 0;
    ::unlinkat(handle_, probe.native().c_str(), 0);
    return found;
}

QString OutputFolder::write_problem() const
{
    const Path test = Path::from_text(
        QStringLiteral(".kestrova-write-test-%1").arg(QCoreApplication::applicationPid()));
    const int file = ::openat(handle_, test.native().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0600);
    if (file < 0)
        return QCoreApplication::translate("kestrova::OutputFolder",
                                           "the output folder is missing or not writable (%1)")
            .arg(system_words(errno));
    // Room for a name but none for data: the drive is full.
    const QByteArray data(512, 'k');
    const bool wrote = ::write(file, data.constData(), size_t(data.size())) == ssize_t(data.size());
    const int error = errno;
    ::close(file);
    ::unlinkat(handle_, test.native().c_str(), 0);
    if (!wrote)
        return QCoreApplication::translate("kestrova::OutputFolder", "no space left on the output drive (%1)")
            .arg(system_words(error));
    return QCoreApplication::translate("kestrova::OutputFolder", "the output folder could not be written to");
}

void OutputFolder::flush() const
{
    flush_open_folder(handle_, path_);
}

#endif

// ---------------------------------------------------------------------------
// Locks: the steps on one file, by platform

namespace {

#ifdef Q_OS_WIN

Made make_lock_file(const OutputFolder &folder, const Path &name, const QByteArray &contents, HANDLE *file,
                    QString *problem)
{
    // Made only where nothing has the name (a link neither); held without
    // sharing writing or deletion, so that nobody else can change or remove
    // it while this program lives.
    const HANDLE handle = CreateFileW((folder.path() / name).native().c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || error == ERROR_SHARING_VIOLATION)
            return Made::Exists;
        *problem = folder.write_problem();
        return Made::Failed;
    }
    DWORD written = 0;
    if (!WriteFile(handle, contents.constData(), DWORD(contents.size()), &written, nullptr)
        || written != DWORD(contents.size())) {
        CloseHandle(handle);
        DeleteFileW((folder.path() / name).native().c_str());
        *problem = folder.write_problem();
        return Made::Failed;
    }
    FlushFileBuffers(handle);
    *file = handle;
    return Made::Made;
}

FoundLock look_at_lock(const OutputFolder &folder, const Path &name)
{
    FoundLock found;
    const Path path = folder.path() / name;
    const HANDLE handle = CreateFileW(path.native().c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        found.there = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
        found.link = found.there; // there, but not to be read: never judged
        return found;
    }
    found.there = true;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information)
        || (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
        found.link = true;
        CloseHandle(handle);
        return found;
    }
    found.modified_ms = ms_since_1970(information.ftLastWriteTime);
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(handle, chunk, sizeof chunk, &got, nullptr) && got > 0 && found.contents.size() < 64 * 1024)
        found.contents.append(chunk, qsizetype(got));
    CloseHandle(handle);
    return found;
}

// Removes a dead lock, if it is still the one judged dead. A writer that
// still holds its lock open (alive after all) keeps it: Windows refuses.
bool remove_if_unchanged(const OutputFolder &folder, const Path &name, const FoundLock &judged)
{
    const FoundLock now = look_at_lock(folder, name);
    if (!now.there || now.link || now.contents != judged.contents || now.modified_ms != judged.modified_ms)
        return false;
    return DeleteFileW((folder.path() / name).native().c_str());
}

#else

Made make_lock_file(const OutputFolder &folder, const Path &name, const QByteArray &contents, int *file,
                    QString *problem)
{
    // Made only where nothing has the name, a link neither.
    const int made = ::openat(folder.handle(), name.native().c_str(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (made < 0) {
        if (errno == EEXIST)
            return Made::Exists;
        *problem = folder.write_problem();
        return Made::Failed;
    }
    // Also an advisory lock, as QLockFile takes: a QLockFile that judges
    // this lock dead cannot remove it while this program holds it.
    ::flock(made, LOCK_EX | LOCK_NB);
    if (::pwrite(made, contents.constData(), size_t(contents.size()), 0) != ssize_t(contents.size())) {
        *problem = folder.write_problem();
        ::close(made);
        ::unlinkat(folder.handle(), name.native().c_str(), 0);
        return Made::Failed;
    }
    ::fdatasync(made);
    *file = made;
    return Made::Made;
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
    const int file = ::openat(folder.handle(), name.native().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        found.there = errno != ENOENT;
        found.link = found.there;
        return found;
    }
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        found.modified_ms = ms_since_1970(status.st_mtim);
        found.contents = read_whole(file);
    } else {
        found.link = true;
    }
    ::close(file);
    return found;
}

// Removes a dead lock, if it is still the one judged dead and nobody holds
// its advisory lock (a writer alive after all: a QLockFile on this machine,
// or on another over a share that passes such locks on).
bool remove_if_unchanged(const OutputFolder &folder, const Path &name, const FoundLock &judged)
{
    const int file = ::openat(folder.handle(), name.native().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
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
    ::close(file);
    return removable;
}

#endif

} // namespace

LockAttempt OutputFolder::take_lock(const Path &name, qint64 stale_ms, FolderLock *clock) const
{
    LockAttempt attempt;
    // Twice at most: a dead lock removed leaves the name free, unless
    // another program took it in between.
    for (int round = 0; round < 2; ++round) {
        std::unique_ptr<FolderLock> lock(new FolderLock);
        lock->name_ = name;
        lock->contents_ = own_lock_contents();
#ifdef Q_OS_WIN
        HANDLE file = nullptr;
        const Made made = make_lock_file(*this, name, lock->contents_, &file, &attempt.problem);
        if (made == Made::Made) {
            lock->path_ = path_ / name;
            lock->file_ = file;
            attempt.lock = std::move(lock);
            return attempt;
        }
#else
        int file = -1;
        const Made made = make_lock_file(*this, name, lock->contents_, &file, &attempt.problem);
        if (made == Made::Made) {
            struct stat status {
            };
            ::fstat(file, &status);
            lock->file_ = file;
            lock->folder_ = ::fcntl(handle_, F_DUPFD_CLOEXEC, 0);
            lock->device_ = status.st_dev;
            lock->inode_ = status.st_ino;
            attempt.lock = std::move(lock);
            return attempt;
        }
#endif
        if (made == Made::Failed)
            return attempt;
        // Someone's: whose, and alive?
        const FoundLock found = look_at_lock(*this, name);
        const LockOwner owner = read_owner(found.contents);
        attempt.held = true;
        attempt.host = owner.host;
        if (!found.there)
            continue; // let go meanwhile
        if (found.link || !clock)
            return attempt;
        const std::optional<qint64> now = clock->beat();
        if (!now || !is_dead(owner, found.modified_ms, *now, stale_ms))
            return attempt;
        // One remover at a time, as QLockFile does it: under a lock of its
        // own, the dead lock is looked at again and removed only if it is
        // still the one judged dead.
        const Path removal = with_ending(name, ".rmlock");
        // (A removal lock left by a remover that died is itself judged, by
        // a removal lock of its own that is never judged: no chain of them.)
        const bool removing_removal = name.native().extension() == fs::path(".rmlock");
        LockAttempt removing = take_lock(removal, removal_stale_ms, removing_removal ? nullptr : clock);
        if (!removing.lock)
            return attempt;
        const bool removed = remove_if_unchanged(*this, name, found);
        removing.lock->release();
        if (!removed)
            return attempt;
        attempt.held = false;
        attempt.host.clear();
    }
    attempt.held = true;
    return attempt;
}

// ---------------------------------------------------------------------------
// A lock held

FolderLock::~FolderLock()
{
    release();
}

#ifdef Q_OS_WIN

bool FolderLock::still_ours()
{
    // Nobody else can write, rename or remove the file while this handle
    // holds it (it shares reading only).
    return file_ != nullptr;
}

std::optional<qint64> FolderLock::beat()
{
    std::lock_guard hold(lock_);
    if (released_ || lost_ || !still_ours())
        return std::nullopt;
    // Written again, so that the drive stamps the time by its own clock.
    OVERLAPPED at{};
    DWORD written = 0;
    if (!WriteFile(file_, contents_.constData(), DWORD(contents_.size()), &written, &at))
        return std::nullopt;
    FlushFileBuffers(file_);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file_, &information))
        return std::nullopt;
    return ms_since_1970(information.ftLastWriteTime);
}

void FolderLock::release()
{
    std::lock_guard hold(lock_);
    if (released_)
        return;
    released_ = true;
    if (!file_)
        return;
    // Nobody else could remove or replace it while it was held: the name
    // still holds this lock's file. (No deletion right on the handle: a
    // QLockFile of an older version, which shares no deletion, could not
    // even read it then.)
    CloseHandle(file_);
    file_ = nullptr;
    DeleteFileW(path_.native().c_str());
}

#else

bool FolderLock::still_ours()
{
    // The same file under the name, still saying what this lock wrote: a
    // writer that judged it dead removed it and made its own.
    // Read through a handle of its own, as anyone reading the lock does
    // (some FUSE drives read nothing back through the writer's handle).
    const int named = ::openat(folder_, name_.native().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (named < 0)
        return false;
    struct stat status {
    };
    const bool same = ::fstat(named, &status) == 0 && S_ISREG(status.st_mode) && status.st_dev == dev_t(device_)
                      && status.st_ino == ino_t(inode_) && read_whole(named) == contents_;
    ::close(named);
    return same;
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
    if (::pwrite(file_, contents_.constData(), size_t(contents_.size()), 0) != ssize_t(contents_.size()))
        return std::nullopt;
    struct stat status {
    };
    if (::fstat(file_, &status) != 0)
        return std::nullopt;
    return ms_since_1970(status.st_mtim);
}

void FolderLock::release()
{
    std::lock_guard hold(lock_);
    if (released_ || file_ < 0)
        return;
    released_ = true;
    if (!lost_ && still_ours())
        ::unlinkat(folder_, name_.native().c_str(), 0);
    ::close(file_);
    ::close(folder_);
}

#endif

bool FolderLock::lost()
{
    std::lock_guard hold(lock_);
    return lost_;
}

} // namespace kestrova

#include "output_folder.h"

#include "file_system.h"
#include "output_folder_system.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <windows.h>

// The Windows half of output_folder.h: each folder opened as itself, refused
// when it is a reparse point and held without sharing deletion; names in it
// are reached by path.

namespace kestrova {

namespace fs = std::filesystem;

namespace {

qint64 ms_since_1970(const FILETIME &time)
{
    const qint64 ticks = (qint64(time.dwHighDateTime) << 32) | qint64(time.dwLowDateTime);
    return ticks / 10000 - 11644473600000LL;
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

} // namespace

namespace output_folder_system {

bool process_running(qint64 pid, const QString &)
{
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid)));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    return WaitForSingleObject(process.get(), 0) != WAIT_OBJECT_0;
}

FoundLock look_at_lock(const OutputFolder &folder, const Path &name)
{
    FoundLock found;
    const Path path = folder.path() / name;
    const UniqueHandle opened(
        CreateFileW(path.native().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    const HANDLE handle = opened.get();
    if (!opened) {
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
        return found;
    }
    found.modified_ms = ms_since_1970(information.ftLastWriteTime);
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(handle, chunk, sizeof chunk, &got, nullptr) && got > 0 && found.contents.size() < 64 * 1024)
        found.contents.append(chunk, qsizetype(got));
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

} // namespace output_folder_system

using namespace output_folder_system;

Expected<std::unique_ptr<OutputFolder>> OutputFolder::open(const Path &folder)
{
    std::unique_ptr<OutputFolder> opened(new OutputFolder);
    // The user's own path, links and all, resolved once: the handle is the
    // folder it led to, and its final path is where the batch writes.
    opened->handle_.reset(open_folder(folder, true));
    const HANDLE handle = opened->handle_.get();
    if (!opened->handle_) {
        return folder_not_writable(windows_error_text(GetLastError()));
    }
    opened->path_ = folder;
    const DWORD attributes = attributes_of(handle);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return Failure{Failure::Kind::Unreachable,
                       QCoreApplication::translate("kestrova::OutputFolder",
                                                   "the output folder is missing or not writable (not a folder)")};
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

Expected<std::unique_ptr<OutputFolder>> OutputFolder::subfolder(const Path &relative) const
{
    std::unique_ptr<OutputFolder> here;
    fs::path walked;
    for (const fs::path &part : relative.native()) {
        if (part.empty() || part == L".")
            continue;
        walked /= part;
        const Path shown(walked);
        if (part == L"..") {
            return Failure{Failure::Kind::Unreachable,
                           QCoreApplication::
                               translate("kestrova::OutputFolder",
                                         "its output folder %1 cannot be made (it leaves the output folder)")
                                   .arg(shown.text())};
        }
        const Path path = (here ? here->path_ : path_) / Path(part);
        if (!CreateDirectoryW(path.native().c_str(), nullptr)) {
            const DWORD error = GetLastError();
            if (error != ERROR_ALREADY_EXISTS) {
                //: Why a file failed: %1 is the subfolder of the output folder it goes in, %2 the system's words
                return Failure{Failure::Kind::Unreachable,
                               QCoreApplication::translate("kestrova::OutputFolder",
                                                           "its output folder %1 cannot be made (%2)")
                                   .arg(shown.text(), windows_error_text(error))};
            }
        }
        UniqueHandle handle(open_folder(path, false));
        if (!handle) {
            return Failure{Failure::Kind::Unreachable,
                           QCoreApplication::translate("kestrova::OutputFolder",
                                                       "its output folder %1 cannot be made (%2)")
                               .arg(shown.text(), windows_error_text(GetLastError()))};
        }
        const DWORD attributes = attributes_of(handle.get());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            return Failure{Failure::Kind::Unreachable,
                           attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
                               ? QCoreApplication::
                                     translate("kestrova::OutputFolder",
                                               "the output's subfolder %1 is a link; nothing is written through links")
                                         .arg(shown.text())
                               : QCoreApplication::translate("kestrova::OutputFolder",
                                                             "its output folder %1 cannot be made (not a folder)")
                                     .arg(shown.text())};
        }
        std::unique_ptr<OutputFolder> next(new OutputFolder);
        next->handle_ = std::move(handle);
        next->path_ = path;
        here = std::move(next);
    }
    if (!here) {
        HANDLE again = nullptr;
        if (!DuplicateHandle(GetCurrentProcess(), handle_.get(), GetCurrentProcess(), &again, 0, FALSE,
                             DUPLICATE_SAME_ACCESS)) {
            return folder_not_writable(windows_error_text(GetLastError()));
        }
        here.reset(new OutputFolder);
        here->handle_.reset(again);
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
    if (!UniqueHandle(
            CreateFileW(probe.native().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)))
        return std::nullopt;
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
    UniqueHandle file(
        CreateFileW(test.native().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return folder_not_writable(windows_error_text(GetLastError())).text;
    // Room for a name but none for data: the drive is full.
    const QByteArray data(512, 'k');
    DWORD written = 0;
    const bool wrote = WriteFile(file.get(), data.constData(), DWORD(data.size()), &written, nullptr) && written == 512
                       && FlushFileBuffers(file.get());
    const DWORD error = GetLastError();
    file.reset();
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

OutputFolder::Made OutputFolder::make_lock_file(FolderLock &lock, QString *problem) const
{
    // Made only where nothing has the name (a link neither); held without
    // sharing writing or deletion, so that nobody else can change or remove
    // it while this program lives.
    UniqueHandle file(CreateFileW((path_ / lock.name_).native().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    const HANDLE handle = file.get();
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || error == ERROR_SHARING_VIOLATION)
            return Made::Exists;
        *problem = write_problem();
        return Made::Failed;
    }
    DWORD written = 0;
    if (!WriteFile(handle, lock.contents_.constData(), DWORD(lock.contents_.size()), &written, nullptr)
        || written != DWORD(lock.contents_.size())) {
        file.reset();
        DeleteFileW((path_ / lock.name_).native().c_str());
        *problem = write_problem();
        return Made::Failed;
    }
    FlushFileBuffers(handle);
    lock.path_ = path_ / lock.name_;
    lock.file_ = std::move(file);
    return Made::Made;
}

bool FolderLock::still_ours()
{
    // Nobody else can write, rename or remove the file while this handle
    // holds it (it shares reading only).
    return file_.valid();
}

std::optional<qint64> FolderLock::beat()
{
    std::lock_guard hold(lock_);
    if (released_ || lost_ || !still_ours())
        return std::nullopt;
    // Written again, so that the drive stamps the time by its own clock.
    OVERLAPPED at{};
    DWORD written = 0;
    if (!WriteFile(file_.get(), contents_.constData(), DWORD(contents_.size()), &written, &at))
        return std::nullopt;
    FlushFileBuffers(file_.get());
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file_.get(), &information))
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
    file_.reset();
    DeleteFileW(path_.native().c_str());
}

} // namespace kestrova

#include "private_folder.h"

#include "file_system.h"
#include "unique_handle.h"

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <filesystem>
#include <system_error>

#include <windows.h>

// The Windows half of private_folder.h: the folder held open without
// sharing deletion, so that nobody renames or replaces it, and every entry
// reached by path.

namespace kestrova {

namespace fs = std::filesystem;

namespace {

// Removes what a folder holds, folders with their contents; a junction or
// a link is removed itself, never what it leads to. A file a copy brought
// along read-only is made writable first, as Windows refuses to delete it.
void empty_windows_folder(const Path &folder, int depth = 0)
{
    std::error_code error;
    for (fs::directory_iterator it(folder.native(), error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        std::error_code ignored;
        const DWORD attributes = GetFileAttributesW(it->path().c_str());
        const bool plain_folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                                  && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
        if (plain_folder && depth < 16) {
            empty_windows_folder(Path(it->path()), depth + 1);
            RemoveDirectoryW(it->path().c_str());
        } else if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            RemoveDirectoryW(it->path().c_str()); // a junction: only the link
        } else {
            if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
                SetFileAttributesW(it->path().c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
            fs::remove(it->path(), ignored);
        }
    }
}

// Held open without sharing deletion, so nobody can swap the folder for
// another while it is in use; refused (nothing held) if what the name
// holds now is not a plain folder: a link or junction someone put there
// could lead outside the output folder.
UniqueHandle hold_plain_folder(const Path &path)
{
    UniqueHandle held(CreateFileW(path.native().c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (held && GetFileInformationByHandle(held.get(), &information)
        && !(information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return held;
    const DWORD error = GetLastError();
    held.reset();
    SetLastError(error);
    return held;
}

} // namespace

Expected<std::unique_ptr<PrivateFolder>> PrivateFolder::make(const OutputFolder &parent, const Path &name)
{
    std::unique_ptr<PrivateFolder> made(new PrivateFolder);
    made->name_ = name;
    made->path_ = parent.path() / name;
    // The creator's default access list: on a share, what the user's own
    // files there get. Held open at once, without sharing deletion, and
    // refused if what is there now is not a plain folder.
    if (!CreateDirectoryW(made->path_.native().c_str(), nullptr)) {
        return folder_not_writable(windows_error_text(GetLastError()));
    }
    UniqueHandle held = hold_plain_folder(made->path_);
    if (!held) {
        return folder_not_writable(windows_error_text(GetLastError()));
    }
    made->held_ = std::move(held);
    return made;
}

Expected<std::unique_ptr<PrivateFolder>> PrivateFolder::open_kept(const OutputFolder &parent, const Path &name)
{
    std::unique_ptr<PrivateFolder> kept(new PrivateFolder);
    kept->name_ = name;
    kept->path_ = parent.path() / name;
    kept->kept_ = true;
    if (!CreateDirectoryW(kept->path_.native().c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return folder_not_writable(windows_error_text(GetLastError()));
    }
    UniqueHandle held = hold_plain_folder(kept->path_);
    if (!held) {
        return Failure{Failure::Kind::Clash,
                       QCoreApplication::translate("kestrova::OutputFolder",
                                                   "%1 in the output folder is not a folder of this program's")
                           .arg(name.text())};
    }
    kept->held_ = std::move(held);
    return kept;
}

void PrivateFolder::discard()
{
    kept_ = false;
    if (!held_)
        return;
    // Nobody could rename or replace the folder while it was held: its path
    // still names it.
    empty_windows_folder(path_);
    held_.reset();
    RemoveDirectoryW(path_.native().c_str());
}

PrivateFolder::~PrivateFolder()
{
    // A kept folder stays; its handle goes with this object.
    if (!kept_)
        discard();
}

QString PrivateFolder::tool_path(const Path &entry) const
{
    return (path_ / entry).text();
}

std::optional<qint64> PrivateFolder::file_size(const Path &entry) const
{
    std::error_code error;
    const fs::path file = (path_ / entry).native();
    if (!fs::is_regular_file(fs::symlink_status(file, error)) || error)
        return std::nullopt;
    const auto size = fs::file_size(file, error);
    return error ? std::nullopt : std::optional<qint64>(qint64(size));
}

void PrivateFolder::remove(const Path &entry) const
{
    std::error_code ignored;
    fs::remove((path_ / entry).native(), ignored);
}

std::optional<QByteArray> PrivateFolder::read(const Path &entry) const
{
    QFile file(QString::fromStdWString((path_ / entry).native().wstring()));
    if (fs::is_symlink((path_ / entry).native()) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> PrivateFolder::write(const Path &entry, const QByteArray &bytes) const
{
    const Path fresh = Path::from_text(entry.text() + QStringLiteral(".new"));
    const Path file = path_ / fresh;
    {
        QFile out(QString::fromStdWString(file.native().wstring()));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
            return QCoreApplication::translate("kestrova::OutputFolder", "%1 could not be written (%2)")
                .arg(entry.text(), out.errorString());
    }
    if (const std::optional<QString> error = flush_file(file))
        return entry.text() + QLatin1Char(' ') + *error;
    std::error_code error;
    fs::rename(file.native(), (path_ / entry).native(), error);
    if (error)
        return QCoreApplication::translate("kestrova::OutputFolder", "%1 could not be written (%2)")
            .arg(entry.text(), QString::fromStdString(error.message()));
    return std::nullopt;
}

std::optional<QString> PrivateFolder::flush(const Path &entry) const
{
    return flush_file(path_ / entry);
}

std::optional<QString> PrivateFolder::publish(const Path &entry, const Path &final_name,
                                              std::optional<fs::file_time_type> time) const
{
    const Path final_path = path_.parent() / final_name;
    const QString name = final_name.text();
    const DWORD attributes = GetFileAttributesW(final_path.native().c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return QCoreApplication::translate("kestrova::OutputFolder",
                                           "%1 in the output folder is a link; it was not followed or replaced")
            .arg(name);
    const Path file = path_ / entry;
    if (time) {
        // Through a handle children cannot inherit: the runtime's own
        // (fs::last_write_time) can be, and a probe started on another
        // thread at that moment kept the file open past its rename. A drive
        // that cannot keep the time still gets the file.
        const UniqueHandle open(CreateFileW(file.native().c_str(), FILE_WRITE_ATTRIBUTES,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (open) {
            // In hundreds of nanoseconds since 1601.
            const qint64 since_1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::file_clock::to_sys(*time).time_since_epoch())
                                          .count()
                                      / 100;
            const quint64 ticks = quint64(since_1970 + qint64(11644473600) * 10000000);
            FILETIME written{DWORD(ticks & 0xffffffffu), DWORD(ticks >> 32)};
            SetFileTime(open.get(), nullptr, nullptr, &written);
        }
    }
    if (const std::optional<QString> error = flush_file(file))
        //: Why a file failed: %1 says what went wrong ("could not be written to the drive (...)")
        return QCoreApplication::translate("kestrova::OutputFolder", "the finished file %1").arg(*error);
    if (std::optional<QString> problem = replace_file(file, final_path))
        return problem;
    return std::nullopt;
}

void PrivateFolder::remove_left_behind(const OutputFolder &parent, const Path &name)
{
    const Path folder = parent.path() / name;
    std::error_code error;
    if (fs::symlink_status(folder.native(), error).type() != fs::file_type::directory || error)
        return;
    for (fs::directory_iterator it(folder.native(), error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
    fs::remove(folder.native(), error);
}

} // namespace kestrova

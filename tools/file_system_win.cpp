/*
 * Makes finished files durable and puts them in place on Windows, wording each failure for the
 * user. A flush opens the file by its path, flushes that handle and closes it. Replacing is one
 * move call; only when it is refused do further questions about the target find out which message
 * fits. System errors without a message of their own go through windows_error_text.
 */
#include "file_system.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

#include <windows.h>

// The Windows half of file_system.h: FlushFileBuffers, MoveFileExW, and
// Windows' own words for an error.

namespace kestrova {

std::optional<QString> flush_file(const Path &file)
{
    tell_flush_observer(file);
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
    // Read before CloseHandle, which may set an error code of its own.
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!flushed)
        return QCoreApplication::translate("kestrova::FileSystem", "could not be written to the drive (%1)")
            .arg(windows_error_text(error));
    return std::nullopt;
}

bool is_link(const Path &path)
{
    const DWORD attributes = GetFileAttributesW(path.native().c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass for a reparse point.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void flush_folder(const Path &folder)
{
    // The observer is not told either, since no flush happens here.
    Q_UNUSED(folder);
}

std::optional<QString> replace_file(const Path &from, const Path &to)
{
    // Write-through makes the call return only once the move is on the disk, which matters because
    // flush_folder does nothing here. Copying is not allowed for, so a move to another volume
    // fails.
    if (MoveFileExW(from.native().c_str(), to.native().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::nullopt;
    // Kept now because the calls below overwrite the last error, and the closing message must give
    // the move's own.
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
        // Asked before the read-only test: a folder can carry that attribute too and would then be
        // described as an older file.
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
        // Sharing mode 0 asks for the file exclusively, which fails while another handle to it is
        // open. Whatever else the attempt gives, the general message below reports the move's
        // error.
        if (alone == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION)
            return in_use;
        if (alone != INVALID_HANDLE_VALUE)
            CloseHandle(alone);
    }
    return QCoreApplication::translate("kestrova::FileSystem", "the finished file could not be moved into place (%1)")
        .arg(windows_error_text(error));
}

QString windows_error_text(unsigned long error)
{
    wchar_t *text = nullptr;
    // The system allocates the buffer and stores its address in text, hence the cast. Inserts are
    // ignored because some system messages hold placeholders and no arguments are passed for them.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    // System messages end in a line break, which trimmed removes. For error 5 an English Windows
    // gives "Access is denied. Windows error 5".
    QString words = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
    // When no message was found text is still null, which LocalFree accepts.
    LocalFree(text);
    //: Windows gave no words for its error number %1
    return words.isEmpty()
               ? QCoreApplication::translate("kestrova::FileSystem", "Windows error %1").arg(error)
               //: %1 is Windows' own words for the error, %2 its number
               : QCoreApplication::translate("kestrova::FileSystem", "%1 Windows error %2").arg(words).arg(error);
}

} // namespace kestrova

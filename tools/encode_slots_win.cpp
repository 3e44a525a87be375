#include "encode_slots.h"

#include <QDir>

#include <windows.h>

// Windows: LockFileEx on a file of the user's temporary folder, with a
// handle of its own for each take (a lock belongs to the handle, so two
// slots of one program conflict as two programs' do) that children do not
// inherit. Windows lets a lock go when its handle closes or its process
// ends.

namespace kestrova {

QString encode_slots_folder()
{
    // %TEMP%: the user's own (under the profile), unlike a folder every
    // user shares.
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("Kestrova"));
    if (!QDir().mkpath(folder))
        return {};
    return folder;
}

UniqueHandle lock_slot_file(const QString &path)
{
    UniqueHandle file(CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                  GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return {};
    OVERLAPPED start{};
    if (!LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start))
        return {};
    return file;
}

} // namespace kestrova

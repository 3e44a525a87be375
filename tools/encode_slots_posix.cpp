#include "encode_slots.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// POSIX: flock on a file of the runtime folder. Each take opens the file
// afresh, so two slots of one program conflict as two programs' do (the
// lock belongs to the open file, not the process), and the descriptor is
// closed on exec: an encoder started while it is held does not keep it.

namespace kestrova {

namespace {

// Whether path is a folder (not a link to one) of this user's that no one
// else may enter or write to.
bool private_folder(const QByteArray &path)
{
    struct stat found {
    };
    return ::lstat(path.constData(), &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == ::geteuid()
           && (found.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

QString encode_slots_folder()
{
    // XDG_RUNTIME_DIR (the user's alone, emptied at logout) when the
    // session has one; else (a cluster's job, a cron line) one of the
    // user's own in the temporary folder. A folder someone else made or can
    // write to is not used: no slots is better than another's.
    QString root = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder;
    if (!root.isEmpty() && private_folder(QFile::encodeName(root)))
        folder = QDir(root).filePath(QStringLiteral("kestrova"));
    else
        folder = QDir(QDir::tempPath()).filePath(QStringLiteral("kestrova-%1").arg(::geteuid()));
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return private_folder(name) ? folder : QString();
}

UniqueHandle lock_slot_file(const QString &path)
{
    UniqueHandle file(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file)
        return {};
    int locked;
    while ((locked = ::flock(file.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (locked != 0)
        return {};
    return file;
}

} // namespace kestrova

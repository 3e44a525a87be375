/*
 * Finds the direct children of the current process by comparing the parent pid of every numeric
 * folder in /proc with its own pid, then looks up their command names in a second pass.
 */
#include "child_processes.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace kestrova::testing {

namespace {

// A process can end between the listing and this read; empty bytes then make child_pids() pass
// over it.
QByteArray read_proc(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

QList<qint64> child_pids()
{
    QList<qint64> pids;
    const QString me = QString::number(getpid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QByteArray stat = read_proc(QStringLiteral("/proc/%1/stat").arg(entry));
        // "pid (comm) state ppid ...": comm may hold spaces, so start after ')'.
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        // Skips ") ": for "12 (sh) S 7 1" the fields start at "S", and fields[1] is the parent,
        // "7".
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1] == me.toLatin1())
            pids.append(pid);
    }
    return pids;
}

QStringList child_commands()
{
    QStringList names;
    for (const qint64 pid : child_pids())
        names.append(QString::fromLocal8Bit(read_proc(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed()));
    return names;
}

} // namespace kestrova::testing

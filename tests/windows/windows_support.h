#pragma once

// What the Windows tests add to the shared helpers: the fake tools first
// on PATH and a scenario folder that tells them what to do.

#include "support/test_support.h"
#include "tools/child_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

#include <windows.h>

#include <tlhelp32.h>

namespace kestrova::testing {

// The fakes built beside the test program, found before any real tool.
inline void put_fakes_first_on_path()
{
    const QString fakes = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/" KESTROVA_FAKES);
    qputenv("PATH", (fakes + ";" + qEnvironmentVariable("PATH")).toLocal8Bit());
}

// Wine runs these tests here; a few Windows behaviours it does not show.
inline bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Whether every thread of a process is suspended: a thread's suspension is
// read as the count SuspendThread returns, then put back.
inline bool suspended(DWORD pid)
{
    const HANDLE threads = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (threads == INVALID_HANDLE_VALUE)
        return false;
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    int seen = 0, stopped = 0;
    for (BOOL more = Thread32First(threads, &thread); more; more = Thread32Next(threads, &thread)) {
        if (thread.th32OwnerProcessID != pid)
            continue;
        ++seen;
        if (const HANDLE handle = OpenThread(THREAD_SUSPEND_RESUME, FALSE, thread.th32ThreadID)) {
            const DWORD count = SuspendThread(handle);
            if (count != DWORD(-1)) {
                ResumeThread(handle);
                stopped += count > 0;
            }
            CloseHandle(handle);
        }
    }
    CloseHandle(threads);
    return seen > 0 && stopped == seen;
}

// Whether this thread is suspended. Under Wine a process suspended as a
// whole may still show a thread that its runtime started a moment later;
// the thread that does the work is the one that must stand still.
inline bool thread_suspended(DWORD id)
{
    const HANDLE handle = OpenThread(THREAD_SUSPEND_RESUME, FALSE, id);
    if (!handle)
        return false;
    const DWORD count = SuspendThread(handle);
    if (count != DWORD(-1))
        ResumeThread(handle);
    CloseHandle(handle);
    return count != DWORD(-1) && count > 0;
}

// The processes in the program's job: every child it has running.
inline QList<DWORD> job_processes()
{
    struct {
        JOBOBJECT_BASIC_PROCESS_ID_LIST list;
        ULONG_PTR more[63];
    } ids{};
    ids.list.NumberOfAssignedProcesses = 64;
    QList<DWORD> pids;
    if (QueryInformationJobObject(static_cast<HANDLE>(children_job()), JobObjectBasicProcessIdList, &ids, sizeof ids,
                                  nullptr)) {
        for (DWORD i = 0; i < ids.list.NumberOfProcessIdsInList; ++i)
            pids << DWORD(ids.list.ProcessIdList[i]);
    }
    return pids;
}

// Whether the program's children are all suspended, and there is one.
inline bool children_suspended()
{
    const QList<DWORD> running = job_processes();
    return !running.isEmpty() && std::all_of(running.begin(), running.end(), suspended);
}

class Scenario
{
public:
    explicit Scenario(int width = 320, int height = 180, double duration = 10.0)
    {
        qputenv("KESTROVA_FAKE", QDir::toNativeSeparators(dir_.path()).toLocal8Bit());
        write("probe.json", QStringLiteral("{\"streams\": [{\"width\": %1, \"height\": %2, \"duration\": \"%3\", "
                                           "\"avg_frame_rate\": \"25/1\"}]}")
                                .arg(width)
                                .arg(height)
                                .arg(duration)
                                .toUtf8());
    }
    void set(const char *flag) { write(flag, "1"); }
    void set_text(const char *flag, const QByteArray &text) { write(flag, text); }
    void clear(const char *flag) { QFile::remove(dir_.filePath(QLatin1String(flag))); }
    // An encoder waits, and has noted itself whole: a pause that came while
    // it wrote its note would hold it half-written.
    bool started() const { return encoder_thread() != 0; }
    // The thread of that encoder that waits (and would go on encoding).
    DWORD encoder_thread() const
    {
        QFile f(dir_.filePath(QStringLiteral("started-%1").arg(encoder_pid())));
        return f.open(QIODevice::ReadOnly) ? DWORD(f.readAll().trimmed().toULong()) : 0;
    }
    // How many encoders wait (each notes its start in a file of its own).
    int encoders_waiting() const { return int(QDir(dir_.path()).entryList({"started-*"}, QDir::Files).size()); }
    // The process id of the (first) encoder that waits, once it waits.
    DWORD encoder_pid() const
    {
        QFile f(dir_.filePath("started"));
        return f.open(QIODevice::ReadOnly) ? DWORD(f.readAll().split('\n').first().trimmed().toULong()) : 0;
    }
    // Each encode's arguments, as the fake received them.
    QList<QStringList> encodes() const
    {
        QFile f(dir_.filePath("calls.txt"));
        QList<QStringList> calls;
        if (!f.open(QIODevice::ReadOnly))
            return calls;
        for (const QString &call : QString::fromUtf8(f.readAll()).split("\n\n", Qt::SkipEmptyParts)) {
            const QStringList args = call.split('\n', Qt::SkipEmptyParts);
            if (!args.contains("-filters"))
                calls << args;
        }
        return calls;
    }

private:
    void write(const char *name, const QByteArray &content)
    {
        QFile f(dir_.filePath(QLatin1String(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
    }
    QTemporaryDir dir_;
};

} // namespace kestrova::testing

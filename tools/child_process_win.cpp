#include "child_process.h"

#include "diagnostics.h"
#include "file_system.h"
#include "unique_handle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include <windows.h>

// The Windows half of child_process.h: every child hidden, started
// suspended and let run once it is in the program's job, paused by
// suspending the job's processes, and ended by TerminateProcess.

namespace kestrova {

namespace {

// On Windows every child is in the program's job (see prepare_child), so a
// pause suspends each process of the job, ffmpeg's own children included,
// and a resume resumes them. A suspension counts up like a lock, so each
// process must be suspended exactly once per pause: the pause, the resume
// and a child's arrival in the job take one lock (no signal handler pauses
// here), and a child that arrives while paused is suspended as it arrives.
struct Pause {
    std::mutex lock;
    bool paused = false;
    qint64 paused_ms = 0; // before the pause under way
    qint64 began_ms = 0;  // when the pause under way began
    // The program's own children, each by a handle held from its start to
    // its end (so that no id stands for a later process), with a number of
    // its own to let it go by. They are paused by that handle whatever the
    // job lists: Wine's list of a job's processes left the newest out while
    // an earlier child's console host lingered (three active, one listed),
    // and a child that could not join the job is in no list at all.
    std::vector<std::pair<quint64, UniqueHandle>> children;
    quint64 next_child = 0;
};

Pause &pause_state()
{
    static Pause pause;
    return pause;
}

using ProcessCall = LONG(NTAPI *)(HANDLE);

ProcessCall ntdll_call(const char *name)
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll ? reinterpret_cast<ProcessCall>(reinterpret_cast<void (*)()>(GetProcAddress(ntdll, name))) : nullptr;
}

// NtSuspendProcess / NtResumeProcess on one process: every thread of it at
// once, where a suspension thread by thread would race the threads it makes.
const ProcessCall &resume_call()
{
    static const ProcessCall call = ntdll_call("NtResumeProcess");
    return call;
}

const ProcessCall &suspend_call()
{
    static const ProcessCall call = ntdll_call("NtSuspendProcess");
    return call;
}

void suspend_process(DWORD pid, bool suspend)
{
    const ProcessCall call = suspend ? suspend_call() : resume_call();
    if (!call)
        return;
    if (const UniqueHandle process{OpenProcess(PROCESS_SUSPEND_RESUME, FALSE, pid)})
        call(process.get());
}

// The program's own children, then every other process in the job (ffmpeg's
// own children), each once; under the pause's lock.
void suspend_job(Pause &pause, bool suspend)
{
    std::vector<DWORD> reached;
    const ProcessCall call = suspend ? suspend_call() : resume_call();
    for (const auto &[number, child] : pause.children) {
        if (call)
            call(child.get());
        reached.push_back(GetProcessId(child.get()));
    }
    const HANDLE job = children_job();
    if (!job)
        return;
    struct {
        JOBOBJECT_BASIC_PROCESS_ID_LIST list;
        ULONG_PTR more[255];
    } ids{};
    ids.list.NumberOfAssignedProcesses = 256;
    if (!QueryInformationJobObject(job, JobObjectBasicProcessIdList, &ids, sizeof ids, nullptr)
        && GetLastError() != ERROR_MORE_DATA)
        return;
    for (DWORD i = 0; i < ids.list.NumberOfProcessIdsInList; ++i) {
        const DWORD pid = DWORD(ids.list.ProcessIdList[i]);
        if (std::find(reached.begin(), reached.end(), pid) == reached.end())
            suspend_process(pid, suspend);
    }
}

} // namespace

bool pause_children()
{
    Pause &pause = pause_state();
    const std::lock_guard held(pause.lock);
    if (pause.paused)
        return false;
    pause.paused = true;
    pause.began_ms = qint64(GetTickCount64());
    suspend_job(pause, true);
    return true;
}

bool resume_children()
{
    Pause &pause = pause_state();
    const std::lock_guard held(pause.lock);
    if (!pause.paused)
        return false;
    pause.paused = false;
    pause.paused_ms += qint64(GetTickCount64()) - pause.began_ms;
    suspend_job(pause, false);
    return true;
}

bool children_paused()
{
    Pause &pause = pause_state();
    const std::lock_guard held(pause.lock);
    return pause.paused;
}

qint64 children_paused_ms()
{
    Pause &pause = pause_state();
    const std::lock_guard held(pause.lock);
    return pause.paused_ms + (pause.paused ? qint64(GetTickCount64()) - pause.began_ms : 0);
}

std::optional<double> children_cpu_seconds()
{
    // Not read here (the job's accounting would give it): the rule then
    // counts all the busy time as the files'.
    return std::nullopt;
}

// One job for every child of the program, closed by Windows when the program
// ends however it ends (a crash, Task Manager): the job's last handle goes,
// and with it every process in it.
void *children_job()
{
    static const HANDLE job = [] {
        const HANDLE made = CreateJobObjectW(nullptr, nullptr);
        if (!made) {
            write_line(QCoreApplication::
                           translate("kestrova::ChildProcess",
                                     "Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may "
                                     "outlive a Kestrova that is killed")
                               .arg(windows_error_text(GetLastError())));
            return made;
        }
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
            write_line(
                QCoreApplication::translate("kestrova::ChildProcess",
                                            "Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may "
                                            "outlive a Kestrova that is killed")
                    .arg(windows_error_text(GetLastError())));
        }
        return made;
    }();
    return job;
}

QString tool_program(const QString &name)
{
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name + QStringLiteral(".exe"));
        if (QFileInfo::exists(beside))
            return beside;
    }
    return name;
}

namespace {

// Holds a started child by a handle of its own, for the pause, until its
// QProcess ends or goes (see Pause::children); false when no handle could be
// had. Under the pause's lock.
bool hold_for_the_pause(Pause &pause, QProcess &process, DWORD pid)
{
    UniqueHandle own(OpenProcess(PROCESS_SUSPEND_RESUME, FALSE, pid));
    if (!own)
        return false;
    const quint64 number = pause.next_child++;
    pause.children.emplace_back(number, std::move(own));
    const auto let_go = [number] {
        Pause &pause = pause_state();
        const std::lock_guard held(pause.lock);
        const auto found = std::find_if(pause.children.begin(), pause.children.end(),
                                        [number](const auto &child) { return child.first == number; });
        if (found != pause.children.end())
            pause.children.erase(found); // its handle closed with it
    };
    QObject::connect(&process, &QProcess::finished, &process, let_go);
    QObject::connect(&process, &QObject::destroyed, let_go);
    return true;
}

// Once a child has started: it joins the program's job, is held for the
// pause, and runs, unless the children are paused (held_at_start: it was
// started suspended).
void join_the_job(QProcess &process, bool held_at_start)
{
    const DWORD pid = DWORD(process.processId());
    const HANDLE job = children_job(); // nothing: already said, once
    // In the job and, while the children are paused, suspended, in one
    // step that a pause or a resume cannot come between.
    Pause &pause = pause_state();
    const std::lock_guard held(pause.lock);
    const UniqueHandle child(job ? OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, pid) : nullptr);
    const bool in_job = child && AssignProcessToJobObject(job, child.get());
    const DWORD not_joined = GetLastError();
    const bool held_own = hold_for_the_pause(pause, process, pid);
    // A paused child stays suspended once, as the pause left the others,
    // and runs with the resume; any other runs now (one that no resume
    // would reach).
    const bool stays_held = (held_own || in_job) && pause.paused;
    if (held_at_start && !stays_held)
        suspend_process(pid, false);
    else if (!held_at_start && stays_held)
        suspend_process(pid, true);
    if (job && !in_job) {
        write_line(QCoreApplication::translate("kestrova::ChildProcess",
                                               "Could not tie %1 (process %2) to Kestrova's job (%3); it may outlive a "
                                               "Kestrova that is killed")
                       .arg(process.program())
                       .arg(process.processId())
                       .arg(windows_error_text(not_joined)));
    }
}

} // namespace

void prepare_child(QProcess &process, int inherited_handle)
{
    Q_UNUSED(inherited_handle); // paths are plain there
    // Started suspended, and let run only once it is in the job: a child that
    // ran before it joined could escape a pause that came meanwhile (the pause
    // suspends the job's processes), and a Kestrova killed in that moment would
    // leave it behind. Only where the process can be let run again.
    const bool held_at_start = resume_call() != nullptr;
    process.setCreateProcessArgumentsModifier([held_at_start](QProcess::CreateProcessArguments *args) {
        // No console window flashes up for a console tool.
        args->flags |= CREATE_NO_WINDOW;
        if (held_at_start)
            args->flags |= CREATE_SUSPENDED;
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });
    QObject::connect(&process, &QProcess::started, &process,
                     [&process, held_at_start] { join_the_job(process, held_at_start); });
}

void stop_child(QProcess &process, int grace_ms, const std::atomic<bool> *at_once, int slice_ms)
{
    if (process.state() == QProcess::NotRunning)
        return;
    Q_UNUSED(grace_ms);
    Q_UNUSED(at_once);
    Q_UNUSED(slice_ms);
    // A console child ignores a polite request there.
    process.kill();
    process.waitForFinished(-1);
}

} // namespace kestrova

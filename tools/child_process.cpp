#include "child_process.h"

#include "diagnostics.h"
#include "ffmpeg_tools.h"
#include "file_system.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <new>

#ifdef Q_OS_WIN
#include <mutex>
#include <utility>
#include <vector>

#include <windows.h>
#else
#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/types.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace kestrova {

#ifndef Q_OS_WIN
namespace {

// What a pause needs, in one block of memory that every child shares with
// the program from its fork until its exec, so that a child notes itself
// before it runs (see prepare_child): a pause that comes while the child is
// being started, the thread starting it stopped with the program by Ctrl+Z,
// finds it all the same. Lock-free atomics only, which a signal handler and
// a child between fork and exec may use.
constexpr int child_places = 64;
constexpr qint64 free_place = 0;
constexpr qint64 held_place = -1; // taken by a QProcess, no child running
static_assert(std::atomic<qint64>::is_always_lock_free, "used in a signal handler and across a fork");

struct PauseBoard {
    // The children running now, by process id, each in the place its
    // QProcess took; far more places than the program has children at
    // once (the encoder check, a probe or a filter check, the encoder). A
    // child that finds none runs on through a pause.
    std::atomic<qint64> places[child_places] = {};
    // The pause in one word, so that no reader sees half of a change: the
    // lowest bit says whether the children are paused; the rest is the
    // time paused so far when they are not, and while they are, that time
    // less the moment the pause began (so the time paused up to now is it
    // plus now).
    std::atomic<qint64> state{0};
};

PauseBoard *make_board()
{
    void *shared = mmap(nullptr, sizeof(PauseBoard), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared != MAP_FAILED)
        return new (shared) PauseBoard;
    // Without it a child is noted only once it runs, by the program.
    static PauseBoard own;
    return &own;
}

PauseBoard &board()
{
    static PauseBoard *const made = make_board();
    return *made;
}

// Made before main, so that a signal handler never makes it.
[[maybe_unused]] PauseBoard &board_at_start = board();

qint64 monotonic_ms()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + qint64(now.tv_nsec) / 1000000;
}

void signal_child(qint64 pid, int signal)
{
#ifdef Q_OS_LINUX
    // Its whole process group (its own): whatever ffmpeg started too.
    ::kill(-pid_t(pid), signal);
#else
    ::kill(pid_t(pid), signal);
#endif
}

void signal_children(int signal)
{
    for (std::atomic<qint64> &place : board().places) {
        if (const qint64 pid = place.load(); pid > 0)
            signal_child(pid, signal);
    }
}

// A place for the next child of a QProcess; -1 when there is none.
int take_place()
{
    for (int place = 0; place < child_places; ++place) {
        qint64 free = free_place;
        if (board().places[place].compare_exchange_strong(free, held_place))
            return place;
    }
    return -1;
}

// Notes a child in its place and stops it when the children are paused.
// The pid is in place before the pause is looked at, and a pause is set
// before the places are walked, so a child noted as a pause or a resume
// comes is seen by one or the other; the look is repeated until it holds
// still, so the last signal the child gets is the one for the pause as it
// now is.
void note_child(int place, qint64 pid)
{
    board().places[place] = pid;
    for (bool stopped = false;;) {
        const bool paused = children_paused();
        if (paused == stopped)
            break;
        signal_child(pid, paused ? SIGSTOP : SIGCONT);
        stopped = paused;
    }
}

#ifdef Q_OS_LINUX
// In the child, between fork and exec, once it leads its process group:
// notes itself, and while the children are paused it waits, before the
// tool has even begun. A pause that comes later finds it noted. It waits by
// looking again every little while, which no signal can be lost to.
void note_myself_and_wait_while_paused(int place)
{
    if (place >= 0)
        board().places[place] = qint64(getpid());
    while (children_paused()) {
        timespec little{0, 20 * 1000 * 1000};
        nanosleep(&little, nullptr);
    }
}
#endif

} // namespace

bool pause_children()
{
    std::atomic<qint64> &word = board().state;
    qint64 state = word.load();
    do {
        if (state & 1)
            return false;
    } while (!word.compare_exchange_weak(state, (state / 2 - monotonic_ms()) * 2 + 1));
    signal_children(SIGSTOP);
    return true;
}

bool resume_children()
{
    std::atomic<qint64> &word = board().state;
    qint64 state = word.load();
    do {
        if (!(state & 1))
            return false;
    } while (!word.compare_exchange_weak(state, ((state - 1) / 2 + monotonic_ms()) * 2));
    signal_children(SIGCONT);
    return true;
}

bool children_paused()
{
    return board().state.load() & 1;
}

qint64 children_paused_ms()
{
    const qint64 state = board().state.load();
    return state & 1 ? (state - 1) / 2 + monotonic_ms() : state / 2;
}

std::optional<double> children_cpu_seconds()
{
#ifdef Q_OS_LINUX
    // Those reaped (with whatever they reaped), then each running: a child
    // is let go from its place only once reaped, and a reaped one's own
    // file is gone, so none is counted twice.
    rusage usage{};
    if (getrusage(RUSAGE_CHILDREN, &usage) != 0)
        return std::nullopt;
    double seconds = double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)
                     + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    static const long ticks = sysconf(_SC_CLK_TCK);
    for (const std::atomic<qint64> &place : board().places) {
        const qint64 pid = place.load();
        if (pid <= 0)
            continue;
        char path[40];
        std::snprintf(path, sizeof path, "/proc/%lld/stat", static_cast<long long>(pid));
        const int file = ::open(path, O_RDONLY | O_CLOEXEC);
        if (file < 0)
            continue;
        char text[1024];
        const ssize_t size = ::read(file, text, sizeof text - 1);
        ::close(file);
        if (size <= 0)
            continue;
        text[size] = 0;
        // After the name (which may hold spaces and parentheses): state,
        // then 10 fields, then utime stime cutime cstime.
        const char *rest = std::strrchr(text, ')');
        unsigned long long times[4] = {};
        if (!rest
            || std::sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %llu %llu", &times[0],
                           &times[1], &times[2], &times[3])
                   != 4)
            continue;
        seconds += double(times[0] + times[1] + times[2] + times[3]) / double(ticks);
    }
    return seconds;
#else
    // Elsewhere the running children's time is not at hand this cheaply.
    return std::nullopt;
#endif
}
#else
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
    std::vector<std::pair<quint64, HANDLE>> children;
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
    if (const HANDLE process = OpenProcess(PROCESS_SUSPEND_RESUME, FALSE, pid)) {
        call(process);
        CloseHandle(process);
    }
}

// The program's own children, then every other process in the job (ffmpeg's
// own children), each once; under the pause's lock.
void suspend_job(Pause &pause, bool suspend)
{
    std::vector<DWORD> reached;
    const ProcessCall call = suspend ? suspend_call() : resume_call();
    for (const auto &[number, child] : pause.children) {
        if (call)
            call(child);
        reached.push_back(GetProcessId(child));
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
#endif

#ifdef Q_OS_WIN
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
#endif

QString tool_program(const QString &name)
{
#ifdef Q_OS_WIN
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name + QStringLiteral(".exe"));
        if (QFileInfo::exists(beside))
            return beside;
    }
#endif
    return name;
}

void prepare_child(QProcess &process, int inherited_handle)
{
#ifdef Q_OS_WIN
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
    QObject::connect(&process, &QProcess::started, &process, [&process, held_at_start] {
        const DWORD pid = DWORD(process.processId());
        const HANDLE job = children_job(); // nothing: already said, once
        // In the job and, while the children are paused, suspended, in one
        // step that a pause or a resume cannot come between.
        Pause &pause = pause_state();
        const std::lock_guard held(pause.lock);
        const HANDLE child = job ? OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, pid) : nullptr;
        const bool in_job = child && AssignProcessToJobObject(job, child);
        const DWORD not_joined = GetLastError();
        // Held for the pause until the child ends (see Pause::children).
        const HANDLE own = OpenProcess(PROCESS_SUSPEND_RESUME, FALSE, pid);
        if (own) {
            const quint64 number = pause.next_child++;
            pause.children.emplace_back(number, own);
            const auto let_go = [number] {
                Pause &pause = pause_state();
                const std::lock_guard held(pause.lock);
                const auto found = std::find_if(pause.children.begin(), pause.children.end(),
                                                [number](const auto &child) { return child.first == number; });
                if (found != pause.children.end()) {
                    CloseHandle(found->second);
                    pause.children.erase(found);
                }
            };
            QObject::connect(&process, &QProcess::finished, &process, let_go);
            QObject::connect(&process, &QObject::destroyed, let_go);
        }
        // A paused child stays suspended once, as the pause left the others,
        // and runs with the resume; any other runs now (one that no resume
        // would reach).
        const bool stays_held = (own || in_job) && pause.paused;
        if (held_at_start && !stays_held)
            suspend_process(pid, false);
        else if (!held_at_start && stays_held)
            suspend_process(pid, true);
        if (job && !in_job) {
            write_line(
                QCoreApplication::translate("kestrova::ChildProcess",
                                            "Could not tie %1 (process %2) to Kestrova's job (%3); it may outlive a "
                                            "Kestrova that is killed")
                    .arg(process.program())
                    .arg(process.processId())
                    .arg(windows_error_text(not_joined)));
        }
        if (child)
            CloseHandle(child);
    });
#else
    // Noted for a pause: by the child itself before it runs (Linux), and
    // by the program once it runs. Its place is let go with its QProcess.
    const int place = take_place();
    if (place >= 0) {
        QObject::connect(&process, &QProcess::started, &process,
                         [&process, place] { note_child(place, process.processId()); });
        const auto ended = [place] { board().places[place] = held_place; };
        QObject::connect(&process, &QProcess::finished, &process, ended);
        QObject::connect(&process, &QProcess::errorOccurred, &process, [ended](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                ended();
        });
        QObject::connect(&process, &QObject::destroyed, [place] { board().places[place] = free_place; });
    }
#endif
#ifdef Q_OS_LINUX
    // Runs in the child between fork and exec: async-signal-safe calls only.
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent, inherited_handle, place] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A process group of its own: Ctrl+C on a terminal reaches the
        // program alone, which stops its child itself (and knows then that
        // the child was stopped, not that it failed).
        setpgid(0, 0);
        if (inherited_handle >= 0)
            fcntl(inherited_handle, F_SETFD, 0);
        // An ignored signal stays ignored across exec; the tools get the
        // usual SIGPIPE whatever this program does with it.
        signal(SIGPIPE, SIG_DFL);
        if (getppid() != parent)
            _exit(127); // the parent died before the request took hold
        note_myself_and_wait_while_paused(place);
    });
#elif !defined(Q_OS_WIN)
    Q_UNUSED(inherited_handle);
#endif
}

void start_encoder_check(QProcess &process, const QString &tool)
{
    prepare_child(process);
    process.setStandardInputFile(QProcess::nullDevice());
    // Its first line says whether it is FFmpeg at all; the few lines of
    // the answer are read when it has ended.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool_program(tool), encoder_check_arguments(), QIODevice::ReadOnly);
}

CapturedRun run_captured(const QString &program, const QStringList &arguments, int time_limit_ms,
                         const std::atomic<bool> *cancel, int slice_ms)
{
    CapturedRun run;
    QProcess process;
    prepare_child(process);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool_program(program), arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        run.error = process.errorString();
        return run;
    }
    run.started = true;

    // Its running time: a pause (Ctrl+Z) as long as the limit is no hang.
    QElapsedTimer running;
    running.start();
    const qint64 paused_before = children_paused_ms();
    while (process.state() != QProcess::NotRunning) {
        if (cancel && cancel->load()) {
            run.cancelled = true;
            break;
        }
        const qint64 left = time_limit_ms - (running.elapsed() - (children_paused_ms() - paused_before));
        if (left <= 0)
            break;
        // Slices keep both pipes drained and let a cancel request through.
        process.waitForFinished(int(qMin<qint64>(slice_ms, left)));
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
        run.error = run.cancelled ? QStringLiteral("cancelled")
                                  //: Why a tool gave no answer: %1 is a number of seconds, possibly with decimals
                                  : QCoreApplication::translate("kestrova::ChildProcess", "timed out after %1 seconds")
                                        .arg(time_limit_ms / 1000.0);
    } else {
        run.finished = true;
        run.crashed = process.exitStatus() == QProcess::CrashExit;
        run.exit_code = process.exitCode();
        if (run.crashed)
            run.error = QCoreApplication::translate("kestrova::ChildProcess", "ended by a signal");
    }
    run.standard_output = process.readAllStandardOutput();
    run.standard_error = process.readAllStandardError();
    return run;
}

void stop_child(QProcess &process, int grace_ms, const std::atomic<bool> *at_once, int slice_ms)
{
    if (process.state() == QProcess::NotRunning)
        return;
#ifndef Q_OS_WIN
    process.terminate();
    // A paused child acts on the request only once it runs again.
    if (children_paused())
        signal_child(process.processId(), SIGCONT);
    QDeadlineTimer grace(grace_ms);
    while (!(at_once && *at_once)) {
        const qint64 left = grace.remainingTime();
        if (left == 0)
            break;
        if (process.waitForFinished(int(at_once ? std::min<qint64>(left, slice_ms) : left)))
            return;
    }
#else
    Q_UNUSED(grace_ms);
    Q_UNUSED(at_once);
    Q_UNUSED(slice_ms);
#endif
    process.kill();
    process.waitForFinished(-1);
}

} // namespace kestrova

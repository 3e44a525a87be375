#include "child_process.h"

#include "unique_handle.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

// The POSIX half of child_process.h: a pause by SIGSTOP and SIGCONT through
// a board shared with every child from its fork to its exec, the child's
// start between fork and exec, and SIGTERM before the kill.

namespace kestrova {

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
        UniqueHandle file(::open(path, O_RDONLY | O_CLOEXEC));
        if (!file)
            continue;
        char text[1024];
        const ssize_t size = ::read(file.get(), text, sizeof text - 1);
        file.reset();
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

QString tool_program(const QString &name)
{
    return name;
}

void prepare_child(QProcess &process, int inherited_handle)
{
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
#else
    Q_UNUSED(inherited_handle);
#endif
}

void stop_child(QProcess &process, int grace_ms, const std::atomic<bool> *at_once, int slice_ms)
{
    if (process.state() == QProcess::NotRunning)
        return;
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
    process.kill();
    process.waitForFinished(-1);
}

} // namespace kestrova

#include "cli_signals.h"

#include "batch/batch_pause.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

// The POSIX half of cli_signals.h: SIGINT, SIGTERM and SIGHUP as STOP, by a
// byte down a pipe that the event loop reads; Ctrl+Z stopping the program
// with its children; the end by the signal that stopped it.

namespace kestrova {

std::atomic<bool> interrupted{false};

namespace {

// The batch's stop flags, set by the handler itself: the batch must know it
// is stopping before it can see a child that the same signal ended (a
// scheduler signals every process of a job), or it would take a stopped
// file for a failed one.
std::atomic<bool> *abort_flag = nullptr;
std::atomic<bool> *no_grace_flag = nullptr;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

int wake_pipe[2] = {-1, -1};
// The first stop signal, which the program ends by once it has cleaned up.
std::atomic<int> stop_signal{0};
const int stop_signals[] = {SIGINT, SIGTERM, SIGHUP};

void on_signal(int signal)
{
    // Only what is safe in a handler: atomics and a byte down a pipe. The
    // first signal stops the batch; a second, of any kind, ends it at once
    // (the encoder gets no grace, the temporary file and the lock still
    // go); a third is the system's own.
    int none = 0;
    *abort_flag = true;
    if (!stop_signal.compare_exchange_strong(none, signal)) {
        *no_grace_flag = true;
        struct sigaction plain = {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        for (const int s : stop_signals)
            sigaction(s, &plain, nullptr);
    }
    interrupted = true;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_pipe[1], &byte, 1);
}

// Calls stop on the event loop when SIGINT, SIGTERM or SIGHUP (a closed
// terminal or SSH session) comes, and at_once when a second one does. A
// signal the program was started ignoring (nohup, a background job) stays
// ignored.
} // namespace

void on_stop_request(QObject *context, std::atomic<bool> &abort, std::atomic<bool> &no_grace,
                     const std::function<void()> &stop, const std::function<void()> &at_once)
{
    abort_flag = &abort;
    no_grace_flag = &no_grace;
    if (::pipe(wake_pipe) != 0)
        return;
    ::fcntl(wake_pipe[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(wake_pipe[1], F_SETFD, FD_CLOEXEC);
    auto *notifier = new QSocketNotifier(wake_pipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [stop, at_once, seen = 0]() mutable {
        char byte;
        if (::read(wake_pipe[0], &byte, 1) != 1)
            return;
        (++seen == 1 ? stop : at_once)();
    });
    struct sigaction action = {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    for (const int signal : stop_signals) {
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

namespace {

// Ctrl+Z (SIGTSTP), and a read from or a write to the terminal by a job in
// the background (SIGTTIN, SIGTTOU): the program stops, and its children
// with it. They run in process groups of their own, which the terminal's
// signal does not reach, and an encoder left running would go on taking the
// processor while the job looks stopped.
const int job_stop_signals[] = {SIGTSTP, SIGTTIN, SIGTTOU};
struct sigaction job_stop_action = {};

void on_job_stop(int signal)
{
    // All of it here, and all of it safe in a handler (atomics, kill,
    // sigaction, the signal mask): the stop must come whatever the program
    // is doing, also when the signal is the terminal's answer to a write
    // of the event loop's own thread, which could not read a pipe then.
    const int saved_errno = errno;
    pause_batch();
    // Stopped by that very signal, as a program that does not catch it is,
    // so that the shell says why ("Stopped", "Stopped (tty output)"). It is
    // raised on this thread, where it stays blocked while the handler runs,
    // and is let through at once: the program stops right here.
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    ::raise(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    // Running again: continued (fg, bg, SIGCONT), or never stopped (no
    // shell is left to continue the job, so the system drops the stop).
    // The children run again with the program.
    pthread_sigmask(SIG_BLOCK, &only, nullptr);
    sigaction(signal, &job_stop_action, nullptr);
    resume_batch();
    errno = saved_errno;
}

} // namespace

// Pauses the batch with the program on each job-control stop. A signal the
// program was started ignoring stays ignored. A write that the terminal
// stopped is made again once the program runs (SA_RESTART): the report
// loses nothing and takes nothing for a closed stream.
void on_job_stop_request()
{
    job_stop_action.sa_handler = on_job_stop;
    job_stop_action.sa_flags = SA_RESTART;
    sigemptyset(&job_stop_action.sa_mask);
    for (const int signal : job_stop_signals) {
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &job_stop_action, nullptr);
    }
}

namespace {

// A report nobody reads any more (`kestrova-cli --json ... | head -2`) is a
// stop, cleaned up like one; the program then ends as a pipeline expects a
// writer to whose reader went away: by SIGPIPE, which was ignored meanwhile
// so that the write failed instead of killing the program mid-file.
void end_by_broken_pipe()
{
    std::fflush(nullptr);
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(SIGPIPE, &plain, nullptr);
    ::raise(SIGPIPE);
}

// Once the batch has stopped and said so, the program ends by the signal
// that stopped it, as a Unix tool does: a shell loop or a scheduler then
// sees it was interrupted, and does not go on to the next command as it
// would after an exit status of 130.
void end_by_the_stop_signal()
{
    const int signal = stop_signal.load();
    if (signal == 0)
        return;
    std::fflush(nullptr);
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
}

} // namespace

void prepare_console()
{
    // A closed report pipe must fail a write, not kill the program with its
    // encoder's temporary file and lock left behind.
    std::signal(SIGPIPE, SIG_IGN);
}

bool is_a_terminal(std::FILE *stream)
{
    return ::isatty(::fileno(stream));
}

void end_the_program(int, bool reader_gone)
{
    end_by_the_stop_signal();
    if (reader_gone)
        end_by_broken_pipe();
}

} // namespace kestrova

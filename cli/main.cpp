// kestrova-cli: the same batch as the window, for scripts, home servers and
// many machines at once. No window and no display: Qt Core only.

#include "cli_batch.h"
#include "cli_options.h"
#include "cli_report.h"

#include "batch/batch_pause.h"
#include "tools/diagnostics.h"
#include "tools/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#endif

using namespace kestrova;

namespace {

// Ctrl+C, SIGTERM and SIGHUP are STOP: the running encode ends, its
// temporary file goes, and the summary is printed. A second one ends the
// program at once.
std::atomic<bool> interrupted{false};
// The batch's stop flags, set by the handler itself: the batch must know it
// is stopping before it can see a child that the same signal ended (a
// scheduler signals every process of a job), or it would take a stopped
// file for a failed one.
std::atomic<bool> *abort_flag = nullptr;
std::atomic<bool> *no_grace_flag = nullptr;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

#ifdef Q_OS_WIN
std::function<void()> stop_request;
std::atomic<bool> finished{false};

// Runs on a thread of its own, which Windows starts for the console event.
BOOL WINAPI console_stop(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    if (interrupted.exchange(true))
        return FALSE; // the second time: Windows' own handling ends the program
    *abort_flag = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { stop_request(); }, Qt::QueuedConnection);
    if (event == CTRL_CLOSE_EVENT) {
        // The console is closing and Windows ends the program when this
        // returns: give the stop the few seconds Windows allows.
        for (int waited = 0; waited < 4500 && !finished; waited += 50)
            Sleep(50);
    }
    return TRUE;
}

// Calls stop on the event loop when Ctrl+C or Ctrl+Break comes, or the
// console window is closed.
void on_stop_request(QObject *, const std::function<void()> &stop, const std::function<void()> &)
{
    stop_request = stop;
    SetConsoleCtrlHandler(console_stop, TRUE);
}
#else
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
void on_stop_request(QObject *context, const std::function<void()> &stop, const std::function<void()> &at_once)
{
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
#endif

// Qt's own warnings can name a folder (one a watch cannot follow): shown
// safely, as every other line on standard error.
void safe_messages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(escape_controls(qFormatLogMessage(type, context, message))));
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}

bool is_a_terminal(std::FILE *stream)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream));
#else
    return ::isatty(::fileno(stream));
#endif
}

int exit_early = exit_all_encoded;

// The batch the command line asks for, its folders made absolute and the
// output folder made; or nothing, with what to print printed and the exit
// status in *status (the help, the version, a usage error).
std::optional<CliOptions> batch_options(const QStringList &arguments, int *status)
{
    // The help, the usage errors, the messages on standard error and the
    // plain report are in the user's language. The JSON report stays in
    // English, its reasons and closing text too, whatever the locale: scripts
    // read it.
    use_ui_language();
    const CliRequest request = parse_cli(arguments);
    if (!request.options) {
        // A usage error repeats what it was given, which may hold anything.
        const bool help = request.status == exit_all_encoded;
        std::fprintf(help ? stdout : stderr, "%s\n", qUtf8Printable(help ? request.text : shown_lines(request.text)));
        *status = request.status;
        return std::nullopt;
    }
    CliOptions options = *request.options;
    if (options.json)
        use_ui_language(UiTexts::English);
    options.input = QDir(options.input).absolutePath();
    options.output = QDir(options.output).absolutePath();
    if (!QDir().mkpath(options.output)) {
        //: On standard error: %1 is the output folder given
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate("kestrova-cli",
                                                                "kestrova-cli: the output folder %1 cannot be made")
                                        .arg(embedded_name(shown_name(options.output)))));
        *status = exit_usage;
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(safe_messages);
#ifndef Q_OS_WIN
    // A closed report pipe must fail a write, not kill the program with its
    // encoder's temporary file and lock left behind.
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef Q_OS_WIN
    // The report is UTF-8 on a pipe and on the console alike; the console
    // shows it so only when told.
    SetConsoleOutputCP(CP_UTF8);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrova-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    const std::optional<CliOptions> options = batch_options(QCoreApplication::arguments(), &exit_early);
    if (!options)
        return exit_early;

    CliBatch batch(*options, interrupted, is_a_terminal(stdout), is_a_terminal(stderr));
    abort_flag = &batch.state().abort_flag;
    no_grace_flag = &batch.state().shutting_down;
    on_stop_request(
        &app, [&] { batch.stop(); }, [&] { batch.stop_at_once(); });
#ifndef Q_OS_WIN
    on_job_stop_request();
#endif
    batch.start();
    const int result = batch.exit_status(QCoreApplication::exec());
#ifdef Q_OS_WIN
    finished = true;
    // Everything is done: the report written, every child ended, every
    // temporary file and lock gone. Leave without the runtime's and the
    // libraries' teardown, which under Wine now and then never returned
    // (the program then hung after its last line); nothing is left for it.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(result));
#else
    end_by_the_stop_signal();
    if (batch.reader_gone())
        end_by_broken_pipe();
#endif
    return result;
}

// kestrova-cli: the same batch as the window, for scripts, home servers and
// many machines at once. No window and no display: Qt Core only.

#include "cli_options.h"
#include "cli_report.h"

#include "batch/batch_pause.h"
#include "batch/batch_run.h"
#include "batch/batch_state.h"
#include "batch/batch_summary.h"
#include "batch/encoder_check.h"
#include "tools/diagnostics.h"
#include "tools/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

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

    // The help, the usage errors, the messages on standard error and the
    // plain report are in the user's language. The JSON report stays in
    // English, its reasons and closing text too, whatever the locale: scripts
    // read it.
    use_ui_language();
    const CliRequest request = parse_cli(QCoreApplication::arguments());
    if (!request.options) {
        // A usage error repeats what it was given, which may hold anything.
        const bool help = request.status == exit_all_encoded;
        std::fprintf(help ? stdout : stderr, "%s\n", qUtf8Printable(help ? request.text : shown_lines(request.text)));
        return request.status;
    }
    CliOptions options = *request.options;
    if (options.json)
        use_ui_language(UiTexts::English);

    options.input = QDir(options.input).absolutePath();
    options.output = QDir(options.output).absolutePath();
    const QString &input = options.input;
    const QString &output = options.output;
    if (!QDir().mkpath(output)) {
        //: On standard error: %1 is the output folder given
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate("kestrova-cli",
                                                                "kestrova-cli: the output folder %1 cannot be made")
                                        .arg(embedded_name(shown_name(output)))));
        return exit_usage;
    }

    BatchState state;
    state.set_input_folder(input);
    state.set_output_folder(output);
    state.set_resolution_choice(QString::number(options.max_resolution));
    state.set_options({options.skip_done, options.shard, options.shards, options.recursive, options.watch,
                       options.settle_ms, options.poll_ms, options.jobs, options.copy_playable});
    BatchDisplay display;
    const bool terminal = is_a_terminal(stdout);
    CliReport report(options, display, stdout, terminal);
    // Standard output is the report's. The batch's own lines, which say
    // again what the report says, go to standard error for a log, and
    // nowhere on a terminal (they would break the live line) or when asked
    // to be quiet.
    set_output_lines(options.quiet || (terminal && !options.json) ? OutputLines::Silent : OutputLines::ToError);

    EncoderCheck check;
    QThread *worker = nullptr;
    // How the batch ended, as it told it.
    BatchSummary summary;
    QObject::connect(&display, &BatchDisplay::batch_ended, &app, [&](const BatchSummary &ended) { summary = ended; });
    int status = exit_all_encoded;
    // Sleep or shut down once the batch is done: counted down on standard
    // error, redrawn in place on a terminal, said once elsewhere (a log).
    WhenDoneCountdown countdown;
    const bool error_terminal = is_a_terminal(stderr);
    const auto say_countdown = [&](const QString &text, bool last) {
        const QByteArray line = text.toUtf8();
        //: After the countdown ("Going to sleep in 42 seconds") on standard error
        const QByteArray cancels = last ? QByteArray()
                                        : QCoreApplication::translate("kestrova-cli", " (Ctrl+C cancels)").toUtf8();
        if (error_terminal)
            std::fprintf(stderr, "\r\033[Kkestrova-cli: %s%s%s", line.constData(), cancels.constData(),
                         last ? "\n" : "");
        else
            std::fprintf(stderr, "kestrova-cli: %s%s\n", line.constData(), cancels.constData());
        std::fflush(stderr);
    };
    bool counted_once = false;
    QObject::connect(&countdown, &WhenDoneCountdown::counted, &app, [&](const QString &text) {
        if (error_terminal || !counted_once)
            say_countdown(text, false);
        counted_once = true;
    });
    QObject::connect(&countdown, &WhenDoneCountdown::ended, &app, [&](const QString &failure) {
        //: The countdown's end on standard error, after "kestrova-cli: "
        const QString done = options.when_done == WhenDone::ShutDown
                                 ? QCoreApplication::translate("kestrova-cli", "shutting down")
                                 //: The countdown's end on standard error, after "kestrova-cli: "
                                 : QCoreApplication::translate("kestrova-cli", "going to sleep");
        say_countdown(failure.isEmpty() ? done : failure, true);
        QCoreApplication::exit(status);
    });
    const auto stop = [&] {
        if (countdown.running()) {
            countdown.cancel();
            //: Ctrl+C during the countdown, on standard error after "kestrova-cli: "
            say_countdown(QCoreApplication::translate("kestrova-cli", "cancelled; the machine stays on"), true);
            QCoreApplication::exit(status);
            return;
        }
        state.request_stop();
        if (check.running()) {
            check.cancel();
            status = exit_interrupted;
            QCoreApplication::exit(status);
        }
    };
    QObject::connect(&report, &CliReport::stream_closed, &app, [&] {
        // Nothing more of the batch is said: its lines would repeat a
        // report nobody reads, and call the file it stops "stopped by the
        // user". A reader that went away is the pipeline's ordinary end
        // (the program ends by SIGPIPE below); any other failure (a full
        // disk, a failing drive) is the user's to hear about.
        set_output_lines(OutputLines::Silent);
        if (report.write_error() != EPIPE) {
            //: On standard error: %1 is the system's reason ("No space left on device")
            std::fprintf(stderr, "%s\n",
                         qUtf8Printable(
                             QCoreApplication::translate("kestrova-cli", "kestrova-cli: cannot write the report: %1")
                                 .arg(escape_controls(QString::fromLocal8Bit(std::strerror(report.write_error()))))));
            std::fflush(stderr);
        }
        stop();
    });
    abort_flag = &state.abort_flag;
    no_grace_flag = &state.shutting_down;
    on_stop_request(&app, stop, [&] {
        // No grace for the encoder; the worker still removes its temporary
        // file and lock, and the summary still comes.
        state.shutting_down = true;
        stop();
    });
#ifndef Q_OS_WIN
    on_job_stop_request();
#endif
    QObject::connect(&check, &EncoderCheck::answered, &app, [&](bool found) {
        if (!found) {
            //: On standard error: %1 is what went wrong with each tool; PATH and "-version" stay as they are
            std::fprintf(stderr, "%s\n",
                         qUtf8Printable(
                             QCoreApplication::
                                 translate("kestrova-cli",
                                           "kestrova-cli: ffmpeg or ffprobe is not installed or not on PATH (each "
                                           "must start and answer \"-version\" as itself, with status 0, within 5 "
                                           "seconds): %1")
                                     .arg(escape_controls(check.why_not()))));
            status = exit_no_ffmpeg;
            QCoreApplication::exit(status);
            return;
        }
        worker = QThread::create([&] { process(state, display); });
        worker->setObjectName(QStringLiteral("batch worker"));
        // Queued after every display request of the batch.
        QObject::connect(worker, &QThread::finished, &app, [&] {
            status = report.finish(summary, interrupted);
            // Only a batch that ended by itself, whether or not a file
            // failed: never after a stop, nor when the report could not be
            // written (nobody may know the batch ran).
            if (options.when_done != WhenDone::Nothing && !interrupted && !report.closed()
                && (status == exit_all_encoded || status == exit_some_failed)) {
                countdown.start(options.when_done, int((options.when_done_ms + 999) / 1000),
                                state.limits().when_done_tick_ms);
                return;
            }
            QCoreApplication::exit(status);
        });
        worker->start();
    });
    check.start(state.limits().encoder_check_ms);
    int result = QCoreApplication::exec();
    if (worker) {
        worker->wait();
        delete worker;
    }
    // The report could not be written (and standard error said why): the
    // batch was stopped, and a script must not take it for done.
    if (report.closed() && report.write_error() != EPIPE)
        result = exit_some_failed;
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
    if (report.closed() && report.write_error() == EPIPE)
        end_by_broken_pipe();
#endif
    return result;
}

// kestrova-cli: the same batch as the window, for scripts, home servers and
// many machines at once. No window and no display: Qt Core only.

#include "cli_options.h"
#include "cli_report.h"

#include "batch/batch_run.h"
#include "batch/batch_state.h"
#include "batch/encoder_check.h"
#include "tools/diagnostics.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <functional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace kestrova;

namespace {

// Ctrl+C and SIGTERM are STOP: the running encode ends, its temporary file
// goes, and the summary is printed. A second one ends the program at once.
std::atomic<bool> interrupted{false};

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
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { stop_request(); }, Qt::QueuedConnection);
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
void on_stop_request(QObject *, const std::function<void()> &stop)
{
    stop_request = stop;
    SetConsoleCtrlHandler(console_stop, TRUE);
}
#else
int wake_pipe[2] = {-1, -1};

void on_signal(int)
{
    // Only what is safe in a handler: a flag and a byte down a pipe. The
    // default comes back, so a second signal ends the program.
    interrupted = true;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_pipe[1], &byte, 1);
}

// Calls stop on the event loop when SIGINT or SIGTERM comes.
void on_stop_request(QObject *context, const std::function<void()> &stop)
{
    if (::pipe(wake_pipe) != 0)
        return;
    ::fcntl(wake_pipe[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(wake_pipe[1], F_SETFD, FD_CLOEXEC);
    auto *notifier = new QSocketNotifier(wake_pipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier, stop] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(wake_pipe[0], &byte, 1);
        notifier->setEnabled(false);
        stop();
    });
    struct sigaction action = {};
    action.sa_handler = on_signal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
#endif

bool standard_output_is_a_terminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stdout));
#else
    return ::isatty(STDOUT_FILENO);
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrova-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));

    const CliRequest request = parse_cli(QCoreApplication::arguments());
    if (!request.options) {
        std::FILE *to = request.status == exit_all_encoded ? stdout : stderr;
        std::fprintf(to, "%s\n", qPrintable(request.text));
        return request.status;
    }
    CliOptions options = *request.options;

    options.input = QDir(options.input).absolutePath();
    options.output = QDir(options.output).absolutePath();
    const QString &input = options.input;
    const QString &output = options.output;
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "kestrova-cli: the output folder %s cannot be made\n", qPrintable(output));
        return exit_usage;
    }

    BatchState state;
    state.set_input_folder(input);
    state.set_output_folder(output);
    state.set_resolution_choice(QString::number(options.max_resolution));
    state.set_options({options.skip_done, options.shard, options.shards});
    BatchDisplay display;
    const bool terminal = standard_output_is_a_terminal();
    CliReport report(options, display, stdout, terminal);
    // Standard output is the report's. The batch's own lines, which say
    // again what the report says, go to standard error for a log, and
    // nowhere on a terminal (they would break the live line) or when asked
    // to be quiet.
    set_output_lines(options.quiet || (terminal && !options.json) ? OutputLines::Silent : OutputLines::ToError);

    EncoderCheck check;
    QThread *worker = nullptr;
    int status = exit_all_encoded;
    on_stop_request(&app, [&] {
        state.abort_flag = true;
        if (check.running()) {
            check.cancel();
            status = exit_interrupted;
            QCoreApplication::exit(status);
        }
    });
    QObject::connect(&check, &EncoderCheck::answered, &app, [&](bool found) {
        if (!found) {
            std::fputs("kestrova-cli: ffmpeg is not installed or not on PATH (it must start and answer "
                       "\"ffmpeg -version\" within 5 seconds)\n",
                       stderr);
            status = exit_no_ffmpeg;
            QCoreApplication::exit(status);
            return;
        }
        worker = QThread::create([&] { process(state, display); });
        worker->setObjectName(QStringLiteral("batch worker"));
        // Queued after every display request of the batch.
        QObject::connect(worker, &QThread::finished, &app, [&] {
            status = report.finish(interrupted);
            QCoreApplication::exit(status);
        });
        worker->start();
    });
    check.start(state.limits().encoder_check_ms);
    const int result = QCoreApplication::exec();
    if (worker) {
        worker->wait();
        delete worker;
    }
#ifdef Q_OS_WIN
    finished = true;
#endif
    return result;
}

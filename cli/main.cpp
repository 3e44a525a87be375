// kestrova-cli: the same batch as the window, for scripts, home servers and
// many machines at once. No window and no display: Qt Core only.

#include "cli_options.h"
#include "cli_report.h"
#include "cli_signals.h"

#include "batch/batch_pause.h"
#include "batch/batch_run.h"
#include "batch/batch_state.h"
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

using namespace kestrova;

namespace {

// Qt's own warnings can name a folder (one a watch cannot follow): shown
// safely, as every other line on standard error.
void safe_messages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(escape_controls(qFormatLogMessage(type, context, message))));
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(safe_messages);
    prepare_console();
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
    on_stop_request(&app, state.abort_flag, state.shutting_down, stop, [&] {
        // No grace for the encoder; the worker still removes its temporary
        // file and lock, and the summary still comes.
        state.shutting_down = true;
        stop();
    });
    on_job_stop_request();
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
            status = report.finish(interrupted);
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
    end_the_program(result, report.closed() && report.write_error() == EPIPE);
    return result;
}

#include "cli_batch.h"

#include "desktop/power.h"
#include "tools/diagnostics.h"
#include "tools/ui_language.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace kestrova {

CliBatch::CliBatch(const CliOptions &options, const std::atomic<bool> &interrupted, bool stdout_terminal,
                   bool stderr_terminal)
    : options_(options)
    , interrupted_(interrupted)
    , session_([](WhenDone choice, QObject *context, std::function<void(const QString &)> done) {
        request_power(choice == WhenDone::ShutDown ? PowerAction::ShutDown : PowerAction::Sleep, context,
                      std::move(done));
    })
    , report_(options, session_.display(), stdout, stdout_terminal)
    , error_terminal_(stderr_terminal)
{
    BatchState &state = session_.state();
    state.set_input_folder(options.input);
    state.set_output_folder(options.output);
    state.set_resolution_choice(QString::number(options.max_resolution));
    state.set_options(options.batch);
    // Standard output is the report's. The batch's own lines, which say
    // again what the report says, go to standard error for a log, and
    // nowhere on a terminal (they would break the live line) or when asked
    // to be quiet.
    set_output_lines(options.quiet || (stdout_terminal && !options.json) ? OutputLines::Silent : OutputLines::ToError);
    connect(&report_, &CliReport::stream_closed, this, &CliBatch::report_closed);
    connect(&session_, &BatchSession::check_failed, this, [this](const QString &why_not) {
        //: On standard error: %1 is what went wrong with each tool; PATH and "-version" stay as they are
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(
                         QCoreApplication::translate("kestrova-cli",
                                                     "kestrova-cli: ffmpeg or ffprobe is not installed or not on "
                                                     "PATH (each must start and answer \"-version\" as itself, with "
                                                     "status 0, within 5 seconds): %1")
                             .arg(escape_controls(why_not))));
        status_ = exit_no_ffmpeg;
        QCoreApplication::exit(status_);
    });
    connect(&session_, &BatchSession::stopped_before_start, this, [this] {
        status_ = exit_interrupted;
        QCoreApplication::exit(status_);
    });
    connect(&session_, &BatchSession::finished, this, &CliBatch::finished);
    // Sleep or shut down once the batch is done: counted down on standard
    // error, redrawn in place on a terminal, said once elsewhere (a log).
    connect(&session_, &BatchSession::counted, this, [this](const QString &text) {
        if (error_terminal_ || !counted_once_)
            say_countdown(text, false);
        counted_once_ = true;
    });
    connect(&session_, &BatchSession::counted_down, this, [this](const QString &failure) {
        //: The countdown's end on standard error, after "kestrova-cli: "
        const QString done = options_.when_done == WhenDone::ShutDown
                                 ? QCoreApplication::translate("kestrova-cli", "shutting down")
                                 //: The countdown's end on standard error, after "kestrova-cli: "
                                 : QCoreApplication::translate("kestrova-cli", "going to sleep");
        say_countdown(failure.isEmpty() ? done : failure, true);
        QCoreApplication::exit(status_);
    });
}

void CliBatch::start()
{
    session_.start();
}

void CliBatch::say_countdown(const QString &text, bool last)
{
    const QByteArray line = text.toUtf8();
    //: After the countdown ("Going to sleep in 42 seconds") on standard error
    const QByteArray cancels = last ? QByteArray()
                                    : QCoreApplication::translate("kestrova-cli", " (Ctrl+C cancels)").toUtf8();
    if (error_terminal_)
        std::fprintf(stderr, "\r\033[Kkestrova-cli: %s%s%s", line.constData(), cancels.constData(), last ? "\n" : "");
    else
        std::fprintf(stderr, "kestrova-cli: %s%s\n", line.constData(), cancels.constData());
    std::fflush(stderr);
}

void CliBatch::stop()
{
    if (session_.counting_down()) {
        session_.cancel_countdown();
        //: Ctrl+C during the countdown, on standard error after "kestrova-cli: "
        say_countdown(QCoreApplication::translate("kestrova-cli", "cancelled; the machine stays on"), true);
        QCoreApplication::exit(status_);
        return;
    }
    session_.stop();
}

void CliBatch::stop_at_once()
{
    // No grace for the encoder; the worker still removes its temporary
    // file and lock, and the summary still comes.
    session_.state().shutting_down = true;
    stop();
}

void CliBatch::report_closed()
{
    // Nothing more of the batch is said: its lines would repeat a report
    // nobody reads, and call the file it stops "stopped by the user". A
    // reader that went away is the pipeline's ordinary end (the program ends
    // by SIGPIPE); any other failure (a full disk, a failing drive) is the
    // user's to hear about.
    set_output_lines(OutputLines::Silent);
    if (report_.write_error() != EPIPE) {
        //: On standard error: %1 is the system's reason ("No space left on device")
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(
                         QCoreApplication::translate("kestrova-cli", "kestrova-cli: cannot write the report: %1")
                             .arg(escape_controls(QString::fromLocal8Bit(std::strerror(report_.write_error()))))));
        std::fflush(stderr);
    }
    stop();
}

void CliBatch::finished()
{
    status_ = report_.finish(session_.summary(), interrupted_);
    // Only a batch that ended by itself, whether or not a file failed:
    // never after a stop, nor when the report could not be written (nobody
    // may know the batch ran).
    if (options_.when_done != WhenDone::Nothing && !interrupted_ && !report_.closed()
        && (status_ == exit_all_encoded || status_ == exit_some_failed)) {
        session_.count_down(options_.when_done, int((options_.when_done_ms + 999) / 1000));
        return;
    }
    QCoreApplication::exit(status_);
}

int CliBatch::exit_status(int loop_status) const
{
    // The report could not be written (and standard error said why): the
    // batch was stopped, and a script must not take it for done.
    if (report_.closed() && report_.write_error() != EPIPE)
        return exit_some_failed;
    return loop_status;
}

bool CliBatch::reader_gone() const
{
    return report_.closed() && report_.write_error() == EPIPE;
}

} // namespace kestrova

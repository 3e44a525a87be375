#pragma once

#include "cli_options.h"
#include "cli_report.h"

#include "batch/batch_session.h"

#include <QObject>

#include <atomic>

// One batch of kestrova-cli: its session, the report of it, and the
// countdown once it is done, told on standard error. The exit status comes
// from how the batch ended.

namespace kestrova {

class CliBatch : public QObject
{
    Q_OBJECT
public:
    // interrupted: set (by a signal's handler) when a signal stopped the
    // batch; stdout_terminal, stderr_terminal: where the report and the
    // countdown go are terminals.
    CliBatch(const CliOptions &options, const std::atomic<bool> &interrupted, bool stdout_terminal,
             bool stderr_terminal);

    BatchState &state() { return session_.state(); }
    // Checks the tools, then runs the batch; the event loop ends with its
    // exit status.
    void start();
    // Ctrl+C, SIGTERM, SIGHUP: cancels a countdown under way, or stops the
    // batch (with the encoder's grace, or without it).
    void stop();
    void stop_at_once();
    // The program's exit status, given the event loop's.
    int exit_status(int loop_status) const;
    // The report's reader went away (`| head`): the program ends as a
    // pipeline's writer does.
    bool reader_gone() const;

private:
    void say_countdown(const QString &text, bool last);
    void report_closed();
    void finished();

    const CliOptions options_;
    const std::atomic<bool> &interrupted_;
    BatchSession session_;
    CliReport report_;
    const bool error_terminal_;
    bool counted_once_ = false;
    int status_ = exit_all_encoded;
};

} // namespace kestrova

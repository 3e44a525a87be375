#pragma once

#include "batch_state.h"
#include "batch_summary.h"
#include "when_done.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>

class QThread;

// One batch's whole life, for the window and the command line alike: the
// check that ffmpeg and ffprobe run, the worker thread that runs process,
// STOP (with the encoder's grace, or none), PAUSE and RESUME, closing (with
// its wait for a file being moved into place), and the countdown of "When
// done:". It tells what happens by signals and ends with a BatchSummary;
// whoever shows the batch builds its boxes and lines from those. Qt Core
// only. Lives on the thread that made it (the UI thread, or the command
// line's main thread), which runs its event loop; the check's processes and
// the worker's end are handled there.

namespace kestrova {

class EncoderCheck;
class WorkerWait;

class BatchSession : public QObject
{
    Q_OBJECT
public:
    // request asks the system to sleep or shut down when a countdown ends
    // (the desktop's: the batch speaks to no bus).
    explicit BatchSession(SystemRequest request, QObject *parent = nullptr);
    // Stops a batch still running and waits for its worker.
    ~BatchSession() override;

    BatchState &state() { return state_; }
    BatchDisplay &display() { return display_; }

    // START: checks the tools, then (checked found) runs a batch. Does
    // nothing while a batch runs that has not told its end, or while the
    // check runs; a countdown under way is cancelled (someone is here).
    void start();
    // STOP, with the encoder's grace: a check under way is stopped and no
    // batch begins (stopped_before_start); a running batch is resumed if
    // paused, then stops. A countdown under way is not touched.
    void stop();
    // The same without grace: the encoder is ended at once (a second
    // Ctrl+C); the batch still removes its temporary file and lock.
    void stop_at_once();
    // PAUSE and RESUME of a running batch; false when nothing changed.
    bool pause();
    bool resume();
    bool paused() const { return paused_; }

    // Closing: stops a running batch at once, waits for its worker (and
    // for a file being moved into place), and drops whatever the batch still
    // had to tell; false if the worker did not end in time. painting: the
    // wait is a local event loop (user input held back) so that a window
    // keeps painting; otherwise the thread waits on the worker itself.
    bool shutdown(bool painting);
    // Whether shutdown is waiting, with the event loop turning.
    bool closing() const { return closing_; }

    bool checking() const;
    // The worker thread runs (also while it tidies up after its end).
    bool running() const;
    // The running batch has told its end; only its worker's exit remains.
    bool told_end() const { return told_end_; }
    // A worker is there, running or not yet let go.
    bool has_worker() const { return worker_ != nullptr; }
    // The last batch's end (empty before one ended).
    const BatchSummary &summary() const { return summary_; }
    // Why the last check found no tool.
    QString why_not() const;

    // The files running, by number, and how many the batch has.
    const std::map<int, QString> &running_files() const { return running_files_; }
    int total() const { return total_; }

    // "When done:": sleeps or shuts the machine down after counting seconds
    // down; cancelled by start, closing or cancel_countdown.
    void count_down(WhenDone choice, int seconds);
    void cancel_countdown();
    bool counting_down() const;

signals:
    // START's check is under way (its status line comes with it).
    void checking_started();
    // The check found a tool missing or broken (why_not says which and
    // how); no batch begins.
    void check_failed(const QString &why_not);
    // STOP came during the check; no batch begins (the status line says so).
    void stopped_before_start();
    // The worker runs.
    void started();
    void paused_changed(bool paused);
    // Closing waits beyond the shutdown wait for this file to reach the
    // drive (emitted before the wait).
    void publishing(const QString &name);
    // The batch has told its end (its summary); its worker still tidies up.
    void ended(const kestrova::BatchSummary &summary);
    // The worker has ended.
    void finished();
    // The countdown's text each second, and its end: failure is empty when
    // the system took the request, else the line that says why not.
    void counted(const QString &text);
    void counted_down(const QString &failure);

    // The batch's display requests, carried out here in the order sent
    // (see BatchDisplay), and the status line of the check; none come
    // while closing.
    void status_changed(const QString &status);
    void file_progress_changed(int value, const QString &text);
    void total_maximum_changed(int maximum);
    void total_progress_changed(int value, const QString &text);
    void overall_changed(double fraction, const QString &time_left);
    void file_started(int number, int total, const QString &name, const QByteArray &exact_name);
    void file_finished(int number, const QString &name, kestrova::BatchDisplay::FileResult result,
                       const QString &problem, const QByteArray &exact_name);

private:
    void connect_display();
    void tools_checked(bool found);
    void start_worker();
    void worker_finished();
    void batch_ended(const BatchSummary &summary);
    // Resumes a paused batch that is ending (STOP, closing, its own end),
    // so that no stopped process is left and the next batch is not paused.
    void end_pause();
    // Closing's wait for the worker, and beyond it for each file being
    // moved into place; whether the worker ended.
    bool wait_through_publishes(WorkerWait &wait, const TimeLimits &limits);

    BatchState state_;
    BatchDisplay display_;
    EncoderCheck *check_;
    WhenDoneCountdown *countdown_;
    QThread *worker_ = nullptr;
    BatchSummary summary_;
    std::map<int, QString> running_files_; // each running file's name by its place, from 1
    int total_ = 0;
    QString current_name_; // the file the batch began last
    bool paused_ = false;
    bool closing_ = false;
    bool told_end_ = false;
};

} // namespace kestrova

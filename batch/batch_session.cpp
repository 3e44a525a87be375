#include "batch_session.h"

#include "batch_pause.h"
#include "batch_run.h"
#include "encoder_check.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace kestrova {

BatchSession::BatchSession(SystemRequest request, QObject *parent)
    : QObject(parent)
    , check_(new EncoderCheck(this))
    , countdown_(new WhenDoneCountdown(std::move(request), this))
{
    connect(check_, &EncoderCheck::answered, this, &BatchSession::tools_checked);
    connect(countdown_, &WhenDoneCountdown::counted, this, &BatchSession::counted);
    connect(countdown_, &WhenDoneCountdown::ended, this, &BatchSession::counted_down);
    connect_display();
}

BatchSession::~BatchSession()
{
    check_->stop();
    if (!worker_)
        return;
    // Whoever owns the session has let the batch be; it cannot outlive the
    // state and display it runs on.
    state_.shutting_down = true;
    state_.request_stop();
    end_pause();
    worker_->wait();
    delete worker_;
}

void BatchSession::connect_display()
{
    // Queued across threads: the worker's requests are carried out here in
    // the order sent, and passed on to whoever shows them.
    connect(&display_, &BatchDisplay::status_changed, this, &BatchSession::status_changed);
    connect(&display_, &BatchDisplay::file_progress_changed, this, &BatchSession::file_progress_changed);
    connect(&display_, &BatchDisplay::total_maximum_changed, this, &BatchSession::total_maximum_changed);
    connect(&display_, &BatchDisplay::total_progress_changed, this, &BatchSession::total_progress_changed);
    connect(&display_, &BatchDisplay::overall_changed, this, &BatchSession::overall_changed);
    connect(&display_, &BatchDisplay::batch_ended, this, &BatchSession::batch_ended);
    // Named again if closing has to wait for this file to reach the drive.
    connect(&display_, &BatchDisplay::file_started, this,
            [this](int number, int total, const QString &name, const QByteArray &exact_name) {
                current_name_ = name;
                running_files_[number] = name;
                total_ = total;
                emit file_started(number, total, name, exact_name);
            });
    // A file can end while paused: one being flushed finishes first.
    connect(&display_, &BatchDisplay::file_finished, this,
            [this](int number, const QString &name, BatchDisplay::FileResult result, const QString &problem,
                   const QByteArray &exact_name) {
                running_files_.erase(number);
                emit file_finished(number, name, result, problem, exact_name);
            });
    connect(&display_, &BatchDisplay::batch_started, this, [this] { running_files_.clear(); });
}

bool BatchSession::checking() const
{
    return check_->running();
}

bool BatchSession::running() const
{
    return worker_ && worker_->isRunning();
}

QString BatchSession::why_not() const
{
    return check_->why_not();
}

void BatchSession::start()
{
    // A worker that has told its batch's end is only tidying up (its private
    // folders, its locks): the next batch waits for that before it starts.
    if ((running() && !told_end_) || check_->running())
        return;
    countdown_->cancel();
    // A stop of an earlier batch (or one pressed with none) is over; one
    // that comes from here on, during the check too, holds for this batch:
    // kestrova-cli's signal handler sets the flag before the session hears
    // of it, and a check that answers meanwhile must not wipe it.
    state_.abort_flag = false;
    state_.shutting_down = false;
    emit checking_started();
    //: The status line while START makes sure the two tools run, before a batch begins
    emit status_changed(tr("Checking ffmpeg and ffprobe..."));
    check_->start(state_.limits().encoder_check_ms);
}

void BatchSession::tools_checked(bool found)
{
    if (!found) {
        emit check_failed(check_->why_not());
        return;
    }
    start_worker();
}

void BatchSession::start_worker()
{
    told_end_ = false;
    if (worker_) {
        worker_->wait(); // has returned from the batch; only its exit remains
        delete worker_;
    }
    worker_ = QThread::create([this] { process(state_, display_); });
    worker_->setObjectName(QStringLiteral("batch worker"));
    // The finished signal arrives queued, after every display request of
    // the batch; a newer batch cannot have started before it (START waits
    // for the worker to have finished).
    connect(worker_, &QThread::finished, this, &BatchSession::worker_finished);
    emit started();
    worker_->start();
}

void BatchSession::worker_finished()
{
    if (running())
        return; // a newer batch's worker
    end_pause();
    emit finished();
}

void BatchSession::batch_ended(const BatchSummary &summary)
{
    told_end_ = true;
    summary_ = summary;
    emit ended(summary_);
}

void BatchSession::stop()
{
    // STOP while the tools are still being checked: no batch begins, and
    // there is nothing to wait for.
    if (check_->running()) {
        check_->stop();
        //: The status line after STOP pressed while START was still checking the tools
        emit status_changed(tr("Stopped: the batch did not start"));
        emit stopped_before_start();
        return;
    }
    // The worker looks at the flag at least every few tens of milliseconds
    // (a watch between two looks is woken for it) and ends its own encoder
    // child: a QProcess may only be used on the thread that started it.
    state_.request_stop();
    // A stopped encoder cannot act on the request: it goes on first.
    end_pause();
}

void BatchSession::stop_at_once()
{
    state_.shutting_down = true;
    stop();
}

bool BatchSession::pause()
{
    if (!running() || told_end_ || paused_)
        return false;
    // Where children cannot be paused nothing is, and nothing changes.
    if (!pause_batch())
        return false;
    paused_ = true;
    emit paused_changed(true);
    return true;
}

bool BatchSession::resume()
{
    if (!paused_)
        return false;
    end_pause();
    return true;
}

void BatchSession::end_pause()
{
    if (!paused_)
        return;
    paused_ = false;
    resume_batch();
    emit paused_changed(false);
}

void BatchSession::count_down(WhenDone choice, int seconds)
{
    countdown_->start(choice, seconds, state_.limits().when_done_tick_ms);
}

void BatchSession::cancel_countdown()
{
    countdown_->cancel();
}

bool BatchSession::counting_down() const
{
    return countdown_->running();
}

// How closing waits for the worker. Painting, on a local event loop (the
// user's clicks and keys wait), woken by the worker's end, by the end of a
// publish and by the limit, never a wait of the UI thread on the worker, so
// a window keeps painting. Otherwise the thread waits on the worker itself.
// Made before the stop is asked for, so the worker's end cannot be missed.
class WorkerWait
{
public:
    WorkerWait(QThread *worker, const BatchState &state, BatchDisplay &display, bool painting, int slice_ms)
        : worker_(worker)
        , state_(state)
        , painting_(painting)
        , slice_ms_(slice_ms)
    {
        if (!painting_)
            return;
        limit_.setSingleShot(true);
        QObject::connect(&limit_, &QTimer::timeout, &loop_, &QEventLoop::quit);
        QObject::connect(worker_, &QThread::finished, &loop_, [this] {
            ended_ = true;
            loop_.quit();
        });
        QObject::connect(&display, &BatchDisplay::publish_ended, &loop_, &QEventLoop::quit);
    }

    // Waits until the worker ends, until the deadline, or (for a publish)
    // until no file is being moved into place any more; whether the worker
    // ended.
    bool until(const QDeadlineTimer &deadline, bool publish)
    {
        const auto waited_enough = [&] { return deadline.hasExpired() || (publish && !state_.publishing); };
        if (!painting_) {
            while (!worker_->wait(publish ? QDeadlineTimer(slice_ms_) : deadline)) {
                if (waited_enough())
                    return false;
            }
            return true;
        }
        while (!ended_ && !worker_->isFinished() && !waited_enough()) {
            limit_.start(int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max())));
            loop_.exec(QEventLoop::ExcludeUserInputEvents);
        }
        // Its finished signal comes just before it has finished.
        return (ended_ || worker_->isFinished()) && worker_->wait();
    }

private:
    QThread *const worker_;
    const BatchState &state_;
    const bool painting_;
    const int slice_ms_;
    QEventLoop loop_;
    QTimer limit_;
    bool ended_ = false;
};

bool BatchSession::shutdown(bool painting)
{
    // Nobody is shut down by a program that has been closed.
    countdown_->cancel();
    if (check_->running())
        stop();
    if (!worker_ || closing_)
        return !worker_;
    closing_ = true;
    const auto closed = qScopeGuard([this] { closing_ = false; });
    const TimeLimits limits = state_.limits();
    // Nothing more of the batch is told meanwhile: the user who closed the
    // window has ended it, and a box with no window behind it would keep
    // the program alive.
    if (painting) {
        disconnect(&display_, nullptr, this, nullptr);
        disconnect(worker_, nullptr, this, nullptr);
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    }
    WorkerWait wait(worker_, state_, display_, painting, limits.poll_slice_ms);
    state_.shutting_down = true;
    state_.request_stop();
    end_pause();
    if (!wait_through_publishes(wait, limits))
        return false;
    delete worker_;
    worker_ = nullptr;
    // The worker's last requests (its closing box, its end) may still be
    // queued for this object: whoever closed hears nothing more of that
    // batch. A later batch (a window may be used again) is told as ever.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    if (painting)
        connect_display();
    state_.shutting_down = false;
    return true;
}

bool BatchSession::wait_through_publishes(WorkerWait &wait, const TimeLimits &limits)
{
    QDeadlineTimer deadline(limits.shutdown_wait_ms);
    unsigned publishes_seen = state_.publishes_ended;
    while (!wait.until(deadline, false)) {
        // A publish that ended between the wait running out and this look
        // counts as one still going: the worker is on its last steps after
        // it, and giving up now would turn a complete encode into a failed
        // exit. publishing is read first; the count goes up before it falls.
        if (!state_.publishing && state_.publishes_ended == publishes_seen)
            return false;
        // A finished file is being flushed and renamed, which a slow USB
        // stick can take seconds over (a dead network drive, for ever):
        // ending now would lose a complete encode. Whoever shows the batch
        // says so. Once the file is in place the worker gets its ordinary
        // wait again for its last steps. The file is the one on its way to
        // the drive; with several running, the one started last may still
        // be encoding.
        const QStringList publishing_now = state_.publishing_files();
        const QString finishing = publishing_now.isEmpty() ? current_name_ : publishing_now.first();
        emit publishing(finishing);
        if (!wait.until(QDeadlineTimer(limits.publish_wait_ms), true) && state_.publishing) {
            std::printf("Closing: gave up waiting for %s to reach the drive; its earlier output, if any, is "
                        "unchanged, and every other file finished is kept\n",
                        qUtf8Printable(finishing));
            std::fflush(stdout);
            return false;
        }
        publishes_seen = state_.publishes_ended;
        deadline = QDeadlineTimer(limits.shutdown_wait_ms);
    }
    return true;
}

} // namespace kestrova

#pragma once

#include "tools/time_limits.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>

// What the window and the batch worker share: the chosen folders and
// maximum (read by the worker at each use, under one lock), the stop flags,
// and the display requests the worker sends to the window.

namespace kestrova {

struct BatchSummary;

// How a batch picks its work, beyond the folders (set by kestrova-cli; the
// window sets only recursive, from its check box).
struct BatchOptions {
    // Leave out a source whose output already exists with the source's own
    // modification time: an earlier run finished it.
    bool skip_done = false;
    // Take only the sources whose names fall to shard (1 to shards) of
    // shards, so that several programs share one folder.
    int shard = 1;
    int shards = 1;
    // Take the input folder's subfolders too, each output in the same
    // subfolder of the output folder.
    bool recursive = false;
    // Keep going once the folder is done: every new or changed source is
    // taken once it has stayed as it is for settle_ms, the folder looked at
    // every poll_ms (and sooner when the system says it changed). Until
    // STOP; the outputs the folder already has are left out as with
    // skip_done.
    bool watch = false;
    qint64 settle_ms = 60 * 1000;
    qint64 poll_ms = 30 * 1000;
    // How many files are encoded at once: at most this many; 0 (the
    // default): as many as keep the processors busy (batch/job_count.h).
    // 1 is one after another, each file's display in order.
    int jobs = 0;
    // A picture that already plays on a television (H.264 at a level it
    // decodes, 8-bit 4:2:0, SDR, within the maximum: picture_copy in
    // output_plan.h) is copied as it is, not encoded again; off, every
    // picture is encoded.
    bool copy_playable = false;
};

class BatchState
{
public:
    QString input_folder() const;
    void set_input_folder(const QString &folder);
    QString output_folder() const;
    void set_output_folder(const QString &folder);
    // "1080" or "720": the text of the maximum-resolution list.
    QString resolution_choice() const;
    void set_resolution_choice(const QString &choice);
    int max_resolution() const;

    // STOP: set by the window, cleared by the next start, read by the worker.
    // Set it through request_stop (a signal handler sets it by hand, and
    // has the stop requested again from the event loop).
    std::atomic<bool> abort_flag{false};
    // The program is closing: every wait of the worker ends early, not only
    // the encoder's, and no child is given time to finish its file.
    std::atomic<bool> shutting_down{false};
    // How many finished files are being flushed and moved into place
    // (seconds on a slow USB stick): closing waits for them rather than
    // lose a file. Read as a flag: whether any is.
    std::atomic<int> publishing{0};
    // How many publishes have ended, counted before publishing goes down:
    // a closing that finds publishing 0 can still tell that a file was
    // moved into place since it last looked, and that the worker, now on its
    // last steps, deserves its ordinary wait rather than being given up on.
    std::atomic<unsigned> publishes_ended{0};
    // The files being moved into place, as file_started names them, the
    // earliest first: the file closing waits for, when several run at once.
    QStringList publishing_files() const;
    void note_publishing(const QString &name, bool publishing);
    // The time limits of the tools (tests shorten them), read like the
    // settings: under the lock, so a change never reaches a half-read value.
    TimeLimits limits() const;
    void set_limits(const TimeLimits &limits);
    // Milliseconds on a steady clock, which the time-left estimate measures
    // the batch's speed by; tests give their own to make it exact. Taken
    // once per batch. Empty: the monotonic clock.
    using Clock = std::function<qint64()>;
    Clock clock() const;
    void set_clock(Clock clock);
    // How a watch waits between two looks at the folder: given the time
    // (on the clock above) its next look is due. Tests put their own here,
    // which moves their clock on and returns when the test is ready for
    // that look. Empty: the real wait, ended early by STOP or by the
    // system's word that the folder changed. Taken once per batch.
    using Wait = std::function<void(qint64 due_ms)>;
    Wait watch_wait() const;
    void set_watch_wait(Wait wait);
    // Taken once per batch.
    BatchOptions options() const;
    void set_options(const BatchOptions &options);

    // STOP from any thread: the flag, and a worker that waits for nothing
    // but time (a watch between two looks, which sleeps until it has
    // something to do) woken to see it.
    void request_stop();
    // Wakes such a worker after a flag was set by hand.
    void wake_worker() const;
    // The worker's own, around such a wait: what wakes it (empty after).
    void set_waker(std::function<void()> waker);

private:
    // Each read or write holds the state lock for that one access only.
    template <typename T> T locked_read(const T &field) const
    {
        std::lock_guard lock(state_lock_);
        return field;
    }
    template <typename T> void locked_write(T &field, const T &value)
    {
        std::lock_guard lock(state_lock_);
        field = value;
    }

    mutable std::mutex state_lock_;
    QString input_folder_;
    QString output_folder_;
    QString resolution_choice_ = QStringLiteral("1080");
    TimeLimits limits_;
    Clock clock_;
    Wait watch_wait_;
    BatchOptions options_;
    QStringList publishing_files_;
    std::function<void()> waker_;
};

// The worker's display requests. Connected to the window's slots across
// threads, they are queued and so carried out on the UI thread in the order
// issued.
class BatchDisplay : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("batch/batch_summary.h")
public:
    enum class MessageKind { Warning, Error, Information };
    Q_ENUM(MessageKind)
    // Stopped: cut short by STOP (counted with the failed files in the
    // closing box, which counts every file begun).
    enum class FileResult { Encoded, Failed, AlreadyDone, Stopped };
    Q_ENUM(FileResult)
    // How a batch ended. The window and the command line decide from this,
    // never from a box's words, which may be reworded.
    enum class Outcome { Complete, Stopped, NothingToDo, CouldNotStart };
    Q_ENUM(Outcome)

signals:
    void status_changed(const QString &status);
    // The per-file bar: of the earliest file still running when several are.
    void file_progress_changed(int value, const QString &text);
    // Each running file's own percentage (several run at once): file number
    // is at value, in words text.
    void file_progressed(int number, int value, const QString &text);
    void total_maximum_changed(int maximum);
    void total_progress_changed(int value, const QString &text);
    // The batch has begun with this many files (after any shard's choice).
    void batch_started(int files);
    // A finished file has been moved into place, or failed to be
    // (publishing is false again): closing waits on this, not on a clock.
    void publish_ended();
    // File number (from 1) of total begins, and how it ended: its reason in
    // plain words when it failed, or what went wrong although it succeeded.
    // name is for display; exact_name holds the name's own bytes when its
    // text is not exact (a POSIX name that is not UTF-8), else nothing.
    void file_started(int number, int total, const QString &name, const QByteArray &exact_name);
    void file_finished(int number, const QString &name, kestrova::BatchDisplay::FileResult result,
                       const QString &problem, const QByteArray &exact_name);
    // With copying chosen, once file number is planned: whether its picture
    // is copied as it is (true) or encoded. Sent again (false) when a copy
    // failed and the picture is encoded instead.
    void file_planned(int number, bool copied);
    // The whole batch's progress (files done plus the running file's share,
    // from 0 to 1) and what is left in words ("About 12 minutes left", or
    // empty while there is no estimate), sent when either changes.
    void overall_changed(double fraction, const QString &time_left);
    // The batch has ended (the closing box follows): how, its counts and
    // each file's end (batch/batch_summary.h). A batch that could not start
    // (its input folder cannot be listed) ends so too, with no counts.
    void batch_ended(const kestrova::BatchSummary &summary);
    // details: one line per file that failed or came out with a warning,
    // shown behind the box's "Show Details..." button; empty for none.
    void message_requested(kestrova::BatchDisplay::MessageKind kind, const QString &title, const QString &text,
                           const QString &details);
};

} // namespace kestrova

#pragma once

#include "batch/batch_session.h"

#include <QObject>
#include <QString>

#include <memory>

#include <QWidget>

class QComboBox;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;

namespace kestrova {

class DesktopNotice;
class KeepAwake;
class TaskbarProgress;

// The application object: builds the window's controls on the top-level
// window it is given, and shows the batch its BatchSession runs (the
// settings and state shared with the worker are the session's): its
// display requests, its boxes, the desktop notice, the taskbar and the
// keep-awake request, on the UI thread.
class EncoderApp : public QObject
{
    Q_OBJECT
public:
    explicit EncoderApp(QWidget *root);
    // Ends a running batch first (see shutdown); the window stays the caller's.
    ~EncoderApp() override;

    // Stops a running batch and waits for its worker, which ends its child
    // processes, then drops whatever the batch still had to show; false if
    // the worker did not end in time. A file being moved into place is
    // always let finish.
    bool shutdown();
    // The same for a window that is going away: when the worker does not
    // end, the program ends at once rather than crash.
    void end_for_good();
    // The display has gone: stops a running batch as end_for_good does,
    // without painting or showing anything more; false if the worker did
    // not end in time.
    bool stop_without_display();
    // Whether a close is under way, waiting for a file to reach the drive.
    bool closing() const { return session_->closing(); }

    bool batch_running() const;
    // The encoder check that START runs before a batch is under way.
    bool checking_encoder() const;

    // What the choosers (and folders dropped on the window) set.
    void set_input_folder(const QString &folder);
    void set_output_folder(const QString &folder);
    BatchState &state() { return session_->state(); }
    BatchDisplay &display() { return session_->display(); }
    BatchSession &session() { return *session_; }

signals:
    // Closing found a finished file still being moved into place and waits
    // for it beyond the shutdown wait (emitted on the UI thread, before the
    // wait).
    void waiting_for_publish();

public slots:
    void select_input();
    void select_output();
    void start();
    void abort();
    // PAUSE and RESUME: the encoder (and any probe) stops where it is and
    // goes on from there; STOP and closing work as ever meanwhile.
    void pause_or_resume();

private slots:
    void set_status(const QString &status);
    // The worker's status line, held back while paused.
    void set_batch_status(const QString &status);
    void set_file_progress(int value, const QString &text);
    void set_total_maximum(int maximum);
    void set_total_progress(int value, const QString &text);
    void set_overall(double fraction, const QString &time_left);
    void batch_ended(const kestrova::BatchSummary &summary);

private:
    void build_window();
    // What the session tells, shown on this object.
    void connect_session();
    void check_failed(const QString &why_not);
    void started();
    void show_idle();
    void set_title(const QString &title);
    void show_paused(bool paused);
    // The "When done:" choice, once a batch has ended by itself.
    void when_done();

    QWidget *root_;
    BatchSession *session_;
    // One of each for the window's whole life: batches come and go.
    std::unique_ptr<KeepAwake> awake_;
    std::unique_ptr<TaskbarProgress> taskbar_;
    std::unique_ptr<DesktopNotice> notice_;
    QString held_status_;         // the worker's last status line, shown again on RESUME
    QString status_before_check_; // shown again when the check finds no tools
    QString status_;              // the status line whole, as set (a long name may show shortened)
    bool painting_ = false;       // shutdown() is waiting, with the window painting
    bool display_gone_ = false;   // nothing can be painted or shown any more

    QPushButton *start_button_ = nullptr;
    QPushButton *pause_button_ = nullptr;
    QLabel *time_left_ = nullptr;
    QLabel *status_label_ = nullptr;
    QComboBox *resolution_list_ = nullptr;
    QComboBox *when_done_list_ = nullptr;
    QMessageBox *countdown_box_ = nullptr; // shown while counting down
    QProgressBar *file_progress_ = nullptr;
    QLabel *file_percent_ = nullptr;
    QProgressBar *total_progress_ = nullptr;
    QLabel *total_percent_ = nullptr;
};

// The top-level window: builds the application object on itself, ends a
// running batch when closed, and takes folders dropped from a file manager
// (on its upper half the input folder, on its lower half the output folder;
// a file stands for the folder it is in).
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow();
    EncoderApp *app() const { return app_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    EncoderApp *app_;
};

} // namespace kestrova

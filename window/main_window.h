#pragma once

#include "batch/batch_state.h"

#include <QObject>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QWidget;

namespace kestrova {

class KeepAwake;

// The application object: builds the window's controls on the top-level
// window it is given, holds the settings and batch state shared with the
// worker, and carries out the worker's display requests on the UI thread.
class EncoderApp : public QObject
{
    Q_OBJECT
public:
    explicit EncoderApp(QWidget *root);
    // Ends a running batch first (see shutdown); the window stays the caller's.
    ~EncoderApp() override;

    // Stops a running batch and waits for its worker, which ends its child
    // processes; false if the worker did not end in time.
    bool shutdown();

    bool batch_running() const;
    BatchState &state() { return state_; }
    BatchDisplay &display() { return display_; }

public slots:
    void select_input();
    void select_output();
    void start();
    void abort();

private slots:
    void set_status(const QString &status);
    void set_file_progress(int value, const QString &text);
    void set_total_maximum(int maximum);
    void set_total_progress(int value, const QString &text);
    void repaint_now();
    void show_message(kestrova::BatchDisplay::MessageKind kind, const QString &title, const QString &text,
                      const QString &details);

private:
    void build_window();

    QWidget *root_;
    BatchState state_;
    BatchDisplay display_;
    QThread *worker_ = nullptr;
    std::unique_ptr<KeepAwake> awake_;
    int batches_ = 0; // batches started, to tell the current one's end from an older one's

    QLabel *status_label_ = nullptr;
    QComboBox *resolution_list_ = nullptr;
    QProgressBar *file_progress_ = nullptr;
    QLabel *file_percent_ = nullptr;
    QProgressBar *total_progress_ = nullptr;
    QLabel *total_percent_ = nullptr;
};

} // namespace kestrova

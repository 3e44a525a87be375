#pragma once

#include <QObject>
#include <QTimer>

class QProcess;

// Whether ffmpeg can be run at all, asked before a batch starts. The check
// runs beside the event loop of the thread that starts it, so a tool slow
// to answer (a cold disk, a network home) never freezes the window, and
// answers once by a signal. What ffmpeg prints is thrown away; that it
// ends within the limit is what counts.

namespace kestrova {

class EncoderCheck : public QObject
{
    Q_OBJECT
public:
    explicit EncoderCheck(QObject *parent = nullptr);
    ~EncoderCheck() override;

    void start(int time_limit_ms);
    bool running() const { return process_ != nullptr; }
    // Ends a check under way without an answer (STOP, or the window closing).
    void cancel();

signals:
    // found: ffmpeg started and ended within the limit.
    void answered(bool found);

private:
    void finish(bool found);

    QProcess *process_ = nullptr;
    QTimer limit_;
};

} // namespace kestrova

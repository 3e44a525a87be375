#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QProcess;

// Whether ffmpeg can be run at all, asked before a batch starts. The check
// runs beside the event loop of the thread that starts it, so a tool slow
// to answer (a cold disk, a network home) never freezes the window, and
// answers once by a signal. ffmpeg counts as found only when it ends within
// the limit with status 0 and names itself: one that exits 127 (a missing
// library) or is some other program would fail every file of the batch.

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
    // Why the last check found no ffmpeg, in a line ("\"ffmpeg -version\"
    // exited with status 127").
    QString why_not() const { return why_not_; }

signals:
    // found: ffmpeg started, answered as FFmpeg and ended with status 0
    // within the limit; otherwise why_not() says what it did.
    void answered(bool found);

private:
    void finish(bool found, const QString &why_not = QString());
    void ended();

    QProcess *process_ = nullptr;
    QTimer limit_;
    QString why_not_;
};

} // namespace kestrova

#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QString>
#include <QTimer>

#include <array>

class QProcess;

// Whether ffmpeg and ffprobe can be run at all, asked before a batch
// starts. The check runs beside the event loop of the thread that starts
// it, so a tool slow to answer (a cold disk, a network home) never freezes
// the window, and answers once by a signal. Both are asked at once, within
// one time limit. Each counts as found only when it ends within the limit
// with status 0 and names itself: one that exits 127 (a missing library) or
// is some other program would fail every file of the batch (ffmpeg), or
// have every file encoded at its own size with its tracks left to ffmpeg's
// choice (ffprobe). Once both have answered so, the same two (the same
// files on the drive) are not asked again in the program's run: the next
// check answers at once, from the event loop. Beside the first check ffmpeg
// is asked for its lists of decoders and encoders, which every file needs,
// so that the first file does not wait for them after its probe; those that
// answer by then are kept for the program's run (tool_answers.h), the others
// are ended with the check and asked by the file as before.

namespace kestrova {

class EncoderCheck : public QObject
{
    Q_OBJECT
public:
    explicit EncoderCheck(QObject *parent = nullptr);
    ~EncoderCheck() override;

    void start(int time_limit_ms);
    bool running() const { return running_; }
    // Ends a check under way without an answer (STOP, or the window closing).
    void stop();
    // Why the last check found no ffmpeg or no ffprobe, in a line naming
    // each tool that failed ("\"ffprobe -version\" exited with status 127").
    QString why_not() const { return why_not_; }

signals:
    // found: both tools started, answered as themselves and ended with
    // status 0 within the limit; otherwise why_not() says what they did.
    void answered(bool found);

private:
    struct Tool {
        QString name;
        QProcess *process = nullptr;
        bool done = false;
        QString why_not; // empty when it answered as it should
    };
    void ended(Tool &tool);
    void failed_to_start(Tool &tool);
    void timed_out();
    void finish_when_done();

    void list_ended(int k);

    std::array<Tool, 2> tools_;
    // The lists asked beside, and their children (none when not asked).
    QList<QStringList> lists_asked_;
    std::array<QProcess *, 2> lists_{};
    bool running_ = false;
    // Counts the checks begun, so that an answer kept from an earlier run
    // is told only to the check it was found for.
    unsigned checks_ = 0;
    QTimer limit_;
    QString why_not_;
};

} // namespace kestrova

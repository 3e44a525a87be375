#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// What the machine does once a batch has ended by itself (complete, with or
// without failures; never after STOP or a closed window): nothing, sleep or
// shut down, after a countdown the user can cancel. The window's "When
// done:" list and kestrova-cli's --when-done both use this.

namespace kestrova {

enum class WhenDone { Nothing, Sleep, ShutDown };

// The window's list, in its order: "Do nothing", "Sleep", "Shut down".
QString when_done_choice(WhenDone choice);
// The command line's words: "sleep" or "shutdown" (and "nothing").
std::optional<WhenDone> parse_when_done(const QString &word);
// "Shutting down in 60 seconds", "Going to sleep in 1 second".
QString when_done_countdown(WhenDone choice, int seconds);
// The line said when the system would not: "Could not shut down: <why>".
QString when_done_failure(WhenDone choice, const QString &why);

// Asks the system to sleep or shut down (choice is never Nothing) without
// blocking: done comes on context's thread with an empty text once the
// system took the request, or with why it did not. The batch knows no bus
// and no system call: whoever builds a countdown hands in the request
// (desktop/power.h's request_power, or a test's stand-in).
using SystemRequest =
    std::function<void(WhenDone choice, QObject *context, std::function<void(const QString &why)> done)>;

// Counts down whole seconds, one every tick_ms, then asks the system through
// request. Lives on the thread that made it (the UI thread, or the command
// line's loop).
class WhenDoneCountdown : public QObject
{
    Q_OBJECT
public:
    explicit WhenDoneCountdown(SystemRequest request, QObject *parent = nullptr);

    // Starts (or starts again) a countdown; counted comes at once with the
    // full count.
    void start(WhenDone choice, int seconds, int tick_ms);
    // Nothing is asked of the system; ended does not come.
    void cancel();
    bool running() const { return choice_ != WhenDone::Nothing; }

signals:
    // The countdown's text, each second.
    void counted(const QString &text);
    // The system was asked: failure is empty when it took the request, else
    // the line that says why not (when_done_failure).
    void ended(const QString &failure);

private:
    void tick();

    SystemRequest request_;
    QTimer timer_;
    WhenDone choice_ = WhenDone::Nothing;
    int left_ = 0;
    unsigned generation_ = 0; // an answer for a cancelled countdown is dropped
};

} // namespace kestrova

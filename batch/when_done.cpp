/*
 * Words the choice of what follows a batch, and counts down to the power request. Starting
 * announces the full count and runs the timer; each tick lowers it until the request goes out, and
 * the answer ends the countdown. Both starting and cancelling raise generation_, by which a late
 * answer is told from a current one.
 */
#include "when_done.h"

#include "tools/power.h"

namespace kestrova {

QString when_done_choice(WhenDone choice)
{
    switch (choice) {
    case WhenDone::Sleep:
        return QStringLiteral("Sleep");
    case WhenDone::ShutDown:
        return QStringLiteral("Shut down");
    case WhenDone::Nothing:
        break;
    }
    return QStringLiteral("Do nothing");
}

// The match is exact and case-sensitive; an unknown word gives no value, which differs from
// choosing Nothing.
std::optional<WhenDone> parse_when_done(const QString &word)
{
    if (word == QLatin1String("sleep"))
        return WhenDone::Sleep;
    if (word == QLatin1String("shutdown"))
        return WhenDone::ShutDown;
    if (word == QLatin1String("nothing"))
        return WhenDone::Nothing;
    return std::nullopt;
}

QString when_done_countdown(WhenDone choice, int seconds)
{
    const QString in = seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
    return (choice == WhenDone::ShutDown ? QStringLiteral("Shutting down in %1")
                                         : QStringLiteral("Going to sleep in %1"))
        .arg(in);
}

QString when_done_failure(WhenDone choice, const QString &why)
{
    return (choice == WhenDone::ShutDown ? QStringLiteral("Could not shut down: %1")
                                         : QStringLiteral("Could not go to sleep: %1"))
        .arg(why);
}

WhenDoneCountdown::WhenDoneCountdown(QObject *parent)
    : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &WhenDoneCountdown::tick);
}

void WhenDoneCountdown::start(WhenDone choice, int seconds, int tick_ms)
{
    // Also drops the answer still due to an earlier countdown, so starting with Nothing amounts to
    // a cancel.
    cancel();
    if (choice == WhenDone::Nothing)
        return;
    choice_ = choice;
    left_ = qMax(0, seconds);
    // Zero or less asks at once, with no count announced.
    if (left_ == 0) {
        tick();
        return;
    }
    emit counted(when_done_countdown(choice_, left_));
    timer_.start(tick_ms);
}

void WhenDoneCountdown::cancel()
{
    timer_.stop();
    choice_ = WhenDone::Nothing;
    ++generation_;
}

void WhenDoneCountdown::tick()
{
    // From 3, the ticks announce 2 and 1, and the third asks.
    if (left_ > 0 && --left_ > 0) {
        emit counted(when_done_countdown(choice_, left_));
        return;
    }
    // The timer repeats, so it is stopped before asking; running() stays true until the answer.
    timer_.stop();
    const WhenDone choice = choice_;
    const unsigned asked = generation_;
    request_power(choice == WhenDone::ShutDown ? PowerAction::ShutDown : PowerAction::Sleep, this,
                  [this, choice, asked](const QString &why) {
                      if (asked != generation_)
                          return;
                      // Reset before the signal, so a slot sees the countdown as over and can
                      // start another.
                      choice_ = WhenDone::Nothing;
                      emit ended(why.isEmpty() ? QString() : when_done_failure(choice, why));
                  });
}

} // namespace kestrova

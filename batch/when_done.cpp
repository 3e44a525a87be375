#include "when_done.h"

#include <QCoreApplication>

#include "tools/ui_language.h"

#include <utility>

namespace kestrova {

QString when_done_choice(WhenDone choice)
{
    switch (choice) {
    case WhenDone::Sleep:
        //: A choice of the "When done:" list: put the machine to sleep
        return QCoreApplication::translate("kestrova::WhenDone", "Sleep");
    case WhenDone::ShutDown:
        //: A choice of the "When done:" list: turn the machine off
        return QCoreApplication::translate("kestrova::WhenDone", "Shut down");
    case WhenDone::Nothing:
        break;
    }
    //: A choice of the "When done:" list: the machine stays on (the default)
    return QCoreApplication::translate("kestrova::WhenDone", "Do nothing");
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
    if (choice == WhenDone::ShutDown) {
        //: The countdown once a batch is done, counting down to 0 each second; Cancel stops it
        return counted_text("kestrova::WhenDone", "Shutting down in %n seconds", nullptr, seconds);
    }
    //: The countdown once a batch is done, counting down to 0 each second; Cancel stops it
    return counted_text("kestrova::WhenDone", "Going to sleep in %n seconds", nullptr, seconds);
}

QString when_done_failure(WhenDone choice, const QString &why)
{
    if (choice == WhenDone::ShutDown) {
        //: In the status line: %1 is the system's reason, in its own words
        return QCoreApplication::translate("kestrova::WhenDone", "Could not shut down: %1").arg(why);
    }
    //: In the status line: %1 is the system's reason, in its own words
    return QCoreApplication::translate("kestrova::WhenDone", "Could not go to sleep: %1").arg(why);
}

WhenDoneCountdown::WhenDoneCountdown(SystemRequest request, QObject *parent)
    : QObject(parent)
    , request_(std::move(request))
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
    if (left_ > 0 && --left_ > 0) {
        emit counted(when_done_countdown(choice_, left_));
        return;
    }
    timer_.stop();
    const WhenDone choice = choice_;
    const unsigned asked = generation_;
    request_(choice, this, [this, choice, asked](const QString &why) {
        if (asked != generation_)
            return;
        choice_ = WhenDone::Nothing;
        emit ended(why.isEmpty() ? QString() : when_done_failure(choice, why));
    });
}

} // namespace kestrova

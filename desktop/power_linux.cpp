// Linux (and FreeBSD): the login manager over the system bus.

#include "power_system.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>

#include <utility>

namespace kestrova {

namespace {

QDBusMessage login_manager(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                          QStringLiteral("/org/freedesktop/login1"),
                                          QStringLiteral("org.freedesktop.login1.Manager"), method);
}

// A call's answer, or its error, reported through then.
void call_async(const QDBusMessage &message, QObject *context, std::function<void(const QDBusMessage &)> then)
{
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(message, 10000), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then(watcher->reply());
    });
}

} // namespace

void ask_the_system(PowerAction action, QObject *context, std::function<void(const QString &why)> done)
{
    if (!QDBusConnection::systemBus().isConnected()) {
        report(context, std::move(done),
               QCoreApplication::translate("kestrova::Power", "no system bus to ask the login manager on"));
        return;
    }
    const QString can = action == PowerAction::ShutDown ? QStringLiteral("CanPowerOff") : QStringLiteral("CanSuspend");
    const QString act = action == PowerAction::ShutDown ? QStringLiteral("PowerOff") : QStringLiteral("Suspend");
    // Asked first, so that a refusal is said as such: "challenge" means a
    // password would be asked for, which nobody may be there to type.
    call_async(login_manager(can), context, [=](const QDBusMessage &answer) {
        if (answer.type() == QDBusMessage::ErrorMessage) {
            done(QCoreApplication::translate("kestrova::Power", "the login manager did not answer (%1)")
                     .arg(answer.errorMessage()));
            return;
        }
        const QString verdict = answer.arguments().value(0).toString();
        if (verdict != QLatin1String("yes")) {
            //: Why the machine did not sleep or shut down: %1 is the login manager's question (CanSuspend), %2 its answer (no, challenge)
            done(QCoreApplication::translate("kestrova::Power", "the system does not allow it (%1: %2)")
                     .arg(can, verdict));
            return;
        }
        QDBusMessage request = login_manager(act);
        request << false; // not interactive
        call_async(request, context, [=](const QDBusMessage &reply) {
            done(reply.type() == QDBusMessage::ErrorMessage
                     ? QCoreApplication::translate("kestrova::Power", "the login manager refused (%1)")
                           .arg(reply.errorMessage())
                     : QString());
        });
    });
}

} // namespace kestrova

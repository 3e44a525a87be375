#include "power.h"

#include <QCoreApplication>

#include <QObject>
#include <QTimer>

#include <utility>

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#elif defined(Q_OS_WIN)
#include "tools/file_system.h"

#include <windows.h>

#include <powrprof.h>
#endif

namespace kestrova {

namespace {

PowerCall &stand_in()
{
    static PowerCall call;
    return call;
}

// Reported on the context's thread, after the caller has returned, as an
// answer over the bus would be.
void report(QObject *context, std::function<void(const QString &)> done, const QString &why)
{
    QTimer::singleShot(0, context, [done = std::move(done), why] { done(why); });
}

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)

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

#endif

} // namespace

void set_power_call(PowerCall call)
{
    stand_in() = std::move(call);
}

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)

void request_power(PowerAction action, QObject *context, std::function<void(const QString &why)> done)
{
    if (stand_in()) {
        report(context, std::move(done), stand_in()(action));
        return;
    }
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

#elif defined(Q_OS_WIN)

namespace {

// The shutdown privilege, which every user holds but no process has
// switched on by itself.
bool hold_shutdown_privilege()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return false;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    const bool held = LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid)
                      && AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr)
                      && GetLastError() == ERROR_SUCCESS;
    CloseHandle(token);
    return held;
}

QString system_call(PowerAction action)
{
    if (!hold_shutdown_privilege())
        return QCoreApplication::translate("kestrova::Power", "the shutdown privilege was refused (%1)")
            .arg(windows_error_text(GetLastError()));
    if (action == PowerAction::ShutDown) {
        const DWORD error = InitiateShutdownW(nullptr, nullptr, 0, SHUTDOWN_POWEROFF | SHUTDOWN_FORCE_OTHERS,
                                              SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED);
        return error == ERROR_SUCCESS ? QString() : windows_error_text(error);
    }
    return SetSuspendState(FALSE, FALSE, FALSE) ? QString() : windows_error_text(GetLastError());
}

} // namespace

void request_power(PowerAction action, QObject *context, std::function<void(const QString &why)> done)
{
    report(context, std::move(done), stand_in() ? stand_in()(action) : system_call(action));
}

#else

void request_power(PowerAction action, QObject *context, std::function<void(const QString &why)> done)
{
    report(context, std::move(done),
           stand_in() ? stand_in()(action)
                      : QCoreApplication::translate("kestrova::Power", "this system is not asked yet"));
}

#endif

} // namespace kestrova

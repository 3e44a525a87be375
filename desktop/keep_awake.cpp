#include "keep_awake.h"

#include <QCoreApplication>
#include "tools/diagnostics.h"

#include <utility>

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <optional>
#elif defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_MACOS)
#include <IOKit/pwr_mgt/IOPMLib.h>
#endif

namespace kestrova {

KeepAwake::KeepAwake(const QString &reason)
    : reason_(reason)
{
}

KeepAwake::~KeepAwake()
{
    idle();
}

void KeepAwake::busy()
{
    if (std::exchange(busy_, true))
        return;
    request();
}

void KeepAwake::idle()
{
    if (!std::exchange(busy_, false))
        return;
    release();
}

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)

namespace {

const QString portal_service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString screen_saver_service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screen_saver_path = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr quint32 inhibit_suspend = 4;
constexpr quint32 inhibit_idle = 8;

// Fire and forget: a release needs no answer, and the program may be ending.
void send_release(const QDBusMessage &message)
{
    QDBusConnection::sessionBus().send(message);
}

} // namespace

// What a request has become. Shared with the answers still on their way, so
// that an answer arriving after the batch has ended is released at once.
struct KeepAwake::Request {
    bool released = false;
    QString portal_handle;
    std::optional<quint32> screen_saver_cookie;

    void release_portal() const
    {
        send_release(QDBusMessage::createMethodCall(portal_service, portal_handle,
                                                    QStringLiteral("org.freedesktop.portal.Request"),
                                                    QStringLiteral("Close")));
    }
    void release_screen_saver() const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(screen_saver_service, screen_saver_path,
                                                           screen_saver_service, QStringLiteral("UnInhibit"));
        call << *screen_saver_cookie;
        send_release(call);
    }
};

namespace {

// Calls asynchronously and hands the answer to done on the calling thread,
// even after the KeepAwake that asked is gone.
template <typename Reply, typename Done> void call_async(const QDBusMessage &call, Done done)
{
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [done](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        done(QDBusPendingReply<Reply>(*w));
    });
}

void nobody_answered(const QString &why)
{
    write_line(
        QCoreApplication::translate("kestrova::KeepAwake", "Could not keep the machine awake during the batch: %1")
            .arg(why));
}

void ask_screen_saver(const std::shared_ptr<KeepAwake::Request> &request, const QString &reason)
{
    QDBusMessage call = QDBusMessage::createMethodCall(screen_saver_service, screen_saver_path, screen_saver_service,
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("Kestrova") << reason;
    call_async<quint32>(call, [request](const QDBusPendingReply<quint32> &reply) {
        if (reply.isError()) {
            nobody_answered(reply.error().message());
            return;
        }
        request->screen_saver_cookie = reply.value();
        if (request->released)
            request->release_screen_saver();
    });
}

} // namespace

void KeepAwake::request()
{
    // Each busy period has a request of its own: an answer that arrives
    // late belongs to its period and is released with it.
    request_ = std::make_shared<Request>();
    if (!QDBusConnection::sessionBus().isConnected()) {
        //: Why the machine could not be kept awake: the desktop's message bus is not there
        nobody_answered(QCoreApplication::translate("kestrova::KeepAwake", "no session bus"));
        return;
    }
    const QString reason = reason_;
    // The desktop portal first (sandboxes and every current desktop), then
    // the older screen-saver interface.
    QDBusMessage call = QDBusMessage::createMethodCall(portal_service,
                                                       QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Inhibit"),
                                                       QStringLiteral("Inhibit"));
    call << QString() << (inhibit_suspend | inhibit_idle) << QVariantMap{{QStringLiteral("reason"), reason}};
    call_async<QDBusObjectPath>(call, [request = request_, reason](const QDBusPendingReply<QDBusObjectPath> &reply) {
        if (reply.isError()) {
            if (!request->released)
                ask_screen_saver(request, reason);
            return;
        }
        request->portal_handle = reply.value().path();
        if (request->released)
            request->release_portal();
    });
}

void KeepAwake::release()
{
    request_->released = true;
    if (!request_->portal_handle.isEmpty())
        request_->release_portal();
    if (request_->screen_saver_cookie)
        request_->release_screen_saver();
    request_.reset();
}

#elif defined(Q_OS_WIN)

// The request belongs to the thread that makes it: the UI thread, which
// outlives every batch. A thread has one execution state, so busy and idle
// simply set it; one object, so nothing else sets it behind our back.
void KeepAwake::request()
{
    if (!SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED))
        write_line(
            QCoreApplication::translate("kestrova::KeepAwake", "Could not keep the machine awake during the batch"));
}

void KeepAwake::release()
{
    SetThreadExecutionState(ES_CONTINUOUS);
}

#elif defined(Q_OS_MACOS)

void KeepAwake::request()
{
    IOPMAssertionID id = 0;
    const CFStringRef name = reason_.toCFString();
    if (IOPMAssertionCreateWithName(kIOPMAssertionTypePreventUserIdleSystemSleep, kIOPMAssertionLevelOn, name, &id)
        == kIOReturnSuccess)
        assertion_ = id;
    else
        write_line(
            QCoreApplication::translate("kestrova::KeepAwake", "Could not keep the machine awake during the batch"));
    CFRelease(name);
}

void KeepAwake::release()
{
    if (assertion_)
        IOPMAssertionRelease(assertion_);
    assertion_ = 0;
}

#else

void KeepAwake::request() {}
void KeepAwake::release() {}

#endif

} // namespace kestrova

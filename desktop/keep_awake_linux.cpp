#include "keep_awake.h"

#include "tools/diagnostics.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <optional>

// Linux and the BSDs: the desktop portal, else the screen saver's service,
// on the session bus, asked and released asynchronously.

namespace kestrova {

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

} // namespace kestrova

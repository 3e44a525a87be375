#include "desktop_notice.h"

#include <QWidget>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

// Linux and the BSDs: the desktop's notification server, else the desktop
// portal, on the session bus.

namespace kestrova {

struct DesktopNotice::State {
    QString desktop_id;
    quint32 notice_id = 0; // the notification server's id of our last notice
};

DesktopNotice::DesktopNotice(QWidget *window, const QString &desktop_id)
    : window_(window)
    , state_(std::make_shared<State>())
{
    state_->desktop_id = desktop_id;
}

DesktopNotice::~DesktopNotice() = default;

namespace {

// Where no notification server runs (a sandbox), the desktop portal carries
// the notice; its notices are named by us, so the same name replaces.
void notify_through_portal(const QString &title, const QString &body)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                       QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Notification"),
                                                       QStringLiteral("AddNotification"));
    call << QStringLiteral("batch-ended")
         << QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("body"), body}};
    QDBusConnection::sessionBus().send(call);
}

} // namespace

void DesktopNotice::notify(const QString &title, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("/org/freedesktop/Notifications"),
                                                       QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("Notify"));
    call << QStringLiteral("Kestrova") << state_->notice_id << QStringLiteral("kestrova") << title << body
         << QStringList() << QVariantMap{{QStringLiteral("desktop-entry"), state_->desktop_id}} << qint32(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [state = state_, title, body](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         const QDBusPendingReply<quint32> reply(*w);
                         if (reply.isError())
                             notify_through_portal(title, body);
                         else
                             state->notice_id = reply.value();
                     });
}

} // namespace kestrova

#include "desktop_notice.h"

#include <QWidget>

#include <optional>
#include <utility>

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
    // A notice is on its way, its id not known yet; the one that came
    // meanwhile (the latest) waits for it, so that it replaces it.
    bool sending = false;
    std::optional<std::pair<QString, QString>> waiting;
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

void send_notice(const std::shared_ptr<DesktopNotice::State> &state, const QString &title, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("/org/freedesktop/Notifications"),
                                                       QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("Notify"));
    call << QStringLiteral("Kestrova") << state->notice_id << QStringLiteral("kestrova") << title << body
         << QStringList() << QVariantMap{{QStringLiteral("desktop-entry"), state->desktop_id}} << qint32(-1);
    state->sending = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [state, title, body](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         state->sending = false;
                         const QDBusPendingReply<quint32> reply(*w);
                         if (reply.isError())
                             notify_through_portal(title, body);
                         else
                             state->notice_id = reply.value();
                         if (const auto next = std::exchange(state->waiting, std::nullopt))
                             send_notice(state, next->first, next->second);
                     });
}

} // namespace

void DesktopNotice::notify(const QString &title, const QString &body)
{
    // Two batches that end close together (a second START finds the tools
    // already checked): the second notice replaces the first once the
    // first's id is known.
    if (state_->sending) {
        state_->waiting = std::pair(title, body);
        return;
    }
    send_notice(state_, title, body);
}

} // namespace kestrova

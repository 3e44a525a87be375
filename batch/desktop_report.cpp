#include "desktop_report.h"

#include <utility>

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantMap>
#endif

namespace kestrova {

struct DesktopReport::State {
    QString desktop_id;
    quint32 notice_id = 0; // the notification server's id of our last notice
    bool progress_shown = false;
};

DesktopReport::DesktopReport(const QString &desktop_id)
    : state_(std::make_shared<State>())
{
    state_->desktop_id = desktop_id;
}

DesktopReport::~DesktopReport()
{
    hide_progress();
}

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)

namespace {

// The launcher entry signal of Unity, which KDE Plasma, Ubuntu Dock, Dash to
// Dock and Plank all follow: the entry is named by its desktop file.
void launcher_update(const QString &desktop_id, const QVariantMap &properties)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/canonical/unity/launcherentry/kestrova"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    signal << QStringLiteral("application://%1.desktop").arg(desktop_id) << properties;
    QDBusConnection::sessionBus().send(signal);
}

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

void DesktopReport::show_progress(double fraction)
{
    state_->progress_shown = true;
    launcher_update(state_->desktop_id, {{QStringLiteral("progress"), qBound(0.0, fraction, 1.0)},
                                         {QStringLiteral("progress-visible"), true}});
}

void DesktopReport::hide_progress()
{
    if (!std::exchange(state_->progress_shown, false))
        return;
    launcher_update(state_->desktop_id, {{QStringLiteral("progress"), 0.0}, {QStringLiteral("progress-visible"), false}});
}

void DesktopReport::notify(const QString &title, const QString &body)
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

#else

// Other systems: the taskbar and notices of Windows and macOS are not
// spoken to yet; the batch goes on the same.
void DesktopReport::show_progress(double) {}
void DesktopReport::hide_progress() {}
void DesktopReport::notify(const QString &, const QString &) {}

#endif

} // namespace kestrova

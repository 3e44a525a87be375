#include "desktop_notice.h"

#include <QWidget>

#include <optional>
#include <utility>

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#elif defined(Q_OS_WIN)
#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#include <windows.h>
#endif

namespace kestrova {

struct DesktopNotice::State {
    QString desktop_id;
    quint32 notice_id = 0; // the notification server's id of our last notice
    // A notice is on its way, its id not known yet; the one that came
    // meanwhile (the latest) waits for it, so that it replaces it.
    bool sending = false;
    std::optional<std::pair<QString, QString>> waiting;
#ifdef Q_OS_WIN
    std::unique_ptr<QSystemTrayIcon> tray;
#endif
};

DesktopNotice::DesktopNotice(QWidget *window, const QString &desktop_id)
    : window_(window)
    , state_(std::make_shared<State>())
{
    state_->desktop_id = desktop_id;
}

DesktopNotice::~DesktopNotice() = default;

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)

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

#elif defined(Q_OS_WIN)

void DesktopNotice::notify(const QString &title, const QString &body)
{
    // The taskbar button flashes until the window is next brought forward.
    FLASHWINFO flash{};
    flash.cbSize = sizeof flash;
    flash.hwnd = reinterpret_cast<HWND>(window_->winId());
    flash.dwFlags = FLASHW_TRAY | FLASHW_TIMERNOFG;
    FlashWindowEx(&flash);
    // A tray icon's message is a toast on Windows 10 and 11; the icon is
    // there only while the notice is, and one icon serves every notice, so
    // a later one replaces the earlier.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!state_->tray) {
        state_->tray = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
        state_->tray->setToolTip(QStringLiteral("Kestrova"));
        QObject::connect(state_->tray.get(), &QSystemTrayIcon::messageClicked, window_, [window = window_] {
            window->showNormal();
            window->activateWindow();
        });
    }
    constexpr int shown_ms = 10000;
    state_->tray->show();
    state_->tray->showMessage(title, body, QSystemTrayIcon::Information, shown_ms);
    QTimer::singleShot(shown_ms, window_, [state = std::weak_ptr<State>(state_)] {
        if (const auto alive = state.lock(); alive && alive->tray)
            alive->tray->hide();
    });
}

#else

// macOS: notices are not spoken to yet; the batch goes on the same.
void DesktopNotice::notify(const QString &, const QString &) {}

#endif

} // namespace kestrova

#include "desktop_notice.h"

#include <QWidget>

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#include <windows.h>

// Windows: the taskbar button flashes, and a tray icon's message shows.

namespace kestrova {

struct DesktopNotice::State {
    QString desktop_id;
    quint32 notice_id = 0; // the notification server's id of our last notice
    std::unique_ptr<QSystemTrayIcon> tray;
};

DesktopNotice::DesktopNotice(QWidget *window, const QString &desktop_id)
    : window_(window)
    , state_(std::make_shared<State>())
{
    state_->desktop_id = desktop_id;
}

DesktopNotice::~DesktopNotice() = default;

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

} // namespace kestrova

#include "taskbar_progress.h"

#include <QWidget>

#include <utility>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

// Linux and the BSDs: the launcher entry signal that docks follow, on the
// session bus.

namespace kestrova {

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

} // namespace

TaskbarProgress::~TaskbarProgress()
{
    hide();
}

void TaskbarProgress::show(double fraction)
{
    shown_ = true;
    launcher_update(desktop_id_, {{QStringLiteral("progress"), qBound(0.0, fraction, 1.0)},
                                  {QStringLiteral("progress-visible"), true}});
}

void TaskbarProgress::set_paused(bool paused)
{
    paused_ = paused;
}

void TaskbarProgress::hide()
{
    paused_ = false;
    if (!std::exchange(shown_, false))
        return;
    launcher_update(desktop_id_, {{QStringLiteral("progress"), 0.0}, {QStringLiteral("progress-visible"), false}});
}

} // namespace kestrova

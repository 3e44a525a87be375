#include "taskbar_progress.h"

#include <QWidget>

#include <utility>

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#elif defined(Q_OS_WIN)
#include <shobjidl.h>
#include <windows.h>
#endif

namespace kestrova {

TaskbarProgress::TaskbarProgress(QWidget *window, const QString &desktop_id)
    : window_(window)
    , desktop_id_(desktop_id)
{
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

#elif defined(Q_OS_WIN)

// ITaskbarList3 on the window's taskbar button. COM is already set up on
// the UI thread (Qt's Windows platform does it for drag and drop).
namespace {

ITaskbarList3 *taskbar_list(void *&made)
{
    if (!made) {
        ITaskbarList3 *list = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                       reinterpret_cast<void **>(&list)))) {
            if (SUCCEEDED(list->HrInit()))
                made = list;
            else
                list->Release();
        }
    }
    return static_cast<ITaskbarList3 *>(made);
}

} // namespace

TaskbarProgress::~TaskbarProgress()
{
    hide();
    if (taskbar_)
        static_cast<ITaskbarList3 *>(taskbar_)->Release();
}

void TaskbarProgress::show(double fraction)
{
    ITaskbarList3 *list = taskbar_list(taskbar_);
    if (!list)
        return;
    const HWND button = reinterpret_cast<HWND>(window_->winId());
    constexpr ULONGLONG steps = 1000;
    if (!std::exchange(shown_, true))
        list->SetProgressState(button, paused_ ? TBPF_PAUSED : TBPF_NORMAL);
    list->SetProgressValue(button, ULONGLONG(qBound(0.0, fraction, 1.0) * steps), steps);
}

void TaskbarProgress::set_paused(bool paused)
{
    paused_ = paused;
    if (!shown_)
        return;
    if (ITaskbarList3 *list = taskbar_list(taskbar_))
        list->SetProgressState(reinterpret_cast<HWND>(window_->winId()), paused ? TBPF_PAUSED : TBPF_NORMAL);
}

void TaskbarProgress::hide()
{
    paused_ = false;
    if (!std::exchange(shown_, false))
        return;
    if (ITaskbarList3 *list = taskbar_list(taskbar_))
        list->SetProgressState(reinterpret_cast<HWND>(window_->winId()), TBPF_NOPROGRESS);
}

#else

// macOS: the dock's progress is not spoken to yet; the batch goes on the same.
TaskbarProgress::~TaskbarProgress() = default;
void TaskbarProgress::show(double) {}
void TaskbarProgress::set_paused(bool) {}
void TaskbarProgress::hide() {}

#endif

} // namespace kestrova

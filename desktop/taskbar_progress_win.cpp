/*
 * Draws the batch's progress on a window's taskbar button through a COM object that is made when
 * first needed and released by the destructor. The first show that gets the object sets the bar's
 * state; later ones move only its value. A pause is remembered while no bar is shown, so the next
 * show starts in the right state, and hide forgets it.
 */
#include "taskbar_progress.h"

#include <QWidget>

#include <utility>

#include <shobjidl.h>
#include <windows.h>

// Windows: ITaskbarList3 on the window's taskbar button.

namespace kestrova {

// ITaskbarList3 on the window's taskbar button. COM is already set up on
// the UI thread (Qt's Windows platform does it for drag and drop).
namespace {

// A failure leaves made null, so the next call tries again.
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
    // hide still uses the list, so it must come before the release.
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
    // In thousandths: 0.5 gives 500 of 1000, and 1.7 is clamped to 1000.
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

} // namespace kestrova

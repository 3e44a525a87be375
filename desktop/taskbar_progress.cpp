#include "taskbar_progress.h"

// What every system shares; each system's own calls are in
// taskbar_progress_linux.cpp, taskbar_progress_win.cpp and
// taskbar_progress_none.cpp (elsewhere).

namespace kestrova {

TaskbarProgress::TaskbarProgress(QWidget *window, const QString &desktop_id)
    : window_(window)
    , desktop_id_(desktop_id)
{
}

} // namespace kestrova

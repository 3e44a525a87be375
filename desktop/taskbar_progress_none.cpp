#include "taskbar_progress.h"

#include <QWidget>

#include <utility>

// Elsewhere (macOS): no progress on the dock yet.

namespace kestrova {

// macOS: the dock's progress is not spoken to yet; the batch goes on the same.
TaskbarProgress::~TaskbarProgress() = default;
void TaskbarProgress::show(double) {}
void TaskbarProgress::set_paused(bool) {}
void TaskbarProgress::hide() {}

} // namespace kestrova

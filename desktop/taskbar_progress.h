#pragma once

#include <QString>

class QWidget;

// The batch's progress on the program's taskbar entry (or dock icon), for a
// user who is not watching the window. Made and used on the UI thread;
// nothing here blocks, and where the desktop offers no such thing, nothing
// fails.

namespace kestrova {

class TaskbarProgress
{
public:
    // window: the top-level window whose taskbar button shows the progress
    // (Windows); desktop_id: the installed desktop entry's name without
    // ".desktop", which Linux docks match the progress to.
    TaskbarProgress(QWidget *window, const QString &desktop_id);
    ~TaskbarProgress();
    TaskbarProgress(const TaskbarProgress &) = delete;
    TaskbarProgress &operator=(const TaskbarProgress &) = delete;

    // Progress from 0 to 1.
    void show(double fraction);
    // The batch is paused, or goes on: Windows shows the bar paused (yellow);
    // Linux docks have no such state, and the progress stays as it is.
    void set_paused(bool paused);
    // Back to a plain entry, however the batch ended: the closing box and the
    // notice say how.
    void hide();

private:
    QWidget *window_;
    QString desktop_id_;
    bool shown_ = false;
    bool paused_ = false;
#ifdef Q_OS_WIN
    void *taskbar_ = nullptr; // ITaskbarList3, made on first use
#endif
};

} // namespace kestrova

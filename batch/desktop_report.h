#pragma once

#include <QString>

#include <memory>

// What a long batch tells the desktop, for a user who is not watching the
// window: its progress on the taskbar or dock icon, and a notice when it
// ends. Made and used on the UI thread; nothing here blocks, and where the
// desktop offers neither, nothing fails.

namespace kestrova {

class DesktopReport
{
public:
    // desktop_id: the installed desktop entry's name without ".desktop",
    // which the taskbar matches the progress to.
    explicit DesktopReport(const QString &desktop_id);
    ~DesktopReport();
    DesktopReport(const DesktopReport &) = delete;
    DesktopReport &operator=(const DesktopReport &) = delete;

    // Progress from 0 to 1 on the program's taskbar entry.
    void show_progress(double fraction);
    void hide_progress();

    // A desktop notification; a later one replaces the earlier, so batches
    // never pile notices up.
    void notify(const QString &title, const QString &body);

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace kestrova

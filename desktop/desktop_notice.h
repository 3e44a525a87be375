#pragma once

#include <QString>

#include <memory>

class QWidget;

// A notice on the desktop when a batch ends while the user is in another
// window. Made and used on the UI thread; nothing here blocks, and where the
// desktop offers no notices, nothing fails.

namespace kestrova {

class DesktopNotice
{
public:
    // window: the top-level window (its taskbar button flashes on Windows);
    // desktop_id: the installed desktop entry's name without ".desktop".
    DesktopNotice(QWidget *window, const QString &desktop_id);
    ~DesktopNotice();
    DesktopNotice(const DesktopNotice &) = delete;
    DesktopNotice &operator=(const DesktopNotice &) = delete;

    // A later notice replaces the earlier, so batches never pile them up.
    void notify(const QString &title, const QString &body);

    struct State;

private:
    QWidget *window_;
    std::shared_ptr<State> state_;
};

} // namespace kestrova

#include "window/main_window.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

// Qt aborts with a long report when it cannot reach a display; say it in
// one line instead.
bool display_reachable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!display_reachable()) {
        std::fputs("Kestrova needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QWidget root;
    kestrova::EncoderApp encoder(&root);
    root.show();
    return app.exec();
}

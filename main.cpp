#include "window/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <cstdio>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <dlfcn.h>
#endif

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Tries the X server named by DISPLAY the way Qt's xcb plugin will. libxcb is
// loaded at run time because only this one check needs it.
bool x_server_answers()
{
    void *xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return true; // cannot check; let Qt try
    using connect_fn = void *(*)(const char *, int *);
    using error_fn = int (*)(void *);
    using disconnect_fn = void (*)(void *);
    auto connect = reinterpret_cast<connect_fn>(dlsym(xcb, "xcb_connect"));
    auto has_error = reinterpret_cast<error_fn>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<disconnect_fn>(dlsym(xcb, "xcb_disconnect"));
    bool answers = true;
    if (connect && has_error && disconnect) {
        void *connection = connect(nullptr, nullptr);
        answers = has_error(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return answers;
}
#endif

// Qt aborts with a long report when it cannot reach a display; say it in
// one line instead. Empty when a display is there (or cannot be checked).
QByteArray display_problem()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!x && !wayland)
        return "Kestrova needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set.";
    if (x && (!wayland || platform.startsWith("xcb")) && !x_server_answers())
        return "Kestrova cannot reach the display " + qgetenv("DISPLAY") + " (no X server answers there).";
#endif
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (const QByteArray problem = display_problem(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.constData());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setDesktopFileName(QStringLiteral("kestrova"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kestrova-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kestrova"), icon));
    QWidget root;
    kestrova::EncoderApp encoder(&root);
    root.show();
    return app.exec();
}

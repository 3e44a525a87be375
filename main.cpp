#include "tools/ui_language.h"
#include "window/main_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Until the window system is reached, Qt's own messages are held back: when
// no display can be reached, Qt ends with a page of plugin advice that tells
// a user less than one line does. Once the application stands they are
// printed after all, and later ones go straight through.
QtMessageHandler qt_handler = nullptr;
QList<std::pair<QtMsgType, QString>> held_back;
QMessageLogContext no_context;

// Whether Qt's lines say that no display answered, as against a display that
// answered and a platform plugin that failed (a missing library).
bool no_display_reached()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    for (const auto &held : std::as_const(held_back)) {
        if (held.second.contains(QLatin1String("could not connect to display"))
            || held.second.contains(QLatin1String("Failed to create wl_display")))
            return true;
    }
    return false;
}

void hold_back_start_up_messages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Qt's own platform lines say what failed (no display answered, a
        // library missing for the plugin); its closing page of plugin advice
        // does not, and gives way to one line of ours.
        for (const auto &held : std::as_const(held_back))
            std::fprintf(stderr, "%s\n", qPrintable(held.second));
        const QByteArray x11 = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "Kestrova cannot open its window: %s (%s, %s).\n",
                     no_display_reached() ? "no display could be reached" : "the window system could not be used",
                     x11.isEmpty() ? "DISPLAY is not set" : ("DISPLAY=" + x11).constData(),
                     wayland.isEmpty() ? "WAYLAND_DISPLAY is not set" : ("WAYLAND_DISPLAY=" + wayland).constData());
        std::_Exit(1);
    }
    if (qstrncmp(context.category, "qt.qpa", 6) == 0) {
        held_back.append({type, message});
        return;
    }
    qt_handler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    qt_handler = qInstallMessageHandler(hold_back_start_up_messages);
    QApplication app(argc, argv);
    qInstallMessageHandler(qt_handler);
    for (const auto &[type, message] : std::as_const(held_back))
        qt_handler(type, no_context, message);

    // Before any text is made: the parser's help and the window are in the
    // user's language, and the window is mirrored for a right-to-left one.
    kestrova::use_ui_language();

    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setDesktopFileName(QStringLiteral("kestrova"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kestrova-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kestrova"), icon));

    QApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    // kestrova [INPUT_FOLDER [OUTPUT_FOLDER]]: opens with those folders
    // chosen (a file manager's "Open with" hands over a folder); it does not
    // start by itself.
    QCommandLineParser parser;
    //: kestrova --help; kestrova-cli is the command's name
    parser.setApplicationDescription(QCoreApplication::translate("main", "Re-encodes a folder of videos for TV and "
                                                                         "computer playback. Without a display, use "
                                                                         "kestrova-cli."));
    parser.addHelpOption();
    parser.addVersionOption();
    //: kestrova --help: what the argument INPUT_FOLDER is (the name itself stays as it is)
    parser.addPositionalArgument(QStringLiteral("INPUT_FOLDER"),
                                 QCoreApplication::translate("main", "The folder of videos to encode."));
    //: kestrova --help: what the argument OUTPUT_FOLDER is (the name itself stays as it is)
    parser.addPositionalArgument(QStringLiteral("OUTPUT_FOLDER"),
                                 QCoreApplication::translate("main", "Where the MP4 files go."));
    parser.process(app);

    // The window builds the application object on itself and ends a running
    // batch when it is closed, before the controls it reports to go away.
    kestrova::MainWindow window;
    const QStringList folders = parser.positionalArguments();
    for (int i = 0; i < folders.size() && i < 2; ++i) {
        // A file stands for its folder, as on a drop.
        const QFileInfo given(folders[i]);
        const QString folder = given.isDir()    ? given.absoluteFilePath()
                               : given.exists() ? given.absolutePath()
                                                : QString();
        if (folder.isEmpty()) {
            //: On standard error: %1 is what was given on the command line
            std::fprintf(stderr, "%s\n",
                         qUtf8Printable(QCoreApplication::translate("main", "Kestrova: no folder %1").arg(folders[i])));
            continue;
        }
        if (i == 0)
            window.app()->set_input_folder(QDir::cleanPath(folder));
        else
            window.app()->set_output_folder(QDir::cleanPath(folder));
    }
    window.show();
    return app.exec();
}

// The built program itself, started as a user would start it without a
// display. (That it shows its window when there is one is read through the
// accessibility bus in test_accessibility.)

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class ProgramTest : public QObject
{
    Q_OBJECT
private slots:
    void start_up_failure_says_what_failed_data();
    void start_up_failure_says_what_failed();
};

void ProgramTest::start_up_failure_says_what_failed_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("qt_says");
    QTest::addColumn<QString>("message");
    QTest::newRow("none set") << QString() << QString() << QString() << "could not connect to display"
                              << "no display could be reached (DISPLAY is not set, WAYLAND_DISPLAY is not set)";
    QTest::newRow("nobody there") << QString() << ":97" << QString() << "could not connect to display :97"
                                  << "no display could be reached (DISPLAY=:97, WAYLAND_DISPLAY is not set)";
    QTest::newRow("Wayland only") << QString() << QString() << "wayland-97"
                                  << "could not connect to display"
                                  << "no display could be reached (DISPLAY is not set, WAYLAND_DISPLAY=wayland-97)";
    // A display is named, and what fails is the plugin: no "no display".
    QTest::newRow("no such plugin") << "nonesuch"
                                    << ":97" << QString() << "Could not find the Qt platform plugin \"nonesuch\""
                                    << "the window system could not be used (DISPLAY=:97, WAYLAND_DISPLAY is not set)";
}

void ProgramTest::start_up_failure_says_what_failed()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, qt_says);
    QFETCH(QString, message);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.remove("DISPLAY");
    if (!platform.isEmpty())
        env.insert("QT_QPA_PLATFORM", platform);
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    if (!wayland.isEmpty()) {
        env.insert("WAYLAND_DISPLAY", wayland);
        env.insert("XDG_SESSION_TYPE", "wayland");
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(KESTROVA_BINARY, {});
    QVERIFY(program.waitForFinished(-1));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString out = QString::fromLocal8Bit(program.readAllStandardError().trimmed());
    const QStringList lines = out.split('\n');
    // Qt's own lines on what failed, then one of ours; not Qt's page of
    // plugin advice.
    QVERIFY2(out.contains(qt_says), qPrintable(out));
    QVERIFY2(!out.contains("Reinstalling the application") && !out.contains("Available platform plugins"),
             qPrintable(out));
    QCOMPARE(lines.last(), "Kestrova cannot open its window: " + message + ".");
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "test_program.moc"

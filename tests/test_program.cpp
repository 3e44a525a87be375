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
    void no_display_is_one_clear_line_data();
    void no_display_is_one_clear_line();
};

void ProgramTest::no_display_is_one_clear_line_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("message");
    QTest::newRow("none set") << QString() << QString()
                              << "(DISPLAY is not set, WAYLAND_DISPLAY is not set)";
    QTest::newRow("nobody there") << ":97" << QString() << "(DISPLAY=:97, WAYLAND_DISPLAY is not set)";
    QTest::newRow("Wayland only") << QString() << "wayland-97" << "(DISPLAY is not set, WAYLAND_DISPLAY=wayland-97)";
}

void ProgramTest::no_display_is_one_clear_line()
{
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, message);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.remove("DISPLAY");
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    if (!wayland.isEmpty()) {
        env.insert("WAYLAND_DISPLAY", wayland);
        env.insert("XDG_SESSION_TYPE", "wayland");
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(KESTROVA_BINARY, {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith("Kestrova cannot open its window: no display could be reached "), lines[0]);
    QVERIFY2(lines[0].contains(message.toUtf8()), lines[0]);
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "test_program.moc"

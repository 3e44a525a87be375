// The built program itself, started as a user would start it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class ProgramTest : public QObject
{
    Q_OBJECT
private slots:
    void no_display_is_one_clear_line_data();
    void no_display_is_one_clear_line();
    void opens_and_runs_until_closed();
};

void ProgramTest::no_display_is_one_clear_line_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("message");
    QTest::newRow("none set") << QString() << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("nobody there") << ":97" << "cannot reach the display :97";
}

void ProgramTest::no_display_is_one_clear_line()
{
    QFETCH(QString, display);
    QFETCH(QString, message);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.remove("DISPLAY");
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(KESTROVA_BINARY, {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(message.toUtf8()), lines[0]);
}

void ProgramTest::opens_and_runs_until_closed()
{
    QProcess program;
    program.start(KESTROVA_BINARY, {}); // offscreen, from the test environment
    QVERIFY(program.waitForStarted());
    QVERIFY(!program.waitForFinished(1000)); // the event loop runs
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "test_program.moc"

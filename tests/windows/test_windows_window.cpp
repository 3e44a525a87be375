// The real window on Windows (run under Wine on a virtual display here):
// a batch of three files with the fake tools to its "Complete!" box, and
// STOP during a held encoder to its "Stopped" box with nothing half-written
// left behind.

#include "windows_support.h"

#include "support/window_driver.h"

#include <QApplication>
#include <QTest>

using namespace kestrova;
using namespace kestrova::testing;

class WindowsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { put_fakes_first_on_path(); }
    void batch_of_three_to_its_box();
    void stop_during_a_held_encoder();
};

void WindowsWindowTest::batch_of_three_to_its_box()
{
    Scenario scenario;
    QTemporaryDir in, out;
    for (const char *name : {"one.mp4", "two.avi", "three.wmv"})
        write_text(in.filePath(name), "source");
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    QCOMPARE(answerer.boxes()[0].text,
             "All videos processed!\n\nSuccessfully encoded: 3\nFailed: 0\n\nOutput folder: " + out.path());
    QCOMPARE(entries(out.path()), QStringList({"one_encoded.mp4", "three_encoded.mp4", "two_encoded.mp4"}));
    QTRY_COMPARE(w.root->windowTitle(), QString("Kestrova"));
}

void WindowsWindowTest::stop_during_a_held_encoder()
{
    Scenario scenario;
    scenario.set("hold");
    QTemporaryDir in, out;
    write_text(in.filePath("a.mp4"), "source");
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QTRY_VERIFY_WITH_TIMEOUT(scenario.started(), 60000);
    w.click("stop_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QCOMPARE(answerer.boxes()[0].title, QString("Stopped"));
    QCOMPARE(answerer.boxes()[0].text, QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1"));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(entries(out.path()), QStringList());
}

QTEST_MAIN(WindowsWindowTest)
#include "test_windows_window.moc"

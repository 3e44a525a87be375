// The real window on Windows (run under Wine on a virtual display here):
// a batch of three files with the fake tools to its "Complete!" box, and
// STOP during a held encoder to its "Stopped" box with nothing half-written
// left behind, PAUSE and RESUME, and "When done:" reaching the system's
// call (a stand-in here: no test shuts a machine down).

#include "windows_support.h"

#include "support/window_driver.h"

#include "desktop/power.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace kestrova;
using namespace kestrova::testing;

// Each test clicks a Window's widgets by object name and judges the outcome by the boxes a
// ModalAnswerer collects, the widgets' texts and the names in the output folder. The fakes go on
// the path once, before the first test, and a Scenario then steers them, its "hold" keeping an
// encode under way until it is cleared or stopped. The answerer is made before START is clicked,
// so it is there for the first box. Locals go in reverse order, so the Window is gone before its
// temporary folders are removed.
class WindowsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { put_fakes_first_on_path(); }
    void batch_of_three_to_its_box();
    void stop_during_a_held_encoder();
    void pause_and_resume_a_held_encoder();
    void when_done_makes_the_call_data();
    void when_done_makes_the_call();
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
    // A failed QVERIFY returns from the test, so boxes()[0] is read only once there is a box.
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    // A file that failed says why in the box's details.
    QVERIFY2(answerer.boxes()[0].title == QString("Complete!"), qPrintable(answerer.boxes()[0].details));
    QVERIFY2(answerer.boxes()[0].text
                 == "All videos processed!\n\nSuccessfully encoded: 3\nFailed: 0\n\nOutput folder: " + out.path(),
             qPrintable(answerer.boxes()[0].text + "\n" + answerer.boxes()[0].details));
    // The names are in sorted order, so "three" comes before "two"; an exact list also fails on
    // any leftover file.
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
    // STOP must meet a running encoder, so the click waits until the fake reports that it has
    // started.
    QTRY_VERIFY_WITH_TIMEOUT(scenario.started(), 60000);
    w.click("stop_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QCOMPARE(answerer.boxes()[0].title, QString("Stopped"));
    // The interrupted file counts as failed, not as completed: one source gives 0 and 1.
    QCOMPARE(answerer.boxes()[0].text, QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1"));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(entries(out.path()), QStringList());
}

void WindowsWindowTest::pause_and_resume_a_held_encoder()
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
    w.click("pause_button");
    // One button does both jobs: its text changes but its object name stays, so the second click
    // below resumes.
    QCOMPARE(w.find<QPushButton>("pause_button")->text(), QString("RESUME"));
    QCOMPARE(w.text("status_label"), QString("Paused 1/1: a.mp4"));
    // The label is checked straight after the click, but the suspension of the child processes is
    // polled for.
    QVERIFY(QTest::qWaitFor(children_suspended, 60000));
    // Clearing the hold before the suspension is confirmed could let the encode finish without
    // ever being paused.
    scenario.clear("hold"); // seen only once it runs again
    w.click("pause_button");
    QCOMPARE(w.text("status_label"), QString("Encoding 1/1: a.mp4"));
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
}

// Qt Test pairs this with when_done_makes_the_call by its _data suffix and runs that test once for
// each row.
void WindowsWindowTest::when_done_makes_the_call_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("answer"); // what the system's call says: empty, it took the request
    QTest::addColumn<QString>("status");
    QTest::newRow("shut down") << "Shut down"
                               << ""
                               << "Complete! 1 videos encoded.";
    QTest::newRow("sleep") << "Sleep"
                           << ""
                           << "Complete! 1 videos encoded.";
    QTest::newRow("refused") << "Shut down"
                             << "A required privilege is not held by the client."
                             << "Could not shut down: A required privilege is not held by the client.";
}

void WindowsWindowTest::when_done_makes_the_call()
{
    QFETCH(QString, choice);
    QFETCH(QString, answer);
    QFETCH(QString, status);
    QList<PowerAction> called;
    // The lambda holds called and answer by reference, so it must be taken out before they go out
    // of scope.
    set_power_call([&](PowerAction action) {
        called << action;
        return answer;
    });
    // This runs on a failed check's early return too, and after the Window, declared later, is
    // destroyed.
    const auto restored = qScopeGuard([] { set_power_call({}); });
    Scenario scenario;
    QTemporaryDir in, out;
    write_text(in.filePath("a.mp4"), "source");
    Window w;
    w.set_folders(in.path(), out.path());
    w.find<QComboBox>("when_done_list")->setCurrentText(choice);
    // The limits are copied, changed in one field and set back, so the others keep their values.
    TimeLimits limits = w.app->state().limits();
    limits.when_done_tick_ms = 1;
    w.app->state().set_limits(limits);
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QVERIFY(QTest::qWaitFor([&] { return !called.isEmpty(); }, 60000));
    // The whole list is compared, so a second call would fail too; the refused row also expects
    // ShutDown, since the request is recorded before it is answered.
    QCOMPARE(called, QList<PowerAction>{choice == "Sleep" ? PowerAction::Sleep : PowerAction::ShutDown});
    // The status depends on the answer, which is returned after the call is recorded, so it is
    // polled for.
    QTRY_COMPARE(w.text("status_label"), status);
}

QTEST_MAIN(WindowsWindowTest)
#include "test_windows_window.moc"

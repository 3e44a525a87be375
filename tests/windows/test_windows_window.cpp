// The real window on Windows (run under Wine on a virtual display here):
// a batch of three files with the fake tools to its "Complete!" box, and
// STOP during a held encoder to its "Stopped" box with nothing half-written
// left behind.

#include "windows_support.h"

#include "window/main_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// Answers the window's boxes as they come, and keeps what they said.
class Boxes : public QObject
{
public:
    Boxes()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                said << box->windowTitle() + "\n" + box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(10);
    }
    bool wait_for(int count) { return QTest::qWaitFor([&] { return said.size() >= count; }, 120000); }
    QStringList said;

private:
    QTimer timer_;
};

void click(MainWindow &window, const char *name)
{
    if (auto *button = window.findChild<QPushButton *>(QLatin1String(name)))
        button->click();
}

} // namespace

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
        write_file(in.filePath(name), "source");
    MainWindow window;
    window.show();
    window.app()->set_input_folder(in.path());
    window.app()->set_output_folder(out.path());
    Boxes boxes;
    click(window, "start_button");
    QVERIFY(boxes.wait_for(1));
    QCOMPARE(boxes.said[0], "Complete!\nAll videos processed!\n\nSuccessfully encoded: 3\nFailed: 0\n\nOutput folder: "
                                + out.path());
    QCOMPARE(entries(out.path()), QStringList({"one_encoded.mp4", "three_encoded.mp4", "two_encoded.mp4"}));
    QTRY_COMPARE(window.windowTitle(), QString("Kestrova"));
}

void WindowsWindowTest::stop_during_a_held_encoder()
{
    Scenario scenario;
    scenario.set("hold");
    QTemporaryDir in, out;
    write_file(in.filePath("a.mp4"), "source");
    MainWindow window;
    window.show();
    window.app()->set_input_folder(in.path());
    window.app()->set_output_folder(out.path());
    Boxes boxes;
    click(window, "start_button");
    QTRY_VERIFY_WITH_TIMEOUT(scenario.started(), 60000);
    click(window, "stop_button");
    QVERIFY(boxes.wait_for(1));
    QCOMPARE(boxes.said[0], QString("Stopped\nEncoding stopped.\n\nCompleted: 0\nFailed: 1"));
    QTRY_VERIFY(!window.app()->batch_running());
    QCOMPARE(entries(out.path()), QStringList());
}

QTEST_MAIN(WindowsWindowTest)
#include "test_windows_window.moc"

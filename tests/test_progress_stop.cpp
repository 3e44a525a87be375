// The per-file bar following the real encoder, and STOP, through the real
// window offscreen.

#include "batch/batch_run.h"
#include "support/test_support.h"
#include "support/window_driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

bool ffmpeg_running()
{
    return child_commands().contains(QStringLiteral("ffmpeg"));
}

} // namespace

class ProgressStopTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void file_bar_follows_the_encoder();
    void stop_during_the_first_file();
    void stop_during_the_last_file();
    void stop_while_probing_leaves_the_old_output();
    void stop_without_a_batch_then_a_full_batch();

private:
    // A clip whose encode takes a few seconds and reports progress often.
    QString long_clip() const { return clips_.filePath("long.mp4"); }
    QString small_clip() const { return clips_.filePath("small.mp4"); }
    QTemporaryDir clips_;
};

void ProgressStopTest::initTestCase()
{
    const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
    // Small pictures keep the encoder's flush after a stop request short.
    make_clip(long_clip(), "testsrc2=s=640x360:r=25:d=30", 30, h264 + QStringList{"-c:a", "aac"});
    make_clip(small_clip(), "testsrc2=s=320x180:r=5:d=1", 0, h264);
}

void ProgressStopTest::file_bar_follows_the_encoder()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(long_clip(), in.filePath("long.mp4")));
    Window w;
    w.app->state().set_input_folder(in.path());
    w.app->state().set_output_folder(out.path());
    ModalAnswerer answerer;

    QStringList seen;
    connect(&w.app->display(), &BatchDisplay::file_progress_changed, w.root.get(), [&] {
        seen << w.text("file_percent");
        QCOMPARE(w.find<QProgressBar>("file_progress")->value(), w.text("file_percent").chopped(1).toInt());
    });
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));

    QVERIFY2(seen.size() >= 4, qPrintable(seen.join(' ')));
    QCOMPARE(seen.last(), QString("0%"));
    const QStringList moving = seen.mid(0, seen.size() - 1);
    int previous = 0;
    for (const QString &text : moving) {
        const int value = text.chopped(1).toInt();
        QVERIFY2(value >= 1 && value <= 100 && value > previous, qPrintable(seen.join(' ')));
        previous = value;
    }
    QVERIFY2(moving.size() >= 3, qPrintable(seen.join(' ')));
    QCOMPARE(w.text("file_percent"), QString("0%"));
    QCOMPARE(w.find<QProgressBar>("file_progress")->value(), 0);
}

void ProgressStopTest::stop_during_the_first_file()
{
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
        QVERIFY(QFile::copy(long_clip(), in.filePath(name)));
    const auto before = snapshot(in.path());
    Window w;
    w.app->state().set_input_folder(in.path());
    w.app->state().set_output_folder(out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QTRY_VERIFY_WITH_TIMEOUT(w.text("file_percent") != "0%", 60000);
    const QString first = w.text("status_label").section(": ", 1);

    QElapsedTimer timer;
    timer.start();
    w.click("stop_button");
    QCOMPARE(w.text("status_label"), QString("Stopping..."));
    QTRY_VERIFY_WITH_TIMEOUT(!ffmpeg_running(), 5000);
    const qint64 stop_ms = timer.elapsed();
    QVERIFY2(stop_ms < 1000, qPrintable(QString::number(stop_ms)));

    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].title, QString("Stopped"));
    QCOMPARE(answerer.boxes()[0].icon, QMessageBox::Information);
    QCOMPARE(answerer.boxes()[0].text, QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1"));
    QCOMPARE(w.text("status_label"), QString("Stopped by user."));
    QCOMPARE(w.text("total_percent"), QString("33%"));
    QCOMPARE(w.text("file_percent"), QString("0%"));
    // Only the stopped file has an output (partial, left where it is).
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{output_name(first)});
    QCOMPARE(snapshot(in.path()), before);
    QTRY_VERIFY(!w.app->batch_running());
    QVERIFY(child_pids().isEmpty());
}

void ProgressStopTest::stop_during_the_last_file()
{
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        QVERIFY(QFile::copy(long_clip(), in.filePath(name)));
    Window w;
    w.app->state().set_input_folder(in.path());
    w.app->state().set_output_folder(out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QTRY_VERIFY_WITH_TIMEOUT(w.text("status_label").startsWith("Encoding 2/2") && w.text("file_percent") != "0%",
                             60000);
    w.click("stop_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].title, QString("Stopped"));
    QCOMPARE(answerer.boxes()[0].text, QString("Encoding stopped.\n\nCompleted: 1\nFailed: 1"));
    QCOMPARE(w.text("status_label"), QString("Stopped by user."));
    QCOMPARE(w.text("total_percent"), QString("100%"));
}

void ProgressStopTest::stop_while_probing_leaves_the_old_output()
{
    // The encoder opens its output with -y at once; started after a stop it
    // would empty a file it could not finish.
    QTemporaryDir in, out, marks;
    QVERIFY(QFile::copy(small_clip(), in.filePath("a.mp4")));
    QFile old(out.filePath("a_encoded.mp4"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier encode") > 0);
    old.close();
    FakeTools tools;
    tools.add("ffprobe", "touch '" + marks.filePath("probing").toUtf8() + "'; /bin/sleep 1; echo 320,180,1");
    tools.add("ffmpeg", "[ \"$1\" = -version ] && exit 0\n"
                        "touch '" + marks.filePath("encoder").toUtf8() + "'");
    Window w;
    w.app->state().set_input_folder(in.path());
    w.app->state().set_output_folder(out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marks.filePath("probing")), 10000);
    w.click("stop_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].text, QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1"));
    QVERIFY(!QFile::exists(marks.filePath("encoder")));
    QCOMPARE(read_all(out.filePath("a_encoded.mp4")), QByteArray("an earlier encode"));
}

void ProgressStopTest::stop_without_a_batch_then_a_full_batch()
{
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        QVERIFY(QFile::copy(small_clip(), in.filePath(name)));
    Window w;
    ModalAnswerer answerer;
    w.click("stop_button");
    QCOMPARE(w.text("status_label"), QString("Stopping..."));
    w.app->state().set_input_folder(in.path());
    w.app->state().set_output_folder(out.path());
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 60000));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    QVERIFY(answerer.boxes()[0].text.contains("Successfully encoded: 2\nFailed: 0"));
    QCOMPARE(w.text("status_label"), QString("Complete! 2 videos encoded."));
}

QTEST_MAIN(ProgressStopTest)
#include "test_progress_stop.moc"

// Real encodes on Windows (run under Wine here) with the FFmpeg that travels
// with Kestrova: this program is run from a copy of the zip's folder, so the
// tools are found beside it, never on PATH. The clips and the folders come
// from scripts/windows, which checks the outputs with ffprobe afterwards:
//   KESTROVA_REAL_IN    three clips (plain, a Cyrillic/CJK/emoji name, HDR)
//   KESTROVA_REAL_STOP  one longer clip, for STOP and PAUSE during a real encode
//   KESTROVA_REAL_COPY  the six films of copy_mix_cases, some of which already
//                       play on a TV (copy/core/, copy/window/ of the outputs)
//   KESTROVA_REAL_OUT   where the outputs go (core/, window/, stop/, pause/,
//                       resume/)

#include "windows_support.h"

#include "support/window_driver.h"

#include "tools/child_process.h"
#include "tools/ffmpeg_tools.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QTest>

using namespace kestrova;
using namespace kestrova::testing;

class WindowsRealTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void three_clips_through_the_core();
    void three_clips_through_the_window();
    void stop_during_a_real_encode();
    void pause_and_resume_a_real_encode();
    void a_stopped_long_encode_goes_on_from_its_pieces();
    void copies_what_plays_on_a_tv_through_the_core_and_the_window();

private:
    QString in_, stop_in_, out_, copy_in_;
};

void WindowsRealTest::initTestCase()
{
    in_ = qEnvironmentVariable("KESTROVA_REAL_IN");
    stop_in_ = qEnvironmentVariable("KESTROVA_REAL_STOP");
    out_ = qEnvironmentVariable("KESTROVA_REAL_OUT");
    copy_in_ = qEnvironmentVariable("KESTROVA_REAL_COPY");
    if (in_.isEmpty() || stop_in_.isEmpty() || out_.isEmpty())
        QSKIP("scripts/windows test makes the clips and names the folders");
    // The bundled tools, not whatever PATH holds.
    QCOMPARE(QFileInfo(tool_program("ffmpeg")).dir().absolutePath(), QCoreApplication::applicationDirPath());
    QVERIFY(QFileInfo::exists(tool_program("ffprobe")));
}

void WindowsRealTest::three_clips_through_the_core()
{
    const QString out = out_ + "/core";
    QVERIFY(QDir().mkpath(out));
    Batch batch(in_, out, "720");
    batch.run();
    QVERIFY2(batch.text().contains("Successfully encoded: 3\nFailed: 0"), qPrintable(batch.text()));
    QCOMPARE(batch.details(), QStringList());
    QCOMPARE(entries(out).size(), 3);
}

void WindowsRealTest::copies_what_plays_on_a_tv_through_the_core_and_the_window()
{
    if (copy_in_.isEmpty())
        QSKIP("scripts/windows test makes the films that play on a TV");
    // What a batch tells of each: scripts/windows compares the pictures'
    // bytes with ffmpeg afterwards.
    const auto told = [](const QString &text, const QString &details) {
        QVERIFY2(text.contains("Successfully encoded: 6\nFailed: 0\nCopied as it was: 2"), qPrintable(text));
        for (const CopyCase &c : copy_mix_cases()) {
            if (!c.note.isEmpty())
                QVERIFY2(details.contains(c.name + ": " + c.note), qPrintable(details));
        }
    };
    const QString core = out_ + "/copy/core";
    QVERIFY(QDir().mkpath(core));
    Batch batch(copy_in_, core, "1080");
    BatchOptions options;
    options.copy_playable = true;
    batch.state.set_options(options);
    batch.run();
    told(batch.text(), batch.recorder.messages().last().details);
    QCOMPARE(entries(core).size(), 6);

    const QString window = out_ + "/copy/window";
    QVERIFY(QDir().mkpath(window));
    Window w;
    w.set_folders(copy_in_, window);
    w.find<QCheckBox>("copy_playable_check")->click();
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 600000));
    told(answerer.boxes()[0].text, answerer.boxes()[0].details);
    QVERIFY(w.wait_until_idle());
    QCOMPARE(entries(window).size(), 6);
}

void WindowsRealTest::three_clips_through_the_window()
{
    const QString out = out_ + "/window";
    QVERIFY(QDir().mkpath(out));
    Window w;
    w.set_folders(in_, out);
    w.app->state().set_resolution_choice("720");
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 600000));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    QVERIFY2(answerer.boxes()[0].text.contains("Successfully encoded: 3\nFailed: 0"),
             qPrintable(answerer.boxes()[0].text));
    QCOMPARE(answerer.boxes()[0].details, QString());
    QVERIFY(w.wait_until_idle());
    QCOMPARE(entries(out).size(), 3);
    // START again: every output is finished and stamped, and left as it is.
    const auto made = snapshot(out);
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(2, 600000));
    QVERIFY2(answerer.boxes()[1].text.contains("Successfully encoded: 0\nFailed: 0\nAlready done: 3"),
             qPrintable(answerer.boxes()[1].text));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(snapshot(out), made);
}

void WindowsRealTest::stop_during_a_real_encode()
{
    // STOP ends the real ffmpeg (TerminateProcess on Windows), leaves no
    // half-written file, and keeps an older output.
    const QString out = out_ + "/stop";
    QVERIFY(QDir().mkpath(out));
    write_text(out + "/long_encoded.mp4", "an earlier encode");
    Window w;
    w.set_folders(stop_in_, out);
    ModalAnswerer answerer;
    bool progressed = false;
    connect(&w.app->display(), &BatchDisplay::file_progress_changed, w.root.get(), [&](int value) {
        if (value > 0 && !progressed) {
            progressed = true;
            w.click("stop_button");
        }
    });
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 600000));
    QVERIFY(progressed);
    QCOMPARE(answerer.boxes()[0].title, QString("Stopped"));
    QCOMPARE(answerer.boxes()[0].text, QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1"));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(entries(out), QStringList{"long_encoded.mp4"});
    QCOMPARE(read_all(out + "/long_encoded.mp4"), QByteArray("an earlier encode"));
}

void WindowsRealTest::pause_and_resume_a_real_encode()
{
    // PAUSE suspends the real ffmpeg where it is; RESUME lets it finish.
    const QString out = out_ + "/pause";
    QVERIFY(QDir().mkpath(out));
    Window w;
    w.set_folders(stop_in_, out);
    ModalAnswerer answerer;
    bool progressed = false;
    connect(&w.app->display(), &BatchDisplay::file_progress_changed, w.root.get(), [&](int value) {
        if (value > 0 && !progressed) {
            progressed = true;
            w.click("pause_button");
        }
    });
    w.click("start_button");
    QVERIFY(QTest::qWaitFor([&] { return progressed; }, 600000));
    QCOMPARE(w.text("status_label"), QString("Paused 1/1: long.mp4"));
    QVERIFY(QTest::qWaitFor(children_suspended, 60000));
    w.click("pause_button");
    QVERIFY(!children_suspended());
    QVERIFY(answerer.wait_for_boxes(1, 600000));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    QVERIFY2(answerer.boxes()[0].text.contains("Successfully encoded: 1\nFailed: 0"),
             qPrintable(answerer.boxes()[0].text));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(entries(out), QStringList{"long_encoded.mp4"});
}

void WindowsRealTest::a_stopped_long_encode_goes_on_from_its_pieces()
{
    // A long file whose sound starts after its picture, stopped mid-way,
    // keeps its pieces in the resume folder
    // (held through the output folder's handle, flushed and renamed as
    // Windows does it), and the next START finishes it from them; the
    // script counts the finished file's frames against the source's. A
    // bundled FFmpeg built without the segment muxer encodes it in one pass
    // instead: STOP keeps nothing, and START begins it again.
    QProcess formats;
    formats.start(tool_program("ffmpeg"), format_list_arguments());
    QVERIFY(formats.waitForFinished(120000));
    const bool pieces = can_write_pieces(formats.readAllStandardOutput());
    qInfo("the bundled ffmpeg %s", pieces ? "writes pieces" : "has no segment muxer: one pass");
    const QString out = out_ + "/resume";
    QVERIFY(QDir().mkpath(out));
    Window w;
    w.set_folders(stop_in_, out);
    TimeLimits limits = w.app->state().limits();
    limits.long_source_ms = 10000; // the 30 s clip is long, in pieces of 5 s
    limits.piece_ms = 5000;
    w.app->state().set_limits(limits);
    const QString manifest = out + "/.long_encoded.mp4.resume/manifest";
    ModalAnswerer answerer;
    bool progressed = false;
    connect(&w.app->display(), &BatchDisplay::file_progress_changed, w.root.get(),
            [&](int value) { progressed = progressed || value > 0; });
    w.click("start_button");
    // A handshake: a piece is kept (or, in one pass, the encode is under
    // way), then STOP.
    const auto kept = [&] { return QString::fromUtf8(read_all(manifest)).contains("\npiece "); };
    QVERIFY(QTest::qWaitFor([&] { return pieces ? kept() : progressed; }, 600000));
    w.click("stop_button");
    QVERIFY(answerer.wait_for_boxes(1, 600000));
    QCOMPARE(answerer.boxes()[0].title, QString("Stopped"));
    QCOMPARE(answerer.boxes()[0].text,
             QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1") + (pieces ? "\nCan resume: long.mp4" : ""));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(entries(out), pieces ? QStringList{".long_encoded.mp4.resume"} : QStringList());

    LineRecorder lines;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(2, 600000));
    // It went on from its pieces (when there were any), their proof holding
    // as Windows wrote them, and was told as a whole.
    QCOMPARE(lines.any_contains("where an earlier run stopped"), pieces);
    QVERIFY2(!lines.any_contains("thrown away") && !lines.any_contains("ends early"),
             qPrintable(lines.lines().join('\n')));
    QCOMPARE(answerer.boxes()[1].title, QString("Complete!"));
    QVERIFY2(answerer.boxes()[1].text.contains("Successfully encoded: 1\nFailed: 0"),
             qPrintable(answerer.boxes()[1].text));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(entries(out), QStringList{"long_encoded.mp4"});
}

QTEST_MAIN(WindowsRealTest)
#include "test_windows_real.moc"

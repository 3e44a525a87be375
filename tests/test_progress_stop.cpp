// The per-file bar and STOP, through the real window offscreen.

#include "batch/batch_run.h"
#include "batch/output_names.h"
#include "support/test_support.h"
#include "support/window_driver.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include <sys/stat.h>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// Looks for the exact name among the commands of this test's child processes, as child_commands()
// lists them, so an ffmpeg that someone else runs on the machine should not disturb the check.
bool ffmpeg_running()
{
    return child_commands().contains(QStringLiteral("ffmpeg"));
}

} // namespace

class ProgressStopTest : public QObject
{
    Q_OBJECT
private slots:
    void file_bar_follows_the_encoders_reports();
    void file_bar_rises_for_every_container_data();
    void file_bar_rises_for_every_container();
    void stop_during_a_file_data();
    void stop_during_a_file();
    void the_summary_tells_each_files_end();
    void stop_while_the_probe_hangs();
    void a_second_stop_gives_no_grace();
    void stop_without_a_batch_then_a_full_batch();
    void pause_holds_the_encoder_where_it_is();
    void two_files_at_once_in_the_window();
    void stop_or_close_while_paused_data();
    void stop_or_close_while_paused();
};

// A fake encoder reports chosen times against a probed length of 10 s, so each percentage is known
// beforehand: 01.25 is 12.5%, shown as 12%, and 01.35 is 13.5%, shown as 14%. 12.00 lies past the
// end and must show as 100%, not 120%.
void ProgressStopTest::file_bar_follows_the_encoders_reports()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    // The empty loop over the arguments leaves the last one, the output path, in $last. The
    // reports end in a carriage return and go to standard error, as ffmpeg's own do. The final
    // printf makes an output file, so that the run can count as a success.
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done\n"
                        "for t in 01.25 01.35 02.54 02.50 05.00 12.00 10.00; do\n"
                        "  printf 'frame=1 fps=0 time=00:00:%s bitrate=1k\\r' $t >&2\n"
                        "done\n"
                        "printf 'video' > \"$last\"");
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    QStringList seen;
    // The handler reads the label rather than the signal's argument, so the list holds what the
    // window really showed. With w.root as context it runs in the window's thread and is dropped
    // with the window.
    connect(&w.app->display(), &BatchDisplay::file_progress_changed, w.root.get(), [&] {
        seen << w.text("file_percent");
        // The number without its percent sign must equal the bar's value. A failed QCOMPARE in
        // here leaves only the lambda; the test is still marked as failed.
        QCOMPARE(w.find<QProgressBar>("file_progress")->value(), w.text("file_percent").chopped(1).toInt());
    });
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    // Halves go to the even neighbour; a line that shows what is already
    // shown (25% again, 100% again) is not sent.
    QCOMPARE(seen, QStringList({"12%", "14%", "25%", "50%", "100%", "0%"}));
    // The bar itself is back at zero too, not only the label beside it.
    QCOMPARE(w.find<QProgressBar>("file_progress")->value(), 0);
}

void ProgressStopTest::file_bar_rises_for_every_container_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("mp4") << "small.mp4";
    // Their video streams carry no duration; the container does.
    QTest::newRow("mkv") << "long.mkv";
    QTest::newRow("webm") << "long.webm";
}

// Real encodes, to show that a total length is found for each container; without one there would
// be no percentage to raise.
void ProgressStopTest::file_bar_rises_for_every_container()
{
    QFETCH(QString, source);
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip(source), in.filePath(source)));
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    QStringList seen;
    connect(&w.app->display(), &BatchDisplay::file_progress_changed, w.root.get(),
            [&] { seen << w.text("file_percent"); });
    w.click("start_button");
    // Two minutes, since a real encoder does the work here and a slow machine must not fail the
    // test.
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    // How many reports a run gives depends on the machine; that the bar
    // rises, and only rises, does not.
    QVERIFY2(seen.size() >= 2 && seen.last() == "0%", qPrintable(seen.join(' ')));
    // Starting from 0 makes the first report be above zero as well. The closing "0%" is left out
    // of the loop: "30%", "80%", "100%", "0%" passes, while "30%", "30%" would fail, as a repeated
    // value must not be sent.
    int previous = 0;
    for (const QString &text : seen.mid(0, seen.size() - 1)) {
        const int value = text.chopped(1).toInt();
        QVERIFY2(value > previous && value <= 100, qPrintable(seen.join(' ')));
        previous = value;
    }
}

// The stopped file counts as failed and as dealt with in the overall bar: stopped in the first of
// three, 1/3 gives 33%; stopped in the last of two, 2/2 gives 100%.
void ProgressStopTest::stop_during_a_file_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("stopped_at"); // which file is encoding when STOP comes
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("overall");
    QTest::newRow("first of three") << 3 << 1 << "Completed: 0\nFailed: 1"
                                    << "33%";
    // The flag is looked at after the loop too.
    QTest::newRow("last of two") << 2 << 2 << "Completed: 1\nFailed: 1"
                                 << "100%";
}

void ProgressStopTest::stop_during_a_file()
{
    QFETCH(int, files);
    QFETCH(int, stopped_at);
    QFETCH(QString, counts);
    QFETCH(QString, overall);
    QTemporaryDir in, out;
    QStringList names;
    for (int i = 0; i < files; ++i) {
        names << QStringLiteral("%1.mp4").arg(QChar('a' + i));
        write_bytes(in.filePath(names.last()), 64, unsigned(i));
        // An earlier run's output of every file.
        QFile old(out.filePath(output_name(Path::from_text(names.last())).text()));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier encode") > 0);
    }
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    const auto sources = snapshot(in.path());
    const auto earlier = snapshot(out.path());
    Window w;
    // One file after another: STOP comes while file stopped_at runs alone.
    one_at_a_time(w.app->state());
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    const QString encoding = QStringLiteral("Encoding %1/%2").arg(stopped_at).arg(files);
    // The files before it finish; it is held at 10%.
    for (int i = 1; i < stopped_at; ++i)
        encoder.release(i);
    QVERIFY(encoder.wait_until_started(stopped_at));
    QTRY_VERIFY(w.text("status_label").startsWith(encoding) && w.text("file_percent") == "10%");
    const QString stopped = w.text("status_label").section(": ", 1);

    w.click("stop_button");
    QCOMPARE(w.text("status_label"), QString("Stopping..."));
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].title, QString("Stopped"));
    QCOMPARE(answerer.boxes()[0].icon, QMessageBox::Information);
    QCOMPARE(answerer.boxes()[0].text, "Encoding stopped.\n\n" + counts);
    QCOMPARE(answerer.boxes()[0].details, stopped + ": stopped by the user");
    QCOMPARE(w.text("status_label"), QString("Stopped by user."));
    QCOMPARE(w.text("total_percent"), overall);
    QCOMPARE(w.text("file_percent"), QString("0%"));
    QVERIFY(!ffmpeg_running());

    // The stopped file's earlier output is untouched and nothing partial is
    // left; only files that completed were replaced.
    const auto now = snapshot(out.path());
    QCOMPARE(now.keys(), earlier.keys());
    for (auto it = now.begin(); it != now.end(); ++it) {
        // With the last file stopped, every other file completed.
        const bool completed = stopped_at == files
                               && !it.key().endsWith("/" + output_name(Path::from_text(stopped)).text());
        QVERIFY2((it.value() == earlier.value(it.key())) != completed, qPrintable(it.key()));
    }
    QCOMPARE(snapshot(in.path()), sources);
    QVERIFY(w.wait_until_idle());
    QVERIFY(child_pids().isEmpty());
}

void ProgressStopTest::the_summary_tells_each_files_end()
{
    // The first file is encoded, STOP comes during the second: the session
    // ends with each file's end as values, in batch order, and the counts
    // and the outcome the box is made from.
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64, 1);
    write_bytes(in.filePath("b.mp4"), 64, 2);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    Window w;
    one_at_a_time(w.app->state());
    w.set_folders(in.path(), out.path());
    QList<BatchSummary> ended;
    connect(&w.app->session(), &BatchSession::ended, w.root.get(),
            [&](const BatchSummary &summary) { ended.append(summary); });
    ModalAnswerer answerer;
    w.click("start_button");
    encoder.release(1);
    QVERIFY(encoder.wait_until_started(2));
    w.click("stop_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(ended.size(), 1);
    const BatchSummary &summary = ended.first();
    QCOMPARE(summary.outcome, BatchDisplay::Outcome::Stopped);
    QCOMPARE(summary.encoded, 1);
    QCOMPARE(summary.failed, 1);
    QCOMPARE(summary.already_done, 0);
    QCOMPARE(summary.output_folder, out.path());
    QCOMPARE(summary.files.size(), 2);
    const QString first = encoder.output_of(1).section("_encoded", 0, 0) + ".mp4";
    const QString second = first == "a.mp4" ? "b.mp4" : "a.mp4";
    QCOMPARE(summary.files[0].number, 1);
    QCOMPARE(summary.files[0].name, first);
    QCOMPARE(summary.files[0].result, BatchDisplay::FileResult::Encoded);
    QVERIFY(!summary.files[0].failure);
    QCOMPARE(summary.files[1].number, 2);
    QCOMPARE(summary.files[1].name, second);
    QCOMPARE(summary.files[1].result, BatchDisplay::FileResult::Stopped);
    QVERIFY(summary.files[1].failure && summary.files[1].failure->stopped());
    QCOMPARE(summary.files[1].failure->text, QString("stopped by the user"));
    QCOMPARE(summary.details.size(), 1);
    QCOMPARE(summary.details[0].number, 2);
    QCOMPARE(summary.details[0].name, second);
    QCOMPARE(summary.details[0].text, QString("stopped by the user"));
    QCOMPARE(closing_details(summary), second + ": stopped by the user");
    // The box says what the summary holds.
    QCOMPARE(answerer.boxes()[0].title, closing_title(summary));
    QCOMPARE(answerer.boxes()[0].text, closing_text(summary));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(w.app->session().summary().files.size(), 2);
}

void ProgressStopTest::stop_while_the_probe_hangs()
{
    // A probe stuck on a dead network share: STOP must not wait out its
    // time limit, and no encoder may start after it.
    QTemporaryDir in, out, marks;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    QFile old(out.filePath("a_encoded.mp4"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier encode") > 0);
    old.close();
    const QByteArray never = marks.filePath("never").toUtf8();
    // Opening a named pipe for reading blocks until something opens it for writing. Nothing here
    // does, so the fake probe hangs without using the processor.
    QCOMPARE(mkfifo(never.constData(), 0600), 0);
    FakeTools tools;
    // The shell blocks in its own open() of a pipe nobody writes.
    tools.add("ffprobe", "[ \"$1\" = -version ] && echo 'ffprobe version fake' && exit 0\n"
                         "touch '"
                             + marks.filePath("probing").toUtf8() + "'; read _ < '" + never + "'");
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "touch '"
                            + marks.filePath("encoder").toUtf8() + "'");
    Window w;
    // Ten minutes.
    set_limit(w.app->state(), &TimeLimits::probe_ms, 600000); // only STOP can end this probe
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    // The mark is made just before the shell blocks, so once it exists the probe is under way and
    // STOP cannot come too early.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marks.filePath("probing")), 30000);
    w.click("stop_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].title, QString("Stopped"));
    QCOMPARE(answerer.boxes()[0].text, QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1"));
    QCOMPARE(answerer.boxes()[0].details, QString("a.mp4: stopped by the user"));
    // The fake encoder leaves its mark only when asked to encode; a mere -version query exits
    // before that and does not count.
    QVERIFY(!QFile::exists(marks.filePath("encoder")));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a_encoded.mp4"});
    QCOMPARE(read_all(out.filePath("a_encoded.mp4")), QByteArray("an earlier encode"));
    // Retried, because the window has not been waited for here and the killed probe may take a
    // moment to disappear.
    QTRY_VERIFY(child_pids().isEmpty());
}

// Runs a Batch without a window, on a thread of its own, so that the test can set the two flags
// one after the other while run() is still waiting.
void ProgressStopTest::a_second_stop_gives_no_grace()
{
    // An encoder slow to end (it ignores SIGTERM), a stop grace longer than
    // any test run, and a second request to stop (a second signal to the
    // command line, or the window closing after STOP) while the batch waits
    // out that grace: the encoder is killed at once, and the batch ends.
    QTemporaryDir in, out, marks;
    write_bytes(in.filePath("a.mp4"), 64);
    const QByteArray m = marks.path().toUtf8();
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    // The trap is set before the "started" mark is made, so a SIGTERM sent after that mark is
    // caught and recorded instead of ending the shell. The shell runs a trap only between
    // commands, hence the very short sleeps. The half-written output is there to be cleaned up.
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done\n"
                        "printf 'half a video' > \"$last\"\n"
                        "trap \": > '"
                            + m
                            + "/asked to end'\" TERM\n"
                              ": > '"
                            + m
                            + "/started'\n"
                              "while :; do sleep 0.02; done");
    Batch batch(in.path(), out.path());
    // One day, 86,400,000 ms: if the second request did not cut the grace short, the join below
    // would hang rather than pass late.
    set_limit(batch.state, &TimeLimits::stop_grace_ms, 24 * 3600 * 1000);
    std::thread worker([&] { batch.run(); });
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(marks.filePath("started")); }, 120000));
    batch.state.abort_flag = true;
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(marks.filePath("asked to end")); }, 120000));
    // Set only after the encoder has recorded its SIGTERM, so the batch is already in its grace
    // when the second request arrives.
    batch.state.shutting_down = true;
    worker.join();
    QCOMPARE(batch.details(), QStringList{"a.mp4: stopped by the user"});
    // The half-written video is gone, although the encoder was killed and could not tidy up
    // itself.
    QCOMPARE(entries(out.path()), QStringList());
    QTRY_VERIFY(child_pids().isEmpty());
}

// STOP pressed with nothing running must not linger and end the next batch: both files have to be
// encoded afterwards.
void ProgressStopTest::stop_without_a_batch_then_a_full_batch()
{
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(name)));
    Window w;
    ModalAnswerer answerer;
    w.click("stop_button");
    QCOMPARE(w.text("status_label"), QString("Stopping..."));
    w.set_folders(in.path(), out.path());
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 60000));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    QVERIFY(answerer.boxes()[0].text.contains("Successfully encoded: 2\nFailed: 0"));
    QCOMPARE(answerer.boxes()[0].details, QString());
    QCOMPARE(w.text("status_label"), QString("Complete! 2 videos encoded."));
}

void ProgressStopTest::pause_holds_the_encoder_where_it_is()
{
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        write_bytes(in.filePath(name), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    Window w;
    // One file after another: the held encoder is the only one.
    one_at_a_time(w.app->state());
    auto *pause = w.find<QPushButton>("pause_button");
    QVERIFY(!pause->isEnabled()); // nothing to pause yet
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(encoder.wait_until_started());
    QTRY_VERIFY(w.text("status_label").startsWith("Encoding 1/2: ") && w.text("file_percent") == "10%");
    const QString first = w.text("status_label").section(": ", 1); // in the folder's own order
    QVERIFY(pause->isEnabled());

    w.click("pause_button");
    QCOMPARE(pause->text(), QString("RESUME"));
    QCOMPARE(w.text("status_label"), "Paused 1/2: " + first);
    const qint64 ffmpeg = encoder.pids()[0];
    QTRY_VERIFY(process_stopped(ffmpeg));
    // Let go while stopped: it cannot see it until it runs again.
    encoder.release();
    QVERIFY(process_stopped(ffmpeg));
    QCOMPARE(w.text("status_label"), "Paused 1/2: " + first);

    w.click("pause_button");
    QCOMPARE(pause->text(), QString("PAUSE"));
    QCOMPARE(w.text("status_label"), "Encoding 1/2: " + first);
    QTRY_VERIFY(!process_stopped(ffmpeg));
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].text,
             "All videos processed!\n\nSuccessfully encoded: 2\nFailed: 0\n\nOutput folder: " + out.path());
    QCOMPARE(entries(out.path()), QStringList({"a_encoded.mp4", "b_encoded.mp4"}));
    QVERIFY(w.wait_until_idle());
    QVERIFY(!pause->isEnabled());
}

void ProgressStopTest::two_files_at_once_in_the_window()
{
    // a reports 10 %, b 30 %, each then waits for its word. The status line
    // names the first in batch order and one more, the file bar follows
    // that file, the overall share counts both, and so does PAUSE's line;
    // once the first ends the second takes over; the box counts each once.
    QTemporaryDir in, out, marks;
    for (const char *name : {"a.mp4", "b.mp4"})
        write_bytes(in.filePath(name), 64);
    const QByteArray m = marks.path().toUtf8();
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done\n"
                        "case \"$*\" in *b.mp4*) me=b; at=03;; *) me=a; at=01;; esac\n"
                        "printf 'frame=1 time=00:00:%s.00\\r' $at >&2\n"
                        ": > '"
                            + m
                            + "'/started-$me\n"
                              "while [ ! -e '"
                            + m
                            + "'/go-$me ]; do sleep 0.02; done\n"
                              "printf video > \"$last\"\n"
                              "printf 'frame=10 time=00:00:10.00\\r' >&2\n");
    Window w;
    BatchOptions options = w.app->state().options();
    options.jobs = 2;
    w.app->state().set_options(options);
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(QTest::qWaitFor(
        [&] { return QFile::exists(marks.filePath("started-a")) && QFile::exists(marks.filePath("started-b")); },
        120000));
    QTRY_VERIFY(w.text("status_label").endsWith(" and 1 more"));
    const QString first = w.text("status_label").section(": ", 1).section(" and ", 0, 0); // the folder's order
    const QString second = first == "a.mp4" ? "b.mp4" : "a.mp4";
    QCOMPARE(w.text("status_label"), "Encoding 1/2: " + first + " and 1 more");
    const auto percent_of = [](const QString &name) { return name == "a.mp4" ? QString("10%") : QString("30%"); };
    QTRY_COMPARE(w.text("file_percent"), percent_of(first));
    // The overall share (the title, the taskbar) counts both files' shares;
    // the overall label counts files ended.
    QTRY_COMPARE(w.root->windowTitle(), QString("20% \u2014 Kestrova"));
    QCOMPARE(w.text("total_percent"), QString("0%"));
    // PAUSE names the same files, and RESUME gives the batch's line back.
    w.click("pause_button");
    QCOMPARE(w.text("status_label"), "Paused 1/2: " + first + " and 1 more");
    w.click("pause_button");
    QCOMPARE(w.text("status_label"), "Encoding 1/2: " + first + " and 1 more");

    write_text(marks.filePath("go-" + first.left(1)), "go");
    QTRY_COMPARE(w.text("status_label"), "Encoding 2/2: " + second);
    QTRY_COMPARE(w.text("file_percent"), percent_of(second));
    QTRY_COMPARE(w.root->windowTitle(),
                 (second == "a.mp4" ? QString("55%") : QString("65%")) + QString(" \u2014 Kestrova"));
    QCOMPARE(w.text("total_percent"), QString("50%"));
    write_text(marks.filePath("go-" + second.left(1)), "go");
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].text,
             "All videos processed!\n\nSuccessfully encoded: 2\nFailed: 0\n\nOutput folder: " + out.path());
    QCOMPARE(entries(out.path()), QStringList({"a_encoded.mp4", "b_encoded.mp4"}));
    QVERIFY(w.wait_until_idle());
}

void ProgressStopTest::stop_or_close_while_paused_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("STOP") << false;
    QTest::newRow("the window closed") << true;
}

// SIGTERM stays pending in a stopped process until it is continued, so an encoder that is only
// asked to end would linger for as long as it is paused.
void ProgressStopTest::stop_or_close_while_paused()
{
    // A stopped encoder is continued to end it: no stopped process is left,
    // and the next batch is not paused.
    QFETCH(bool, close);
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    {
        // The inner scope ends the first HeldEncoder, and with it the window and the answerer,
        // before the second batch sets up its own. The fake tools outlive both.
        HeldEncoder encoder(tools);
        // Held by pointer so that the test can destroy the window in the middle of a batch, which
        // stands for closing it.
        auto w = std::make_unique<Window>();
        w->set_folders(in.path(), out.path());
        ModalAnswerer answerer;
        w->click("start_button");
        QVERIFY(encoder.wait_until_started());
        w->click("pause_button");
        QTRY_VERIFY(process_stopped(encoder.pids()[0]));
        if (close) {
            // The next check on child processes has no retry, so the encoder must be gone by the
            // time the window's destructor returns.
            w.reset();
        } else {
            w->click("stop_button");
            QVERIFY(answerer.wait_for_boxes(1));
            QCOMPARE(answerer.boxes()[0].text, QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1"));
            // The button reads PAUSE again after the stop, though nobody pressed RESUME.
            QCOMPARE(w->find<QPushButton>("pause_button")->text(), QString("PAUSE"));
            QVERIFY(w->wait_until_idle());
            QVERIFY(!w->find<QPushButton>("pause_button")->isEnabled());
        }
        QVERIFY(child_pids().isEmpty());
        QCOMPARE(entries(out.path()), QStringList());
    }
    // The next batch runs as ever.
    HeldEncoder encoder(tools);
    // Released before the batch starts, so this encoder does not hold. If the pause had outlasted
    // the first batch, the box below would not come.
    encoder.release();
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QVERIFY2(answerer.boxes()[0].text.contains("Successfully encoded: 1\nFailed: 0"),
             qPrintable(answerer.boxes()[0].text));
}

// Widgets need a QApplication, which this macro creates; the GUI-less variant would not do.
QTEST_MAIN(ProgressStopTest)
#include "test_progress_stop.moc"

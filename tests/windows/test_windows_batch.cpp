// Batches through the real worker body on Windows (run under Wine here),
// with the fake ffmpeg.exe and ffprobe.exe: progress, failures, a hung
// probe, STOP, PAUSE, two files at once, names outside the ANSI code page,
// an output a player holds open, and the children's console and job.

#include "windows_support.h"

#include "batch/batch_pause.h"
#include "batch/file_encode.h"
#include "tools/child_process.h"
#include "tools/path.h"

#include <QProcess>

#include <QTest>

#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <memory>

using namespace kestrova;
using namespace kestrova::testing;

class WindowsBatchTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void three_files_with_progress();
    void failures_say_why();
    void stop_ends_a_held_encoder();
    void two_files_at_once_data();
    void two_files_at_once();
    void pause_suspends_the_encoder_data();
    void pause_suspends_the_encoder();
    void names_outside_the_ansi_code_page();
    void an_output_that_cannot_be_replaced_says_why_data();
    void an_output_that_cannot_be_replaced_says_why();
    void children_are_hidden_and_die_with_the_program();
};

void WindowsBatchTest::initTestCase()
{
    put_fakes_first_on_path();
}

void WindowsBatchTest::three_files_with_progress()
{
    Scenario scenario;
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mkv", "c.mov"})
        write_text(in.filePath(name), "source");
    Batch batch(in.path(), out.path());
    // One after another: with files at once the bar follows the earliest
    // running file, and a later one's half-way mark may pass while it runs.
    BatchOptions options;
    options.jobs = 1;
    batch.state.set_options(options);
    batch.run();
    QCOMPARE(batch.text(),
             "All videos processed!\n\nSuccessfully encoded: 3\nFailed: 0\n\nOutput folder: " + out.path());
    QCOMPARE(entries(out.path()), QStringList({"a_encoded.mp4", "b_encoded.mp4", "c_encoded.mp4"}));
    QCOMPARE(read_all(out.filePath("a_encoded.mp4")),
             "video from " + (Path::from_text(in.path()) / Path::from_text("a.mp4")).text().toUtf8());
    // 5 of 10 seconds, then 10 of 10, then back to 0 after each file.
    QCOMPARE(batch.recorder.file_texts().count("50%"), 3);
    QCOMPARE(batch.recorder.file_texts().last(), QString("0%"));
}

void WindowsBatchTest::failures_say_why()
{
    Scenario scenario;
    QTemporaryDir in, out;
    write_text(in.filePath("noise.mp4"), "noise");
    scenario.set("fail");
    Batch failing(in.path(), out.path());
    failing.run();
    QCOMPARE(failing.details().join(QLatin1Char(10)),
             QString("noise.mp4: not a video ffmpeg can read (Invalid data found when processing input)"));
    QCOMPARE(entries(out.path()), QStringList());

    // A probe that never answers costs its limit, and the file is still encoded.
    scenario.clear("fail");
    scenario.set("probe_hang");
    Batch hung(in.path(), out.path());
    TimeLimits limits = hung.state.limits();
    limits.probe_ms = 300;
    hung.state.set_limits(limits);
    hung.run();
    QCOMPARE(hung.details().join(QLatin1Char(10)),
             QString("noise.mp4: encoded without scaling, because it could not be measured"));
    QCOMPARE(entries(out.path()), QStringList{"noise_encoded.mp4"});
}

void WindowsBatchTest::stop_ends_a_held_encoder()
{
    Scenario scenario;
    QTemporaryDir in, out;
    write_text(in.filePath("a.mp4"), "source");
    write_text(out.filePath("a_encoded.mp4"), "an earlier encode");
    scenario.set("hold");
    Batch batch(in.path(), out.path());
    // A QThread, as the program's worker is: Windows pipes report to the
    // thread's event dispatcher, which a plain thread lacks.
    std::unique_ptr<QThread> worker(QThread::create([&] { batch.run(); }));
    worker->start();
    const bool started = QTest::qWaitFor([&] { return scenario.started(); }, 60000);
    batch.state.abort_flag = true;
    worker->wait();
    QVERIFY(started);
    QCOMPARE(batch.text(), QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1"));
    // Ended at once (Windows has no polite request for a console tool), its
    // half-written file removed, the earlier output kept.
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
    QCOMPARE(read_all(out.filePath("a_encoded.mp4")), QByteArray("an earlier encode"));
}

void WindowsBatchTest::two_files_at_once_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("both finish") << false;
    QTest::newRow("STOP ends both") << true;
}

void WindowsBatchTest::two_files_at_once()
{
    // Two encoders alive together, each in the batch's job: both are let
    // go, or STOP ends both, and each file is counted once.
    QFETCH(bool, stop);
    Scenario scenario;
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mkv"})
        write_text(in.filePath(name), "source");
    scenario.set("hold");
    Batch batch(in.path(), out.path());
    BatchOptions options;
    options.jobs = 2;
    batch.state.set_options(options);
    std::unique_ptr<QThread> worker(QThread::create([&] { batch.run(); }));
    worker->start();
    const auto ending = qScopeGuard([&] {
        batch.state.abort_flag = true;
        scenario.clear("hold");
        worker->wait();
    });
    QVERIFY(QTest::qWaitFor([&] { return scenario.encoders_waiting() == 2; }, 120000));
    if (stop)
        batch.state.request_stop();
    else
        scenario.clear("hold");
    worker->wait();
    if (stop) {
        QCOMPARE(batch.text(), QString("Encoding stopped.\n\nCompleted: 0\nFailed: 2"));
        QCOMPARE(entries(out.path()), QStringList());
    } else {
        QCOMPARE(batch.text(),
                 "All videos processed!\n\nSuccessfully encoded: 2\nFailed: 0\n\nOutput folder: " + out.path());
        QCOMPARE(entries(out.path()), QStringList({"a_encoded.mp4", "b_encoded.mp4"}));
    }
}

namespace {

// What a pause reached, for a failure to say: the encoder's waiting thread,
// and each process of the job as the job lists them.
QString pause_report(const Scenario &scenario)
{
    QStringList report{
        QStringLiteral("encoder %1, its thread %2").arg(scenario.encoder_pid()).arg(scenario.encoder_thread())};
    for (const DWORD pid : job_processes())
        report << QStringLiteral("in the job: %1, %2").arg(pid).arg(suspended(pid) ? "suspended" : "running");
    return report.join(QStringLiteral("; "));
}

} // namespace

void WindowsBatchTest::pause_suspends_the_encoder_data()
{
    QTest::addColumn<bool>("before");
    QTest::newRow("while it encodes") << false;
    // The encoder starts while paused: it is suspended as it joins the job.
    QTest::newRow("before it starts") << true;
}

void WindowsBatchTest::pause_suspends_the_encoder()
{
    QFETCH(bool, before);
    Scenario scenario;
    QTemporaryDir in, out;
    write_text(in.filePath("a.mp4"), "source");
    scenario.set("hold");
    Batch batch(in.path(), out.path());
    const qint64 paused_before = batch_paused_ms();
    if (before)
        QVERIFY(pause_batch());
    std::unique_ptr<QThread> worker(QThread::create([&] { batch.run(); }));
    worker->start();
    // However the checks below end, the encoder is let go and resumed and
    // the batch ends: a failed check reports, rather than hang the test.
    const auto ended = qScopeGuard([&] {
        scenario.clear("hold");
        resume_batch();
        worker->wait();
    });
    if (!before) {
        QVERIFY(QTest::qWaitFor([&] { return scenario.started(); }, 60000));
        QVERIFY(pause_batch());
        QVERIFY(!pause_batch()); // once
        // Waited for, not looked at once: under Wine a suspension reaches a
        // process's threads a moment after the call returns (the server
        // signals each thread), as the row below waits for it too. The
        // encoder's working thread is looked at: a thread Wine's runtime
        // starts in it after the suspension may run. Under Wine the job's
        // list of processes missed the encoder while the probe's console
        // host lingered; the pause reaches it by its own handle.
        const bool stood_still = QTest::qWaitFor([&] { return thread_suspended(scenario.encoder_thread()); }, 10000);
        QVERIFY2(stood_still, qPrintable(pause_report(scenario)));
    } else {
        // The first child (the probe) is suspended as it joins the job, and
        // the batch waits on it.
        QVERIFY(QTest::qWaitFor(children_suspended, 60000));
        QVERIFY(!scenario.started());
    }
    // Let go while suspended: it cannot know until it runs again.
    scenario.clear("hold");
    QVERIFY(batch_paused());
    QVERIFY(resume_batch());
    QVERIFY(!resume_batch());
    worker->wait();
    QVERIFY2(batch.text().contains("Successfully encoded: 1\nFailed: 0"),
             qPrintable(batch.text() + batch.details().join(QLatin1Char(10))));
    QVERIFY(batch_paused_ms() > paused_before);
}

void WindowsBatchTest::names_outside_the_ansi_code_page()
{
    Scenario scenario;
    QTemporaryDir in, out;
    const QString name = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \u4e16\u754c \U0001F3AC.mp4");
    write_text(in.filePath(name), "source");
    Batch batch(in.path(), out.path());
    batch.run();
    QVERIFY2(batch.text().contains("Successfully encoded: 1\nFailed: 0"),
             qPrintable(batch.text() + batch.details().join(QLatin1Char(10))));
    const QString output = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \u4e16\u754c \U0001F3AC_encoded.mp4");
    QCOMPARE(entries(out.path()), QStringList{output});
    // The name reached ffmpeg whole, as its argument.
    QCOMPARE(scenario.encodes().size(), 1);
    QVERIFY2(scenario.encodes()[0].join('|').contains(name), qPrintable(scenario.encodes()[0].join('|')));
}

void WindowsBatchTest::an_output_that_cannot_be_replaced_says_why_data()
{
    QTest::addColumn<QString>("in_the_way");
    QTest::addColumn<QString>("reason");
    QTest::newRow("open in a player")
        << "player"
        << "the older a_encoded.mp4 is open in another program (a player?) and cannot be replaced; close it and "
           "run the batch again";
    QTest::newRow("read-only") << "read-only"
                               << "the older a_encoded.mp4 is read-only and cannot be replaced";
    QTest::newRow("a folder of that name")
        << "folder"
        << "a folder named a_encoded.mp4 is in the output folder, where the output goes";
}

void WindowsBatchTest::an_output_that_cannot_be_replaced_says_why()
{
    QFETCH(QString, in_the_way);
    QFETCH(QString, reason);
    Scenario scenario;
    QTemporaryDir in, out;
    write_text(in.filePath("a.mp4"), "source");
    const QString older = out.filePath("a_encoded.mp4");
    const auto native = [](const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); };
    HANDLE player = INVALID_HANDLE_VALUE;
    if (in_the_way == "folder") {
        QVERIFY(QDir(out.path()).mkdir("a_encoded.mp4"));
    } else {
        write_text(older, "an earlier encode");
        if (in_the_way == "read-only") {
            if (under_wine())
                QSKIP("Wine replaces a read-only file in a rename where Windows refuses; the reason is checked "
                      "on Windows itself");
            QVERIFY(SetFileAttributesW(native(older).c_str(), FILE_ATTRIBUTE_READONLY));
        } else {
            // A player reading the older output, which does not let it be
            // deleted or renamed over while it plays.
            player = CreateFileW(native(older).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            QVERIFY2(player != INVALID_HANDLE_VALUE, qPrintable(QString::number(GetLastError())));
        }
    }
    Batch batch(in.path(), out.path());
    batch.run();
    if (player != INVALID_HANDLE_VALUE)
        CloseHandle(player);
    QCOMPARE(batch.details().join(QLatin1Char(10)), "a.mp4: " + reason);
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
    if (in_the_way != "folder") {
        QCOMPARE(read_all(older), QByteArray("an earlier encode"));
        SetFileAttributesW(native(older).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

void WindowsBatchTest::children_are_hidden_and_die_with_the_program()
{
    if (under_wine())
        QSKIP("Wine is not Windows and cannot show these: a console tool there has no window to hide, and a "
              "job that ends its processes with the program is Windows's own; the code that asks for both is "
              "compiled and runs under Wine all the same");
    // On Windows itself: a child started as the program starts its tools
    // has no console window, and is in a job.
    QProcess child;
    prepare_child(child);
    child.start("cmd", {"/c", "exit 0"});
    QVERIFY(child.waitForStarted());
    BOOL in_job = FALSE;
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(child.processId()));
    if (handle) {
        // In the program's own job: a test runner may run everything in a
        // job of its own, which children join as well.
        IsProcessInJob(handle, static_cast<HANDLE>(children_job()), &in_job);
        CloseHandle(handle);
    }
    QVERIFY(child.waitForFinished());
    QVERIFY(in_job);
}

QTEST_GUILESS_MAIN(WindowsBatchTest)
#include "test_windows_batch.moc"

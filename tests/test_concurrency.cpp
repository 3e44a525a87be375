// The worker on its own thread against a window thread that keeps changing
// the shared settings and stops it; and an encoder that floods its progress
// stream. Core only, so it also runs under the thread sanitizer.

#include "batch/batch_run.h"
#include "batch/batch_state.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

qint64 peak_rss_kb()
{
    const QList<QByteArray> lines = read_all(QStringLiteral("/proc/self/status")).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

class ConcurrencyTest : public QObject
{
    Q_OBJECT
private slots:
    void settings_change_and_stop_while_the_worker_runs();
    void flood_of_progress_lines_is_read_to_the_end();
    void stop_counts_by_the_encoders_answer_data();
    void stop_counts_by_the_encoders_answer();
};

void ConcurrencyTest::settings_change_and_stop_while_the_worker_runs()
{
    QTemporaryDir in, out_a, out_b;
    for (int i = 0; i < 40; ++i)
        write_bytes(in.filePath(QStringLiteral("clip%1.mp4").arg(i)), 64, unsigned(i));
    const auto before = snapshot(in.path());
    FakeTools tools;
    tools.add("ffprobe", probe_script(1920, 1080, 1.0));
    tools.add("ffmpeg", "for last; do :; done; /bin/sleep 0.02; printf 'video' > \"$last\"");

    Batch batch(in.path(), out_a.path());
    BatchState &state = batch.state;
    DisplayRecorder &recorder = batch.recorder;
    // A plain thread: its join is visible to the thread sanitizer, which
    // cannot see the futexes behind QThread::wait.
    std::atomic<bool> running{true};
    std::thread worker([&] {
        batch.run();
        running = false;
    });

    // The window's side: the user flips the maximum and the output folder.
    int flips = 0;
    while (recorder.total_texts().size() < 10) {
        state.set_resolution_choice(flips % 2 ? QStringLiteral("720") : QStringLiteral("1080"));
        state.set_output_folder(flips % 2 ? out_b.path() : out_a.path());
        ++flips;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!running) // it must still be running here; join before failing
            break;
    }
    const bool ran_long_enough = running;
    state.abort_flag = true;
    worker.join();
    QVERIFY(ran_long_enough);

    const QList<DisplayRecorder::Message> messages = recorder.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QString("Stopped"));
    int begun = 0;
    for (const QString &status : recorder.statuses())
        begun += status.startsWith("Encoding ");
    const int outputs = int(QDir(out_a.path()).entryList(QDir::Files).size()
                            + QDir(out_b.path()).entryList(QDir::Files).size());
    QVERIFY(begun < 40);
    // The counts add up to the files begun; only the file in hand can fail.
    const QStringList counts = messages[0].text.split('\n');
    QCOMPARE(counts.size(), 4);
    const int completed = counts[2].section(": ", 1).toInt();
    const int failed = counts[3].section(": ", 1).toInt();
    QCOMPARE(completed + failed, begun);
    QVERIFY(failed <= 1);
    QCOMPARE(outputs, completed);
    QCOMPARE(recorder.statuses().last(), QString("Stopped by user."));
    QCOMPARE(snapshot(in.path()), before);
}

void ConcurrencyTest::flood_of_progress_lines_is_read_to_the_end()
{
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    const auto before = snapshot(in.path());
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    // 200,000 progress lines as fast as the pipe takes them, the last at the end.
    tools.add("ffmpeg", "for last; do :; done\n"
                        "yes 'frame=1 fps=0 size=1kB time=00:00:01.00 bitrate=1k speed=1x' "
                        "| head -n 200000 | tr '\\n' '\\r' >&2\n"
                        "printf 'frame=2 time=00:00:10.00\\r' >&2\n"
                        "printf 'video' > \"$last\"");
    Batch batch(in.path(), out.path());
    const qint64 peak_before = peak_rss_kb();
    batch.run();
    const qint64 growth_mb = (peak_rss_kb() - peak_before) / 1024;

    QCOMPARE(batch.counts().successful, 1);
    // Only changes reach the window: 10%, then the last line's 100%, then 0%.
    QCOMPARE(batch.recorder.file_texts(), QStringList({"10%", "100%", "0%"}));
    if (memory_is_measurable)
        QVERIFY2(growth_mb < 32, qPrintable(QString::number(growth_mb)));
    QCOMPARE(snapshot(in.path()), before);
}

void ConcurrencyTest::stop_counts_by_the_encoders_answer_data()
{
    QTest::addColumn<QByteArray>("on_term"); // the fake encoder's answer to SIGTERM
    QTest::addColumn<QString>("counts");
    QTest::newRow("finishes its file, status 0") << QByteArray("printf 'video' > \"$last\"; exit 0")
                                                 << "Completed: 1\nFailed: 0";
    QTest::newRow("ends with status 255") << QByteArray("printf 'half' > \"$last\"; exit 255")
                                          << "Completed: 0\nFailed: 1";
    QTest::newRow("ignores it, killed after the grace") << QByteArray("") << "Completed: 0\nFailed: 1";
}

void ConcurrencyTest::stop_counts_by_the_encoders_answer()
{
    QFETCH(QByteArray, on_term);
    QFETCH(QString, counts);
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    write_bytes(in.filePath("b.mp4"), 64);
    const auto before = snapshot(in.path());
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    tools.add("ffmpeg", "for last; do :; done\n"
                        "trap '" + on_term + "' TERM\n"
                        "printf 'frame=1 time=00:00:01.00\\r' >&2\n"
                        "/bin/sleep 5 & wait");
    Batch batch(in.path(), out.path());
    std::thread worker([&] { batch.run(); });
    const bool progressed = QTest::qWaitFor([&] { return !batch.recorder.file_texts().isEmpty(); }, 20000);
    batch.state.abort_flag = true;
    worker.join();
    QVERIFY(progressed);
    QCOMPARE(batch.recorder.messages().size(), 1);
    QCOMPARE(batch.recorder.messages()[0].text, "Encoding stopped.\n\n" + counts);
    // The fake's own sleeper is not our child; only the encoder is.
    QVERIFY(!child_commands().contains("ffmpeg"));
    QCOMPARE(snapshot(in.path()), before);
}

QTEST_GUILESS_MAIN(ConcurrencyTest)
#include "test_concurrency.moc"

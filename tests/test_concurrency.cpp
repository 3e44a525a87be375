// The worker on its own thread against a window thread that keeps changing
// the shared settings, pauses and stops it; and an encoder that floods its
// progress stream. Core only, so it also runs under the thread sanitizer.

#include "batch/batch_pause.h"
#include "batch/batch_run.h"
#include "batch/batch_state.h"
#include "support/test_support.h"
#include "tools/encode_slots.h"
#include "tools/file_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// The resident size now, and the most it has been since the last reset, in
// kB. Growth is measured within one test: the high-water mark is reset
// first, so nothing an earlier test did counts.
qint64 status_kb(const QByteArray &field)
{
    const QList<QByteArray> lines = read_all(QStringLiteral("/proc/self/status")).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void reset_peak_rss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    QVERIFY(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1);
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
    void a_pause_holds_the_children_data();
    void a_pause_holds_the_children();
    void two_files_at_once_data();
    void two_files_at_once();
    void batches_share_one_count_of_encodes();
};

void ConcurrencyTest::settings_change_and_stop_while_the_worker_runs()
{
    QTemporaryDir in, out_a, out_b;
    for (int i = 0; i < 40; ++i)
        write_bytes(in.filePath(QStringLiteral("clip%1.mp4").arg(i)), 64, unsigned(i));
    const auto before = snapshot(in.path());
    FakeTools tools;
    tools.add("ffprobe", probe_script(1920, 1080, 10.0));
    HeldEncoder encoder(tools);

    Batch batch(in.path(), out_a.path());
    BatchState &state = batch.state;
    DisplayRecorder &recorder = batch.recorder;
    // One file after another: each file is released in turn.
    one_at_a_time(state);
    // A plain thread: its join is visible to the thread sanitizer, which
    // cannot see the futexes behind QThread::wait.
    std::thread worker([&] { batch.run(); });
    // A failed check below leaves through here too: the worker is stopped
    // and joined first.
    const auto ending = qScopeGuard([&] {
        state.abort_flag = true;
        encoder.release();
        if (worker.joinable())
            worker.join();
    });

    // The window's side: while each of ten files is under way, the user
    // flips the maximum and the output folder; then STOP during the tenth.
    constexpr int files = 10;
    for (int n = 1; n <= files; ++n) {
        QVERIFY(encoder.wait_until_started(n));
        state.set_resolution_choice(n % 2 ? QStringLiteral("720") : QStringLiteral("1080"));
        state.set_output_folder(n % 2 ? out_b.path() : out_a.path());
        if (n < files)
            encoder.release(n);
    }
    state.abort_flag = true;
    worker.join();

    const QList<DisplayRecorder::Message> messages = recorder.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QString("Stopped"));
    // Each file took the settings of its start: the first the batch's own,
    // every later one those set while the one before it ran.
    const QStringList arguments = encoder.arguments();
    QCOMPARE(arguments.size(), files);
    for (int n = 1; n <= files; ++n) {
        const bool odd_before = n > 1 && (n - 1) % 2;
        const QString scale = n == 1 ? "scale=1280:720" : odd_before ? "scale=1280:720" : "scale=1920:1080";
        const QString folder = n == 1 ? out_a.path() : odd_before ? out_b.path() : out_a.path();
        QVERIFY2(arguments[n - 1].contains(scale), qPrintable(arguments[n - 1]));
        // The file stopped under way left nothing; every other one is in the
        // folder of its start.
        if (n < files)
            QVERIFY2(QFile::exists(folder + "/" + encoder.output_of(n)), qPrintable(encoder.output_of(n)));
    }
    // The counts add up to the files begun; only the file in hand failed.
    QCOMPARE(messages[0].text, QString("Encoding stopped.\n\nCompleted: %1\nFailed: 1").arg(files - 1));
    const int outputs = int(QDir(out_a.path()).entryList(QDir::Files).size()
                            + QDir(out_b.path()).entryList(QDir::Files).size());
    QCOMPARE(outputs, files - 1);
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
    reset_peak_rss();
    const qint64 before_kb = status_kb("VmRSS");
    batch.run();
    const qint64 growth_mb = (status_kb("VmHWM") - before_kb) / 1024;

    QCOMPARE(batch.counts().successful, 1);
    // Only changes reach the window: 10%, then the last line's 100%, then 0%.
    QCOMPARE(batch.recorder.file_texts(), QStringList({"10%", "100%", "0%"}));
    if (memory_is_measurable)
        QVERIFY2(growth_mb < 32, qPrintable(QString::number(growth_mb)));
    QCOMPARE(snapshot(in.path()), before);
}

void ConcurrencyTest::stop_counts_by_the_encoders_answer_data()
{
    QTest::addColumn<QByteArray>("on_term"); // how the fake encoder waits, and answers SIGTERM
    QTest::addColumn<QString>("counts");
    // The sleeper stands for the encode under way: it lasts until the
    // signal comes, however long that takes.
    QTest::newRow("finishes its file, status 0")
        << QByteArray("trap 'kill $!; printf video > \"$last\"; exit 0' TERM; sleep 600 & wait")
        << "Completed: 1\nFailed: 0";
    QTest::newRow("ends with status 255")
        << QByteArray("trap 'kill $!; printf half > \"$last\"; exit 255' TERM; sleep 600 & wait")
        << "Completed: 0\nFailed: 1";
    // The ignored signal is passed on to the sleeper, which the kill ends.
    QTest::newRow("ignores it, killed after the grace")
        << QByteArray("trap '' TERM; exec sleep 600") << "Completed: 0\nFailed: 1";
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
                        "printf 'frame=1 time=00:00:01.00\\r' >&2\n"
                            + on_term);
    Batch batch(in.path(), out.path());
    // One file after another: STOP reaches the first while the second waits.
    one_at_a_time(batch.state);
    std::thread worker([&] { batch.run(); });
    const bool progressed = QTest::qWaitFor([&] { return !batch.recorder.file_texts().isEmpty(); }, 20000);
    batch.state.abort_flag = true;
    worker.join();
    QVERIFY(progressed);
    QCOMPARE(batch.recorder.messages().size(), 1);
    QCOMPARE(batch.recorder.messages()[0].text, "Encoding stopped.\n\n" + counts);
    QVERIFY(!child_commands().contains("ffmpeg"));
    QCOMPARE(snapshot(in.path()), before);
}

void ConcurrencyTest::a_pause_holds_the_children_data()
{
    // Paused from another thread than the worker's, which owns the
    // children, as a window's PAUSE would.
    QTest::addColumn<bool>("before_the_probe");
    QTest::addColumn<bool>("stop_while_paused");
    QTest::newRow("the encoder, paused and resumed") << false << false;
    QTest::newRow("a probe started while paused waits to begin") << true << false;
    QTest::newRow("STOP while paused reaches the encoder") << false << true;
}

void ConcurrencyTest::a_pause_holds_the_children()
{
    QFETCH(bool, before_the_probe);
    QFETCH(bool, stop_while_paused);
    QTemporaryDir in, out, marks;
    write_bytes(in.filePath("a.mp4"), 64);
    const QByteArray m = marks.path().toUtf8();
    FakeTools tools;
    // Each waits for the test's word; the encoder notes its pid, and ends
    // itself when asked to (a stopped process cannot).
    tools.add("ffprobe", "while [ ! -e '" + m + "/answer' ]; do sleep 0.02; done\n" + probe_script(320, 180, 10.0));
    tools.add("ffmpeg", "for last; do :; done\n"
                        "printf 'frame=1 time=00:00:01.00\\r' >&2\n"
                        "trap \": > '"
                            + m
                            + "/asked to end'; exit 255\" TERM\n"
                              "echo $$ > '"
                            + m
                            + "/encoder'\n"
                              "while [ ! -e '"
                            + m
                            + "/finish' ]; do sleep 0.02; done\n"
                              "printf video > \"$last\"\n"
                              "printf 'frame=10 time=00:00:10.00\\r' >&2");
    const auto word = [&](const char *name) { write_text(marks.filePath(name), "go"); };

    Batch batch(in.path(), out.path());
    // Time enough for the encoder to end itself, so it is not killed.
    set_limit(batch.state, &TimeLimits::stop_grace_ms, 120000);
    std::thread worker;
    const auto ending = qScopeGuard([&] {
        // Passed or failed, nothing stays paused or running for the next test.
        resume_batch();
        batch.state.abort_flag = true;
        batch.state.shutting_down = true;
        if (worker.joinable())
            worker.join();
    });
    const qint64 paused_before = batch_paused_ms();
    if (before_the_probe)
        QVERIFY(pause_batch());
    worker = std::thread([&] { batch.run(); });
    if (before_the_probe) {
        // It waits between fork and exec, still a copy of this program.
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<qint64> children = child_pids();
                return children.size() == 1 && process_state(children[0]) == 'S'
                       && QFileInfo(QStringLiteral("/proc/%1/exe").arg(children[0])).canonicalFilePath() == self;
            },
            120000));
        QVERIFY(batch_paused());
        QVERIFY(QTest::qWaitFor([&] { return batch_paused_ms() > paused_before; }, 120000));
        word("answer");
        QVERIFY(resume_batch());
    } else {
        word("answer");
    }
    QVERIFY(QTest::qWaitFor([&] { return !read_all(marks.filePath("encoder")).isEmpty(); }, 120000));
    const qint64 encoder = read_all(marks.filePath("encoder")).trimmed().toLongLong();
    if (!before_the_probe) {
        QVERIFY(pause_batch());
        QVERIFY(!pause_batch()); // once is enough
        QVERIFY(QTest::qWaitFor([&] { return process_stopped(encoder); }, 120000));
        QVERIFY(QTest::qWaitFor([&] { return batch_paused_ms() > paused_before; }, 120000));
    }
    if (stop_while_paused) {
        // SIGTERM alone would wait for the pause to end; the encoder is
        // continued to act on it, and closes its file itself.
        batch.state.abort_flag = true;
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(marks.filePath("asked to end")); }, 120000));
        worker.join();
        QCOMPARE(batch.recorder.messages().last().text, QString("Encoding stopped.\n\nCompleted: 0\nFailed: 1"));
    } else {
        QCOMPARE(resume_batch(), !before_the_probe);
        QVERIFY(!resume_batch());
        // The time paused no longer grows.
        const qint64 paused_ms = batch_paused_ms();
        QVERIFY(paused_ms > paused_before);
        QCOMPARE(batch_paused_ms(), paused_ms);
        QVERIFY(QTest::qWaitFor([&] { return !process_stopped(encoder); }, 120000));
        word("finish");
        worker.join();
        QCOMPARE(batch.counts().successful, 1);
        QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
    }
}

void ConcurrencyTest::two_files_at_once_data()
{
    QTest::addColumn<QString>("kind");
    // STOP with both encoders under way ends both, and each is counted once.
    QTest::newRow("STOP ends every encoder") << "stop";
    // One fails while the other is still encoding; neither touches the other.
    QTest::newRow("a failure beside a success") << "failure";
    // One file is published (flushed, renamed) while the other begins.
    QTest::newRow("a flush beside a start") << "flush";
    // a.mp4 and a.mkv write one output: the one that claims it second is
    // refused while the first still encodes.
    QTest::newRow("two never target one output") << "guard";
    // Both fail, the second in batch order first: the details keep batch
    // order.
    QTest::newRow("details in batch order") << "order";
}

void ConcurrencyTest::two_files_at_once()
{
    QFETCH(QString, kind);
    QTemporaryDir in, out, marks;
    const QByteArray m = marks.path().toUtf8();
    const QStringList sources = kind == "guard" ? QStringList{"a.mp4", "a.mkv"} : QStringList{"a.mp4", "b.mp4"};
    for (const QString &name : sources)
        write_bytes(in.filePath(name), 64);
    const auto before = snapshot(in.path());
    const QByteArray both_started = "while [ ! -e '" + m + "/started-a' ] || [ ! -e '" + m
                                    + "/started-b' ]; do sleep 0.02; done\n";
    QByteArray body;
    if (kind == "stop")
        body = "trap 'kill $!; exit 255' TERM; sleep 600 & wait\n";
    else if (kind == "failure")
        body = both_started
               + "if [ $me = a ]; then echo 'a.mp4: Invalid data found when processing input' >&2; exit 1; fi\n"
                 "printf video > \"$last\"\n";
    else if (kind == "order") // the second in batch order fails at once, the first once that is told
        body = both_started + "while [ ! -e '" + m
               + "/first' ]; do sleep 0.02; done\n"
                 "if [ \"$me.mp4\" != \"$(cat '"
               + m
               + "/first')\" ]; then echo 'Invalid data found when processing "
                 "input' >&2; exit 1; fi\n"
                 "while [ ! -e '"
               + m
               + "/told' ]; do sleep 0.02; done\n"
                 "echo 'Invalid data found when processing input' >&2; exit 1\n";
    else if (kind == "guard")
        body = "while [ ! -e '" + m + "/go' ]; do sleep 0.02; done\nprintf video > \"$last\"\n";
    else // b goes on once a's publish has been looked at
        body = "[ $me = a ] || while [ ! -e '" + m + "/go' ]; do sleep 0.02; done\nprintf video > \"$last\"\n";
    FakeTools tools;
    // In the flush row b's probe waits until a's file is being published.
    const QByteArray wait_for_flush = kind == "flush" ? "case \"$*\" in *b.mp4*) while [ ! -e '" + m
                                                            + "/flushing' ]; do sleep 0.02; done;; esac\n"
                                                      : QByteArray();
    tools.add("ffprobe", wait_for_flush + probe_script(320, 180, 10.0));
    tools.add("ffmpeg", "for last; do :; done\n"
                        "case \"$*\" in *b.mp4*) me=b;; *) me=a;; esac\n"
                        "printf 'frame=1 time=00:00:01.00\\r' >&2\n"
                        ": > '"
                            + m + "'/started-$me\n" + body + "printf 'frame=10 time=00:00:10.00\\r' >&2\n");

    Batch batch(in.path(), out.path());
    BatchOptions options;
    options.jobs = 2;
    batch.state.set_options(options);
    // The flush row: a's publish waits until b's encoder has begun, and sees
    // how many files are being published meanwhile.
    std::atomic<bool> flush_waited{false};
    std::atomic<int> publishing_seen{-1};
    if (kind == "flush") {
        set_flush_observer([&](const Path &) {
            if (flush_waited.exchange(true))
                return;
            write_text(marks.filePath("flushing"), "go");
            // A handshake with b's encoder, which notes its start.
            while (!QFile::exists(marks.filePath("started-b")))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            publishing_seen = batch.state.publishing.load();
            write_text(marks.filePath("go"), "go");
        });
    }
    std::thread worker([&] { batch.run(); });
    const auto ending = qScopeGuard([&] {
        set_flush_observer({});
        batch.state.abort_flag = true;
        write_text(marks.filePath("go"), "go");
        if (worker.joinable())
            worker.join();
    });
    if (kind == "stop") {
        QVERIFY(QTest::qWaitFor(
            [&] { return QFile::exists(marks.filePath("started-a")) && QFile::exists(marks.filePath("started-b")); },
            120000));
        batch.state.request_stop();
    } else if (kind == "order") {
        QVERIFY(QTest::qWaitFor([&] { return !batch.recorder.statuses().isEmpty(); }, 120000));
        const QString first = batch.recorder.statuses().first().section(": ", 1);
        const QString second = first == "a.mp4" ? "b.mp4" : "a.mp4";
        write_text(marks.filePath("first"), first.toUtf8());
        QVERIFY(
            QTest::qWaitFor([&] { return batch.lines.any_contains("Error encoding " + in.filePath(second)); }, 120000));
        write_text(marks.filePath("told"), "go");
    } else if (kind == "guard") {
        QVERIFY(QTest::qWaitFor([&] { return batch.lines.any_contains("Not encoding "); }, 120000));
        write_text(marks.filePath("go"), "go");
    }
    worker.join();

    const QList<DisplayRecorder::Message> messages = batch.recorder.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(!child_commands().contains("ffmpeg"));
    QCOMPARE(snapshot(in.path()), before);
    QCOMPARE(batch.state.publishing.load(), 0);
    if (kind == "stop") {
        QCOMPARE(messages[0].text, QString("Encoding stopped.\n\nCompleted: 0\nFailed: 2"));
        // The status line names the first of the two (the folder's listing
        // order decides which) and the other as one more.
        QVERIFY2(batch.recorder.statuses().filter(QRegularExpression("^Encoding 1/2: [ab].mp4 and 1 more$")).size()
                     == 1,
                 qPrintable(batch.recorder.statuses().join('\n')));
        QCOMPARE(entries(out.path()), QStringList());
        return;
    }
    QCOMPARE(messages[0].title, QString("Complete!"));
    if (kind == "order") {
        QCOMPARE(batch.counts().failed, 2);
        // The file numbered 1 first, whichever ended first.
        const QString first = batch.recorder.statuses().first().section(": ", 1);
        QCOMPARE(batch.details().size(), 2);
        QVERIFY2(batch.details()[0].startsWith(first + ": "), qPrintable(batch.details().join('\n')));
        return;
    }
    if (kind == "flush") {
        QCOMPARE(batch.counts().successful, 2);
        QCOMPARE(publishing_seen.load(), 1);
        QCOMPARE(batch.state.publishes_ended.load(), 2u);
        QCOMPARE(entries(out.path()), QStringList({"a_encoded.mp4", "b_encoded.mp4"}));
        return;
    }
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(batch.counts().failed, 1);
    QCOMPARE(batch.details().size(), 1);
    QCOMPARE(entries(out.path()), QStringList{kind == "guard" ? "a_encoded.mp4" : "b_encoded.mp4"});
    if (kind == "failure")
        QVERIFY2(batch.details()[0].startsWith("a.mp4: "), qPrintable(batch.details()[0]));
    else
        QVERIFY2(batch.details()[0].contains("would overwrite a_encoded.mp4"), qPrintable(batch.details()[0]));
}

void ConcurrencyTest::batches_share_one_count_of_encodes()
{
    // Two batches on the same processors (two shards, a watch beside a
    // window's batch) take their files' places from one count; batches on
    // other processors from another.
    const QTemporaryDir folder;
    const EncodeSlots first(2, QStringLiteral("0,1"), folder.path());
    const EncodeSlots second(2, QStringLiteral("0,1"), folder.path());
    const EncodeSlots elsewhere(2, QStringLiteral("2,3"), folder.path());
    QVERIFY(first.counted() && second.counted());
    std::optional<EncodeSlot> a = first.take();
    std::optional<EncodeSlot> b = second.take();
    QVERIFY(a && a->held() && b && b->held());
    QVERIFY(!first.take() && !second.take());
    QVERIFY(elsewhere.take());
    // A file that ends gives its place back.
    b.reset();
    std::optional<EncodeSlot> c = first.take();
    QVERIFY(c && c->held());
    QVERIFY(!second.take());

    // Another program's hold counts as this one's, and a program that ends
    // lets its places go: flock(1)'s lock is the slots' own kind.
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("util-linux's flock is not installed");
    const QTemporaryDir alone;
    const EncodeSlots one(1, QStringLiteral("4"), alone.path());
    QVERIFY(one.take());
    // Its one pool, and in it its one slot's file.
    const QStringList pools = QDir(alone.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(pools.size(), 1);
    const QString slot_file = alone.filePath(pools.first() + "/0");
    QVERIFY(QFileInfo::exists(slot_file));
    QProcess holder;
    holder.setProcessChannelMode(QProcess::MergedChannels);
    // Holds the slot, says so, and waits for its standard input to close.
    holder.start(flock, {QStringLiteral("-n"), slot_file, QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("echo held; read line")});
    QVERIFY(holder.waitForReadyRead(-1));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    QVERIFY(!one.take());
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(-1));
    QVERIFY(one.take());
}

QTEST_GUILESS_MAIN(ConcurrencyTest)
#include "test_concurrency.moc"

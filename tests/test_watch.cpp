// A watched folder, look by look: the test holds the watch between two
// looks (its pause), changes the folder and moves the clock on, and lets
// the next look come. Real ffmpeg on tiny clips; no sleeps.

#include "support/test_support.h"

#include "batch/batch_run.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// The watch's clock and its wait between looks, held by the test: after
// each look the watch waits in its watch_wait until the test has done its
// part.
class Looks
{
public:
    explicit Looks(BatchState &state)
    {
        state.set_clock([this] { return now_.load(); });
        state.set_watch_wait([this](qint64 due) {
            std::unique_lock hold(lock_);
            due_ = due;
            ++paused_;
            changed_.notify_all();
            changed_.wait(hold, [&] { return released_ == paused_; });
        });
    }

    // Waits for the watch to pause after its next look; the time that look
    // asked to be woken at.
    qint64 wait_for_pause()
    {
        std::unique_lock hold(lock_);
        changed_.wait(hold, [&] { return paused_ > released_; });
        return due_;
    }
    // Lets the watch look again, the clock at now_ms.
    void look_at(qint64 now_ms)
    {
        std::lock_guard hold(lock_);
        now_ = now_ms;
        ++released_;
        changed_.notify_all();
    }
    qint64 now() const { return now_; }

private:
    std::atomic<qint64> now_{0};
    std::mutex lock_;
    std::condition_variable changed_;
    int paused_ = 0;
    int released_ = 0;
    qint64 due_ = 0;
};

// What the watch did with each file, in order: "a.mp4 Encoded".
class Outcomes : public QObject
{
public:
    explicit Outcomes(BatchDisplay &display)
    {
        connect(
            &display, &BatchDisplay::file_finished, this,
            [this](int, const QString &name, BatchDisplay::FileResult result) {
                std::lock_guard hold(lock_);
                seen_ << name + ' ' + QVariant::fromValue(result).toString();
            },
            Qt::DirectConnection);
    }
    QStringList seen() const
    {
        std::lock_guard hold(lock_);
        return seen_;
    }

private:
    mutable std::mutex lock_;
    QStringList seen_;
};

struct Watch {
    Batch batch;
    // The test's hold on the watch between looks; none: the watch's own wait.
    std::optional<Looks> looks;
    Outcomes outcomes{batch.display};
    std::thread worker;
    // The worker's thread id, for what the system counts of it.
    std::atomic<pid_t> worker_id{0};

    Watch(const QString &in, const QString &out, qint64 settle_ms, qint64 poll_ms, bool real_wait = false,
          const std::function<void(BatchState &)> &set_up = {})
        : batch(in, out)
    {
        if (!real_wait)
            looks.emplace(batch.state);
        BatchOptions options;
        options.watch = true;
        options.settle_ms = settle_ms;
        options.poll_ms = poll_ms;
        batch.state.set_options(options);
        if (set_up)
            set_up(batch.state);
        worker = std::thread([this] {
            worker_id = pid_t(::syscall(SYS_gettid));
            batch.run();
        });
    }
    // Lets the watch look once more at the time it asked for; its outcomes
    // once it has looked (and encoded what it took).
    QStringList look()
    {
        looks->look_at(looks->wait_for_pause());
        looks->wait_for_pause();
        return outcomes.seen();
    }
    // STOP, and the watch let go of its pause (now, or at its next one) to
    // see it; its own wait is woken by the stop itself.
    void stop()
    {
        batch.state.request_stop();
        if (looks)
            looks->look_at(looks->now());
        worker.join();
    }
    ~Watch()
    {
        if (worker.joinable())
            stop();
    }
};

// Puts a finished file into the folder in one step, as a copy tool that
// writes under another name does.
void drop(const QString &from, const QString &to)
{
    const QString part = QFileInfo(to).dir().filePath(".dropping");
    QVERIFY(QFile::copy(from, part));
    QVERIFY(QFile::rename(part, to));
}

} // namespace

class WatchTest : public QObject
{
    Q_OBJECT
private slots:
    void a_slow_copy_is_taken_once_it_settles_and_a_later_file_too();
    void outputs_never_come_back_as_sources();
    void stop_mid_watch_leaves_nothing_behind();
    void an_idle_watch_rests_and_keeps_its_locks_data();
    void an_idle_watch_rests_and_keeps_its_locks();
};

void WatchTest::a_slow_copy_is_taken_once_it_settles_and_a_later_file_too()
{
    QTemporaryDir in, out;
    const QByteArray whole = read_all(clip("small.mp4"));
    const QString slow = in.filePath("slow.mp4");
    // A copy over the network, a third at a time, with a bad file beside it
    // that fails once and is not tried again until it changes.
    write_text(slow, whole.left(whole.size() / 3));
    write_bytes(in.filePath("bad.mp4"), 4096);
    Watch watch(in.path(), out.path(), 60000, 30000);

    // The first look waits only for the earliest settle or the poll.
    QCOMPARE(watch.looks->wait_for_pause(), qint64(30000));
    write_text(slow, whole.left(2 * whole.size() / 3));
    QCOMPARE(watch.look(), QStringList()); // at 30 s: bad.mp4 unchanged, slow.mp4 grew
    write_text(slow, whole);
    QCOMPARE(watch.look(), QStringList{"bad.mp4 Failed"}); // at 60 s: bad.mp4 settled
    QCOMPARE(watch.look(), QStringList{"bad.mp4 Failed"}); // at 90 s: slow.mp4 complete since 60 s
    QCOMPARE(watch.look(), QStringList({"bad.mp4 Failed", "slow.mp4 Encoded"})); // at 120 s
    // Whole: as long as the source, not a third of it.
    const double length = probe_json(clip("small.mp4"))["format"].toObject()["duration"].toString().toDouble();
    const double made =
        probe_json(out.filePath("slow_encoded.mp4"))["format"].toObject()["duration"].toString().toDouble();
    QVERIFY2(qAbs(made - length) < 0.1, qPrintable(QString::number(made)));

    drop(clip("small.mp4"), in.filePath("later.mp4"));
    QStringList seen;
    for (int look = 0; look < 4; ++look)
        seen = watch.look();
    QCOMPARE(seen, QStringList({"bad.mp4 Failed", "slow.mp4 Encoded", "later.mp4 Encoded"}));

    // Changed, the bad file is tried again, once.
    write_bytes(in.filePath("bad.mp4"), 4096, 2);
    for (int look = 0; look < 4; ++look)
        seen = watch.look();
    QCOMPARE(seen, QStringList({"bad.mp4 Failed", "slow.mp4 Encoded", "later.mp4 Encoded", "bad.mp4 Failed"}));
    watch.stop();
    QCOMPARE(entries(out.path()), QStringList({"later_encoded.mp4", "slow_encoded.mp4"}));
    QCOMPARE(watch.batch.counts().successful, 2);
}

void WatchTest::outputs_never_come_back_as_sources()
{
    // Outputs beside the sources: the watch's own output, once its source
    // is gone, and another run's output copied in are never taken.
    QTemporaryDir folder, elsewhere;
    drop(clip("small.mp4"), folder.filePath("a.mp4"));
    Batch other(folder.path(), elsewhere.path());
    other.run();
    QCOMPARE(other.counts().successful, 1);
    Watch watch(folder.path(), folder.path(), 0, 30000);
    QCOMPARE(watch.look(), QStringList{"a.mp4 Encoded"});
    QFile::remove(folder.filePath("a.mp4"));
    drop(elsewhere.filePath("a_encoded.mp4"), folder.filePath("b_encoded.mp4"));
    QCOMPARE(watch.look(), QStringList{"a.mp4 Encoded"});
    QCOMPARE(watch.look(), QStringList{"a.mp4 Encoded"});
    watch.stop();
    QCOMPARE(entries(folder.path()), QStringList({"a_encoded.mp4", "b_encoded.mp4"}));
}

void WatchTest::stop_mid_watch_leaves_nothing_behind()
{
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    Watch watch(in.path(), out.path(), 0, 30000);
    QVERIFY(encoder.wait_until_started());
    QVERIFY(!work_folder(out.path()).isEmpty());
    watch.batch.state.abort_flag = true;
    watch.worker.join();
    QCOMPARE(watch.outcomes.seen(), QStringList{"a.mp4 Stopped"});
    QCOMPARE(entries(out.path()), QStringList());
    for (const qint64 pid : encoder.pids())
        QVERIFY(process_gone(pid));
    QCOMPARE(watch.batch.recorder.messages().last().title, QStringLiteral("Stopped"));
}

void WatchTest::an_idle_watch_rests_and_keeps_its_locks_data()
{
    // Between two looks: held by the test's pause, or the watch's own wait,
    // which sleeps until there is something to do.
    QTest::addColumn<bool>("real_wait");
    QTest::newRow("a test's pause") << false;
    QTest::newRow("the watch's own wait") << true;
}

void WatchTest::an_idle_watch_rests_and_keeps_its_locks()
{
    // A watch that has written into its output folder holds a lock there for
    // as long as it runs. Idle for hours, it must still show other machines
    // that it lives (touch the lock every heartbeat), and it must not wake
    // for nothing meanwhile: the heartbeat has a thread of its own, and the
    // watch's thread sleeps until its next look (an hour away here), a
    // change, or STOP.
    QFETCH(bool, real_wait);
    QTemporaryDir in, out;
    drop(clip("small.mp4"), in.filePath("a.mp4"));
    Watch watch(in.path(), out.path(), 0, 3600 * 1000, real_wait,
                [](BatchState &state) { set_limit(state, &TimeLimits::lock_heartbeat_ms, 50); });
    if (!real_wait)
        QCOMPARE(watch.look(), QStringList{"a.mp4 Encoded"});
    else
        QVERIFY(QTest::qWaitFor([&] { return watch.outcomes.seen() == QStringList{"a.mp4 Encoded"}; }, 120000));
    const QString lock = work_folder(out.path()) + ".lock";
    QVERIFY(QFile::exists(lock));
    const QByteArray lock_path = QFile::encodeName(lock);
    const auto age = [&] {
        const timespec then{std::time(nullptr) - 2 * 24 * 3600, 0};
        const timespec times[2] = {then, then};
        return ::utimensat(AT_FDCWD, lock_path.constData(), times, 0) == 0;
    };
    const auto touched = [&] {
        struct stat status {
        };
        return ::stat(lock_path.constData(), &status) == 0 && status.st_mtim.tv_sec > std::time(nullptr) - 3600;
    };
    // What the worker's thread has slept and woken, as the system counts it.
    const auto wakes = [&] {
        const QByteArray status = read_all(QStringLiteral("/proc/self/task/%1/status").arg(watch.worker_id.load()));
        const qsizetype at = status.indexOf("voluntary_ctxt_switches:");
        return status.mid(at).split('\n').first().split('\t').last().toLongLong();
    };
    QVERIFY(age());
    QVERIFY(QTest::qWaitFor(touched, 120000));
    const qint64 woken_before = wakes();
    constexpr int beats = 20;
    for (int beat = 0; beat < beats; ++beat) {
        QVERIFY(age());
        QVERIFY2(QTest::qWaitFor(touched, 120000), "the lock was not touched while the watch waited");
    }
    if (real_wait) {
        // Polled every 50 ms, it would have woken at least once a beat.
        const qint64 woken = wakes() - woken_before;
        qInfo("the watch's thread woke %lld times in %d heartbeats", woken, beats);
        QVERIFY2(woken < beats / 2,
                 qPrintable(QStringLiteral("woken %1 times in %2 heartbeats").arg(woken).arg(beats)));
    }
    watch.stop();
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
    QCOMPARE(watch.batch.recorder.messages().last().title, QStringLiteral("Stopped"));
}

QTEST_GUILESS_MAIN(WatchTest)
#include "test_watch.moc"

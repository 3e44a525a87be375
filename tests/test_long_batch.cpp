// Long batches through the real window: afterwards no descriptor, thread or
// child is left over and memory is back near where it started.

#include "support/test_support.h"
#include "support/window_driver.h"

#include <QDir>
#include <QThreadPool>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <algorithm>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

struct Resources {
    QStringList descriptors;
    qsizetype threads = 0;
    QStringList thread_names;
    // Threads of Qt's own pools (the raster engine converts and scales
    // large images on the global pool): there are more of them the more
    // processors the machine has, each holds an eventfd of its own, and
    // they leave on their own once idle for half a minute. Counted apart,
    // so that the checks below hold on 2 cores and on 64 alike.
    qsizetype pooled = 0;
    qint64 rss_kb = 0;
};

Resources resources()
{
    // Qt's own pool keeps as many threads as it ever had busy at once (files
    // encoded at once make it more) until they idle out: those are Qt's,
    // not a leak of ours.
    QThreadPool::globalInstance()->waitForDone();
    Resources r;
    // What each descriptor leads to, so a leak names itself.
    const QDir fds("/proc/self/fd");
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        r.descriptors << fd + " -> " + QFile::symLinkTarget(fds.filePath(fd));
    // A thread that has just ended (one joined a moment ago, included) can
    // still be listed while the kernel takes it down; its name and state
    // can no longer be read by then, or its state says it is dead. Such a
    // thread is gone, not left over (seen in CI under ASan: three nameless
    // entries after the batch's threads had all been joined).
    for (const QString &task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = "/proc/self/task/" + task;
        const QByteArray stat = read_all(dir + "/stat");
        const qsizetype after_name = stat.lastIndexOf(')');
        const char state = after_name >= 0 && after_name + 2 < stat.size() ? stat.at(after_name + 2) : 'X';
        const QByteArray name = read_all(dir + "/comm").trimmed();
        if (state == 'X' || state == 'Z' || name.isEmpty())
            continue;
        ++r.threads;
        r.thread_names << QString::fromUtf8(name);
    }
    r.pooled = r.thread_names.count(QStringLiteral("Thread (pooled)"));
    for (const QByteArray &line : read_all("/proc/self/status").split('\n')) {
        if (line.startsWith("VmRSS:"))
            r.rss_kb = line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return r;
}

} // namespace

class LongBatchTest : public QObject
{
    Q_OBJECT
private slots:
    void long_batches_leave_nothing_behind();
};

void LongBatchTest::long_batches_leave_nothing_behind()
{
    QTemporaryDir fake_in, real_in, out;
    for (int i = 0; i < 300; ++i)
        write_bytes(fake_in.filePath(QStringLiteral("entry %1.mp4").arg(i, 3, 10, QLatin1Char('0'))), 32, unsigned(i));
    make_clip(real_in.filePath("seed.mp4"), "testsrc2=s=160x90:r=5:d=0.4", 0,
              {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    for (int i = 0; i < 20; ++i)
        QVERIFY(QFile::copy(real_in.filePath("seed.mp4"), real_in.filePath(QStringLiteral("clip%1.mkv").arg(i))));
    QVERIFY(QFile::remove(real_in.filePath("seed.mp4")));
    const auto fake_sources = snapshot(fake_in.path());
    const auto real_sources = snapshot(real_in.path());

    QTemporaryDir warm_up;
    write_bytes(warm_up.filePath("one.mp4"), 32);
    Window w;
    ModalAnswerer answerer;
    w.app->state().set_output_folder(out.path());
    Resources start;
    {
        FakeTools tools;
        tools.add("ffprobe", probe_script(320, 180, 1.0));
        tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                            "for last; do :; done; printf 'frame=1 time=00:00:01.00\\r' >&2; "
                            "printf 'video' > \"$last\"");
        // A first batch loads what Qt loads once (plugins, fonts, thread pools).
        w.app->state().set_input_folder(warm_up.path());
        w.click("start_button");
        QVERIFY(answerer.wait_for_boxes(1));
        QVERIFY(w.wait_until_idle());
        QVERIFY(w.app->shutdown());
        start = resources();

        w.app->state().set_input_folder(fake_in.path());
        w.click("start_button");
        QVERIFY(answerer.wait_for_boxes(2, 300000));
        QCOMPARE(answerer.boxes()[1].text.section('\n', 2, 3), QString("Successfully encoded: 300\nFailed: 0"));
        // The box comes before the worker has tidied up and ended; the
        // fake tools go away only after that.
        QVERIFY(w.wait_until_idle());
    }
    w.app->state().set_input_folder(real_in.path());
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(3, 300000));
    QCOMPARE(answerer.boxes()[2].text.section('\n', 2, 3), QString("Successfully encoded: 20\nFailed: 0"));
    QVERIFY(w.wait_until_idle());
    QVERIFY(w.app->shutdown()); // lets the finished worker thread go

    Resources end = resources();
    // A thread the program has joined may still be on its way out in the
    // kernel (its last steps run after the join returns, slowly under ASan),
    // and there is nothing to wait on for that: give such threads a moment
    // to go. A leaked thread stays, and fails below.
    for (int look = 0; look < 500 && end.threads - end.pooled > start.threads - start.pooled + 1; ++look) {
        QThread::msleep(10);
        end = resources();
    }
    QVERIFY(child_pids().isEmpty());
    // A leak per file or per child would show hundreds here; Qt may open a
    // descriptor of its own once, at some point (seen once: one more).
    const QString threads_seen = QStringLiteral("%1 -> %2")
                                     .arg(start.thread_names.join(", "), end.thread_names.join(", "));
    // Each pool thread more than at the start may hold an eventfd of its
    // own; fewer of them (idled out meanwhile) need not mean fewer
    // descriptors, since not every pool thread holds one (seen in CI: three
    // pool threads and no descriptor between them).
    const qsizetype more_pooled = std::max<qsizetype>(0, end.pooled - start.pooled);
    QVERIFY2(end.descriptors.size() <= start.descriptors.size() + more_pooled + 2,
             qPrintable(start.descriptors.join(", ") + "\n -> " + end.descriptors.join(", ") + "\n" + threads_seen));
    // The same for threads: a leak per file or child would show hundreds; Qt
    // may start one helper thread of its own late (seen once in CI: one more).
    QVERIFY2(end.threads - end.pooled <= start.threads - start.pooled + 1, qPrintable(threads_seen));
    // Qt's pools stay within their bound, a few per processor at most.
    QVERIFY2(end.pooled <= 2 * QThread::idealThreadCount(), qPrintable(threads_seen));
    if (memory_is_measurable)
        QVERIFY2(end.rss_kb - start.rss_kb < 20 * 1024,
                 qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(start.rss_kb).arg(end.rss_kb)));
    QCOMPARE(snapshot(fake_in.path()), fake_sources);
    QCOMPARE(snapshot(real_in.path()), real_sources);
}

QTEST_MAIN(LongBatchTest)
#include "test_long_batch.moc"

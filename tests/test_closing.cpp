// Closing the window during a batch, as a user does: the program must end,
// with no box, no notice and no title change after the window has gone, no
// encoder left running and nothing half-written left behind. Each case runs
// the real window in a child copy of this program, on a virtual X display,
// and watches that process end.

#include "support/test_support.h"
#include "support/window_driver.h"

#include "batch/output_names.h"
#include "batch/source_listing.h"
#include "tools/file_system.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <cstdio>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// Calls seen each time watched receives an event of that type.
class EventSpy : public QObject
{
public:
    EventSpy(QObject *watched, QEvent::Type type, std::function<void()> seen)
        : type_(type)
        , seen_(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type_)
            seen_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

// The child copy's side. It tells the test what it sees on standard output,
// one line at a time, and takes "close" on standard input.
void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Every box or chooser that opens, and every title change after the window
// has closed: none may come. And whether the window still answers while
// closing waits for the worker: a call queued as the close comes is carried
// out while closing is still under way.
class Watcher : public QObject
{
public:
    explicit Watcher(MainWindow &window)
        : window_(window)
    {
        qApp->installEventFilter(this);
        connect(&window, &QWidget::windowTitleChanged, this, [this](const QString &title) {
            if (closed_)
                say("title after close: " + title);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QDialog *>(watched))
                say("box: " + dialog->windowTitle());
        } else if (event->type() == QEvent::Close && watched == &window_) {
            if (!closed_) {
                QMetaObject::invokeMethod(
                    &window_,
                    [this] {
                        if (window_.app()->closing())
                            say("answered while closing");
                    },
                    Qt::QueuedConnection);
            }
            closed_ = true;
        }
        return false;
    }

private:
    MainWindow &window_;
    bool closed_ = false;
};

int run_child(const QStringList &setup)
{
    const QString mode = setup[0];
    // Set on the UI thread when closing starts waiting for a publish; it
    // outlives the window, whose end may still close.
    std::atomic<bool> waiting{false};
    MainWindow window;
    Watcher watcher(window);
    BatchState &state = window.app()->state();
    state.set_input_folder(setup[1]);
    state.set_output_folder(setup[2]);
    // Set on the UI thread when the status line is painted saying what
    // closing waits for: the window is not frozen.
    std::atomic<bool> painted{false};
    auto *status_line = window.findChild<QLabel *>(QStringLiteral("status_label"));
    EventSpy paints(status_line, QEvent::Paint, [&] {
        if (status_line->text().startsWith(QStringLiteral("Finishing")) && !painted.exchange(true))
            say("painted: " + status_line->text());
    });
    if (mode == "close two" || mode == "flush two") {
        BatchOptions options = state.options();
        options.jobs = 2;
        state.set_options(options);
    }
    if (mode.startsWith("flush") || mode == "dead drive") {
        // A drive that takes its time over the flush: the close comes while
        // the finished file is on its way into place, and the flush goes on
        // only once closing has waited its whole shutdown wait, gone on
        // waiting for the publish, and repainted the window saying so. The
        // limits are the real ones: after the publish the worker has its
        // ordinary wait for its last steps. A dead drive never ends the
        // flush, and closing gives up at its limit.
        if (mode == "dead drive")
            set_limit(state, &TimeLimits::publish_wait_ms, 0);
        QObject::connect(window.app(), &EncoderApp::waiting_for_publish, [&] { waiting = true; });
        set_flush_observer([&, dead = mode == "dead drive"](const Path &path) {
            if (!path.text().endsWith(".part"))
                return;
            QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
            while (!waiting || !painted)
                QThread::yieldCurrentThread();
            if (dead) {
                std::mutex never;
                std::unique_lock hold(never);
                std::condition_variable().wait(hold, [] { return false; });
            }
        });
    }
    QSocketNotifier commands(0, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &window, [&] {
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stdin))
            commands.setEnabled(false); // the test has nothing more to say
        else if (QByteArray(line).trimmed() == "close")
            window.close();
    });
    window.show();
    say(QStringLiteral("window %1").arg(window.winId()));
    window.app()->start();
    const int status = QApplication::exec();
    say("ended");
    return status;
}

} // namespace

class ClosingTest : public QObject
{
    Q_OBJECT
private slots:
    void closing_mid_file_ends_the_program_data();
    void closing_mid_file_ends_the_program();
    void closing_during_the_flush_keeps_the_file_data();
    void closing_during_the_flush_keeps_the_file();
    void closing_with_two_files_running_ends_both();
    void closing_gives_up_on_a_dead_drive();
    void losing_the_display_stops_the_batch();

private:
    struct Child {
        QProcess process;
        QStringList lines;
        bool wait_for_line(const QString &start);
        void finish();
    };
    void start_child(Child &child, const QString &mode, const QString &in, const QString &out,
                     QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
    // What support/close_window.py does to the child's window.
    static void act_on_window(const Child &child, const QString &how);
};

namespace {

// a.mp4, and the output an earlier run made of it, which must stay as it is.
void one_source_and_its_earlier_output(const QTemporaryDir &in, const QTemporaryDir &out)
{
    write_bytes(in.filePath("a.mp4"), 64);
    write_text(out.filePath("a_encoded.mp4"), "an earlier encode");
}

} // namespace

bool ClosingTest::Child::wait_for_line(const QString &start)
{
    for (;;) {
        while (process.canReadLine()) {
            lines << QString::fromUtf8(process.readLine()).trimmed();
            if (lines.last().startsWith(start))
                return true;
        }
        if (process.state() == QProcess::NotRunning || !process.waitForReadyRead(-1)) {
            lines << QString::fromUtf8(process.readAll()).split('\n');
            return false;
        }
    }
}

void ClosingTest::Child::finish()
{
    process.closeWriteChannel();
    process.waitForFinished(-1);
    lines << QString::fromUtf8(process.readAll()).split('\n', Qt::SkipEmptyParts);
}

void ClosingTest::start_child(Child &child, const QString &mode, const QString &in, const QString &out,
                              QProcess::ProcessChannelMode channels)
{
    start_copy_of_this_program(child.process, "KESTROVA_TEST_CLOSING", mode + '\n' + in + '\n' + out, channels);
    QVERIFY(child.process.waitForStarted(-1));
}

void ClosingTest::act_on_window(const Child &child, const QString &how)
{
    const QStringList window = child.lines.filter(QRegularExpression("^window "));
    QCOMPARE(window.size(), 1);
    QProcess actor;
    actor.setProcessChannelMode(QProcess::ForwardedChannels);
    actor.start(qEnvironmentVariable("KESTROVA_XLIB_PYTHON", "python3"),
                {QFINDTESTDATA("support/close_window.py"), how, window.first().section(' ', 1)});
    QVERIFY(actor.waitForFinished(-1));
    QCOMPARE(actor.exitCode(), 0);
}

void ClosingTest::closing_mid_file_ends_the_program_data()
{
    QTest::addColumn<bool>("by_window_system");
    QTest::newRow("close()") << false;
    QTest::newRow("the window system's close button") << true;
}

void ClosingTest::closing_mid_file_ends_the_program()
{
    QFETCH(bool, by_window_system);
    QTemporaryDir in, out;
    // Both have outputs from an earlier run: the first file listed replaces
    // its own, the second is closed on.
    for (const char *name : {"a", "b"}) {
        write_bytes(in.filePath(QString(name) + ".mp4"), 64);
        QFile old(out.filePath(QString(name) + "_encoded.mp4"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier encode") > 0);
    }
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    encoder.release(1);

    Child child;
    start_child(child, "close", in.path(), out.path());
    QVERIFY(child.wait_for_line("window "));
    QVERIFY(encoder.wait_until_started(2));
    const QString first = encoder.output_of(1);
    const QString second = encoder.output_of(2);
    const QByteArray first_output = read_all(out.filePath(first));
    QVERIFY(first_output.startsWith("video from"));
    if (by_window_system) {
        act_on_window(child, "--close");
        if (QTest::currentTestFailed())
            return;
    } else {
        child.process.write("close\n");
    }
    child.finish();

    QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.process.exitCode(), 0);
    // The event loop returned: nothing kept the program alive.
    QVERIFY2(child.lines.contains("ended"), qPrintable(child.lines.join('\n')));
    QCOMPARE(child.lines.filter("box:"), QStringList());
    QCOMPARE(child.lines.filter("title after close:"), QStringList());
    // The window answered while closing waited for the worker to end its
    // encoder: the wait did not block it.
    QVERIFY2(child.lines.contains("answered while closing"), qPrintable(child.lines.join('\n')));
    for (const qint64 pid : encoder.pids())
        QVERIFY(process_gone(pid));
    // The file under way left nothing; the batch's and the earlier outputs stay.
    QCOMPARE(entries(out.path()), QStringList({"a_encoded.mp4", "b_encoded.mp4"}));
    QCOMPARE(read_all(out.filePath(first)), first_output);
    QCOMPARE(read_all(out.filePath(second)), QByteArray("an earlier encode"));
}

void ClosingTest::closing_during_the_flush_keeps_the_file_data()
{
    QTest::addColumn<bool>("two_at_once");
    QTest::newRow("one file") << false;
    // The file started last is still encoding: closing names the one it
    // waits for, and ends the other.
    QTest::newRow("beside a file still encoding") << true;
}

void ClosingTest::closing_during_the_flush_keeps_the_file()
{
    QFETCH(bool, two_at_once);
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    if (two_at_once)
        write_bytes(in.filePath("b.mp4"), 64);
    // The batch takes the folder's files in listing order: the first listed
    // is flushed; the second, begun after it, encodes on.
    const QString flushed = list_folder(Path::from_text(in.path())).names.value(0).text();
    const QString flushed_output = output_name(Path::from_text(flushed)).text();
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    if (!two_at_once)
        encoder.release();

    Child child;
    start_child(child, two_at_once ? "flush two" : "flush", in.path(), out.path());
    if (two_at_once) {
        QVERIFY(encoder.wait_until_started(2));
        encoder.release(encoder.output_of(1) == flushed_output ? 1 : 2);
    }
    child.finish();

    QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.process.exitCode(), 0);
    QVERIFY2(child.lines.contains("ended"), qPrintable(child.lines.join('\n')));
    QCOMPARE(child.lines.filter("box:"), QStringList());
    // While it waited, the window was painted, saying why.
    QCOMPARE(child.lines.filter("painted:"), QStringList{"painted: Finishing " + flushed + "\u2026"});
    // The complete encode was published whole, and nothing else is left.
    QVERIFY2(entries(out.path()) == QStringList{flushed_output},
             qPrintable(entries(out.path()).join(' ') + " | " + child.lines.join(" | ")));
    QVERIFY(read_all(out.filePath(flushed_output)).startsWith("video from"));
    for (const qint64 pid : encoder.pids())
        QVERIFY(process_gone(pid));
}

void ClosingTest::closing_with_two_files_running_ends_both()
{
    // Two files encoded at once, a third waiting: closing ends both
    // encoders, starts nothing more and leaves every earlier output as it was.
    QTemporaryDir in, out;
    for (const char *name : {"a", "b", "c"}) {
        write_bytes(in.filePath(QString(name) + ".mp4"), 64);
        QFile old(out.filePath(QString(name) + "_encoded.mp4"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier encode") > 0);
    }
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);

    Child child;
    start_child(child, "close two", in.path(), out.path());
    QVERIFY(child.wait_for_line("window "));
    QVERIFY(encoder.wait_until_started(2));
    child.process.write("close\n");
    child.finish();

    QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.process.exitCode(), 0);
    QVERIFY2(child.lines.contains("ended"), qPrintable(child.lines.join('\n')));
    QCOMPARE(child.lines.filter("box:"), QStringList());
    QCOMPARE(encoder.pids().size(), 2);
    for (const qint64 pid : encoder.pids())
        QVERIFY(process_gone(pid));
    QCOMPARE(entries(out.path()), QStringList({"a_encoded.mp4", "b_encoded.mp4", "c_encoded.mp4"}));
    for (const char *name : {"a", "b", "c"})
        QCOMPARE(read_all(out.filePath(QString(name) + "_encoded.mp4")), QByteArray("an earlier encode"));
}

void ClosingTest::closing_gives_up_on_a_dead_drive()
{
    // The output drive stopped answering during the flush (a network share
    // gone): closing paints, waits its limit, says which file it gave up,
    // and ends; the earlier output under that name is as it was.
    QTemporaryDir in, out;
    one_source_and_its_earlier_output(in, out);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    encoder.release();

    Child child;
    start_child(child, "dead drive", in.path(), out.path());
    child.finish();
    QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.process.exitCode(), 1);
    QCOMPARE(child.lines.filter("painted:"), QStringList{"painted: Finishing a.mp4\u2026"});
    QVERIFY2(child.lines.contains("Closing: gave up waiting for a.mp4 to reach the drive; its earlier output, if any, "
                                  "is unchanged, and every other file finished is kept"),
             qPrintable(child.lines.join('\n')));
    QCOMPARE(child.lines.filter("box:"), QStringList());
    QCOMPARE(read_all(out.filePath("a_encoded.mp4")), QByteArray("an earlier encode"));
}

void ClosingTest::losing_the_display_stops_the_batch()
{
    // The display goes away mid-file (the X server ends, a forwarded
    // connection drops): there is no window to close, but the batch ends as
    // if there were, its encoder stopped and nothing half-written left.
    QTemporaryDir in, out;
    one_source_and_its_earlier_output(in, out);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);

    Child child;
    // Its standard error too: that is where it says why it ended.
    start_child(child, "close", in.path(), out.path(), QProcess::MergedChannels);
    QVERIFY(child.wait_for_line("window "));
    QVERIFY(encoder.wait_until_started());
    act_on_window(child, "--disconnect");
    if (QTest::currentTestFailed())
        return;
    child.finish();

    QVERIFY2(child.process.exitStatus() == QProcess::NormalExit && child.process.exitCode() == 1,
             qPrintable(child.lines.join('\n')));
    QVERIFY2(child.lines.contains("Kestrova: the display has gone; the batch was stopped."),
             qPrintable(child.lines.join('\n')));
    QCOMPARE(child.lines.filter("box:"), QStringList());
    for (const qint64 pid : encoder.pids())
        QVERIFY(process_gone(pid));
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
    QCOMPARE(read_all(out.filePath("a_encoded.mp4")), QByteArray("an earlier encode"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (const QString setup = qEnvironmentVariable("KESTROVA_TEST_CLOSING"); !setup.isEmpty())
        return run_child(setup.split('\n'));
    ClosingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_closing.moc"

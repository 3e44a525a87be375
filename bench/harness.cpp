// Drives the real window (offscreen) for bench/run, and prints what it
// measured as "key=value" lines.
//
//   harness batch IN OUT RES   one whole batch through the window
//   harness stop IN OUT        STOP once the first file shows progress
//   harness stop-at IN OUT RES PERCENT  STOP once the file reaches PERCENT
//                              (a long file's pieces stay for the next batch)
//   harness probe-stop IN OUT  STOP once the (hanging) probe has started
//   harness scale IN OUT       one long batch of tiny clips: the program's own
//                              CPU per file over the first and the last tenth
//                              of the files, and its memory as it goes
//   harness first-encoder IN OUT  START to the first encoder running, then STOP
//   harness durability OUT     what publishing each finished file durably
//                              costs: each file of OUT written anew, flushed,
//                              renamed onto itself, the folder flushed
// KESTROVA_BENCH_SINGLE_PASS=1: every source in one pass, however long (as
// before long sources went in pieces). KESTROVA_BENCH_JOBS=N: N files at once.
// KESTROVA_BENCH_COPY=1: pictures that already play on a TV are copied.

#include "support/child_processes.h"
#include "tools/file_system.h"
#include "window/dialogs.h"
#include "window/main_window.h"

#include <QDir>
#include <QFile>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

using namespace kestrova;

namespace {

double now_realtime_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

double seconds(const timeval &tv)
{
    return double(tv.tv_sec) + double(tv.tv_usec) / 1e6;
}

double self_cpu_s()
{
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    return seconds(self.ru_utime) + seconds(self.ru_stime);
}

// Resident memory now (not the peak), from the kernel's own count.
double resident_mb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

bool child_running(const QString &name)
{
    return kestrova::testing::child_commands().contains(name);
}

bool encoder_running()
{
    return child_running(QStringLiteral("ffmpeg"));
}

// Reports the moment the window is first painted.
class ShownProbe : public QObject
{
public:
    double shown_ms = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && shown_ms == 0)
            shown_ms = now_realtime_ms();
        return false;
    }
};

// As a finished encode leaves it: a fresh file whose data is still only in
// the page cache. Prints the median and total of flush + rename + folder
// flush over the files.
int durability(const QString &folder)
{
    QList<double> costs;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        const QString final_path = QDir(folder).filePath(name);
        const QString fresh = QDir(folder).filePath(QLatin1Char('.') + name + QStringLiteral(".bench"));
        QFile source(final_path);
        QFile copy(fresh);
        if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) || copy.write(source.readAll()) < 0)
            return 1;
        copy.close();
        QElapsedTimer clock;
        clock.start();
        if (flush_file(Path::from_text(fresh)))
            return 1;
        std::filesystem::rename(Path::from_text(fresh).native(), Path::from_text(final_path).native());
        flush_folder(Path::from_text(folder));
        costs.append(double(clock.nsecsElapsed()) / 1e6);
    }
    if (costs.isEmpty())
        return 1;
    std::sort(costs.begin(), costs.end());
    double total = 0;
    for (const double cost : costs)
        total += cost;
    std::printf("publish_median_ms=%.2f\npublish_total_ms=%.1f\n", costs[costs.size() / 2], total);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.size() == 2 && args[0] == "durability")
        return durability(args[1]);
    const QStringList modes{"batch", "stop", "stop-at", "probe-stop", "scale", "first-encoder"};
    if (args.size() < 3 || !modes.contains(args[0])) {
        std::fputs("usage: harness batch IN OUT RES | stop IN OUT | stop-at IN OUT RES PERCENT | probe-stop IN OUT"
                   " | scale IN OUT"
                   " | first-encoder IN OUT | durability OUT\n",
                   stderr);
        return 2;
    }

    QApplication app(argc, argv);
    MainWindow root;
    ShownProbe shown;
    root.installEventFilter(&shown);
    EncoderApp &encoder = *root.app();
    root.show();

    encoder.state().set_input_folder(args[1]);
    encoder.state().set_output_folder(args[2]);
    encoder.state().set_resolution_choice(args.value(3, QStringLiteral("1080")));
    if (qEnvironmentVariableIntValue("KESTROVA_BENCH_SINGLE_PASS") == 1) {
        TimeLimits limits = encoder.state().limits();
        limits.long_source_ms = std::numeric_limits<int>::max();
        encoder.state().set_limits(limits);
    }
    BatchOptions options = encoder.state().options();
    // KESTROVA_BENCH_TREE=1: the input is a tree, taken with its subfolders
    // as the window's "Include subfolders" box takes it.
    if (qEnvironmentVariableIntValue("KESTROVA_BENCH_TREE") == 1)
        options.recursive = true;
    // KESTROVA_BENCH_JOBS=N: N files at once instead of the machine's own
    // choice; 1 sets the batch beside a plain loop that runs one at a time.
    if (const int jobs = qEnvironmentVariableIntValue("KESTROVA_BENCH_JOBS"); jobs > 0)
        options.jobs = jobs;
    // KESTROVA_BENCH_COPY=1: "Copy video that already plays on a TV" ticked.
    if (qEnvironmentVariableIntValue("KESTROVA_BENCH_COPY") == 1)
        options.copy_playable = true;
    encoder.state().set_options(options);

    // The closing box is answered as it comes, and the run ends with it;
    // the harness adds no wake-ups of its own during the batch.
    QString box_title;
    Dialogs::answer_boxes_with([&](const ShownBox &box) {
        box_title = box.title;
        QTimer::singleShot(0, &app, &QApplication::quit);
    });

    QElapsedTimer batch_clock;
    // What the program had spent before START (its start-up and the
    // window's), which a batch's own cost leaves out.
    double cpu_at_start_s = 0;
    QTimer::singleShot(0, [&] {
        cpu_at_start_s = self_cpu_s();
        batch_clock.start();
        encoder.start();
    });

    // stop: STOP at the first progress report, then watch for the encoder's end.
    double stop_ms = -1;
    QElapsedTimer since_stop;
    QTimer stop_watch;
    QObject::connect(&stop_watch, &QTimer::timeout, [&] {
        if (stop_ms < 0 && !encoder_running())
            stop_ms = double(since_stop.nsecsElapsed()) / 1e6;
    });
    if (args[0] == "stop") {
        QObject::connect(&encoder.display(), &BatchDisplay::file_progress_changed, &stop_watch, [&](int value) {
            if (value > 0 && !since_stop.isValid() && encoder_running()) {
                since_stop.start();
                encoder.abort();
                stop_watch.start(2);
            }
        });
    }

    // stop-at: STOP once the file's bar reaches the percentage.
    if (args[0] == "stop-at") {
        const int at = args.value(4).toInt();
        QObject::connect(&encoder.display(), &BatchDisplay::file_progress_changed, &app, [&encoder, at](int value) {
            if (value >= at && !encoder.state().abort_flag)
                encoder.abort();
        });
    }

    // probe-stop: STOP as soon as the probe runs, then time until the
    // closing box is asked for.
    double probe_stop_ms = -1;
    QTimer probe_watch;
    if (args[0] == "probe-stop") {
        QObject::connect(&probe_watch, &QTimer::timeout, [&] {
            if (!since_stop.isValid() && child_running(QStringLiteral("ffprobe"))) {
                since_stop.start();
                encoder.abort();
                probe_watch.stop();
            }
        });
        QObject::connect(&encoder.display(), &BatchDisplay::message_requested, &probe_watch, [&] {
            if (since_stop.isValid())
                probe_stop_ms = double(since_stop.nsecsElapsed()) / 1e6;
        });
        // Only once the file has begun: before it, START's own check runs
        // "ffprobe -version", and STOP then would end the check, not a probe.
        QObject::connect(&encoder.display(), &BatchDisplay::file_started, &probe_watch, [&] { probe_watch.start(2); });
    }

    // scale: the program's own CPU and resident memory when file 1, the
    // first file after the first tenth, and the first of the last tenth
    // start; the harness does nothing else during the batch.
    int files = 0;
    int first_tenth_end = 0, last_tenth_start = 0;
    double cpu_start = 0, cpu_first_tenth = 0, cpu_last_tenth = 0;
    double cpu_end = 0;
    double rss_first_tenth = -1, rss_end = -1;
    if (args[0] == "scale") {
        QObject::connect(&encoder.display(), &BatchDisplay::file_started, &app, [&](int number, int total) {
            if (number == 1) {
                files = total;
                first_tenth_end = qMax(1, total / 10) + 1;
                last_tenth_start = total - qMax(1, total / 10) + 1;
                cpu_start = self_cpu_s();
            }
            if (number == first_tenth_end) {
                cpu_first_tenth = self_cpu_s();
                rss_first_tenth = resident_mb();
            }
            if (number == last_tenth_start)
                cpu_last_tenth = self_cpu_s();
        });
        // The end of the last file, before the closing box.
        QObject::connect(&encoder.display(), &BatchDisplay::batch_ended, &app, [&] {
            cpu_end = self_cpu_s();
            rss_end = resident_mb();
        });
    }

    // first-encoder: START to the first ffmpeg child, then STOP. Watched
    // from the first file's start: the window's own check of the encoder
    // (ffmpeg -version) may still be running before.
    double first_encoder_ms = -1;
    QTimer encoder_watch;
    bool file_begun = false;
    if (args[0] == "first-encoder") {
        QObject::connect(&encoder.display(), &BatchDisplay::file_started, &app, [&] { file_begun = true; });
        QObject::connect(&encoder_watch, &QTimer::timeout, [&] {
            if (first_encoder_ms < 0 && file_begun && encoder_running()) {
                first_encoder_ms = double(batch_clock.nsecsElapsed()) / 1e6;
                encoder.abort();
                encoder_watch.stop();
            }
        });
        encoder_watch.start(1);
    }

    app.exec();
    const double batch_s = double(batch_clock.nsecsElapsed()) / 1e9;

    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    const QByteArray launch = qgetenv("KESTROVA_BENCH_LAUNCH_MS");
    std::printf("box=%s\n", qPrintable(box_title));
    std::printf("batch_wall_s=%.3f\n", batch_s);
    std::printf("self_cpu_s=%.4f\n", seconds(self.ru_utime) + seconds(self.ru_stime));
    std::printf("self_system_cpu_s=%.4f\n", seconds(self.ru_stime));
    std::printf("batch_self_cpu_s=%.4f\n", seconds(self.ru_utime) + seconds(self.ru_stime) - cpu_at_start_s);
    std::printf("children_cpu_s=%.3f\n", seconds(children.ru_utime) + seconds(children.ru_stime));
    std::printf("peak_rss_mb=%.1f\n", double(self.ru_maxrss) / 1024.0);
    if (!launch.isEmpty())
        std::printf("shown_ms=%.1f\n", shown.shown_ms - launch.toDouble());
    if (stop_ms >= 0)
        std::printf("stop_ms=%.1f\n", stop_ms);
    if (probe_stop_ms >= 0)
        std::printf("probe_stop_ms=%.1f\n", probe_stop_ms);
    if (first_encoder_ms >= 0)
        std::printf("first_encoder_ms=%.1f\n", first_encoder_ms);
    if (files > 0) {
        const int tenth = qMax(1, files / 10);
        std::printf("files=%d\n", files);
        std::printf("cpu_per_file_ms=%.3f\n", (cpu_end - cpu_start) * 1000.0 / files);
        std::printf("cpu_first_tenth_ms=%.3f\n", (cpu_first_tenth - cpu_start) * 1000.0 / tenth);
        std::printf("cpu_last_tenth_ms=%.3f\n", (cpu_end - cpu_last_tenth) * 1000.0 / tenth);
        std::printf("rss_first_tenth_mb=%.1f\n", rss_first_tenth);
        std::printf("rss_end_mb=%.1f\n", rss_end);
    }
    return 0;
}

// The drives and second runs of real life: a FAT stick that ignores case,
// two programs writing one output, a folder changed mid-batch, a second run
// in the same folder, a folder that cannot be read, names at the length
// limit, and a program killed mid-file. Real file systems where it matters
// (a FAT image when run as root), the real worker body, fake encoders held
// at handshakes.

#include "batch/batch_run.h"
#include "batch/output_names.h"
#include "batch/batch_state.h"
#include "batch/file_encode.h"
#include "support/test_support.h"
#include "tools/file_system.h"
#include "tools/output_folder.h"
#include "tools/private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <thread>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kestrova;
using namespace kestrova::testing;
namespace fs = std::filesystem;

namespace {

// Sets a file's modification time to seconds before the real time now (a
// negative number: after it), as a machine would that sets the time itself.
void set_age(const QString &path, qint64 seconds)
{
    const timespec then{std::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
}

// A file's modification time, in whole seconds.
qint64 modified(const QString &path)
{
    struct stat status {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? qint64(status.st_mtim.tv_sec) : -1;
}

// A FAT file system in a small image, mounted for one test (needs root): by
// the kernel where it has vfat, else through FUSE, which ignores case the
// same way a USB stick does.
class FatMount
{
public:
    FatMount()
    {
        if (geteuid() != 0) {
            skip_ = QStringLiteral("needs root to mount a FAT image");
            return;
        }
        const QString image = dir_.filePath(QStringLiteral("stick.img"));
        mount_point_ = dir_.filePath(QStringLiteral("stick"));
        QDir().mkpath(mount_point_);
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(32 * 1024 * 1024)) {
            skip_ = QStringLiteral("cannot make the image");
            return;
        }
        file.close();
        if (QProcess::execute(QStringLiteral("mkfs.vfat"), {QStringLiteral("-F"), QStringLiteral("32"), image}) != 0) {
            skip_ = QStringLiteral("mkfs.vfat failed (dosfstools)");
            return;
        }
        if (quiet(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, mount_point_})) {
            unmount_ = {QStringLiteral("umount"), mount_point_};
        } else if (quiet(QStringLiteral("fusefat"),
                         {QStringLiteral("-o"), QStringLiteral("rw+"), image, mount_point_})) {
            unmount_ = {QStringLiteral("fusermount"), QStringLiteral("-u"), mount_point_};
        } else {
            skip_ = QStringLiteral("neither the kernel nor fusefat mounts FAT here");
        }
    }
    ~FatMount()
    {
        if (!unmount_.isEmpty())
            quiet(unmount_.first(), unmount_.mid(1));
    }
    QString skip_reason() const { return skip_; }
    QString path() const { return mount_point_; }

private:
    static bool quiet(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(program, args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QTemporaryDir dir_;
    QString mount_point_;
    QStringList unmount_;
    QString skip_;
};

} // namespace

class DrivesTest : public QObject
{
    Q_OBJECT
private slots:
    void names_the_drive_takes_for_one_file_clash_data();
    void names_the_drive_takes_for_one_file_clash();
    void two_programs_never_take_each_others_output();
    void finished_file_reaches_the_drive_before_its_name();
    void batch_keeps_its_input_folder_but_follows_output_and_maximum();
    void second_run_in_the_same_folder_skips_its_own_outputs();
    void unreadable_input_folder_is_reported();
    void long_name_not_utf8_gets_a_short_temporary_name();
    void killed_program_takes_its_encoder_and_leaves_nothing_for_long();
    void planted_links_are_never_followed_data();
    void planted_links_are_never_followed();
    void locks_of_other_machines_data();
    void locks_of_other_machines();
    void a_lock_taken_over_is_left_to_its_new_owner();
    void a_subfolder_holds_a_private_folder_only_while_a_file_is_written_there();
    void a_source_gone_mid_encode_is_not_published();
    void a_private_folder_never_takes_a_name_already_there();
    void skip_done_takes_only_whole_outputs_of_the_source_data();
    void skip_done_takes_only_whole_outputs_of_the_source();
};

void DrivesTest::names_the_drive_takes_for_one_file_clash_data()
{
    QTest::addColumn<bool>("fat");
    QTest::newRow("FAT stick: one file, one clash") << true;
    QTest::newRow("case-sensitive disk: two files") << false;
}

void DrivesTest::names_the_drive_takes_for_one_file_clash()
{
    QFETCH(bool, fat);
    std::unique_ptr<FatMount> stick;
    QTemporaryDir plain, in;
    QString out = plain.path();
    if (fat) {
        stick = std::make_unique<FatMount>();
        if (!stick->skip_reason().isEmpty())
            QSKIP(qPrintable(stick->skip_reason()));
        out = stick->path();
    }
    // Two sources whose outputs differ only in case; their sizes tell them apart.
    make_clip(in.filePath("Clip.mkv"), "testsrc2=s=320x180:r=5:d=0.4", 0, {"-c:v", "libx264", "-preset", "ultrafast"});
    make_clip(in.filePath("clip.mov"), "testsrc2=s=160x90:r=5:d=0.4", 0, {"-c:v", "libx264", "-preset", "ultrafast"});
    Batch batch(in.path(), out);
    batch.run();
    if (!fat) {
        QCOMPARE(batch.counts().successful, 2);
        QCOMPARE(entries(out), QStringList({"Clip_encoded.mp4", "clip_encoded.mp4"}));
        return;
    }
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(batch.counts().failed, 1);
    const QStringList details = batch.details();
    QCOMPARE(details.size(), 1);
    QVERIFY2(details[0].contains(": would overwrite ")
                 && details[0].endsWith(", which an earlier file of this batch wrote"),
             qPrintable(details[0]));
    // The output left is the one reported as encoded.
    const bool mkv_failed = details[0].startsWith("Clip.mkv:");
    const QStringList left = entries(out);
    QVERIFY2(left.size() == 1, qPrintable(left.join(" | ")));
    QCOMPARE(video_size(QDir(out).filePath(left[0])), mkv_failed ? QSize(160, 90) : QSize(320, 180));
}

void DrivesTest::two_programs_never_take_each_others_output()
{
    // Two batches, as two windows would run them, with sources of one name
    // and one output folder. The first's encode outlasts the stale age: its
    // heartbeat keeps its locks young, so the second never takes them for a
    // dead writer's. The test ages the locks as time would and waits for the
    // heartbeat (due at every turn here) to renew them.
    QTemporaryDir in_a, in_b, out;
    write_bytes(in_a.filePath("clip.mp4"), 64, 1);
    write_bytes(in_b.filePath("clip.mp4"), 64, 2);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);

    Batch first(in_a.path(), out.path());
    set_limit(first.state, &TimeLimits::lock_heartbeat_ms, 0);
    std::thread first_worker([&] { first.run(); });
    QVERIFY(encoder.wait_until_started());
    const QString work = work_folder(out.path());
    const QString temporary = work + "/.clip_encoded.mp4.part";
    const QByteArray first_work = read_all(temporary);
    QVERIFY(!first_work.isEmpty());
    const QStringList locks = {out.filePath(".clip_encoded.mp4.part.lock"), work + ".lock"};
    const auto two_days_ago = fs::file_time_type::clock::now() - std::chrono::hours(48);
    for (const QString &lock : locks)
        fs::last_write_time(QFile::encodeName(lock).toStdString(), two_days_ago);
    const auto renewed = [&] {
        for (const QString &lock : locks) {
            if (fs::last_write_time(QFile::encodeName(lock).toStdString()) <= two_days_ago)
                return false;
        }
        return true;
    };
    QVERIFY(QTest::qWaitFor(renewed, 120000));

    // The second finds the output taken, and touches neither the first's
    // work in progress nor its lock.
    Batch second(in_b.path(), out.path());
    second.run();
    QCOMPARE(second.counts().failed, 1);
    QCOMPARE(second.details(), QStringList{"clip.mp4: another Kestrova (on host " + QSysInfo::machineHostName()
                                           + ") is writing clip_encoded.mp4"});
    QCOMPARE(encoder.pids().size(), 1);
    QVERIFY(QFileInfo(work).isDir());
    QCOMPARE(read_all(temporary), first_work);

    encoder.release();
    first_worker.join();
    QCOMPARE(first.counts().successful, 1);
    QCOMPARE(read_all(out.filePath("clip_encoded.mp4")), "video from " + in_a.filePath("clip.mp4").toUtf8());
    QCOMPARE(entries(out.path()), QStringList{"clip_encoded.mp4"});
}

void DrivesTest::finished_file_reaches_the_drive_before_its_name()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    const QString output = out.filePath("a_encoded.mp4");
    // At each flush: what was flushed, and whether the final name existed.
    QStringList flushes;
    QString temporary;
    set_flush_observer([&](const Path &path) {
        if (temporary.isEmpty())
            temporary = work_folder(out.path()) + "/.a_encoded.mp4.part";
        flushes << QStringLiteral("%1 %2").arg(path.text(), QFile::exists(output) ? "visible" : "hidden");
    });
    Batch batch(in.path(), out.path());
    batch.run();
    set_flush_observer({});
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(flushes, QStringList({temporary + " hidden", out.path() + " visible"}));
}

void DrivesTest::batch_keeps_its_input_folder_but_follows_output_and_maximum()
{
    // While the first file encodes the user picks another input folder, with
    // a file of the same name, another output folder and the other maximum.
    QTemporaryDir in, other_in, out, other_out;
    for (const char *name : {"a.mp4", "b.mp4"}) {
        write_bytes(in.filePath(name), 64);
        write_bytes(other_in.filePath(name), 64, 7);
    }
    FakeTools tools;
    tools.add("ffprobe", probe_script(1920, 1080, 10.0));
    HeldEncoder encoder(tools);
    Batch batch(in.path(), out.path(), "1080");
    // One file after another: the second begins after the change.
    one_at_a_time(batch.state);
    std::thread worker([&] { batch.run(); });
    QVERIFY(encoder.wait_until_started());
    batch.state.set_input_folder(other_in.path());
    batch.state.set_output_folder(other_out.path());
    batch.state.set_resolution_choice("720");
    encoder.release();
    worker.join();

    QCOMPARE(batch.counts().successful, 2);
    // Each name was read from the folder listed, wherever its output went:
    // the first file's to the folder it began with, the second's to the new one.
    const QString first = batch.recorder.statuses()[0].section(": ", 1).section('.', 0, 0);
    const QString second = first == "a" ? "b" : "a";
    QCOMPARE(read_all(out.filePath(first + "_encoded.mp4")), "video from " + in.filePath(first + ".mp4").toUtf8());
    QCOMPARE(read_all(other_out.filePath(second + "_encoded.mp4")),
             "video from " + in.filePath(second + ".mp4").toUtf8());
    QCOMPARE(entries(out.path()), QStringList{first + "_encoded.mp4"});
    QCOMPARE(encoder.arguments().size(), 2);
    QVERIFY(encoder.arguments()[0].contains(" -vf scale=1920:1080 "));
    QVERIFY(encoder.arguments()[1].contains(" -vf scale=1280:720 "));
    QCOMPARE(entries(other_in.path()), QStringList({"a.mp4", "b.mp4"}));
    // The closing box names the output folder as it stands at the end.
    QVERIFY(batch.recorder.messages().last().text.endsWith("Output folder: " + other_out.path()));
}

void DrivesTest::second_run_in_the_same_folder_skips_its_own_outputs()
{
    // Outputs beside the sources: the second run lists the first one's
    // outputs, which are not videos of the user's.
    QTemporaryDir both;
    QVERIFY(QFile::copy(clip("small.mp4"), both.filePath("a.mp4")));
    QVERIFY(QFile::copy(clip("small.mp4"), both.filePath("clip.mp4")));
    QVERIFY(QFile::copy(clip("matroska.mkv"), both.filePath("clip.mkv")));
    const auto sources = snapshot(both.path());

    ino_t earlier = 0;
    for (int run = 1; run <= 2; ++run) {
        Batch batch(both.path(), both.path() + "/");
        batch.run();
        // "clip.mp4" and "clip.mkv" share an output name: one of them is refused.
        QCOMPARE(batch.recorder.total_maximums(), QList<int>{3});
        QCOMPARE(batch.counts().successful, 2);
        QCOMPARE(batch.counts().failed, 1);
        QVERIFY(batch.details()[0].endsWith(": would overwrite clip_encoded.mp4, which an earlier file of this "
                                            "batch wrote"));
        QVERIFY(run == 1
                || batch.lines.any_contains("Not encoding " + both.filePath("a_encoded.mp4")
                                            + ": it is the output of another file of this folder"));
        QCOMPARE(entries(both.path()),
                 QStringList({"a.mp4", "a_encoded.mp4", "clip.mkv", "clip.mp4", "clip_encoded.mp4"}));
        // The second run replaced the first's output with a new file.
        struct stat now {
        };
        QCOMPARE(::stat(QFile::encodeName(both.filePath("a_encoded.mp4")).constData(), &now), 0);
        QVERIFY(now.st_ino != earlier);
        earlier = now.st_ino;
    }
    for (auto it = sources.begin(); it != sources.end(); ++it)
        QVERIFY2(read_all(it.key()) == it.value(), qPrintable(it.key()));
}

void DrivesTest::unreadable_input_folder_is_reported()
{
    QTemporaryDir parent, out;
    const QString gone = parent.filePath("gone");
    Batch batch(gone, out.path());
    batch.run();
    QCOMPARE(batch.recorder.statuses(), QStringList{"Not started: the input folder cannot be read."});
    QCOMPARE(batch.recorder.messages().size(), 1);
    const DisplayRecorder::Message box = batch.recorder.messages()[0];
    QCOMPARE(box.kind, BatchDisplay::MessageKind::Error);
    QCOMPARE(box.title, QString("Cannot Read Input Folder"));
    QCOMPARE(box.text, "The input folder cannot be read:\n\n" + gone + "\n\nNo such file or directory");
    QVERIFY(batch.lines.any_contains("Cannot list the input folder " + gone + ": No such file or directory"));
    QVERIFY(batch.recorder.total_maximums().isEmpty());
}

void DrivesTest::long_name_not_utf8_gets_a_short_temporary_name()
{
    // A 246-byte Latin-1 name: its 254-byte output fits the drive's limit,
    // while its temporary name spelled in ASCII would not.
    QTemporaryDir in, out;
    const RemovedByBytes in_gone(in.path()), out_gone(out.path());
    const std::string stem = "caf\xe9-" + std::string(237, 'x');
    const std::string name = stem + ".mp4";
    QCOMPARE(int(name.size()), 246);
    const fs::path folder(QFile::encodeName(out.path()).toStdString());
    fs::copy_file(QFile::encodeName(clip("small.mp4")).toStdString(),
                  fs::path(QFile::encodeName(in.path()).toStdString()) / name);
    const Path output(folder / (stem + "_encoded.mp4"));
    const Path temporary = temporary_output(output);
    QVERIFY(int(output_lock(temporary).file_name().native().native().size()) <= name_limit);
    // A leftover of an earlier run under the short name is found and removed.
    QFile leftover(temporary.text());
    QVERIFY(leftover.open(QIODevice::WriteOnly) && leftover.write("half of an older run") > 0);
    leftover.close();

    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    QVERIFY(fs::is_regular_file(output.native()));
    QCOMPARE(int(std::distance(fs::directory_iterator(folder), fs::directory_iterator())), 1);
}

void DrivesTest::killed_program_takes_its_encoder_and_leaves_nothing_for_long()
{
    // The program killed outright mid-file (SIGKILL: no handler runs). This
    // test program plays it, running a batch in a child copy of itself.
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    QProcess program;
    start_copy_of_this_program(program, "KESTROVA_TEST_BATCH", in.path() + '\n' + out.path());
    QVERIFY(encoder.wait_until_started());
    const qint64 encoder_pid = encoder.pids()[0];
    QElapsedTimer since_kill;
    since_kill.start();
    ::kill(pid_t(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(process_gone(encoder_pid), 60000);
    // Reported, not judged: timing belongs to the benchmark.
    qInfo("encoder gone %lld ms after the kill", since_kill.elapsed());
    // Its private folder (with the temporary file), the folder's lock and
    // the output's lock remain; nobody lives to own them.
    QCOMPARE(entries(out.path()).size(), 3);
    QVERIFY(!entries(work_folder(out.path())).isEmpty());

    tools.add("ffmpeg", "for last; do :; done; printf 'video' > \"$last\"");
    Batch next(in.path(), out.path());
    next.run();
    QCOMPARE(next.counts().successful, 1);
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
}

void DrivesTest::planted_links_are_never_followed_data()
{
    // Another user who can write to the shared output folder plants a link
    // at a name the program uses there, pointing at a file of the victim's
    // (the user running the batch), or at the victim's folder. Before the
    // encode, or while the encoder works. "work folder" renames the batch's
    // private folder away and puts a link to the victim's folder in its
    // place; "b" does that to the mirrored subfolder the output goes to (or
    // plants the link before the batch makes it); "output folder" to the
    // output folder itself.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("during");
    QTest::addColumn<bool>("in_subfolder"); // the source is in/b/clip.mp4, taken with its subfolders
    QTest::addColumn<QString>("refusal");   // empty: the file is encoded
    const QString link_refused = "clip_encoded.mp4 in the output folder is a link; it was not followed or replaced";
    QTest::newRow("temporary name, before") << ".clip_encoded.mp4.part" << false << false << "";
    QTest::newRow("temporary name, during") << ".clip_encoded.mp4.part" << true << false << "";
    QTest::newRow("lock, before") << ".clip_encoded.mp4.part.lock" << false << false
                                  << "another Kestrova is writing clip_encoded.mp4";
    QTest::newRow("lock, during") << ".clip_encoded.mp4.part.lock" << true << false << "";
    QTest::newRow("final name, before") << "clip_encoded.mp4" << false << false << link_refused;
    QTest::newRow("final name, during") << "clip_encoded.mp4" << true << false << link_refused;
    QTest::newRow("work folder, during") << "work folder" << true << false << "";
    QTest::newRow("mirrored subfolder, before")
        << "b" << false << true << "the output's subfolder b is a link; nothing is written through links";
    QTest::newRow("mirrored subfolder, during") << "b" << true << true << "";
    QTest::newRow("output folder, during") << "output folder" << true << false << "";
}

void DrivesTest::planted_links_are_never_followed()
{
    QFETCH(QString, name);
    QFETCH(bool, during);
    QFETCH(bool, in_subfolder);
    QFETCH(QString, refusal);
    QTemporaryDir in, top, victim, marks;
    const QString out = top.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString source = in_subfolder ? "b/clip.mp4" : "clip.mp4";
    QVERIFY(QDir().mkpath(QFileInfo(in.filePath(source)).path()));
    write_bytes(in.filePath(source), 64);
    const QByteArray precious = "the victim's own words\n";
    // Every name the program might write through, in the victim's folder.
    const QStringList victims{".clip_encoded.mp4.part", ".clip_encoded.mp4.part.lock", "clip_encoded.mp4",
                              "victim.txt"};
    for (const QString &file : victims)
        write_text(victim.filePath(file), precious);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    // An encoder that opens its output only when the test lets it.
    const QByteArray m = marks.path().toUtf8();
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done\n"
                        ": > '"
                            + m
                            + "/started'\n"
                              "while [ ! -e '"
                            + m
                            + "/go' ]; do sleep 0.02; done\n"
                              "printf 'video' > \"$last\"");
    // Where the output's folder really is once the test is done with it.
    QString real = in_subfolder ? out + "/b" : out;
    const auto plant = [&] {
        if (name == "work folder") {
            const QString work = work_folder(out);
            QVERIFY(QFile::rename(work, QDir(out).filePath("moved-away")));
            QVERIFY(QFile::link(victim.path(), work));
        } else if (name == "b") {
            if (during) {
                real = QDir(out).filePath("moved-away");
                QVERIFY(QFile::rename(QDir(out).filePath("b"), real));
            }
            QVERIFY(QFile::link(victim.path(), QDir(out).filePath("b")));
        } else if (name == "output folder") {
            real = top.filePath("moved-away");
            QVERIFY(QFile::rename(out, real));
            QVERIFY(QFile::link(victim.path(), out));
        } else {
            QFile::remove(QDir(out).filePath(name));
            QVERIFY(QFile::link(victim.filePath("victim.txt"), QDir(out).filePath(name)));
        }
    };
    if (!during)
        plant();
    Batch batch(in.path(), out);
    BatchOptions options;
    options.recursive = in_subfolder;
    batch.state.set_options(options);
    std::thread worker([&] { batch.run(); });
    if (during) {
        const bool started = QTest::qWaitFor([&] { return QFile::exists(marks.filePath("started")); }, 120000);
        if (started)
            plant();
        else
            QTest::qFail("the encoder never started, and nothing was planted", __FILE__, __LINE__);
    }
    write_text(marks.filePath("go"), "");
    worker.join();
    if (QTest::currentTestFailed())
        return;

    for (const QString &file : victims)
        QCOMPARE(read_all(victim.filePath(file)), precious);
    QCOMPARE(entries(victim.path()), victims);
    const fs::path output = QFile::encodeName(QDir(real).filePath("clip_encoded.mp4")).toStdString();
    if (refusal.isEmpty()) {
        QCOMPARE(batch.counts().successful, 1);
        QVERIFY(fs::is_regular_file(fs::symlink_status(output)));
        QCOMPARE(read_all(QDir(real).filePath("clip_encoded.mp4")), QByteArray("video"));
    } else {
        QCOMPARE(batch.counts().failed, 1);
        QCOMPARE(batch.details(), QStringList{source + ": " + refusal});
    }
    // Nothing of the batch's own is left, wherever the folder went: only
    // the output, what was planted, and the private folder that was moved
    // away (it cannot be told from someone else's folder then).
    if (name == "work folder") {
        QStringList left = entries(out);
        left.removeAll("clip_encoded.mp4");
        QCOMPARE(left.size(), 2);
        QVERIFY(left.contains("moved-away"));
        QVERIFY(QFileInfo(QDir(out).filePath(left.value(left.indexOf("moved-away") == 0 ? 1 : 0))).isSymLink());
    } else if (name == "b") {
        QCOMPARE(entries(out), during ? QStringList({"b", "moved-away"}) : QStringList{"b"});
        if (during)
            QCOMPARE(entries(real), QStringList{"clip_encoded.mp4"});
    } else if (name == "output folder") {
        QCOMPARE(entries(top.path()), QStringList({"moved-away", "out"}));
        QCOMPARE(entries(real), QStringList{"clip_encoded.mp4"});
    } else {
        QStringList left = entries(out);
        left.removeAll("clip_encoded.mp4");
        left.removeAll(name);
        QCOMPARE(left, QStringList());
    }
}

void DrivesTest::locks_of_other_machines_data()
{
    // A lock written by a Kestrova on another machine sharing the folder,
    // with the private folder it worked in: dead (untouched for two days,
    // the machine lost power) or alive (touched a moment ago). A lock's age
    // is the drive's to say: a machine whose clock is 11 minutes ahead, and
    // that sets the time itself, leaves times in the future while it lives,
    // and a lock no older than any other once it is dead.
    QTest::addColumn<int>("age_seconds");
    QTest::addColumn<bool>("taken_over");
    QTest::newRow("two days old") << 2 * 24 * 3600 << true;
    QTest::newRow("past the stale age") << 11 * 60 << true;
    QTest::newRow("touched a moment ago") << 0 << false;
    QTest::newRow("touched a moment ago, its clock 11 minutes ahead") << -11 * 60 << false;
    QTest::newRow("untouched for 22 minutes, its clock 11 minutes ahead") << 11 * 60 << true;
}

void DrivesTest::locks_of_other_machines()
{
    QFETCH(int, age_seconds);
    QFETCH(bool, taken_over);
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("clip.mp4")));
    // What QLockFile writes: pid, program, host, machine id, boot id.
    const QByteArray other = "4242\nkestrova-cli\nnas-2\n00000000000000000000000000000042\nboot-42\n";
    const QString output_lock = out.filePath(".clip_encoded.mp4.part.lock");
    const QString work = out.filePath(".kestrova-abc123.work");
    write_text(output_lock, other);
    write_text(work + ".lock", other);
    QVERIFY(QDir().mkpath(work));
    write_text(work + "/.clip_encoded.mp4.part", "half of nas-2's encode");
    for (const QString &path : {output_lock, work + ".lock"})
        set_age(path, age_seconds);

    Batch batch(in.path(), out.path());
    batch.run();
    if (taken_over) {
        QCOMPARE(batch.counts().successful, 1);
        QCOMPARE(entries(out.path()), QStringList{"clip_encoded.mp4"});
    } else {
        QCOMPARE(batch.counts().failed, 1);
        QCOMPARE(batch.details(),
                 QStringList{"clip.mp4: another Kestrova (on host nas-2) is writing clip_encoded.mp4"});
        // Its work is left alone.
        QCOMPARE(read_all(work + "/.clip_encoded.mp4.part"), QByteArray("half of nas-2's encode"));
        QCOMPARE(read_all(output_lock), other);
    }
}

void DrivesTest::a_lock_taken_over_is_left_to_its_new_owner()
{
    // While the encoder works, another machine takes the output's lock over
    // (it judged the writer dead: a network that dropped for a while). The
    // writer finds its lock no longer its own: it never touches it again,
    // and never removes it when its file ends.
    QTemporaryDir in, out;
    write_bytes(in.filePath("clip.mp4"), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    Batch batch(in.path(), out.path());
    set_limit(batch.state, &TimeLimits::lock_heartbeat_ms, 20);
    std::thread worker([&] { batch.run(); });
    QVERIFY(encoder.wait_until_started());
    const QString lock = out.filePath(".clip_encoded.mp4.part.lock");
    const QByteArray other = "4242\nkestrova-cli\nnas-2\n00000000000000000000000000000042\nboot-42\n";
    QVERIFY(QFile::remove(lock));
    write_text(lock, other);
    set_age(lock, 5);
    const qint64 taken = modified(lock);
    // Two heartbeats since the take-over, told by the batch's own lock,
    // which the heartbeat touches before the output's.
    const QString own = work_folder(out.path()) + ".lock";
    for (int beat = 0; beat < 2; ++beat) {
        set_age(own, 2 * 24 * 3600);
        QVERIFY(QTest::qWaitFor([&] { return modified(own) > std::time(nullptr) - 3600; }, 120000));
    }
    encoder.release();
    worker.join();
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(read_all(lock), other);
    QCOMPARE(modified(lock), taken);
    QCOMPARE(entries(out.path()), QStringList({".clip_encoded.mp4.part.lock", "clip_encoded.mp4"}));
}

void DrivesTest::a_subfolder_holds_a_private_folder_only_while_a_file_is_written_there()
{
    // A tree: b/one.mp4 is done while c/two.mp4 is encoded, and b holds
    // nothing of the batch's any more, as c holds nothing once it is done.
    QTemporaryDir in, out;
    for (const char *name : {"b/one.mp4", "c/two.mp4"}) {
        QVERIFY(QDir().mkpath(QFileInfo(in.filePath(name)).path()));
        write_bytes(in.filePath(name), 64);
    }
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    encoder.release(1);
    Batch batch(in.path(), out.path());
    BatchOptions options;
    options.recursive = true;
    // One file after another: b's file is done before c's begins.
    options.jobs = 1;
    batch.state.set_options(options);
    std::thread worker([&] { batch.run(); });
    QVERIFY(encoder.wait_until_started(2));
    QCOMPARE(entries(out.filePath("b")), QStringList{"one_encoded.mp4"});
    QVERIFY(!work_folder(out.filePath("c")).isEmpty());
    encoder.release();
    worker.join();
    QCOMPARE(batch.counts().successful, 2);
    QCOMPARE(entries(out.path()), QStringList({"b", "c"}));
    QCOMPARE(entries(out.filePath("c")), QStringList{"two_encoded.mp4"});
}

void DrivesTest::a_source_gone_mid_encode_is_not_published()
{
    // The user deletes the source while it is encoded: whatever the encoder
    // made of it is not put in place, and the reason says why.
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    Batch batch(in.path(), out.path());
    std::thread worker([&] { batch.run(); });
    QVERIFY(encoder.wait_until_started());
    QVERIFY(QFile::remove(in.filePath("a.mp4")));
    encoder.release();
    worker.join();
    QCOMPARE(batch.counts().failed, 1);
    QCOMPARE(batch.details(), QStringList{"a.mp4: the source went away while it was encoded; its output was not kept"});
    QCOMPARE(entries(out.path()), QStringList());
}

void DrivesTest::a_private_folder_never_takes_a_name_already_there()
{
    // An empty folder of someone else's under the name drawn: it is
    // refused, and left where it is.
    QTemporaryDir out;
    const QString there = out.filePath(".kestrova-abc123.work");
    QVERIFY(QDir().mkpath(there));
    const auto folder = OutputFolder::open(Path::from_text(out.path()));
    QVERIFY2(folder, qPrintable(folder ? QString() : folder.failure().text));
    const auto made = PrivateFolder::make(*folder.value(), Path::from_text(".kestrova-abc123.work"));
    QVERIFY(!made);
    QCOMPARE(made.failure().text, QString("the output folder is missing or not writable (File exists)"));
    QVERIFY(QFileInfo(there).isDir());
}

void DrivesTest::skip_done_takes_only_whole_outputs_of_the_source_data()
{
    // What happens to a finished output and its source between two runs
    // with --skip-done, and whether the second run may leave the source out.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("done");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("output cut short, its time kept") << "truncated" << false;
    QTest::newRow("another source under the name, its time matched") << "other source" << false;
    QTest::newRow("source touched") << "touched" << false;
    QTest::newRow("FAT's 2 seconds") << "fat" << true;
    QTest::newRow("output of a version without the stamp") << "no stamp" << false;
    QTest::newRow("its picture cut short beside its whole sound, stamp and time kept") << "short picture" << false;
}

void DrivesTest::skip_done_takes_only_whole_outputs_of_the_source()
{
    QFETCH(QString, change);
    QFETCH(bool, done);
    QTemporaryDir in, out;
    const QString source = in.filePath("a.mp4");
    const QString output = out.filePath("a_encoded.mp4");
    if (change == "short picture") // 4 s with sound
        make_clip(source, "testsrc2=s=320x180:r=25:d=4", 4,
                  {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest"});
    else
        QVERIFY(QFile::copy(clip("small.mp4"), source));
    Batch first(in.path(), out.path());
    first.state.set_options({true, 1, 1});
    first.run();
    QCOMPARE(first.counts().successful, 1);

    const auto time_of = [](const QString &path) { return fs::last_write_time(QFile::encodeName(path).toStdString()); };
    const auto set_time = [](const QString &path, fs::file_time_type time) {
        fs::last_write_time(QFile::encodeName(path).toStdString(), time);
    };
    const fs::file_time_type shot = time_of(source);
    QCOMPARE(time_of(output), shot);
    if (change == "truncated") {
        QFile file(output);
        QVERIFY(file.resize(file.size() / 2));
        set_time(output, shot);
    } else if (change == "other source") {
        QVERIFY(QFile::remove(source));
        QVERIFY(QFile::copy(clip("wide.mp4"), source));
        set_time(source, shot);
    } else if (change == "touched") {
        set_time(source, shot + std::chrono::seconds(60));
    } else if (change == "fat") {
        set_time(output, shot + std::chrono::seconds(2));
    } else if (change == "short picture") {
        // The container is as long as its longest track, the sound.
        const QString copy = out.filePath("copy.mp4");
        QProcess ffmpeg;
        ffmpeg.start(real_tool("ffmpeg"), {"-v", "error", "-t", "1", "-i", output, "-i", output, "-map", "0:v", "-map",
                                           "1:a", "-c", "copy", "-map_metadata", "1", "-movflags", "+faststart", copy});
        QVERIFY(ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0);
        QVERIFY(QFile::remove(output) && QFile::rename(copy, output));
        set_time(output, shot);
    } else if (change == "no stamp") {
        const QString copy = out.filePath("copy.mp4");
        QProcess ffmpeg;
        ffmpeg.start(real_tool("ffmpeg"), {"-v", "error", "-i", output, "-map", "0", "-c", "copy", "-map_metadata",
                                           "-1", "-movflags", "+faststart", copy});
        QVERIFY(ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0);
        QVERIFY(QFile::remove(output) && QFile::rename(copy, output));
        set_time(output, shot);
    }

    Batch second(in.path(), out.path());
    second.state.set_options({true, 1, 1});
    second.run();
    QCOMPARE(second.counts().successful, done ? 0 : 1);
    QCOMPARE(second.counts().failed, 0);
    QCOMPARE(second.text().contains("\nAlready done: 1"), done);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The child copy of killed_program_takes_its_encoder_and_leaves_nothing_for_long.
    if (const QString batch = qEnvironmentVariable("KESTROVA_TEST_BATCH"); !batch.isEmpty()) {
        Batch copy(batch.section('\n', 0, 0), batch.section('\n', 1, 1));
        copy.run();
        return 0;
    }
    DrivesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_drives.moc"

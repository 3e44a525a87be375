// Whole batches through the real worker body, without a window: the real
// ffmpeg and ffprobe on tiny generated clips, and fake tools first on PATH
// for faults the real ones will not show on demand.

#include "batch/batch_run.h"
#include "batch/batch_state.h"
#include "batch/file_encode.h"
#include "support/test_support.h"
#include "tools/child_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

QSize video_size(const QString &path)
{
    const QJsonObject video = first_stream(probe_json(path), QStringLiteral("video"));
    return {video.value(QStringLiteral("width")).toInt(), video.value(QStringLiteral("height")).toInt()};
}

bool has_rotation(const QString &path)
{
    const QJsonObject video = first_stream(probe_json(path), QStringLiteral("video"));
    for (const QJsonValue &side : video.value(QStringLiteral("side_data_list")).toArray()) {
        if (side.toObject().value(QStringLiteral("rotation")).toInt() != 0)
            return true;
    }
    return false;
}

} // namespace

class EncodeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void real_batch_gives_tv_ready_files();
    void rotated_source_stays_upright_at_1080();
    void unreadable_source_is_a_failure_not_an_old_file();
    void bad_inputs_are_counted_failures();
    void outputs_never_overwrite_sources_or_each_other();
    void hidden_entries_are_listed();
    void unlistable_input_folder_ends_quietly();
    void no_supported_files_gives_its_box();

    void folders_vanish_mid_batch_data();
    void folders_vanish_mid_batch();
    void progress_survives_odd_bytes_and_bare_returns();
    void encoder_runs_without_the_terminal();
    void encoder_faults_are_failures_data();
    void encoder_faults_are_failures();
    void probe_faults_still_encode_data();
    void probe_faults_still_encode();

    void captured_run_limits_and_cancel();

private:
    QString clip(const QString &name) const { return clips_.filePath(name); }
    QTemporaryDir clips_;
};

void EncodeTest::initTestCase()
{
    QVERIFY(clips_.isValid());
    const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
    make_clip(clip("wide.mp4"), "testsrc2=s=1920x1080:r=5:d=1", 1, h264 + QStringList{"-c:a", "aac", "-shortest"});
    make_clip(clip("four_three.mov"), "testsrc2=s=1024x768:r=5:d=1", 0, h264);
    make_clip(clip("matroska.mkv"), "testsrc2=s=1920x1080:r=5:d=1", 0, h264);
    make_clip(clip("small.mp4"), "testsrc2=s=320x180:r=5:d=1", 0, h264);
    // Phone video: stored landscape, shown portrait.
    make_clip(clip("phone_stored.mp4"), "testsrc2=s=1440x810:r=5:d=1", 0, h264);
    QProcess rotate;
    rotate.start("/usr/bin/ffmpeg", {"-v", "error", "-y", "-i", clip("phone_stored.mp4"), "-c", "copy",
                                     "-metadata:s:v:0", "rotate=90", clip("phone.mp4")});
    QVERIFY(rotate.waitForFinished() && rotate.exitCode() == 0);
    // testsrc (not testsrc2) keeps odd sizes; mpeg4 accepts them.
    make_clip(clip("odd.avi"), "testsrc=s=801x601:r=5:d=1", 0, {"-c:v", "mpeg4"});
}

void EncodeTest::real_batch_gives_tv_ready_files()
{
    QTemporaryDir in, out;
    for (const char *name : {"wide.mp4", "four_three.mov", "matroska.mkv", "phone.mp4", "odd.avi"})
        QVERIFY(QFile::copy(clip(name), in.filePath(name)));
    QFile::copy(clip("small.mp4"), in.filePath("notes.txt"));
    const auto before = snapshot(in.path());

    Batch batch(in.path(), out.path(), "720");
    batch.run();

    QCOMPARE(batch.counts().successful, 5);
    QCOMPARE(batch.counts().failed, 0);
    QCOMPARE(batch.recorder.messages().last().title, QString("Complete!"));
    QCOMPARE(batch.recorder.total_maximums(), QList<int>{5});
    QCOMPARE(batch.recorder.total_texts(), QStringList({"20%", "40%", "60%", "80%", "100%"}));
    QCOMPARE(snapshot(in.path()), before);

    const QMap<QString, QSize> expected{
        {"wide_encoded.mp4", {1280, 720}},     {"four_three_encoded.mp4", {960, 720}},
        {"matroska_encoded.mp4", {1280, 720}}, {"phone_encoded.mp4", {720, 1280}},
        {"odd_encoded.mp4", {800, 600}},
    };
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name), QStringList(expected.keys()));
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QString path = out.filePath(it.key());
        const QJsonObject video = first_stream(probe_json(path), "video");
        QCOMPARE(video.value("codec_name").toString(), QString("h264"));
        QCOMPARE(video.value("profile").toString(), QString("High"));
        QCOMPARE(video.value("level").toInt(), 41);
        QCOMPARE(video.value("pix_fmt").toString(), QString("yuv420p"));
        QCOMPARE(video_size(path), it.value());
        QVERIFY2(!has_rotation(path), qPrintable(it.key()));
        QVERIFY2(index_before_media(path), qPrintable(it.key()));
    }
    const QJsonObject audio = first_stream(probe_json(out.filePath("wide_encoded.mp4")), "audio");
    QCOMPARE(audio.value("codec_name").toString(), QString("aac"));
    const int bit_rate = audio.value("bit_rate").toString().toInt();
    QVERIFY2(bit_rate > 100000 && bit_rate < 150000, qPrintable(QString::number(bit_rate)));
}

void EncodeTest::rotated_source_stays_upright_at_1080()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("phone.mp4"), in.filePath("phone.mp4")));
    Batch batch(in.path(), out.path(), "1080");
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(video_size(out.filePath("phone_encoded.mp4")), QSize(810, 1440));
}

void EncodeTest::unreadable_source_is_a_failure_not_an_old_file()
{
    QTemporaryDir in, out;
    write_bytes(in.filePath("broken.mp4"), 4096);
    const auto before = snapshot(in.path());
    QFile old(out.filePath("broken_encoded.mp4"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older encode") > 0);
    old.close();

    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 0);
    QCOMPARE(batch.counts().failed, 1);
    QVERIFY(batch.lines.any_contains("Error encoding " + in.filePath("broken.mp4") + ": ffmpeg exited with status 1"));
    QVERIFY(batch.recorder.statuses().contains("Complete! 0 videos encoded."));
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::bad_inputs_are_counted_failures()
{
    QTemporaryDir in, out;
    QFile(in.filePath("zero.mp4")).open(QIODevice::WriteOnly);
    write_bytes(in.filePath("noise.mkv"), 20000);
    QVERIFY(QDir(in.path()).mkdir("folder.mp4"));
    const QStringList good{"it's a \"clip\" été.mp4", "-starts with a dash.webm", "semi;colon $(x).mov"};
    for (const QString &name : good)
        QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(name)));
    const auto before = snapshot(in.path());

    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 3);
    QCOMPARE(batch.counts().failed, 3);
    for (const char *bad : {"zero.mp4", "noise.mkv", "folder.mp4"})
        QVERIFY2(batch.lines.any_contains("Error encoding " + in.filePath(bad)), bad);
    for (const QString &name : good)
        QCOMPARE(video_size(out.filePath(output_name(name))), QSize(320, 180));
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::outputs_never_overwrite_sources_or_each_other()
{
    // One folder for input and output: "a.mp4" would write over the source
    // "a_encoded.mp4", and "clip.mp4"/"clip.mkv" share one output name.
    QTemporaryDir both;
    for (const char *name : {"a.mp4", "a_encoded.mp4", "clip.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), both.filePath(name)));
    QVERIFY(QFile::copy(clip("matroska.mkv"), both.filePath("clip.mkv")));
    const auto before = snapshot(both.path());

    Batch batch(both.path(), both.path() + "/");
    batch.run();
    QCOMPARE(batch.counts().successful, 2);
    QCOMPARE(batch.counts().failed, 2);
    QVERIFY(batch.lines.any_contains("Not encoding " + both.filePath("a.mp4") + ": its output"));
    QVERIFY(batch.lines.any_contains("was already written by an earlier file of this batch"));
    for (auto it = before.begin(); it != before.end(); ++it)
        QVERIFY2(read_all(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(QFile::exists(both.filePath("a_encoded_encoded.mp4")));
    QVERIFY(QFile::exists(both.filePath("clip_encoded.mp4")));
}

void EncodeTest::hidden_entries_are_listed()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(".hidden.mp4")));
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(".mp4")));
    const FolderListing listing = list_folder(in.path());
    QCOMPARE(listing.error, QString());
    QCOMPARE(QSet<QString>(listing.names.begin(), listing.names.end()), QSet<QString>({".hidden.mp4", ".mp4"}));

    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 2);
    QVERIFY(QFile::exists(out.filePath(".hidden_encoded.mp4")));
    QVERIFY(QFile::exists(out.filePath(".mp4_encoded.mp4")));
}

void EncodeTest::unlistable_input_folder_ends_quietly()
{
    QTemporaryDir parent, out;
    Batch batch(parent.filePath("gone"), out.path());
    batch.run();
    QVERIFY(batch.recorder.messages().isEmpty());
    QVERIFY(batch.recorder.statuses().isEmpty());
    QVERIFY(batch.lines.any_contains("Cannot list the input folder " + parent.filePath("gone")));
}

void EncodeTest::no_supported_files_gives_its_box()
{
    QTemporaryDir in, out;
    QVERIFY(QDir(in.path()).mkdir("sub.mp4.d"));
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("clip.mpg")));
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.recorder.statuses(), QStringList{"No video files found in input folder!"});
    QCOMPARE(batch.recorder.messages().size(), 1);
    QCOMPARE(batch.recorder.messages()[0].title, QString("No Videos Found"));
    QCOMPARE(batch.recorder.messages()[0].text,
             QString("No supported video files found.\n\n"
                     "Supported formats: .mp4, .mov, .mkv, .avi, .m4v, .flv, .wmv, .webm"));
    QVERIFY(batch.recorder.total_maximums().isEmpty());
}

void EncodeTest::folders_vanish_mid_batch_data()
{
    QTest::addColumn<bool>("input"); // which folder goes: input or output
    QTest::newRow("output folder removed") << false;
    QTest::newRow("input folder removed after listing") << true;
}

void EncodeTest::folders_vanish_mid_batch()
{
    QFETCH(bool, input);
    QTemporaryDir parent, marks;
    const QString in = parent.filePath("in"), out = parent.filePath("out");
    QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), QDir(in).filePath(name)));
    const auto before = snapshot(in);
    // The first probe takes the folder away; everything after runs for real.
    FakeTools tools;
    tools.add("ffprobe", "if [ ! -e '" + marks.filePath("gone").toUtf8() + "' ]; then\n"
                         "  touch '" + marks.filePath("gone").toUtf8() + "'\n"
                         "  /bin/rm -rf '" + (input ? in : out).toUtf8() + "'\n"
                         "fi\n"
                         "exec /usr/bin/ffprobe \"$@\"");
    Batch batch(in, out);
    batch.run();
    QCOMPARE(batch.counts().successful, 0);
    QCOMPARE(batch.counts().failed, 3);
    QCOMPARE(batch.recorder.messages().size(), 1);
    QCOMPARE(batch.recorder.total_texts().last(), QString("100%"));
    QVERIFY(child_pids().isEmpty());
    if (!input)
        QCOMPARE(snapshot(in), before);
}

void EncodeTest::progress_survives_odd_bytes_and_bare_returns()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    const auto before = snapshot(in.path());
    FakeTools tools;
    tools.add("ffprobe", "echo 320,180,10.0");
    // Progress ends in a bare CR like ffmpeg's; bytes that are not UTF-8
    // and a line split across writes must not derail the reading.
    tools.add("ffmpeg", "for last; do :; done\n"
                        "printf 'Input #0 \\377\\376 caf\\351\\n'\n"
                        "printf 'frame=1 time=00:00:02.50 \\377\\r' >&2\n"
                        "printf 'frame=2 ti' >&2; /bin/sleep 0.2; printf 'me=00:00:05.00\\r' >&2\n"
                        "printf 'frame=3 time=00:00:05.01\\r\\n' >&2\n"
                        "printf 'frame=4 time=N/A\\r' >&2\n"
                        "printf 'frame=5 time=00:00:10.00\\n' >&2\n"
                        "printf 'video' > \"$last\"");
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(batch.recorder.file_texts(), QStringList({"25%", "50%", "100%", "0%"}));
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::encoder_runs_without_the_terminal()
{
    // A backgrounded program whose encoder reads the terminal is stopped by
    // job control; the encoder's standard input must be the null device.
    QTemporaryDir in, out, logs;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    FakeTools tools;
    tools.add("ffmpeg", "for last; do :; done\n"
                        "readlink /proc/$$/fd/0 > '" + logs.filePath("stdin").toUtf8() + "'\n"
                        "printf 'video' > \"$last\"");
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(read_all(logs.filePath("stdin")).trimmed(), QByteArray("/dev/null"));
}

void EncodeTest::encoder_faults_are_failures_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("reason");
    QTest::newRow("exit 0, no file") << QByteArray("exit 0") << "ffmpeg left no output file";
    QTest::newRow("exit 0, empty file") << QByteArray("for last; do :; done; : > \"$last\"; exit 0")
                                        << "ffmpeg left no output file";
    QTest::newRow("partial file, exit 1")
        << QByteArray("for last; do :; done; printf 'half' > \"$last\"; echo 'Conversion failed!' >&2; exit 1")
        << "ffmpeg exited with status 1 (Conversion failed!)";
    QTest::newRow("killed by a signal")
        << QByteArray("for last; do :; done; printf 'half' > \"$last\"; kill -9 $$") << "ffmpeg was ended by a signal";
}

void EncodeTest::encoder_faults_are_failures()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, reason);
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    const auto before = snapshot(in.path());
    FakeTools tools;
    tools.add("ffmpeg", script);
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().failed, 1);
    QVERIFY2(batch.lines.any_contains(in.filePath("a.mp4") + ": " + reason), qPrintable(batch.lines.lines().join('\n')));
    QCOMPARE(batch.recorder.file_texts().last(), QString("0%"));
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::probe_faults_still_encode_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: no ffprobe at all
    QTest::addColumn<QString>("line");
    QTest::addColumn<QSize>("size");
    QTest::newRow("missing") << QByteArray() << "Error getting video info: ffprobe could not be started"
                             << QSize(1920, 1080);
    QTest::newRow("garbage numbers") << QByteArray("echo 'wide,tall,long'") << "Error getting video info: the size"
                                     << QSize(1920, 1080);
    QTest::newRow("no commas") << QByteArray("echo 'hello'") << "Could not get video info for" << QSize(1920, 1080);
    QTest::newRow("exit status 1") << QByteArray("echo '1920,1080,1'; exit 1") << "Could not get video info for"
                                   << QSize(1920, 1080);
    QTest::newRow("hangs past its limit") << QByteArray("exec /bin/sleep 30") << "Error getting video info: timed out"
                                          << QSize(1920, 1080);
}

void EncodeTest::probe_faults_still_encode()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, line);
    QFETCH(QSize, size);
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("matroska.mkv"), in.filePath("a.mkv")));
    const auto before = snapshot(in.path());
    FakeTools tools(false);
    tools.link_real("ffmpeg");
    if (!script.isEmpty())
        tools.add("ffprobe", script);
    Batch batch(in.path(), out.path());
    batch.run();
    QVERIFY2(batch.lines.any_contains(line), qPrintable(batch.lines.lines().join('\n')));
    QVERIFY(batch.lines.any_contains("Could not get video info for " + in.filePath("a.mkv")
                                     + ", encoding without scaling"));
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(video_size(out.filePath("a_encoded.mp4")), size);
    QVERIFY(child_pids().isEmpty());
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::captured_run_limits_and_cancel()
{
    const CapturedRun missing = run_captured("kestrova-no-such-tool", {}, 1000);
    QVERIFY(!missing.started);

    FakeTools tools;
    tools.add("hang", "exec sleep 30");
    QElapsedTimer timer;
    timer.start();
    const CapturedRun hung = run_captured("hang", {}, 300);
    QVERIFY(hung.started && !hung.finished);
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(child_pids().isEmpty());

    std::atomic<bool> cancel{false};
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    timer.restart();
    const CapturedRun cancelled = run_captured("hang", {}, 20000, &cancel);
    canceller.join();
    QVERIFY(cancelled.cancelled && !cancelled.finished);
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(child_pids().isEmpty());

    tools.add("talk", "echo out; echo err >&2; exit 3");
    const CapturedRun talk = run_captured("talk", {}, 5000);
    QVERIFY(talk.finished);
    QCOMPARE(talk.exit_code, 3);
    QCOMPARE(talk.standard_output, QByteArray("out\n"));
    QCOMPARE(talk.standard_error, QByteArray("err\n"));
}

QTEST_GUILESS_MAIN(EncodeTest)
#include "test_encode.moc"

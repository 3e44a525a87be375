// A long source encoded in pieces, and taken up again from its last piece
// after a stop, a kill or a changed source: the real ffmpeg and ffprobe on
// clips of a few seconds, the batch told that anything past two seconds is
// long and that a piece is one second. A wrapper first on PATH notes every
// ffmpeg's arguments, and holds an encode of pieces to the pace of a few
// times real time when asked, so that a stop surely lands mid-file.

#include "batch/batch_run.h"
#include "batch/batch_state.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <sys/types.h>
#include <utime.h>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

const char *killed_batch_variable = "KESTROVA_TEST_KILLED_BATCH";

// 8 s of 320x180 at 25 frames a second whose picture starts 0.3 s after
// its sound (off the output's frame grid), two audio tracks with languages
// and names (the second the default), text subtitles, two chapters and a
// title. Or a recording in FLV, whose times may jump (as MPEG-TS's): one
// audio track, starting a fraction of a frame before the picture.
void make_source(const QString &path, bool recording = false)
{
    QTemporaryDir work;
    write_text(work.filePath("subs.srt"), "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n"
                                          "2\n00:00:05,000 --> 00:00:06,500\nAgain\n");
    write_text(work.filePath("chapters.txt"),
               ";FFMETADATA1\ntitle=Trip\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=4000\n"
               "title=One\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=4000\nEND=8000\n"
               "title=Two\n");
    QStringList args{"-v",
                     "error",
                     "-y",
                     "-itsoffset",
                     recording ? "0.0232" : "0.3",
                     "-f",
                     "lavfi",
                     "-i",
                     "testsrc2=s=320x180:r=25:d=7.7",
                     "-f",
                     "lavfi",
                     "-i",
                     "sine=f=440:d=8",
                     "-f",
                     "lavfi",
                     "-i",
                     "sine=f=660:d=8"};
    if (recording) {
        args << "-map"
             << "0"
             << "-map"
             << "1"
             << "-c:v"
             << "libx264"
             << "-preset"
             << "ultrafast"
             << "-c:a"
             << "aac"
             << "-f"
             << "flv" << path;
    } else {
        args << "-i" << work.filePath("subs.srt") << "-i" << work.filePath("chapters.txt") << "-map"
             << "0"
             << "-map"
             << "1"
             << "-map"
             << "2"
             << "-map"
             << "3"
             << "-map_metadata"
             << "4"
             << "-map_chapters"
             << "4"
             << "-c:v"
             << "libx264"
             << "-preset"
             << "ultrafast"
             << "-c:a"
             << "flac"
             << "-c:s"
             << "srt"
             << "-metadata:s:a:0"
             << "language=eng"
             << "-metadata:s:a:0"
             << "title=Main"
             << "-metadata:s:a:1"
             << "language=fra"
             << "-metadata:s:a:1"
             << "title=Commentary"
             << "-disposition:a:0"
             << "0"
             << "-disposition:a:1"
             << "default"
             << "-metadata:s:s:0"
             << "language=deu" << path;
    }
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(real_tool("ffmpeg"), args);
    QVERIFY(ffmpeg.waitForFinished(-1));
    QCOMPARE(ffmpeg.exitCode(), 0);
}

// ffmpeg as the batch runs it, its arguments noted one run a line; while
// the file "slow" is in its folder an encode of pieces reads its source at
// four times real time (two seconds for the clip).
class NotedEncoder
{
public:
    explicit NotedEncoder(FakeTools &tools)
        : folder_(tools.path())
    {
        tools.add("ffmpeg", QStringLiteral("echo \"$*\" >> '%1/runs'\n"
                                           "case \"$*\" in *segment_list*) [ -e '%1/slow' ] && "
                                           "exec '%2' -readrate 4 \"$@\";; esac\n"
                                           "exec '%2' \"$@\"")
                                .arg(folder_, real_tool("ffmpeg"))
                                .toUtf8());
    }
    void set_slow(bool slow)
    {
        if (slow)
            write_text(folder_ + "/slow", "");
        else
            QFile::remove(folder_ + "/slow");
    }
    QStringList runs() const { return QString::fromUtf8(read_all(folder_ + "/runs")).split('\n', Qt::SkipEmptyParts); }
    // The runs that encoded pieces.
    QStringList piece_runs() const { return runs().filter("-segment_list"); }

private:
    QString folder_;
};

void shorten(BatchState &state)
{
    set_limit(state, &TimeLimits::long_source_ms, 2000);
    set_limit(state, &TimeLimits::piece_ms, 1000);
}

QString resume_folder(const QString &out, const QString &source_base)
{
    return out + "/." + source_base + "_encoded.mp4.resume";
}

int kept_pieces(const QString &folder)
{
    return int(QString::fromUtf8(read_all(folder + "/manifest"))
                   .count(QRegularExpression("^piece ", QRegularExpression::MultilineOption)));
}

// Waits, as a handshake, until the folder's manifest keeps at least n pieces.
bool wait_for_pieces(const QString &folder, int n)
{
    for (int i = 0; i < 6000; ++i) {
        if (QFile::exists(folder + "/manifest") && kept_pieces(folder) >= n)
            return true;
        QTest::qWait(5);
    }
    return false;
}

// The presentation times of every video packet, in order of time: two files
// whose lists are equal hold the same frames at the same places.
QStringList frame_times(const QString &path)
{
    QProcess probe;
    probe.start(real_tool("ffprobe"),
                {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts_time", "-of", "csv=p=0", path});
    probe.waitForFinished(-1);
    QStringList times = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    std::sort(times.begin(), times.end(),
              [](const QString &a, const QString &b) { return a.toDouble() < b.toDouble(); });
    return times;
}

// What the output holds, beyond its frames: every stream's kind, codec,
// language, name, flags, start and length, the chapters, the title and the
// stamp. (The container's own length is its longest track's, rounded to the
// millisecond on the way, where a join may land on the other side.)
QStringList description(const QString &path)
{
    const QJsonObject probe = probe_json(path);
    QStringList lines;
    for (const QJsonValue &value : probe.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        const QJsonObject tags = stream.value("tags").toObject();
        const QJsonObject disposition = stream.value("disposition").toObject();
        lines << QStringLiteral("%1 %2 %3 '%4' default=%5 start=%6 duration=%7")
                     .arg(stream.value("codec_type").toString(), stream.value("codec_name").toString(),
                          tags.value("language").toString(), tags.value("handler_name").toString())
                     .arg(disposition.value("default").toInt())
                     .arg(stream.value("start_time").toString(), stream.value("duration").toString());
    }
    lines << QStringLiteral("chapters %1").arg(probe.value("chapters").toArray().size());
    const QJsonObject format = probe.value("format").toObject();
    lines << "title " + format.value("tags").toObject().value("title").toString();
    lines << "stamped "
                 + QString::number(
                     format.value("tags").toObject().value("keywords").toString().startsWith("Kestrova source:"));
    return lines;
}

// The output of one uninterrupted single pass, made once: what every
// pieced or resumed encode must equal.
struct Reference {
    QString folder;
    QStringList frames;
    QStringList described;
};

const Reference &reference(const QString &source)
{
    static QTemporaryDir out;
    static QMap<QString, Reference> made;
    if (!made.contains(source)) {
        QTemporaryDir in;
        const QString name = QFileInfo(source).fileName();
        QFile::copy(source, in.filePath(name));
        const QString folder = out.filePath(QString::number(made.size()));
        QDir().mkpath(folder);
        Batch batch(in.path(), folder, "720");
        batch.run();
        const QString output = folder + "/" + QFileInfo(source).completeBaseName() + "_encoded.mp4";
        made.insert(source, {folder, frame_times(output), description(output)});
    }
    return made[source];
}

} // namespace

class ResumeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pieced_encode_equals_single_pass();
    void stopped_file_resumes_from_its_last_piece_data();
    void stopped_file_resumes_from_its_last_piece();
    void killed_program_resumes_with_skip_done();
    void short_source_takes_one_pass();
    void an_ffmpeg_without_pieces_takes_one_pass();

private:
    QTemporaryDir sources_;
    QString source_;
    QString recording_; // the FLV one
};

void ResumeTest::initTestCase()
{
    source_ = sources_.filePath("clip.mkv");
    make_source(source_);
    recording_ = sources_.filePath("clip.flv");
    make_source(recording_, true);
    QVERIFY(!reference(recording_).frames.isEmpty());
    QVERIFY(!reference(source_).frames.isEmpty());
    // Sanity: the reference is what the source promises.
    QVERIFY2(reference(source_).described.filter("audio aac").size() == 2,
             qPrintable(reference(source_).described.join('\n')));
    QVERIFY(reference(source_).described.contains("chapters 2"));
}

void ResumeTest::pieced_encode_equals_single_pass()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(source_, in.filePath("clip.mkv")));
    FakeTools tools;
    NotedEncoder encoder(tools);
    Batch batch(in.path(), out.path(), "720");
    shorten(batch.state);
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    // One ffmpeg for the pieces and the other tracks, one to join them.
    QCOMPARE(encoder.piece_runs().size(), 1);
    QVERIFY(encoder.runs().last().contains("-f concat"));
    const QString output = out.filePath("clip_encoded.mp4");
    QCOMPARE(frame_times(output), reference(source_).frames);
    QCOMPARE(description(output), reference(source_).described);
    QVERIFY(index_before_media(output));
    // Published, its pieces go.
    QCOMPARE(entries(out.path()), QStringList{"clip_encoded.mp4"});
    QVERIFY(!QFileInfo::exists(resume_folder(out.path(), "clip")));
}

void ResumeTest::stopped_file_resumes_from_its_last_piece_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("source_changed");
    QTest::addColumn<bool>("skip_done");
    QTest::newRow("resumed") << false << false << true;
    QTest::newRow("an FLV recording, resumed") << true << false << true;
    QTest::newRow("source changed: begun again") << false << true << true;
    QTest::newRow("without --skip-done: begun again") << false << false << false;
}

void ResumeTest::stopped_file_resumes_from_its_last_piece()
{
    QFETCH(bool, recording);
    QFETCH(bool, source_changed);
    QFETCH(bool, skip_done);
    const QString source = recording ? recording_ : source_;
    const QString name = QFileInfo(source).fileName();
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(source, in.filePath(name)));
    FakeTools tools;
    NotedEncoder encoder(tools);
    encoder.set_slow(true);
    const QString kept = resume_folder(out.path(), "clip");
    {
        Batch stopped(in.path(), out.path(), "720");
        shorten(stopped.state);
        std::thread worker([&stopped] { stopped.run(); });
        const bool waited = wait_for_pieces(kept, 2);
        stopped.state.abort_flag = true; // STOP
        worker.join();
        QVERIFY(waited);
        QCOMPARE(stopped.recorder.messages().last().title, QString("Stopped"));
        QVERIFY2(stopped.text().endsWith("\nCan resume: " + name), qPrintable(stopped.text()));
    }
    // Nothing published; the pieces stay, owner-only.
    QVERIFY(!QFileInfo::exists(out.filePath("clip_encoded.mp4")));
    QVERIFY(QFileInfo(kept).isDir());
    QCOMPARE(QFileInfo(kept).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
    const int pieces = kept_pieces(kept);
    QVERIFY(pieces >= 2);
    if (source_changed) {
        // Another modification time: the stamp no longer matches.
        const utimbuf earlier{::time(nullptr) - 3600, ::time(nullptr) - 3600};
        QCOMPARE(::utime(QFile::encodeName(in.filePath(name)).constData(), &earlier), 0);
    }

    encoder.set_slow(false);
    Batch resumed(in.path(), out.path(), "720");
    shorten(resumed.state);
    BatchOptions options;
    options.skip_done = skip_done;
    resumed.state.set_options(options);
    resumed.run();
    QCOMPARE(resumed.counts().successful, 1);
    QVERIFY(!resumed.text().contains("Can resume"));
    const QString run = encoder.piece_runs().last();
    const QRegularExpressionMatch seek = QRegularExpression(" -ss ([0-9.]+) ").match(run);
    if (!source_changed && skip_done) {
        // A second before the end of the last piece kept, past 0, its
        // pieces named after how many were kept.
        QVERIFY2(seek.hasMatch(), qPrintable(run));
        QVERIFY(seek.captured(1).toDouble() > pieces - 2);
        QVERIFY(seek.captured(1).toDouble() <= pieces - 1);
        QVERIFY2(run.contains(QStringLiteral("/r%1-%05d.mp4").arg(pieces)), qPrintable(run));
    } else {
        QVERIFY2(!seek.hasMatch(), qPrintable(run));
        QVERIFY2(run.contains("/r0-%05d.mp4"), qPrintable(run));
    }
    const QString output = out.filePath("clip_encoded.mp4");
    QCOMPARE(frame_times(output), reference(source).frames);
    QCOMPARE(description(output), reference(source).described);
    QCOMPARE(entries(out.path()), QStringList{"clip_encoded.mp4"});
    QVERIFY(!QFileInfo::exists(kept));
}

void ResumeTest::killed_program_resumes_with_skip_done()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(source_, in.filePath("clip.mkv")));
    FakeTools tools;
    NotedEncoder encoder(tools);
    encoder.set_slow(true);
    const QString kept = resume_folder(out.path(), "clip");
    QProcess killed;
    start_copy_of_this_program(killed, killed_batch_variable, in.path() + '\n' + out.path());
    QVERIFY(killed.waitForStarted(-1));
    QVERIFY(wait_for_pieces(kept, 2));
    ::kill(pid_t(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished(-1));
    // Its ffmpeg, left without its parent, ends with the program's group or
    // by itself; the next run's lock test takes the dead program's lock for
    // dead at once (its process is gone).
    const int pieces = kept_pieces(kept);

    encoder.set_slow(false);
    Batch resumed(in.path(), out.path(), "720");
    shorten(resumed.state);
    BatchOptions options;
    options.skip_done = true;
    resumed.state.set_options(options);
    resumed.run();
    QCOMPARE(resumed.counts().successful, 1);
    const QString run = encoder.piece_runs().last();
    QVERIFY2(run.contains(" -ss "), qPrintable(run));
    QVERIFY2(run.contains(QStringLiteral("/r%1-%05d.mp4").arg(pieces)), qPrintable(run));
    const QString output = out.filePath("clip_encoded.mp4");
    QCOMPARE(frame_times(output), reference(source_).frames);
    QCOMPARE(description(output), reference(source_).described);
}

void ResumeTest::short_source_takes_one_pass()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(source_, in.filePath("clip.mkv")));
    FakeTools tools;
    NotedEncoder encoder(tools);
    Batch batch(in.path(), out.path(), "720");
    set_limit(batch.state, &TimeLimits::piece_ms, 1000); // the clip is not longer than 2 minutes
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(encoder.runs().filter(QRegularExpression("-i .*clip.mkv")).size(), 1);
    QVERIFY(encoder.piece_runs().isEmpty());
}

void ResumeTest::an_ffmpeg_without_pieces_takes_one_pass()
{
    // A build of ffmpeg made without the segment muxer: a long file is
    // encoded whole in one pass, as before pieces, and the batch says once
    // why a stopped one would begin again.
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(source_, in.filePath("clip.mkv")));
    QVERIFY(QFile::copy(source_, in.filePath("other.mkv")));
    FakeTools tools;
    tools.add("ffmpeg", QStringLiteral("echo \"$*\" >> '%1/runs'\n"
                                       "if [ \"$*\" = '-hide_banner -formats' ]; then "
                                       "'%2' \"$@\" | grep -v ' segment '; exit 0; fi\n"
                                       "exec '%2' \"$@\"")
                            .arg(tools.path(), real_tool("ffmpeg"))
                            .toUtf8());
    Batch batch(in.path(), out.path(), "720");
    shorten(batch.state);
    batch.run();
    QCOMPARE(batch.counts().successful, 2);
    const QStringList runs = QString::fromUtf8(read_all(tools.path() + "/runs")).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(runs.filter("-formats").size(), 1); // asked once a batch
    QVERIFY(runs.filter("segment").isEmpty());
    QCOMPARE(batch.lines.lines().filter("cannot write a long file in pieces").size(), 1);
    QCOMPARE(entries(out.path()), QStringList({"clip_encoded.mp4", "other_encoded.mp4"}));
    // The single pass of before, frame for frame and track for track.
    const QString output = out.filePath("clip_encoded.mp4");
    QCOMPARE(frame_times(output), reference(source_).frames);
    QCOMPARE(description(output), reference(source_).described);
}

int main(int argc, char **argv)
{
    // The part of a program that is killed mid-encode: a batch of its own,
    // with short pieces, until the test ends it.
    if (const QByteArray folders = qgetenv(killed_batch_variable); !folders.isEmpty()) {
        QCoreApplication app(argc, argv);
        const QStringList both = QString::fromUtf8(folders).split('\n');
        Batch batch(both.value(0), both.value(1), "720");
        shorten(batch.state);
        batch.run();
        return 0;
    }
    QCoreApplication app(argc, argv);
    ResumeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_resume.moc"

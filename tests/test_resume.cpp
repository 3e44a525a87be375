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

#include <cmath>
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

// Run a real ffmpeg to make a source; the test fails if it cannot.
void run_ffmpeg(const QStringList &args)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(real_tool("ffmpeg"), QStringList{"-v", "error", "-y"} + args);
    QVERIFY(ffmpeg.waitForFinished(-1));
    QCOMPARE(ffmpeg.exitCode(), 0);
}

// 8 s whose picture flashes white for a frame and whose sound beeps for
// 40 ms at every even second, so an output shows where picture and sound
// meet, in the shapes real files come in.
void make_shape(const QString &shape, const QString &path)
{
    const QString flashes = "testsrc2=s=320x180:r=25:d=8,drawbox=c=white:t=fill:enable='eq(mod(n\\,50)\\,0)'";
    const QString beeps = "aevalsrc='if(lt(mod(t\\,2)\\,0.04)\\,0.8*sin(2*PI*1000*t)\\,0)':s=48000:d=8";
    const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"};
    if (shape == "late sound") {
        run_ffmpeg(QStringList{"-f", "lavfi", "-i", flashes, "-itsoffset", "0.46", "-f", "lavfi", "-i", beeps} + h264
                   + QStringList{path});
    } else if (shape == "early sound") {
        run_ffmpeg(QStringList{"-itsoffset", "0.3", "-f", "lavfi", "-i", flashes, "-f", "lavfi", "-i", beeps} + h264
                   + QStringList{path});
    } else if (shape == "a phone's variable rate") {
        // 30 frames a second with every eleventh left out, kept at their times.
        run_ffmpeg({"-f", "lavfi", "-i",
                    "testsrc2=s=320x180:r=30:d=8,drawbox=c=white:t=fill:enable='eq(mod(n\\,60)\\,0)',"
                    "select='not(eq(mod(n\\,11)\\,7))'",
                    "-f", "lavfi", "-i", beeps, "-fps_mode", "passthrough", "-c:v", "libx264", "-preset", "ultrafast",
                    "-profile:v", "main", "-c:a", "aac", path});
    } else if (shape == "MPEG-2 with open GOPs") {
        run_ffmpeg({"-f", "lavfi", "-i", flashes, "-f", "lavfi", "-i", beeps, "-c:v", "mpeg2video", "-bf", "2", "-g",
                    "12", "-q:v", "4", "-c:a", "mp2", path});
    } else if (shape == "x264 with B-frames") {
        run_ffmpeg({"-f", "lavfi", "-i", flashes, "-f", "lavfi", "-i", beeps, "-c:v", "libx264", "-preset", "veryfast",
                    "-bf", "3", "-c:a", "aac", path});
    } else if (shape == "interlaced") {
        run_ffmpeg({"-f", "lavfi", "-i",
                    "testsrc2=s=320x180:r=50:d=8,drawbox=c=white:t=fill:enable='eq(mod(n\\,100)\\,0)',"
                    "tinterlace=interleave_top",
                    "-f", "lavfi", "-i", beeps, "-c:v", "libx264", "-preset", "ultrafast", "-flags", "+ildct+ilme",
                    "-x264-params", "tff=1", "-c:a", "aac", path});
    } else if (shape == "Matroska starting at 10 s, with chapters") {
        // A cut from a longer recording: its times and its chapters start at 10 s.
        QTemporaryDir work;
        write_text(work.filePath("chapters.txt"), ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=10000\nEND=14000\n"
                                                  "title=One\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=14000\nEND=18000\n"
                                                  "title=Two\n");
        run_ffmpeg(QStringList{"-f", "lavfi", "-i", flashes, "-f", "lavfi", "-i", beeps, "-i",
                               work.filePath("chapters.txt"), "-map", "0", "-map", "1", "-map_chapters", "2"}
                   + h264 + QStringList{"-output_ts_offset", "10", "-f", "matroska", path});
    } else if (shape == "FLV starting at an hour") {
        run_ffmpeg(QStringList{"-f", "lavfi", "-i", flashes, "-f", "lavfi", "-i", beeps} + h264
                   + QStringList{"-output_ts_offset", "3600", "-f", "flv", path});
    } else if (shape == "MPEG-TS with an offset") {
        // A recording saved under .mp4 (the listing goes by the name,
        // ffmpeg by what the file holds), a key frame a second as a
        // broadcast has them.
        run_ffmpeg(QStringList{"-f", "lavfi", "-i", flashes, "-f", "lavfi", "-i", beeps} + h264
                   + QStringList{"-g", "25", "-output_ts_offset", "10", "-f", "mpegts", path});
    } else if (shape == "MPEG-TS whose clock jumps") {
        // Two recordings one after the other, the second's clock 81 minutes on.
        QTemporaryDir work;
        const QString half_flashes = QString(flashes).replace("d=8", "d=4");
        const QString half_beeps = QString(beeps).replace("d=8", "d=4");
        for (const char *part : {"10", "4870"})
            run_ffmpeg(QStringList{"-f", "lavfi", "-i", half_flashes, "-f", "lavfi", "-i", half_beeps} + h264
                       + QStringList{"-g", "25", "-output_ts_offset", part, "-f", "mpegts", work.filePath(part)});
        write_text(path, read_all(work.filePath("10")) + read_all(work.filePath("4870")));
    } else {
        QFAIL(qPrintable("no such shape: " + shape));
    }
}

// What a listing of ffprobe's gives, one line an entry.
QStringList probe_lines(const QStringList &args)
{
    QProcess probe;
    probe.start(real_tool("ffprobe"), QStringList{"-v", "error"} + args);
    probe.waitForFinished(-1);
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Where each flash of the picture falls against the nearest beep of the
// sound, in milliseconds: the picture-to-sound offset all through the file.
QStringList sync_offsets(const QString &path)
{
    QTemporaryDir work;
    const QString bright = work.filePath("bright.txt");
    QProcess ffmpeg;
    ffmpeg.start(real_tool("ffmpeg"),
                 {"-v", "error", "-i", path, "-an", "-vf",
                  "scale=32:18,signalstats,metadata=print:key=lavfi.signalstats.YAVG:file=" + bright, "-f", "null",
                  "-"});
    ffmpeg.waitForFinished(-1);
    QList<double> flashes;
    double at = 0;
    bool was = false;
    for (const QString &line : QString::fromUtf8(read_all(bright)).split('\n')) {
        if (line.contains("pts_time:"))
            at = line.section("pts_time:", 1).trimmed().toDouble();
        else if (line.contains("YAVG=")) {
            const bool is = line.section("YAVG=", 1).toDouble() > 200;
            if (is && !was)
                flashes << at;
            was = is;
        }
    }
    QProcess silence;
    silence.setProcessChannelMode(QProcess::MergedChannels);
    silence.start(real_tool("ffmpeg"),
                  {"-nostats", "-i", path, "-vn", "-af", "silencedetect=n=-40dB:d=0.5", "-f", "null", "-"});
    silence.waitForFinished(-1);
    QList<double> beeps;
    const QRegularExpression ended("silence_end: ([0-9.]+)");
    for (auto match = ended.globalMatch(QString::fromUtf8(silence.readAll())); match.hasNext();)
        beeps << match.next().captured(1).toDouble();
    QStringList offsets;
    for (const double flash : flashes) {
        double best = 1e9;
        for (const double beep : beeps) {
            if (std::abs(beep - flash) < std::abs(best))
                best = beep - flash;
        }
        if (best < 1e9)
            offsets << QString::number(qRound(best * 1000));
    }
    return offsets;
}

// Every stream of an output, stream by stream: its kind, first and last
// time and packet count, its subtitle cues' times, the chapters, and where
// the picture meets the sound.
QStringList streams_of(const QString &path)
{
    QStringList lines;
    for (const QString &stream :
         probe_lines({"-count_packets", "-show_entries", "stream=index,codec_type,start_time,duration,nb_read_packets",
                      "-of", "csv=p=0", path})) {
        const QString index = stream.section(',', 0, 0);
        const QStringList times = probe_lines(
            {"-select_streams", index, "-show_entries", "packet=pts_time,duration_time", "-of", "csv=p=0", path});
        double last = 0;
        for (const QString &time : times)
            last = std::max(last, time.section(',', 0, 0).toDouble() + time.section(',', 1, 1).toDouble());
        lines << QStringLiteral("%1 last=%2").arg(stream).arg(last, 0, 'f', 3);
        if (stream.contains("subtitle"))
            lines << "cues " + times.join(' ');
    }
    lines += probe_lines({"-show_entries", "chapter=start_time,end_time:chapter_tags=title", "-of", "csv=p=0", path});
    lines << "sync " + sync_offsets(path).join(' ');
    return lines;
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
    QStringList streams; // streams_of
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
        made.insert(source, {folder, frame_times(output), description(output), streams_of(output)});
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
    void every_shape_comes_out_as_one_pass_data();
    void every_shape_comes_out_as_one_pass();
    void damaged_pieces_are_not_taken_up_data();
    void damaged_pieces_are_not_taken_up();

private:
    QString shape_source(const QString &shape, const QString &file);
    // Runs a copy of this program on the folders with short pieces, held
    // to a few times real time, and kills it once n pieces are kept.
    void kill_after_pieces(const QString &in, const QString &out, NotedEncoder &encoder, int n);

    QTemporaryDir sources_;
    QMap<QString, QString> shapes_;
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

QString ResumeTest::shape_source(const QString &shape, const QString &file)
{
    if (!shapes_.contains(shape)) {
        const QString path = sources_.filePath(file);
        if (shape == "two sound tracks, subtitles across the cuts, chapters")
            QFile::copy(source_, path);
        else
            make_shape(shape, path);
        shapes_.insert(shape, path);
    }
    return shapes_[shape];
}

void ResumeTest::kill_after_pieces(const QString &in, const QString &out, NotedEncoder &encoder, int n)
{
    encoder.set_slow(true);
    const QString name = QDir(in).entryList(QDir::Files).value(0);
    const QString kept = resume_folder(out, QFileInfo(name).completeBaseName());
    QProcess killed;
    start_copy_of_this_program(killed, killed_batch_variable, in + '\n' + out);
    QVERIFY(killed.waitForStarted(-1));
    const bool waited = wait_for_pieces(kept, n);
    ::kill(pid_t(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished(-1));
    encoder.set_slow(false);
    QVERIFY(waited);
}

void ResumeTest::every_shape_comes_out_as_one_pass_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("killed");
    const QList<std::pair<QString, QString>> shapes{
        {"late sound", "late.mkv"},
        {"early sound", "early.mkv"},
        {"a phone's variable rate", "phone.mp4"},
        {"MPEG-2 with open GOPs", "mpeg2.mkv"},
        {"x264 with B-frames", "bframes.mkv"},
        {"interlaced", "interlaced.mkv"},
        {"two sound tracks, subtitles across the cuts, chapters", "film.mkv"},
        {"Matroska starting at 10 s, with chapters", "cut.mkv"},
        {"FLV starting at an hour", "hour.flv"},
        {"MPEG-TS with an offset", "broadcast.mp4"},
        {"MPEG-TS whose clock jumps", "jump.mp4"},
    };
    for (const auto &[shape, file] : shapes) {
        QTest::addRow("%s, uninterrupted", qPrintable(shape)) << shape << file << false;
        // A clock that jumps is encoded in one pass: there is nothing to
        // go on from (its row says so).
        if (shape != "MPEG-TS whose clock jumps")
            QTest::addRow("%s, killed after a piece and resumed", qPrintable(shape)) << shape << file << true;
    }
}

void ResumeTest::every_shape_comes_out_as_one_pass()
{
    // The same source through the single pass and through pieces: every
    // stream must start, end and hold what the single pass's does, its
    // frames at the same times, its sound as far from its picture.
    QFETCH(QString, shape);
    QFETCH(QString, file);
    QFETCH(bool, killed);
    const QString source = shape_source(shape, file);
    const Reference &single = reference(source);
    QVERIFY(!single.frames.isEmpty());
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(source, in.filePath(file)));
    FakeTools tools;
    NotedEncoder encoder(tools);
    if (killed) {
        kill_after_pieces(in.path(), out.path(), encoder, 2);
        if (QTest::currentTestFailed())
            return;
    }
    Batch batch(in.path(), out.path(), "720");
    shorten(batch.state);
    BatchOptions options;
    options.skip_done = true;
    batch.state.set_options(options);
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    const QString base = QFileInfo(file).completeBaseName();
    const QString output = out.filePath(base + "_encoded.mp4");
    if (shape == "MPEG-TS whose clock jumps") {
        QVERIFY(encoder.piece_runs().isEmpty());
        QCOMPARE(batch.lines.lines().filter("its times jump").size(), 1);
    } else {
        QVERIFY(!encoder.piece_runs().isEmpty());
        QCOMPARE(encoder.piece_runs().last().contains(" -ss "), killed);
        // Told as a whole: nothing says a whole source ended early, and the
        // bar goes from where the run began (a second before the pieces
        // kept end, of 8 s) to full, never back.
        QVERIFY2(batch.lines.lines().filter("ends early").isEmpty(), qPrintable(batch.lines.lines().join('\n')));
        QList<int> shown;
        for (const QString &text : batch.recorder.file_texts()) {
            if (text != "0%")
                shown << QString(text).chopped(1).toInt();
        }
        QVERIFY(!shown.isEmpty());
        QVERIFY2(std::is_sorted(shown.cbegin(), shown.cend()), qPrintable(batch.recorder.file_texts().join(' ')));
        // To the end of its picture, as the single pass's bar goes.
        QVERIFY2(shown.last() >= 99, qPrintable(batch.recorder.file_texts().join(' ')));
        if (killed)
            QVERIFY2(shown.first() >= 100 * 1 / 8, qPrintable(batch.recorder.file_texts().join(' ')));
    }
    QCOMPARE(streams_of(output), single.streams);
    QCOMPARE(frame_times(output), single.frames);
    QCOMPARE(description(output), single.described);
    QCOMPARE(entries(out.path()), QStringList{base + "_encoded.mp4"});
}

void ResumeTest::damaged_pieces_are_not_taken_up_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("begins_again");
    QTest::newRow("a piece cut short") << "cut" << true;
    QTest::newRow("a piece's end moved in the manifest") << "moved" << true;
    QTest::newRow("a piece named twice") << "twice" << true;
    QTest::newRow("a piece replaced by another of the same length") << "replaced" << true;
    QTest::newRow("an end that is no number") << "nan" << true;
    QTest::newRow("a manifest that is a folder") << "manifest folder" << true;
    QTest::newRow("a folder among the pieces") << "subfolder" << false;
}

void ResumeTest::damaged_pieces_are_not_taken_up()
{
    // A copy of the folder that broke off, a drive after a power cut, bit
    // rot: the next run must give a frame-exact output or none, and leave
    // no folder behind.
    QFETCH(QString, damage);
    QFETCH(bool, begins_again);
    const QString source = shape_source("late sound", "late.mkv");
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(source, in.filePath("late.mkv")));
    FakeTools tools;
    NotedEncoder encoder(tools);
    kill_after_pieces(in.path(), out.path(), encoder, 3);
    if (QTest::currentTestFailed())
        return;
    const QString kept = resume_folder(out.path(), "late");
    const QString manifest = kept + "/manifest";
    QByteArray text = read_all(manifest);
    QStringList lines = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
    const QStringList pieces = lines.filter(QRegularExpression("^piece "));
    QVERIFY(pieces.size() >= 3);
    const QString first = pieces[0].section(' ', 2, 2), second = pieces[1].section(' ', 2, 2);
    const auto rewrite = [&](const QString &from, const QString &to) {
        write_text(manifest, QString::fromUtf8(text).replace(from, to).toUtf8());
    };
    if (damage == "cut") {
        QFile piece(kept + "/" + second);
        QVERIFY(piece.resize(piece.size() / 2));
    } else if (damage == "moved") {
        const QString end = pieces[1].section(' ', 1, 1);
        rewrite("piece " + end + " ", "piece " + QString::number(end.toDouble() - 0.4, 'f', 6) + " ");
    } else if (damage == "twice") {
        rewrite(" " + second + " ", " " + first + " ");
    } else if (damage == "replaced") {
        QVERIFY(QFile::remove(kept + "/" + second));
        QVERIFY(QFile::copy(kept + "/" + first, kept + "/" + second));
    } else if (damage == "nan") {
        rewrite("piece " + pieces[1].section(' ', 1, 1) + " ", "piece nan ");
    } else if (damage == "manifest folder") {
        QVERIFY(QFile::remove(manifest));
        QVERIFY(QDir().mkpath(manifest + "/inside"));
    } else if (damage == "subfolder") {
        QVERIFY(QDir().mkpath(kept + "/copied/along"));
        write_text(kept + "/copied/along/file", "x");
    }

    Batch resumed(in.path(), out.path(), "720");
    shorten(resumed.state);
    BatchOptions options;
    options.skip_done = true;
    resumed.state.set_options(options);
    resumed.run();
    QCOMPARE(resumed.counts().successful, 1);
    QCOMPARE(encoder.piece_runs().last().contains(" -ss "), !begins_again);
    // Said once, with why, where there were pieces to throw away.
    if (begins_again && damage != "manifest folder")
        QCOMPARE(resumed.lines.lines().filter("were thrown away").size(), 1);
    const QString output = out.filePath("late_encoded.mp4");
    QCOMPARE(streams_of(output), reference(source).streams);
    QCOMPARE(frame_times(output), reference(source).frames);
    QCOMPARE(entries(out.path()), QStringList{"late_encoded.mp4"});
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

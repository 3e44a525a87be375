#include "test_support.h"

#include "batch/batch_run.h"
#include "batch/output_names.h"
#include "tools/diagnostics.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QJsonArray>
#include <QMap>
#include <QJsonDocument>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>
#include <system_error>
#include <utility>

namespace kestrova::testing {

namespace {

// Runs a tool to its end and returns its standard output. A tool that cannot start, takes over 60
// seconds, crashes or exits with another code than 0 gives a warning and an empty result, which
// callers must take as failure.
QByteArray run_tool(const QString &program, const QStringList &args)
{
    QProcess p;
    // With no input to read, a tool cannot wait for a key or take the terminal's input.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << args.join(u' ') << "failed:" << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

} // namespace

// Returns the full path of one of the four tools below. A missing tool is noted as an empty path
// and ends the program only when it is asked for, as does a name that is not in the list.
QString real_tool(const QString &name)
{
    // Filled on the first call, from the PATH of that moment; later changes to PATH do not alter
    // it.
    static const QMap<QString, QString> tools = [] {
        QMap<QString, QString> found;
        for (const QString &tool : {QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("sleep"),
                                    QStringLiteral("mediainfo")})
            found.insert(tool, QStandardPaths::findExecutable(tool));
        return found;
    }();
    const QString path = tools.value(name);
    if (path.isEmpty())
        qFatal("%s is not on PATH", qPrintable(name));
    return path;
}

// Makes the named clip on first use and returns the same file afterwards, so tests share it and
// must not change it. The folder lasts until the program ends.
QString clip(const QString &name)
{
    static QTemporaryDir folder;
    static QMutex lock;
    // Held while the clip is made, so a second thread asking for the same name waits instead of
    // finding a half-written file.
    QMutexLocker locker(&lock);
    const QString path = folder.filePath(name);
    if (QFile::exists(path))
        return path;
    const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
    if (name == "small.mp4") {
        make_clip(path, "testsrc2=s=320x180:r=5:d=1", 0, h264);
    } else if (name == "wide.mp4") {
        make_clip(path, "testsrc2=s=1440x810:r=5:d=1", 1, h264 + QStringList{"-c:a", "aac", "-shortest"});
    } else if (name == "four_three.mov") {
        make_clip(path, "testsrc2=s=1024x768:r=5:d=1", 0, h264);
    } else if (name == "matroska.mkv") {
        make_clip(path, "testsrc2=s=1280x760:r=5:d=1", 0, h264);
    } else if (name == "phone.mp4") {
        // Phone video: stored landscape, shown portrait.
        const QString stored = folder.filePath("phone_stored.mp4");
        // Made in two steps: the picture is encoded first, then copied with the rotation as
        // metadata, so the stored frames stay 1440x810.
        make_clip(stored, "testsrc2=s=1440x810:r=5:d=1", 0, h264);
        run_tool(real_tool("ffmpeg"),
                 {"-v", "error", "-y", "-i", stored, "-c", "copy", "-metadata:s:v:0", "rotate=90", path});
    } else if (name == "odd.avi") {
        // testsrc (not testsrc2) keeps odd sizes; mpeg4 accepts them.
        make_clip(path, "testsrc=s=801x601:r=5:d=1", 0, {"-c:v", "mpeg4"});
    } else if (name == "long.mp4") {
        // 30 seconds at 25 frames a second, 750 frames; the Matroska and WebM ones below have 100.
        make_clip(path, "testsrc2=s=640x360:r=25:d=30", 30, h264 + QStringList{"-c:a", "aac"});
    } else if (name == "long.mkv") {
        make_clip(path, "testsrc2=s=640x360:r=25:d=4", 4, h264 + QStringList{"-c:a", "aac"});
    } else if (name == "long.webm") {
        make_clip(path, "testsrc2=s=640x360:r=25:d=4", 4,
                  {"-c:v", "libvpx", "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libvorbis"});
    } else {
        qFatal("no recipe for the clip %s", qPrintable(name));
    }
    return path;
}

QByteArray probe_script(int width, int height, double duration)
{
    return QStringLiteral("[ \"$1\" = -version ] && echo 'ffprobe version fake' && exit 0\n"
                          "printf '{\"streams\": [{\"width\": %1, \"height\": %2, \"duration\": \"%3\", "
                          "\"avg_frame_rate\": \"25/1\"}], \"format\": {\"duration\": \"%3\"}}\\n'")
        .arg(width)
        .arg(height)
        .arg(duration)
        .toUtf8();
}

// Makes a clip from a lavfi source description, with a 440 Hz tone as second input when
// audio_seconds is above 0. The options in extra stand after the inputs and before the path, so
// ffmpeg applies them to the output.
void make_clip(const QString &path, const QString &video, double audio_seconds, const QStringList &extra)
{
    QStringList args{QStringLiteral("-v"),
                     QStringLiteral("error"),
                     QStringLiteral("-y"),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     video};
    if (audio_seconds > 0)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440:duration=%1").arg(audio_seconds);
    args << extra << path;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(real_tool("ffmpeg"), args);
    // A failed check marks the running test as failed but returns only from this helper; the
    // caller goes on.
    QVERIFY2(p.waitForFinished(120000) && p.exitCode() == 0, qPrintable(p.readAllStandardError()));
}

// Builds a small subtitle stream of two sets, one at 0 and one at 0xafc8, which is 45000 ticks of
// 90 kHz or half a second. Each segment has a 13-byte header; with an 11-byte composition and an
// empty end, a set takes 37 bytes and the whole 74.
QByteArray blu_ray_subtitles()
{
    // Each segment: the "PG" mark, its presentation and decoding times (90
    // kHz), its kind and size; a set is a composition and an end.
    QByteArray sup;
    for (const bool shown : {true, false}) {
        const QByteArray composition = QByteArray::fromHex("00a0005a1000")
                                       + QByteArray::fromHex(shown ? "0080" : "0000") + QByteArray::fromHex("000000");
        for (const auto &[kind, payload] : {std::pair{'\x16', composition}, std::pair{'\x80', QByteArray()}}) {
            sup += "PG" + QByteArray::fromHex(shown ? "00000000" : "0000afc8") + QByteArray(4, '\0') + kind;
            // The size is two bytes, high byte first: 11 is written as 00 0b.
            sup += QByteArray(1, char(payload.size() >> 8)) + QByteArray(1, char(payload.size())) + payload;
        }
    }
    return sup;
}

void write_text(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
}

// The same n and seed give the same bytes on each run, so a test can write equal files, or
// different ones by changing the seed.
void write_bytes(const QString &path, qsizetype n, unsigned seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(n, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, just like an empty one. process_state relies on
// this for a process that no longer exists.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// An empty object when ffprobe fails, so lookups in it give empty strings and zeros.
QJsonObject probe_json(const QString &path)
{
    const QByteArray out = run_tool(real_tool("ffprobe"),
                                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                                     QStringLiteral("-show_format"), QStringLiteral("-show_chapters"),
                                     QStringLiteral("-of"), QStringLiteral("json"), path});
    return QJsonDocument::fromJson(out).object();
}

// The first stream of that type in ffprobe's order, or an empty object if there is none.
QJsonObject first_stream(const QJsonObject &probe, const QString &codec_type)
{
    for (const QJsonValue &stream : probe.value(QStringLiteral("streams")).toArray()) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == codec_type)
            return stream.toObject();
    }
    return {};
}

// The size as stored, without any rotation applied: the clip phone.mp4 gives 1440x810. Without a
// video stream it is 0x0.
QSize video_size(const QString &path)
{
    const QJsonObject video = first_stream(probe_json(path), QStringLiteral("video"));
    return {video.value(QStringLiteral("width")).toInt(), video.value(QStringLiteral("height")).toInt()};
}

// Names sorted, hidden files included, so that leftovers with a leading dot show up in a
// comparison.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The path of the one work folder in output_folder. None, or more than one, gives an empty string.
QString work_folder(const QString &output_folder)
{
    const QStringList found = QDir(output_folder)
                                  .entryList({QStringLiteral(".kestrova-*.work")},
                                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    return found.size() == 1 ? QDir(output_folder).filePath(found.first()) : QString();
}

// A zombie counts as gone: it has ended and only waits for its parent to reap it.
bool process_gone(qint64 pid)
{
    const char state = process_state(pid);
    return state == 0 || state == 'Z';
}

// The state letter from /proc, or 0 when the process has no stat file.
char process_state(qint64 pid)
{
    // The state follows the command's name, which may hold anything but
    // ends with the line's last ')'.
    const QByteArray stat = read_all(QStringLiteral("/proc/%1/stat").arg(pid));
    // For "12 (a) b) S 1" the last ')' is at 7 and the state at 9. With no ')' the search gives
    // -1, at becomes 1, and the result is 0.
    const qsizetype at = stat.lastIndexOf(')') + 2;
    return at > 1 && at < stat.size() ? stat.at(at) : char(0);
}

// Whether the process is held by a stop signal, directly or through a child.
bool process_stopped(qint64 pid)
{
    const char state = process_state(pid);
    if (state == 'T')
        return true;
    // A parent in vfork sleeps in state D until its child has moved on, so it cannot show T
    // itself; a stopped child then answers for it. D without such a child is not a stop.
    if (state != 'D')
        return false;
    const QByteArray children = read_all(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    for (const QByteArray &child : children.split(' ')) {
        if (!child.trimmed().isEmpty() && process_state(child.trimmed().toLongLong()) == 'T')
            return true;
    }
    return false;
}

// Keeps the folder's name as the bytes the file system uses, so that removal does not depend on
// names surviving a conversion to QString and back.
RemovedByBytes::RemovedByBytes(const QString &folder)
    : folder_(QFile::encodeName(folder).toStdString())
{
}

RemovedByBytes::~RemovedByBytes()
{
    std::error_code ignored;
    // The overload with an error code does not throw for a file system error, which would end the
    // program if it left a destructor.
    std::filesystem::remove_all(folder_, ignored);
}

// Walks the top-level boxes of an MP4 file and tells whether moov comes before mdat. Each box
// starts with a four-byte size, high byte first, and a four-byte type: a first box of size 32 puts
// the next one at offset 32. A file with neither box gives false.
bool index_before_media(const QString &path)
{
    const QByteArray data = read_all(path);
    qsizetype at = 0;
    while (at + 8 <= data.size()) {
        quint64 size = quint32(quint8(data[at]) << 24 | quint8(data[at + 1]) << 16 | quint8(data[at + 2]) << 8
                               | quint8(data[at + 3]));
        const QByteArray type = data.mid(at + 4, 4);
        if (type == "moov")
            return true;
        if (type == "mdat")
            return false;
        // A size of 1 means the real size follows the type, in eight bytes.
        if (size == 1 && at + 16 <= data.size()) {
            size = 0;
            for (int i = 0; i < 8; ++i)
                size = size << 8 | quint8(data[at + 8 + i]);
        }
        // A box cannot be smaller than its own header. This also ends the walk at size 0, a box
        // that runs to the end of the file.
        if (size < 8)
            return false;
        at += qsizetype(size);
    }
    return false;
}

FakeTools::FakeTools(bool keep_real_path)
    : saved_path_(qgetenv("PATH"))
{
    // Found while PATH is still the real one.
    real_tool(QStringLiteral("ffmpeg"));
    real_tool(QStringLiteral("ffprobe"));
    QByteArray path = QFile::encodeName(dir_.path());
    if (keep_real_path)
        path += ':' + saved_path_;
    qputenv("PATH", path);
}

FakeTools::~FakeTools()
{
    // Restores the PATH found at construction, so nested objects must go away in the reverse order
    // of their making.
    qputenv("PATH", saved_path_);
}

// Writes a shell script under the tool's name; adding a name again replaces the script.
void FakeTools::add(const QString &name, const QByteArray &body)
{
    QFile f(dir_.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    const bool lists = body.contains("-decoders") || body.contains("-encoders")
                       || body.contains(QFile::encodeName(real_tool(QStringLiteral("ffmpeg"))));
    const QByteArray no_lists =
        name == QLatin1String("ffmpeg") && !lists
            ? "case \"$*\" in '-hide_banner -decoders' | '-hide_banner -encoders') exit 1;; esac\n"
            : "";
    f.write("#!/bin/sh\n" + no_lists + body + '\n');
    // Closed first, so the whole script is on disk before it can be run; Linux also refuses to run
    // a file that is open for writing.
    f.close();
    QVERIFY(
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
}

void FakeTools::link_real(const QString &name)
{
    QVERIFY(QFile::link(real_tool(name), dir_.filePath(name)));
}

// Installs an ffmpeg that writes its output, notes its start and then waits until a file in the
// marks folder releases it, so a test can look at a batch in mid-encode. The script calls sleep,
// which must be on PATH.
HeldEncoder::HeldEncoder(FakeTools &tools)
{
    const QByteArray marks = marks_.path().toUtf8();
    // The order matters: the output is written before cd, so a relative path still holds, and the
    // arguments are noted before the pid, so they can be read once a start is seen. The second pid
    // in the list waits for release-2 or release-all.
    tools.add(QStringLiteral("ffmpeg"),
              "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
              "for last; do :; done\n"
              "printf 'frame=1 time=00:00:01.00\\r' >&2\n"
              "printf 'video from %s' \"$3\" > \"$last\"\n"
              "cd '"
                  + marks
                  + "' || exit 1\n"
                    "echo \"$$ $*\" >> arguments\n"
                    "echo $$ >> started\n"
                    // Its place among the encoders started: with two at
                    // once, both may have noted themselves before either
                    // counts, so it is its own line's place, not the count.
                    "n=0; while read -r pid; do n=$((n + 1)); [ \"$pid\" = $$ ] && break; done < started\n"
                    "while [ ! -e release-all ] && [ ! -e release-$n ]; do sleep 0.02; done\n"
                    "printf 'frame=10 time=00:00:10.00\\r' >&2");
}

// Counts all encoders started so far, ended ones included. Events are handled during the wait, and
// false means 120 seconds went by.
bool HeldEncoder::wait_until_started(int count) const
{
    return QTest::qWaitFor([&] { return pids().size() >= count; }, 120000);
}

// In the order of their start; the position in this list, counted from 1, is the number that
// release takes.
QList<qint64> HeldEncoder::pids() const
{
    QList<qint64> pids;
    for (const QByteArray &line : read_all(marks_.filePath(QStringLiteral("started"))).split('\n')) {
        if (!line.isEmpty())
            pids.append(line.toLongLong());
    }
    return pids;
}

// One line per encoder in the order of pids(), without the pid in front.
QStringList HeldEncoder::arguments() const
{
    // Each line starts with its encoder's pid; two encoders at once may have
    // written theirs in the other order than they noted their start.
    QMap<qint64, QString> by_pid;
    for (const QString &line : QString::fromUtf8(read_all(marks_.filePath(QStringLiteral("arguments")))).split('\n')) {
        if (!line.isEmpty())
            by_pid.insert(line.section(QLatin1Char(' '), 0, 0).toLongLong(), line.section(QLatin1Char(' '), 1));
    }
    QStringList lines;
    // take removes what it returns, so by_pid is left with the lines of pids not in the list.
    for (const qint64 pid : pids())
        lines.append(by_pid.take(pid));
    lines.append(by_pid.values()); // written, and not yet noted as started
    return lines;
}

// The output's file name, without its folder, for the n-th encoder started, counted from 1. The
// arguments are split at spaces, so the input's path must not contain any.
QString HeldEncoder::output_of(int n) const
{
    // "-y -i <input> ...": the input is the third argument.
    const QString input = arguments().value(n - 1).section(QLatin1Char(' '), 2, 2);
    return output_name(Path::from_text(QFileInfo(input).fileName())).text();
}

// Lets the n-th encoder finish, or all of them for 0 or less. The mark stays, so an encoder
// released before it starts does not wait at all.
void HeldEncoder::release(int n)
{
    const QString name = n > 0 ? QStringLiteral("release-%1").arg(n) : QStringLiteral("release-all");
    QFile(marks_.filePath(name)).open(QIODevice::WriteOnly);
}

// The direct connections run each lambda on the emitting thread before the emit returns. Nothing
// is left in an event queue, and the lists are complete without an event loop, but each access
// needs the lock.
DisplayRecorder::DisplayRecorder(BatchDisplay &display)
{
    connect(
        &display, &BatchDisplay::status_changed, this,
        [this](const QString &s) {
            std::lock_guard lock(lock_);
            statuses_.append(s);
        },
        Qt::DirectConnection);
    connect(
        &display, &BatchDisplay::file_progress_changed, this,
        [this](int, const QString &text) {
            std::lock_guard lock(lock_);
            file_texts_.append(text);
        },
        Qt::DirectConnection);
    connect(
        &display, &BatchDisplay::total_progress_changed, this,
        [this](int, const QString &text) {
            std::lock_guard lock(lock_);
            total_texts_.append(text);
        },
        Qt::DirectConnection);
    connect(
        &display, &BatchDisplay::total_maximum_changed, this,
        [this](int maximum) {
            std::lock_guard lock(lock_);
            total_maximums_.append(maximum);
        },
        Qt::DirectConnection);
    connect(
        &display, &BatchDisplay::message_requested, this,
        [this](BatchDisplay::MessageKind kind, const QString &title, const QString &text, const QString &details) {
            std::lock_guard lock(lock_);
            messages_.append({kind, title, text, details});
        },
        Qt::DirectConnection);
    connect(
        &display, &BatchDisplay::batch_ended, this,
        [this](const BatchSummary &summary) {
            std::lock_guard lock(lock_);
            summaries_.append(summary);
        },
        Qt::DirectConnection);
}

// Like the getters below, returns a copy taken under the lock, so the caller can go through it
// while signals still arrive.
QList<BatchSummary> DisplayRecorder::summaries() const
{
    std::lock_guard lock(lock_);
    return summaries_;
}

QStringList DisplayRecorder::statuses() const
{
    std::lock_guard lock(lock_);
    return statuses_;
}

QStringList DisplayRecorder::file_texts() const
{
    std::lock_guard lock(lock_);
    return file_texts_;
}

QStringList DisplayRecorder::total_texts() const
{
    std::lock_guard lock(lock_);
    return total_texts_;
}

QList<DisplayRecorder::Message> DisplayRecorder::messages() const
{
    std::lock_guard lock(lock_);
    return messages_;
}

QList<int> DisplayRecorder::total_maximums() const
{
    std::lock_guard lock(lock_);
    return total_maximums_;
}

// Collects each line handed to the line observer, from construction until destruction.
LineRecorder::LineRecorder()
{
    set_line_observer([this](const QString &line) {
        std::lock_guard lock(lock_);
        lines_.append(line);
    });
}

LineRecorder::~LineRecorder()
{
    // The observer holds a pointer to this object, so it is cleared before the list goes away.
    set_line_observer({});
}

QStringList LineRecorder::lines() const
{
    std::lock_guard lock(lock_);
    return lines_;
}

// True if a single line holds the text; a text spread over two lines is not found.
bool LineRecorder::any_contains(const QString &text) const
{
    std::lock_guard lock(lock_);
    for (const QString &line : lines_) {
        if (line.contains(text))
            return true;
    }
    return false;
}

// Makes the files that copy_mix_cases describes and returns those cases; the names in both must
// stay the same. The folder must exist.
QList<CopyCase> make_copy_mix(const QString &folder)
{
    const QString picture = QStringLiteral("testsrc2=s=320x240:r=10:d=1");
    const QStringList h264{"-c:v", "libx264", "-preset", "veryfast", "-profile:v", "high", "-pix_fmt", "yuv420p"};
    const QStringList aac{"-c:a", "aac", "-shortest"};
    const auto in = [&folder](const char *name) { return QDir(folder).filePath(QLatin1String(name)); };
    make_clip(in("playable.mkv"), picture, 1, h264 + QStringList{"-level", "4.0"} + aac);
    // Differs from playable.mkv in the level alone, so that the level is the one reason to encode
    // it.
    make_clip(in("level51.mkv"), picture, 1, h264 + QStringList{"-level", "5.1"} + aac);
    make_clip(in("tenbit.mkv"), picture, 1,
              QStringList{"-c:v", "libx264", "-preset", "veryfast", "-profile:v", "high10", "-pix_fmt", "yuv420p10le"}
                  + aac);
    make_clip(in("hevc.mkv"), picture, 1,
              QStringList{"-c:v", "libx265", "-preset", "veryfast", "-x265-params", "log-level=error"} + aac);
    make_clip(in("ac3.mkv"), picture, 1, h264 + QStringList{"-level", "4.0", "-c:a", "ac3", "-shortest"});
    // ffmpeg 5.1 writes a rotation only when it copies the stream.
    run_tool(real_tool("ffmpeg"), {"-v", "error", "-y", "-i", in("playable.mkv"), "-c", "copy", "-metadata:s:v:0",
                                   "rotate=90", in("rotated.mp4")});
    return copy_mix_cases();
}

// What is expected of each file, without making any. In ac3.mkv only the sound fails to fit, so it
// is the one case whose two flags differ.
QList<CopyCase> copy_mix_cases()
{
    const QString copied = QStringLiteral("picture copied as it was (H.264 High, level 4.0)");
    return {
        {"playable.mkv", true, true, copied},
        {"level51.mkv", false, false, "encoded: level 5.1 is above 4.1"},
        // Two conditions missed (its profile and its pixels): not near.
        {"tenbit.mkv", false, false, ""},
        {"rotated.mp4", false, false, "encoded: it is stored turned by 90 degrees"},
        {"hevc.mkv", false, false, "encoded: the picture is HEVC, not H.264"},
        {"ac3.mkv", true, false, copied + "; sound encoded to AAC"},
    };
}

// A hash of the packets of one kind of stream, such as "v" or "a", copied without decoding: equal
// hashes mean the stream was not encoded again. Empty when ffmpeg fails.
QByteArray packets_md5(const QString &path, const QString &kind)
{
    return run_tool(real_tool("ffmpeg"),
                    {"-v", "error", "-i", path, "-map", "0:" + kind, "-c", "copy", "-f", "md5", "-"})
        .trimmed();
}

// Names the first rule the file breaks, or gives an empty string if it keeps them all. Only the
// first video and the first audio stream are looked at, and a file without sound passes.
QString tv_policy_problem(const QString &path)
{
    const QJsonObject probe = probe_json(path);
    const QJsonObject video = first_stream(probe, QStringLiteral("video"));
    const QJsonObject audio = first_stream(probe, QStringLiteral("audio"));
    static const QStringList profiles{"Constrained Baseline", "Baseline", "Main", "High"};
    if (video.value("codec_name").toString() != "h264")
        return "not H.264: " + video.value("codec_name").toString();
    if (!profiles.contains(video.value("profile").toString()))
        return "profile " + video.value("profile").toString();
    // ffprobe gives the level times ten: 4.1 is 41 and 5.1 is 51. A missing level reads as 0 and
    // is refused too.
    if (video.value("level").toInt() > 41 || video.value("level").toInt() <= 0)
        return "level " + QString::number(video.value("level").toInt());
    if (video.value("pix_fmt").toString() != "yuv420p")
        return "pixels " + video.value("pix_fmt").toString();
    for (const QJsonValue &side : video.value("side_data_list").toArray()) {
        if (side.toObject().value("rotation").toInt() != 0)
            return QStringLiteral("rotated");
    }
    if (!audio.isEmpty() && audio.value("codec_name").toString() != "aac")
        return "sound " + audio.value("codec_name").toString();
    if (!index_before_media(path))
        return QStringLiteral("the index is not at the front");
    return {};
}

Batch::Batch(const QString &input, const QString &output, const QString &resolution)
{
    state.set_input_folder(input);
    state.set_output_folder(output);
    state.set_resolution_choice(resolution);
}

// Changes a copy and sets it back, so the other options keep their values.
void one_at_a_time(BatchState &state)
{
    BatchOptions options = state.options();
    options.jobs = 1;
    state.set_options(options);
}

void Batch::run()
{
    process(state, display);
}

// The encoded and failed numbers of the last batch that completed or was stopped; zeros do not
// tell an empty batch from one that could not start.
Counts Batch::counts() const
{
    // A batch that found nothing to do, or could not start, has no counts.
    const QList<BatchSummary> summaries = recorder.summaries();
    if (summaries.isEmpty())
        return {};
    const BatchSummary &last = summaries.last();
    if (last.outcome != BatchDisplay::Outcome::Complete && last.outcome != BatchDisplay::Outcome::Stopped)
        return {};
    return {last.encoded, last.failed};
}

// The last batch's summary, or a default-made one if none has ended.
BatchSummary Batch::summary() const
{
    const QList<BatchSummary> summaries = recorder.summaries();
    return summaries.isEmpty() ? BatchSummary() : summaries.last();
}

QStringList Batch::details() const
{
    const QList<DisplayRecorder::Message> messages = recorder.messages();
    // Splitting an empty string would give a list of one empty line, so no details returns an
    // empty list instead.
    if (messages.isEmpty() || messages.last().details.isEmpty())
        return {};
    return messages.last().details.split(QLatin1Char('\n'));
}

QString Batch::text() const
{
    const QList<DisplayRecorder::Message> messages = recorder.messages();
    return messages.isEmpty() ? QString() : messages.last().text;
}

// Starts this same executable without arguments; the variable in its environment is what tells the
// copy its part. It returns without waiting, so the caller must wait for the start or the end.
void start_copy_of_this_program(QProcess &program, const char *variable, const QString &value,
                                QProcess::ProcessChannelMode channels)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), value);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(channels);
    program.start(QCoreApplication::applicationFilePath(), {});
}

// limit is a pointer to the member to change, so one helper serves each int limit; the others keep
// their values.
void set_limit(BatchState &state, int TimeLimits::*limit, int ms)
{
    TimeLimits limits = state.limits();
    limits.*limit = ms;
    state.set_limits(limits);
}

// Maps each file's path to its contents, subfolders and hidden files included, so two snapshots
// can be compared with ==. Empty folders leave no trace in it, and everything is held in memory.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, read_all(path));
    }
    return files;
}

} // namespace kestrova::testing

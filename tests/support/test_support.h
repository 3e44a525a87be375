#pragma once

#include "batch/batch_state.h"
#include "batch/batch_summary.h"
#include "child_processes.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <mutex>
#include <string>

// Helpers shared by the test programs: real clips made with the real ffmpeg,
// fake tools put first on PATH, and ways to look at what a batch did.

namespace kestrova::testing {

// Sanitizers hold freed memory back and add shadow memory: resident sizes
// say nothing about the program then.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool memory_is_measurable = false;
#else
inline constexpr bool memory_is_measurable = true;
#endif

// The real tool of that name on PATH (ffmpeg, ffprobe, mediainfo, or sleep
// for fakes on a PATH of their own), found once before any test puts fakes
// in front of it.
QString real_tool(const QString &name);

// The shared clips, each made with the real ffmpeg on first use and kept
// for the whole test program:
//   small.mp4       320x180, 1 s          wide.mp4     1440x810, 1 s, sound
//   four_three.mov  1024x768              matroska.mkv 1280x760
//   phone.mp4       1440x810 stored, shown upright (rotate=90)
//   odd.avi         801x601, mpeg4        long.mp4     640x360, 30 s, sound
//   long.mkv, long.webm  640x360, 4 s, whose video streams carry no duration
QString clip(const QString &name);

// A fake ffprobe's answer, in the form the program asks for; it answers
// "-version" as ffprobe, as the check before a batch asks.
QByteArray probe_script(int width, int height, double duration);

// Makes a clip from ffmpeg's built-in sources. video is a lavfi source such
// as "testsrc2=s=320x180:r=5:d=1"; extra arguments go before the output path
// (codec, metadata). Audio (a sine tone) is added when audio_seconds > 0.
void make_clip(const QString &path, const QString &video, double audio_seconds = 0, const QStringList &extra = {});

// A Blu-ray (PGS) subtitle stream of two empty display sets, as a .sup
// file holds it: a picture subtitle that MP4 cannot carry.
QByteArray blu_ray_subtitles();

// A file holding text.
void write_text(const QString &path, const QByteArray &text);

// A file of n pseudo-random bytes.
void write_bytes(const QString &path, qsizetype n, unsigned seed = 1);
QByteArray read_all(const QString &path);

// ffprobe's JSON view of a file: "streams", "chapters" and "format".
QJsonObject probe_json(const QString &path);
QJsonObject first_stream(const QJsonObject &probe, const QString &codec_type);

// The first video stream's size as ffprobe reads it.
QSize video_size(const QString &path);

// Every entry of a folder, hidden ones too, by name.
QStringList entries(const QString &folder);

// The private folder a running batch writes its unfinished outputs into
// inside an output folder (".kestrova-*.work"); empty when there is none.
QString work_folder(const QString &output_folder);

// Whether a process has ended (a zombie counts: it runs nothing and holds
// no file).
bool process_gone(qint64 pid);

// A process's state as /proc tells it ('R' running, 'S' sleeping, 'T'
// stopped, 'Z' ended, not yet reaped), or 0 once it is gone.
char process_state(qint64 pid);

// Whether a process is stopped (SIGSTOP, a terminal's stop): 'T', or held
// in an uninterruptible wait ('D') by a child of its own that is stopped, as
// a shell is while the command it started by vfork has not yet run.
bool process_stopped(qint64 pid);

// True when the MP4's index box ("moov") comes before its media ("mdat").
bool index_before_media(const QString &path);

// Six small films, each with sound, for the copying of pictures that
// already play on a TV: what becomes of each with the choice on, and the
// line the closing box's details give it (empty for none).
struct CopyCase {
    QString name;
    bool copied;      // its picture goes into the output as it is
    bool sound_as_is; // and its sound too
    QString note;
};
// Made with the real ffmpeg into folder: playable.mkv (H.264 High 4.0,
// AAC-LC), level51.mkv, tenbit.mkv (High 10), rotated.mp4 (the playable
// film, to be turned 90 degrees), hevc.mkv and ac3.mkv (the playable
// picture with AC-3 sound).
QList<CopyCase> make_copy_mix(const QString &folder);
// What becomes of each of those films, without making them (made elsewhere,
// as scripts/windows makes them for the tests under Wine).
QList<CopyCase> copy_mix_cases();
// The MD5 of a file's packets of one kind ("v" or "a") as ffmpeg copies
// them: equal for a picture copied as it was.
QByteArray packets_md5(const QString &path, const QString &kind);
// Whether an output is what every television plays: H.264 of the High
// profile or lower at level 4.1 or lower (4.2 where picture's rate needs it),
// 4:2:0, AAC sound, no rotation, the index at the front; why not, else empty.
QString tv_policy_problem(const QString &path);

// Puts a folder of fake tools first on PATH for its lifetime. Without the
// real PATH behind it, tools it does not fake are missing.
class FakeTools
{
public:
    explicit FakeTools(bool keep_real_path = true);
    ~FakeTools();
    // A /bin/sh script named name with body as its text after the shebang.
    // An ffmpeg whose body neither answers the lists of decoders and
    // encoders (which the check before a batch asks beside "-version") nor
    // hands them to the real ffmpeg fails them, so that the fake's own work
    // (an encode held, a mark) is done only for what the test asks of it.
    void add(const QString &name, const QByteArray &body);
    // The real tool under its own name (for a PATH without the real folders).
    void link_real(const QString &name);
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray saved_path_;
};

// A fake ffmpeg held at a handshake: it answers "-version" at once; an encode
// reports 10% of a 10 s file, writes "video from <its input>" to its output,
// notes its arguments and its pid, and then waits until the test releases it,
// when it reports the whole 10 s.
// Ended by a signal, it dies at once (no trap), as a stopped encoder does.
class HeldEncoder
{
public:
    explicit HeldEncoder(FakeTools &tools);
    // Waits until count encoders have started.
    bool wait_until_started(int count = 1) const;
    // The pids of the encoders started so far, in order.
    QList<qint64> pids() const;
    // Each started encoder's arguments, joined by spaces.
    QStringList arguments() const;
    // The output name the n-th encoder (from 1) was writing for: which
    // listed file it took ("a_encoded.mp4").
    QString output_of(int n) const;
    // Lets the n-th encoder (from 1) finish, or with no n every encoder,
    // running or still to come.
    void release(int n = 0);

private:
    QTemporaryDir marks_;
};

// Records every display request of a batch, from whatever thread sends it.
class DisplayRecorder : public QObject
{
    Q_OBJECT
public:
    explicit DisplayRecorder(BatchDisplay &display);

    struct Message {
        BatchDisplay::MessageKind kind;
        QString title;
        QString text;
        QString details;
    };
    QStringList statuses() const;
    QStringList file_texts() const;
    QStringList total_texts() const;
    QList<Message> messages() const;
    QList<int> total_maximums() const;
    // How each batch ended, as it told it.
    QList<BatchSummary> summaries() const;

private:
    mutable std::mutex lock_;
    QStringList statuses_;
    QStringList file_texts_;
    QStringList total_texts_;
    QList<Message> messages_;
    QList<int> total_maximums_;
    QList<BatchSummary> summaries_;
};

// Collects the program's diagnostic lines while alive.
class LineRecorder
{
public:
    LineRecorder();
    ~LineRecorder();
    QStringList lines() const;
    bool any_contains(const QString &text) const;

private:
    mutable std::mutex lock_;
    QStringList lines_;
};

// One batch, run on the calling thread (or any thread the test starts), with
// everything it reported.
// One file at a time, for a test whose point is the order of the files (or
// of what they show): the batch otherwise starts another file whenever the
// processors sit idle, as they do while a test holds its fake encoder.
// Keeps the batch's other options; call it after setting those.
void one_at_a_time(BatchState &state);

struct Counts {
    int successful = -1;
    int failed = -1;
};

struct Batch {
    BatchState state;
    BatchDisplay display;
    DisplayRecorder recorder{display};
    LineRecorder lines;

    Batch(const QString &input, const QString &output, const QString &resolution = QStringLiteral("720"));
    void run();
    // The counts of the batch's end, or -1s before it.
    Counts counts() const;
    // The batch's end (empty before it).
    BatchSummary summary() const;
    // The details of the closing box, one line per file.
    QStringList details() const;
    // The text of the closing box, or nothing before it.
    QString text() const;
};

// Starts a copy of this test program as a child, with variable set to value
// in its environment (which makes it play its part) and its standard error
// passed through (or, with MergedChannels, read with its output).
void start_copy_of_this_program(QProcess &program, const char *variable, const QString &value,
                                QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);

// Sets one time limit of a batch, such as &TimeLimits::probe_ms.
void set_limit(BatchState &state, int TimeLimits::*limit, int ms);

// Removes a folder by its bytes when the test leaves the scope, passed or
// failed: QTemporaryDir takes names for text and cannot remove those that
// are not valid UTF-8.
class RemovedByBytes
{
public:
    explicit RemovedByBytes(const QString &folder);
    ~RemovedByBytes();
    RemovedByBytes(const RemovedByBytes &) = delete;
    RemovedByBytes &operator=(const RemovedByBytes &) = delete;

private:
    std::string folder_;
};

// Byte-for-byte snapshot of every file in a folder, to prove nothing changed.
QMap<QString, QByteArray> snapshot(const QString &folder);

} // namespace kestrova::testing

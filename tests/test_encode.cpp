// Whole batches through the real worker body, without a window: the real
// ffmpeg and ffprobe on tiny generated clips, real file systems (a full and
// a read-only one when run as root), and fake tools first on PATH for
// faults the real ones will not show on demand.

#include "batch/batch_run.h"
#include "batch/output_names.h"
#include "batch/batch_state.h"
#include "batch/file_encode.h"
#include "support/test_support.h"
#include "tools/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kestrova;
using namespace kestrova::testing;
namespace fs = std::filesystem;

namespace {

// The rotation is read from the side data of the first video stream, where a sign counts as well,
// so -90 is a rotation. Absent keys fall through Qt's defaults to 0: a file without side data, or
// one whose probe gave nothing, answers false rather than failing.
bool has_rotation(const QString &path)
{
    const QJsonObject video = first_stream(probe_json(path), QStringLiteral("video"));
    for (const QJsonValue &side : video.value(QStringLiteral("side_data_list")).toArray()) {
        if (side.toObject().value(QStringLiteral("rotation")).toInt() != 0)
            return true;
    }
    return false;
}

// A complete MP4: ffprobe reads its index and finds a playable duration.
bool complete_video(const QString &path)
{
    return probe_json(path).value("format").toObject().value("duration").toString().toDouble() > 0;
}

// A listening Unix socket at path, closed with this object.
class Socket
{
public:
    bool listen(const QString &path)
    {
        // The descriptor goes straight into the member, so the destructor closes it on the early
        // returns below too. Call this once for each object: a second call would overwrite the
        // first descriptor and leave it open.
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = QFile::encodeName(path);
        // The path must leave room for a terminating zero, which is why an equal length is refused
        // too. On Linux sun_path has 108 bytes, so a path of 107 fits and one of 108 does not. The
        // copy below writes no terminator; it relies on the address having been zeroed.
        if (fd_ < 0 || size_t(bytes.size()) >= sizeof address.sun_path)
            return false;
        std::copy(bytes.begin(), bytes.end(), address.sun_path);
        // Binding creates the socket file at path, and closing the descriptor does not remove that
        // file. It goes with the temporary folder that holds it.
        return ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && ::listen(fd_, 1) == 0;
    }
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

private:
    int fd_ = -1;
};

// A small file system of its own, mounted for one test (needs root).
class Mount
{
public:
    // A constructor cannot skip a test, so it records why it could not mount and returns. The
    // caller must look at skip_reason() before using path(), which is otherwise just an ordinary
    // temporary folder on the normal drive.
    explicit Mount(const QString &options)
    {
        if (geteuid() != 0) {
            skip_ = QStringLiteral("needs root to mount a small tmpfs");
            return;
        }
        QProcess mount;
        // The options go through as one argument after -o, with no shell between, so a row such as
        // "size=600k" is handed to mount exactly as the test wrote it.
        mount.start("mount", {"-t", "tmpfs", "-o", options, "tmpfs", dir_.path()});
        // A mount program that cannot be started makes waitForFinished return false, so that case
        // also ends as a skip and not as a failed test.
        if (!mount.waitForFinished() || mount.exitCode() != 0)
            skip_ = "cannot mount a tmpfs here: " + QString::fromLocal8Bit(mount.readAllStandardError());
        else
            mounted_ = true;
    }
    ~Mount()
    {
        // The destructor's body runs before the members are destroyed, so the file system is
        // unmounted before dir_ removes its folder. The other way round, the removal would meet a
        // busy mount point. Without a mount of its own it must not call umount at all.
        if (mounted_)
            QProcess::execute("umount", {dir_.path()});
    }
    QString skip_reason() const { return skip_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString skip_;
};

// What a player finds in an output, one entry a stream in order: "video
// 160x90", "audio:eng:6:default:English 5.1" (language, channels, flags,
// name), "text:fra:forced", "cover:mjpeg". MP4's chapter track is left out.
QString tracks_of(const QJsonObject &probe)
{
    QStringList tracks;
    for (const QJsonValue &value : probe.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value("codec_type").toString();
        const QJsonObject flags = stream.value("disposition").toObject();
        const QJsonObject tags = stream.value("tags").toObject();
        // Covers are tested before the stream type, because ffprobe reports a cover as a video
        // stream as well. In the other order a 64x64 cover would be listed as "video 64x64" and
        // could not be told from the film's picture.
        if (flags.value("attached_pic").toInt()) {
            tracks << "cover:" + stream.value("codec_name").toString();
            continue;
        }
        if (type == "video") {
            tracks << QString("video %1x%2").arg(stream.value("width").toInt()).arg(stream.value("height").toInt());
            continue;
        }
        // Only audio and subtitle streams get this far and are named; other types, such as data
        // streams, are passed over by the last branch.
        QString track;
        if (type == "audio")
            track = QString("audio:%1:%2").arg(tags.value("language").toString()).arg(stream.value("channels").toInt());
        else if (type == "subtitle")
            track = QString("text:%1").arg(tags.value("language").toString());
        else
            continue;
        // The suffixes are added in a fixed order, default, then forced, then the name, since the
        // tests compare the whole string. A French forced track named Signs gives
        // "text:fra:forced:Signs".
        if (flags.value("default").toInt())
            track += ":default";
        if (flags.value("forced").toInt())
            track += ":forced";
        // MP4 keeps a track's name in its handler. Writers fill it with stock values such as
        // "SoundHandler" when a track has no name, so values ending in "Handler" are dropped as no
        // name at all.
        const QString name = tags.value("handler_name").toString();
        if (!name.isEmpty() && !name.endsWith("Handler"))
            track += ":" + name;
        tracks << track;
    }
    return tracks.join(" | ");
}

// What mediainfo, a second reader beside ffprobe and the one closest to
// what players show, finds of an output's text tracks: "en:Yes:No" is an
// English track shown by default and not forced.
QString text_tracks_read_by_mediainfo(const QString &path)
{
    QProcess mediainfo;
    mediainfo.setStandardInputFile(QProcess::nullDevice());
    mediainfo.start(real_tool("mediainfo"), {"--Output=JSON", path});
    // A failure is returned as text instead of a track list, so the caller's comparison fails and
    // prints the reason. An empty string would not do, because it is the right answer for a file
    // with no text tracks.
    if (!mediainfo.waitForFinished(60000) || mediainfo.exitCode() != 0)
        return "mediainfo failed: " + QString::fromLocal8Bit(mediainfo.readAllStandardError());
    QStringList tracks;
    const QJsonObject media =
        QJsonDocument::fromJson(mediainfo.readAllStandardOutput()).object().value("media").toObject();
    for (const QJsonValue &value : media.value("track").toArray()) {
        const QJsonObject track = value.toObject();
        // mediainfo lists general, video and audio entries in the same array, so the entries of
        // other types are filtered out here. Language, Default and Forced are joined by colons in
        // that order, and the tracks keep the order of the file.
        if (track.value("@type").toString() == "Text")
            tracks << QStringList{track.value("Language").toString(), track.value("Default").toString(),
                                  track.value("Forced").toString()}
                          .join(':');
    }
    return tracks.join(" | ");
}

// Whether every picture and sound of a file decodes, as a player would.
QString decoding_errors(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    // The picture must exist, while the question mark lets a file without sound pass. Everything
    // is decoded and thrown away by the null muxer, and the log level keeps all but errors off
    // standard error.
    ffmpeg.start(real_tool("ffmpeg"), {"-v", "error", "-i", path, "-map", "0:v", "-map", "0:a?", "-f", "null", "-"});
    // A decode that hangs is given up after 60 seconds. The QProcess destructor then kills the
    // child as the function returns.
    if (!ffmpeg.waitForFinished(60000))
        return "did not end";
    const QString errors = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    // An empty result means success. ffmpeg can report a damaged frame and still exit with 0, so
    // whatever it printed is returned even then; a status other than 0 is put in front of the
    // text, so it is never empty.
    return ffmpeg.exitCode() == 0 ? errors : QString("status %1: %2").arg(ffmpeg.exitCode()).arg(errors);
}

} // namespace

// Runs batches over folders of small clips and checks the counts, the closing message and the
// files left behind. Qt Test calls each private slot as a test, and one ending in _data only fills
// the rows for the slot it is named after, which fetches them by column name. A failed QVERIFY or
// QCOMPARE returns from the slot at once, so clean-up rests on destructors: temporary folders,
// fake tools and mounts are local objects, and those that depend on another are declared after it.
class EncodeTest : public QObject
{
    Q_OBJECT
private slots:
    void real_batch_gives_tv_ready_files();
    void a_filter_check_that_times_out_is_asked_again();
    void ffmpegs_lists_are_asked_at_once_and_once_a_run();
    void rotated_source_stays_upright_at_1080();
    void pictures_that_play_on_a_tv_are_copied();
    void a_copy_keeps_a_cut_off_download_told();
    void a_copy_ffmpeg_refuses_is_encoded();
    void failed_encode_keeps_the_earlier_output();
    void bad_inputs_are_counted_failures();
    void not_regular_files_fail_at_once_data();
    void not_regular_files_fail_at_once();
    void names_in_any_bytes_encode();
    void leftovers_of_a_killed_run_are_cleaned_up();
    void failed_move_into_place_is_a_failure();
    void output_drive_faults_leave_only_complete_files_data();
    void output_drive_faults_leave_only_complete_files();
    void hidden_entries_are_listed();
    void no_supported_files_gives_its_box();

    void folders_vanish_mid_batch_data();
    void folders_vanish_mid_batch();
    void progress_survives_odd_bytes_and_bare_returns();
    void encoder_runs_without_the_terminal();
    void encoder_faults_are_failures_data();
    void encoder_faults_are_failures();
    void probe_faults_still_encode_data();
    void probe_faults_still_encode();

    void films_keep_every_track_data();
    void films_keep_every_track();
    void captured_run_limits_and_cancel();
};

void EncodeTest::real_batch_gives_tv_ready_files()
{
    // Input and output are separate folders, so the output folder can be compared as a whole: any
    // extra entry is a failure.
    QTemporaryDir in, out;
    for (const char *name : {"wide.mp4", "four_three.mov", "matroska.mkv", "phone.mp4", "odd.avi"})
        QVERIFY(QFile::copy(clip(name), in.filePath(name)));
    // This is a playable clip under a name that is not a video's. The counts of 5 below therefore
    // show that it is the file name, and not the content, that puts a file on the list.
    QFile::copy(clip("small.mp4"), in.filePath("notes.txt"));
    // The input folder is recorded here and compared after the run, so a batch that changes, adds
    // or removes a source is caught.
    const auto before = snapshot(in.path());

    Batch batch(in.path(), out.path(), "720");
    batch.run();

    QCOMPARE(batch.counts().successful, 5);
    QCOMPARE(batch.counts().failed, 0);
    QCOMPARE(batch.recorder.messages().last().title, QString("Complete!"));
    QCOMPARE(batch.recorder.messages().last().details, QString());
    // The total is announced once, for the five videos, and the text then moves one step for each
    // finished file: 1 of 5 is 20%, 2 of 5 is 40%, up to 100%.
    QCOMPARE(batch.recorder.total_maximums(), QList<int>{5});
    QCOMPARE(batch.recorder.total_texts(), QStringList({"20%", "40%", "60%", "80%", "100%"}));
    QCOMPARE(snapshot(in.path()), before);

    // Sizes follow the picture's shape. The Matroska clip is 1280x760, so at 720 lines its width
    // is 1280 * 720 / 760 = 1212.6, taken down to the even 1212. For the upright phone clip it is
    // the short side that becomes 720. The 800x600 result shows that 720 is not forced on every
    // file. QMap keeps its keys sorted, which the comparison with the folder's entries below
    // relies on.
    const QMap<QString, QSize> expected{
        {"wide_encoded.mp4", {1280, 720}},     {"four_three_encoded.mp4", {960, 720}},
        {"matroska_encoded.mp4", {1212, 720}}, {"phone_encoded.mp4", {720, 1280}},
        {"odd_encoded.mp4", {800, 600}},
    };
    // Nothing else, no temporary file either.
    QCOMPARE(entries(out.path()), QStringList(expected.keys()));
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QString path = out.filePath(it.key());
        const QJsonObject video = first_stream(probe_json(path), "video");
        QCOMPARE(video.value("codec_name").toString(), QString("h264"));
        QCOMPARE(video.value("profile").toString(), QString("High"));
        // ffprobe gives an H.264 level as ten times its number, so 41 is level 4.1.
        QCOMPARE(video.value("level").toInt(), 41);
        QCOMPARE(video.value("pix_fmt").toString(), QString("yuv420p"));
        QCOMPARE(video_size(path), it.value());
        // The expected sizes are those of the picture already turned upright. If a rotation were
        // left in the file as well, a player would turn the picture a second time.
        QVERIFY2(!has_rotation(path), qPrintable(it.key()));
        QVERIFY2(index_before_media(path), qPrintable(it.key()));
    }
    const QJsonObject audio = first_stream(probe_json(out.filePath("wide_encoded.mp4")), "audio");
    QCOMPARE(audio.value("codec_name").toString(), QString("aac"));
    // The bit rate is a string in the JSON as well. If it is absent it becomes 0 and fails the
    // lower bound. The check is a range because the encoder's measured average is not exactly the
    // rate it was asked for.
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
    // The same clip gives 720x1280 at "720" and 810x1440 here, both 9:16. At this setting the
    // short side stays below 1080, so the limit is an upper bound and nothing is stretched to
    // reach it.
    QCOMPARE(video_size(out.filePath("phone_encoded.mp4")), QSize(810, 1440));
}

void EncodeTest::pictures_that_play_on_a_tv_are_copied()
{
    QTemporaryDir in, out;
    // Each case carries its file name, whether the picture and the sound are expected to be copied
    // unchanged, and the note the closing box should hold for it. The loops below check every file
    // against its own case.
    const QList<CopyCase> cases = make_copy_mix(in.path());
    // Every call runs a new batch over the same two folders, so a later run meets the outputs of
    // the earlier ones. The batch is returned by pointer to let its counts and messages be read
    // after it has ended, and the options must be set before run().
    const auto run = [&](bool copy, bool skip_done) {
        auto batch = std::make_unique<Batch>(in.path(), out.path(), "1080");
        BatchOptions options;
        options.copy_playable = copy;
        options.skip_done = skip_done;
        batch->state.set_options(options);
        one_at_a_time(batch->state);
        batch->run();
        return batch;
    };

    std::unique_ptr<Batch> batch = run(true, false);
    QCOMPARE(batch->counts().successful, 6);
    QCOMPARE(batch->counts().failed, 0);
    // The text is matched across the line breaks: with nothing skipped, "Copied as it was" comes
    // straight after "Failed" and no "Already done" line stands between it and the output folder.
    QVERIFY2(batch->text().contains("Failed: 0\nCopied as it was: 2\n\nOutput folder: "), qPrintable(batch->text()));
    QStringList details;
    for (const CopyCase &c : cases) {
        if (!c.note.isEmpty())
            details << c.name + ": " + c.note;
    }
    QStringList told = batch->details();
    // Both lists are sorted because the cases are not promised to be in the order in which the
    // batch reports its files.
    told.sort();
    details.sort();
    QCOMPARE(told, details);
    const QStringList statuses = batch->recorder.statuses();
    for (const CopyCase &c : cases) {
        const QString source = in.filePath(c.name);
        // Only the last suffix is taken off the source's name, so "playable.mkv" gives
        // "playable_encoded.mp4".
        const QString output = out.filePath(QFileInfo(c.name).completeBaseName() + "_encoded.mp4");
        QVERIFY2(tv_policy_problem(output).isEmpty(), qPrintable(c.name + ": " + tv_policy_problem(output)));
        // Byte for byte the source's picture, or a picture of its own.
        QCOMPARE(packets_md5(output, "v") == packets_md5(source, "v"), c.copied);
        // Two yes-or-no values are compared here, so the check works both ways: sound that should
        // be untouched but was encoded fails, and so does sound that should have been encoded but
        // was passed through.
        QCOMPARE(packets_md5(output, "a") == packets_md5(source, "a"), c.sound_as_is);
        // The live status names what is done to it.
        const bool copying = !statuses
                                  .filter(
                                      QRegularExpression("^Copying \\d/6: " + QRegularExpression::escape(c.name) + "$"))
                                  .isEmpty();
        QVERIFY2(copying == c.copied, qPrintable(c.name + ": " + statuses.join(" | ")));
        // The level tells the two ways apart: a copied picture keeps its source's level 4.0, while
        // an encoded one is written as level 4.1.
        QCOMPARE(first_stream(probe_json(output), "video").value("level").toInt(), c.copied ? 40 : 41);
        // The output takes over its source's modification time. A difference under two seconds is
        // accepted, for file systems that store times more coarsely.
        QVERIFY(QFileInfo(output).lastModified() == QFileInfo(source).lastModified()
                || qAbs(QFileInfo(output).lastModified().secsTo(QFileInfo(source).lastModified())) < 2);
    }
    QCOMPARE(video_size(out.filePath("rotated_encoded.mp4")), QSize(240, 320));
    // The keywords tag records how an output was made, and a copy's ends in "; video copied". The
    // later runs, which skip finished files, depend on copies and encodes being told apart.
    QVERIFY(probe_json(out.filePath("playable_encoded.mp4"))
                .value("format")
                .toObject()
                .value("tags")
                .toObject()
                .value("keywords")
                .toString()
                .endsWith("; video copied"));
    QCOMPARE(entries(out.path()).size(), 6); // nothing left beside the outputs

    // Done as they were made: the same choice leaves every one alone.
    batch = run(true, true);
    // All six outputs match the choice they were made with, so nothing is done: 0 encoded, 0
    // failed, 6 already done.
    QVERIFY2(batch->text().contains("Successfully encoded: 0\nFailed: 0\nAlready done: 6"), qPrintable(batch->text()));
    // The choice switched off: only the copies are done again, now encoded;
    // the films that were encoded either way stay done.
    batch = run(false, true);
    // The two copies no longer match the choice and are made again, the other four are skipped: 2
    // + 4 = 6.
    QVERIFY2(batch->text().contains("Successfully encoded: 2\nFailed: 0\nAlready done: 4"), qPrintable(batch->text()));
    // The line is left out entirely when nothing was copied; it does not appear with a 0.
    QVERIFY(!batch->text().contains("Copied as it was"));
    QVERIFY(batch->details().isEmpty());
    // The counts alone would not show that the old copy was really replaced, so the picture
    // packets are compared with the source's once more.
    QVERIFY(packets_md5(out.filePath("playable_encoded.mp4"), "v") != packets_md5(in.filePath("playable.mkv"), "v"));
    // And on again: those two are copied again.
    batch = run(true, true);
    QVERIFY2(batch->text().contains("Successfully encoded: 2\nFailed: 0\nCopied as it was: 2\nAlready done: 4"),
             qPrintable(batch->text()));
}

void EncodeTest::a_copy_keeps_a_cut_off_download_told()
{
    // A film past the length that is encoded in pieces, cut off half way
    // as a download that stopped: copied in one pass, and told with the
    // length it really has.
    QTemporaryDir in, out;
    // The whole film is made inside the input folder but removed before the batch starts, so
    // cut.mkv is the only file listed.
    const QString whole = in.filePath("whole.mkv");
    // Ten seconds of High profile at level 4.0, a picture that can be copied. Only its length and
    // the cut made below set this film apart from an ordinary copy.
    make_clip(whole, "testsrc2=s=320x240:r=10:d=10", 10,
              {"-c:v", "libx264", "-preset", "veryfast", "-profile:v", "high", "-level", "4.0", "-c:a", "aac",
               "-shortest"});
    QFile source(whole);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Matroska can be read from the front without its end, so the first half still plays. Its
    // header goes on claiming the full 10 seconds, and that is where the "of 0:10" in the message
    // comes from.
    write_text(in.filePath("cut.mkv"), source.read(source.size() / 2));
    source.close();
    QVERIFY(QFile::remove(whole));
    Batch batch(in.path(), out.path(), "1080");
    BatchOptions options;
    options.copy_playable = true;
    batch.state.set_options(options);
    // With both limits at 2 seconds, a 10 second film is well past the length from which films are
    // encoded in pieces. A copy must still go through in one pass.
    set_limit(batch.state, &TimeLimits::long_source_ms, 2000);
    set_limit(batch.state, &TimeLimits::piece_ms, 2000);
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    const QStringList details = batch.details();
    QCOMPARE(details.size(), 1);
    // Half of the bytes is not exactly half of the time, so any end from 0:03 to 0:06 is accepted.
    // The pattern is anchored at both ends, which rules out further notes on the same line.
    QVERIFY2(QRegularExpression("^cut\\.mkv: picture copied as it was \\(H\\.264 High, level 4\\.0\\); the source ends "
                                "early, at 0:0[3-6] of 0:10 \\(an incomplete download or a damaged file\\?\\)$")
                 .match(details.first())
                 .hasMatch(),
             qPrintable(details.first()));
    const QString output = out.filePath("cut_encoded.mp4");
    QVERIFY2(tv_policy_problem(output).isEmpty(), qPrintable(tv_policy_problem(output)));
    // Level 40 is the source's own, so the picture was copied and not encoded again.
    QCOMPARE(first_stream(probe_json(output), "video").value("level").toInt(), 40);
    // No pieces: nothing but the output is left.
    QCOMPARE(entries(out.path()), QStringList{"cut_encoded.mp4"});
}

void EncodeTest::a_copy_ffmpeg_refuses_is_encoded()
{
    // A stream whose times MP4 cannot hold as they are fails its copy; the
    // film is then encoded, under the same lock, and the user told.
    QTemporaryDir in, out;
    // The mix holds six files. Removing five leaves playable.mkv, whose picture would normally be
    // copied.
    make_copy_mix(in.path());
    for (const char *name : {"level51.mkv", "tenbit.mkv", "rotated.mp4", "hevc.mkv", "ac3.mkv"})
        QVERIFY(QFile::remove(in.filePath(name)));
    FakeTools tools;
    // The script joins its arguments and looks for the picture copy option. Such a call fails with
    // a message on standard error, and every other call is passed on to the real ffmpeg. That one
    // is named by its full path, since plain "ffmpeg" would find this script again.
    tools.add("ffmpeg", QStringLiteral("case \"$*\" in *'-c:v:0 copy'*) echo 'pts has no value' >&2; exit 1;; esac\n"
                                       "exec '%1' \"$@\"")
                            .arg(real_tool("ffmpeg"))
                            .toUtf8());
    Batch batch(in.path(), out.path(), "1080");
    BatchOptions options;
    options.copy_playable = true;
    batch.state.set_options(options);
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    // The film counts as a success, since an output was made, but the user is told that it was not
    // copied. It must not be added to the number of copies either.
    QCOMPARE(batch.details(), QStringList{"playable.mkv: encoded: the copy failed"});
    QVERIFY2(!batch.text().contains("Copied as it was"), qPrintable(batch.text()));
    const QString output = out.filePath("playable_encoded.mp4");
    QCOMPARE(first_stream(probe_json(output), "video").value("level").toInt(), 41);
    // Level 41 above and packets that differ from the source's here both show a real encode, not a
    // copy that was accepted after all.
    QVERIFY(packets_md5(output, "v") != packets_md5(in.filePath("playable.mkv"), "v"));
    // Encoded, it is stamped as an encode: not done for a run that copies.
    QVERIFY(!probe_json(output)
                 .value("format")
                 .toObject()
                 .value("tags")
                 .toObject()
                 .value("keywords")
                 .toString()
                 .endsWith("; video copied"));
    QCOMPARE(entries(out.path()), QStringList{"playable_encoded.mp4"});
}

void EncodeTest::failed_encode_keeps_the_earlier_output()
{
    QTemporaryDir in, out;
    write_bytes(in.filePath("broken.mp4"), 4096);
    const auto before = snapshot(in.path());
    // The file under the final name is plain text, so the comparison at the end can tell byte for
    // byte whether the failed encode touched it.
    write_text(out.filePath("broken_encoded.mp4"), "an earlier encode");

    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 0);
    QCOMPARE(batch.counts().failed, 1);
    // The same reason is expected in two places: after the full path in the log and after the bare
    // file name in the closing box.
    const QString reason = "not a video ffmpeg can read (Invalid data found when processing input)";
    QVERIFY2(batch.lines.any_contains("Error encoding " + in.filePath("broken.mp4") + ": " + reason),
             qPrintable(batch.lines.lines().join('\n')));
    QCOMPARE(batch.details(), QStringList{"broken.mp4: " + reason});
    // A batch in which every file failed still runs to its end and says so, with a count of 0.
    QVERIFY(batch.recorder.statuses().contains("Complete! 0 videos encoded."));
    QCOMPARE(entries(out.path()), QStringList{"broken_encoded.mp4"});
    QCOMPARE(read_all(out.filePath("broken_encoded.mp4")), QByteArray("an earlier encode"));
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::bad_inputs_are_counted_failures()
{
    QTemporaryDir in, out;
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, which leaves an empty file.
    QFile(in.filePath("zero.mp4")).open(QIODevice::WriteOnly);
    write_bytes(in.filePath("noise.mkv"), 20000);
    // These names hold quotes, an accent, a leading dash, a semicolon and a shell substitution. A
    // path pasted into a shell command, or one that could be read as an option, would break on one
    // of them.
    const QStringList good{"it's a \"clip\" été.mp4", "-starts with a dash.webm", "semi;colon $(x).mov",
                           "link to a video.mp4"};
    // Only the first three are copies. The fourth name is made as a link below, so that it is not
    // already taken.
    for (const QString &name : good.mid(0, 3))
        QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(name)));
    // A link is followed and encoded like the video it leads to.
    QVERIFY(QFile::link(clip("small.mp4"), in.filePath(good[3])));
    const auto before = snapshot(in.path());

    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 4);
    QCOMPARE(batch.counts().failed, 2);
    for (const char *bad : {"zero.mp4", "noise.mkv"})
        QVERIFY2(batch.lines.any_contains("Error encoding " + in.filePath(bad)), bad);
    // The output names are worked out with the program's own output_name(), and each must hold the
    // clip at its own 320x180. A mix-up between files or a picture that was scaled would show
    // here.
    for (const QString &name : good)
        QCOMPARE(video_size(out.filePath(output_name(Path::from_text(name)).text())), QSize(320, 180));
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::not_regular_files_fail_at_once_data()
{
    // The reason names what a link leads to, not the link itself: the linked device and the linked
    // pipe are reported like the real things. A link to nothing has no type to report, so it fails
    // with the system's message for opening it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder"
                            << "not a regular file (a folder)";
    QTest::newRow("named pipe") << "pipe"
                                << "not a regular file (a named pipe)";
    QTest::newRow("socket") << "socket"
                            << "not a regular file (a socket)";
    QTest::newRow("device, through a link") << "device"
                                            << "not a regular file (a device)";
    QTest::newRow("link to a named pipe") << "link to pipe"
                                          << "not a regular file (a named pipe)";
    QTest::newRow("link to nothing") << "dangling link"
                                     << "the source cannot be opened (No such file or directory)";
}

void EncodeTest::not_regular_files_fail_at_once()
{
    // A pipe would hold the probe for its whole time limit and then the
    // encoder for ever; none of these may reach a tool at all.
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // The third folder holds the targets of links. In the input folder a target such as the pipe
    // would be an extra entry beside the file under test.
    QTemporaryDir in, out, elsewhere;
    // An ordinary clip lies beside the odd entry to show that the batch goes on: one success and
    // one failure are expected.
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("good.mp4")));
    const QString odd = in.filePath("x.mp4");
    // The socket is declared outside the branches so that it is still listening while the batch
    // runs. Being declared after the folders, it is also closed before they are removed.
    Socket socket;
    if (kind == "folder")
        QVERIFY(QDir().mkdir(odd));
    else if (kind == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
    else if (kind == "socket")
        QVERIFY(socket.listen(odd));
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", odd));
    else if (kind == "link to pipe") {
        QCOMPARE(mkfifo(QFile::encodeName(elsewhere.filePath("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link(elsewhere.filePath("pipe"), odd));
    } else
        QVERIFY(QFile::link(elsewhere.filePath("gone.mp4"), odd));

    Batch batch(in.path(), out.path());
    set_limit(batch.state, &TimeLimits::probe_ms, 600000); // a probe that reached the pipe would hang the test
    batch.run();
    QCOMPARE(batch.recorder.total_maximums(), QList<int>{2}); // still listed and counted
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(batch.counts().failed, 1);
    QVERIFY2(batch.lines.any_contains("Error encoding " + odd + ": " + reason),
             qPrintable(batch.lines.lines().join('\n')));
    QCOMPARE(batch.details(), QStringList{"x.mp4: " + reason});
    // This is the line the log gets when a probe has run and failed. Its absence shows that the
    // entry was turned away before the probe.
    QVERIFY(!batch.lines.any_contains("Could not get video info for " + odd));
    QCOMPARE(entries(out.path()), QStringList{"good_encoded.mp4"});
}

void EncodeTest::names_in_any_bytes_encode()
{
    // "café.mp4" as an older Latin-1 system wrote it: not valid UTF-8.
    QTemporaryDir in, out;
    // A lone 0xE9 byte does not survive a trip through QString, so names like this one cannot be
    // handled by Qt's path functions. These objects are declared after the two folders and are
    // therefore destroyed before them.
    const RemovedByBytes in_gone(in.path()), out_gone(out.path());
    // The path is put together from bytes with std::filesystem. A hex escape in C++ takes in every
    // hex digit that follows it, so it matters that a dot comes after \xe9 here and an underscore
    // in the output's name.
    const fs::path source = fs::path(QFile::encodeName(in.path()).toStdString()) / "caf\xe9.mp4";
    fs::copy_file(QFile::encodeName(clip("long.mkv")).toStdString(), source);
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    // Only the text shown to the user has the replacement character in place of the byte that
    // could not be decoded. The file itself is still reached by its real name.
    QCOMPARE(batch.recorder.statuses().first(), QString("Encoding 1/1: caf\uFFFD.mp4"));
    // The output carries the source's own bytes, and it is a whole video.
    const fs::path output = fs::path(QFile::encodeName(out.path()).toStdString()) / "caf\xe9_encoded.mp4";
    QVERIFY(fs::is_regular_file(output));
    // The entries are counted through std::filesystem, which needs no decoding of names. Exactly
    // one means that no temporary file was left beside the output.
    QCOMPARE(int(std::distance(fs::directory_iterator(out.path().toStdString()), fs::directory_iterator())), 1);
}

void EncodeTest::leftovers_of_a_killed_run_are_cleaned_up()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    // One source that encodes and one that cannot be read, each with an old partial file waiting.
    // Both leftovers must go, also the one whose own encode fails and never replaces it.
    write_bytes(in.filePath("b.mp4"), 4096);
    write_text(out.filePath(".a_encoded.mp4.part"), "half of an older run");
    write_text(out.filePath(".b_encoded.mp4.part"), "half of an older run");
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
    // The output must be a whole video, so the text of the old partial file was neither kept nor
    // written on to.
    QVERIFY(complete_video(out.filePath("a_encoded.mp4")));
}

void EncodeTest::failed_move_into_place_is_a_failure()
{
    // The final name is taken by a folder: the finished file cannot replace it.
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    // The folder has a child, so it is not empty. A rename cannot put a file over a folder, and
    // the system's answer to that, "Is a directory", is the reason the user gets.
    QVERIFY(QDir(out.path()).mkpath("a_encoded.mp4/kept"));
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().failed, 1);
    QCOMPARE(batch.details(), QStringList{"a.mp4: the finished file could not be moved into place (Is a directory)"});
    // The finished but unplaced file is cleaned away too: only the folder that was in the way
    // remains, with its content.
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
    QVERIFY(QDir(out.filePath("a_encoded.mp4")).exists("kept"));
}

void EncodeTest::output_drive_faults_leave_only_complete_files_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("successful");
    QTest::addColumn<QString>("reason");
    // One encode fits, the second does not.
    QTest::newRow("full drive") << "size=600k" << 1 << "no space left on the output drive (No space left on device)";
    QTest::newRow("read-only folder") << "ro" << 0
                                      << "the output folder is missing or not writable (Read-only file system)";
}

void EncodeTest::output_drive_faults_leave_only_complete_files()
{
    QFETCH(QString, options);
    QFETCH(int, successful);
    QFETCH(QString, reason);
    // The mount is declared before the batch, so it is unmounted only after the batch is gone.
    // Without root the test is skipped here, before anything is written to what would be the
    // normal drive.
    Mount out(options);
    if (!out.skip_reason().isEmpty())
        QSKIP(qPrintable(out.skip_reason()));
    QTemporaryDir in;
    // Both sources are the same clip, so their outputs need the same space. Whether one or two fit
    // is then a matter of the drive's size alone.
    for (const char *name : {"a.mkv", "b.mkv"})
        QVERIFY(QFile::copy(clip("long.mkv"), in.filePath(name)));
    Batch batch(in.path(), out.path());
    // One file after another: the first fills the drive, the second finds it full.
    one_at_a_time(batch.state);
    batch.run();
    QCOMPARE(batch.counts().successful, successful);
    QCOMPARE(batch.counts().failed, 2 - successful);
    QVERIFY2(batch.lines.any_contains(reason), qPrintable(batch.lines.lines().join('\n')));
    QCOMPARE(batch.details().size(), 2 - successful);
    // Every line in the box must end with the expected reason, so a full drive is not passed off
    // as some other ffmpeg error.
    for (const QString &line : batch.details())
        QVERIFY2(line.endsWith(": " + reason), qPrintable(line));
    const QStringList left = entries(out.path());
    QCOMPARE(left.size(), successful);
    // A leading dot is the mark of a partial file such as ".a_encoded.mp4.part". What is left must
    // carry a final name and also have a readable duration.
    for (const QString &name : left)
        QVERIFY2(!name.startsWith('.') && complete_video(QDir(out.path()).filePath(name)), qPrintable(name));
}

void EncodeTest::hidden_entries_are_listed()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(".hidden.mp4")));
    // This name is nothing but an extension, yet it counts as a video. Its leading dot belongs to
    // the name, so the output is ".mp4_encoded.mp4" and not "_encoded.mp4".
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(".mp4")));
    const FolderListing listing = list_folder(Path::from_text(in.path()));
    QCOMPARE(listing.error, QString());
    QSet<QString> names;
    // The names go into a set because the order of a folder listing is not part of this check.
    for (const Path &name : listing.names)
        names.insert(name.text());
    QCOMPARE(names, QSet<QString>({".hidden.mp4", ".mp4"}));

    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 2);
    QVERIFY(QFile::exists(out.filePath(".hidden_encoded.mp4")));
    QVERIFY(QFile::exists(out.filePath(".mp4_encoded.mp4")));
}

void EncodeTest::no_supported_files_gives_its_box()
{
    QTemporaryDir in, out;
    // Two near misses: a folder with .mp4 in the middle of its name, and a real video under an
    // extension that is not in the supported list.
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
    // With nothing to do the batch ends early: one status, one box, and no total is ever set for
    // the progress bar.
    QVERIFY(batch.recorder.total_maximums().isEmpty());
}

void EncodeTest::folders_vanish_mid_batch_data()
{
    QTest::addColumn<bool>("input"); // which folder goes: input or output
    QTest::addColumn<QString>("reason");
    QTest::newRow("output folder removed")
        << false << "the output folder is missing or not writable (No such file or directory)";
    QTest::newRow("input folder removed after listing") << true << "the source cannot be opened";
}

void EncodeTest::folders_vanish_mid_batch()
{
    QFETCH(bool, input);
    QFETCH(QString, reason);
    // The two working folders lie inside a temporary one because the script deletes one of them.
    // The marker is kept in a folder of its own, where the deletion cannot reach it.
    QTemporaryDir parent, marks;
    const QString in = parent.filePath("in"), out = parent.filePath("out");
    QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), QDir(in).filePath(name)));
    const auto before = snapshot(in);
    // The first probe takes the folder away; everything after runs for real.
    FakeTools tools;
    // The marker file makes the deletion happen once. The first call finds no marker, creates it,
    // removes the folder and then runs the real ffprobe; later calls go straight to the real one.
    // The first file loses its folder during its own probe, so all three fail.
    tools.add("ffprobe", "if [ ! -e '" + marks.filePath("gone").toUtf8()
                             + "' ]; then\n"
                               "  touch '"
                             + marks.filePath("gone").toUtf8()
                             + "'\n"
                               "  rm -rf '"
                             + (input ? in : out).toUtf8()
                             + "'\n"
                               "fi\n"
                               "exec '"
                             + real_tool("ffprobe").toUtf8() + "' \"$@\"");
    Batch batch(in, out);
    // One file after another: the files after the first find the folder gone.
    one_at_a_time(batch.state);
    batch.run();
    QCOMPARE(batch.counts().successful, 0);
    QCOMPARE(batch.counts().failed, 3);
    QCOMPARE(batch.recorder.messages().size(), 1);
    QCOMPARE(batch.recorder.total_texts().last(), QString("100%"));
    // Only the last file is held to the reason. The first had already passed the early checks when
    // the folder went, so it may fail at a later step and in other words.
    QVERIFY2(batch.details().last().contains(reason), qPrintable(batch.details().join('\n')));
    QVERIFY(child_pids().isEmpty());
    // The sources can be compared only when it was the output folder that was removed.
    if (!input)
        QCOMPARE(snapshot(in), before);
}

void EncodeTest::progress_survives_odd_bytes_and_bare_returns()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    const auto before = snapshot(in.path());
    FakeTools tools;
    // The fake probe gives the film a length of 10 seconds whatever the clip's real length is, and
    // the percentages below are worked out from that.
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    // Progress ends in a bare CR like ffmpeg's; bytes that are not UTF-8
    // and a line written in two pieces must not derail the reading.
    tools.add("ffmpeg", "for last; do :; done\n"
                        "printf 'Input #0 \\377\\376 caf\\351\\n'\n"
                        "printf 'frame=1 time=00:00:02.50 \\377\\r' >&2\n"
                        "printf 'frame=2 ti' >&2; printf 'me=00:00:05.00\\r' >&2\n"
                        "printf 'frame=3 time=00:00:05.01\\r\\n' >&2\n"
                        "printf 'frame=4 time=N/A\\r' >&2\n"
                        "printf 'frame=5 time=00:00:10.00\\n' >&2\n"
                        "printf 'video' > \"$last\"");
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    // Of 10 seconds, 2.50 is 25% and 5.00 is 50%. The 5.01 is still 50% and is not shown again,
    // N/A has no time and is passed over, and 10.00 is 100%. The last 0% is the bar being put back
    // after the file.
    QCOMPARE(batch.recorder.file_texts(), QStringList({"25%", "50%", "100%", "0%"}));
    QCOMPARE(read_all(out.filePath("a_encoded.mp4")), QByteArray("video"));
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::encoder_runs_without_the_terminal()
{
    // A backgrounded program whose encoder reads the terminal is stopped by
    // job control; the encoder's standard input must be the null device.
    QTemporaryDir in, out, logs;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    FakeTools tools;
    // The empty loop walks through the arguments and leaves the last one, the output path, in
    // $last. The script then records what its own standard input points to and writes a few bytes,
    // since an empty output would count as a failure.
    tools.add("ffmpeg", "for last; do :; done\n"
                        "readlink /proc/$$/fd/0 > '"
                            + logs.filePath("stdin").toUtf8()
                            + "'\n"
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
    // An exit status of 0 is not enough for success: this row leaves no file and the next an empty
    // one, and both get the same reason.
    QTest::newRow("exit 0, no file") << QByteArray("exit 0") << "ffmpeg left no output file";
    QTest::newRow("exit 0, empty file") << QByteArray("for last; do :; done; : > \"$last\"; exit 0")
                                        << "ffmpeg left no output file";
    // ffmpeg prints two lines here, and the first, which names the cause, is the one quoted. The
    // closing "Conversion failed!" would tell the user nothing.
    QTest::newRow("partial file, exit 1")
        << QByteArray("for last; do :; done; printf 'half' > \"$last\"; echo 'Unknown encoder' >&2; "
                      "echo 'Conversion failed!' >&2; exit 1")
        << "ffmpeg exited with status 1 (Unknown encoder)";
    // The script kills its own shell, which is the process the batch started. It therefore ends by
    // a signal and has no exit status to report.
    QTest::newRow("killed by a signal") << QByteArray("for last; do :; done; printf 'half' > \"$last\"; kill -9 $$")
                                        << "ffmpeg was ended by a signal";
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
    QVERIFY2(batch.lines.any_contains(in.filePath("a.mp4") + ": " + reason),
             qPrintable(batch.lines.lines().join('\n')));
    QCOMPARE(batch.details(), QStringList{"a.mp4: " + reason});
    // After a failure the file's bar goes back to 0% and does not stop where the encode broke off.
    QCOMPARE(batch.recorder.file_texts().last(), QString("0%"));
    QCOMPARE(entries(out.path()), QStringList()); // the half-written file is gone
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::probe_faults_still_encode_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: no ffprobe at all
    QTest::addColumn<QString>("line");
    QTest::addColumn<QSize>("size");
    // In all five rows the expected size is 1280x760, the source's own, because a film that could
    // not be measured is not scaled.
    QTest::newRow("missing") << QByteArray() << "Error getting video info: ffprobe could not be started"
                             << QSize(1280, 760);
    // The answer is valid JSON with the right keys, but its sizes are words. It must be refused
    // and not read as 0 by 0.
    QTest::newRow("garbage numbers") << QByteArray(
        "printf '{\"streams\": [{\"width\": \"wide\", \"height\": \"tall\"}]}'")
                                     << "Error getting video info: the size" << QSize(1280, 760);
    QTest::newRow("not its answer") << QByteArray("echo 'hello'") << "Could not get video info for" << QSize(1280, 760);
    // The answer is complete and well formed but comes with exit status 1. It must not be used, so
    // its 1920x1080 appears nowhere in the result.
    QTest::newRow("exit status 1") << probe_script(1920, 1080, 1) + "; exit 1"
                                   << "Could not get video info for" << QSize(1280, 760);
    // With exec, sleep takes the place of the shell, so ending the child ends the sleep as well.
    // Without it the shell could die and leave sleep running, which the check for remaining
    // children would find.
    QTest::newRow("hangs past its limit")
        << QByteArray("exec sleep 30") << "Error getting video info: timed out" << QSize(1280, 760);
}

void EncodeTest::probe_faults_still_encode()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, line);
    QFETCH(QSize, size);
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("matroska.mkv"), in.filePath("a.mkv")));
    const auto before = snapshot(in.path());
    // The first row depends on no ffprobe being found at all. The tools that are still needed,
    // ffmpeg and the sleep used by the hanging row, are therefore linked in by name.
    FakeTools tools(false);
    tools.link_real("ffmpeg");
    tools.link_real("sleep");
    if (!script.isEmpty())
        tools.add("ffprobe", script);
    Batch batch(in.path(), out.path());
    // The limit of 300 ms is far below the 30 seconds of the hanging row, so that row ends by the
    // limit and the test stays short.
    set_limit(batch.state, &TimeLimits::probe_ms, 300);
    batch.run();
    QVERIFY2(batch.lines.any_contains(line), qPrintable(batch.lines.lines().join('\n')));
    QVERIFY(batch.lines.any_contains("Could not get video info for " + in.filePath("a.mkv")
                                     + ", encoding without scaling"));
    QCOMPARE(batch.counts().successful, 1);
    // The film counts as encoded, but the user is told why it was not scaled.
    QCOMPARE(batch.details(), QStringList{"a.mkv: encoded without scaling, because it could not be measured"});
    QCOMPARE(video_size(out.filePath("a_encoded.mp4")), size);
    QVERIFY(child_pids().isEmpty());
    QCOMPARE(snapshot(in.path()), before);
}

void EncodeTest::films_keep_every_track_data()
{
    // ffmpeg's arguments after the picture input (%srt%, %ass%, %chapters%,
    // %png%, %gif%, %sup% name the fixtures), the source's name, whether
    // the probe fails, then what the output holds (as ffprobe reads it, and
    // its text tracks as mediainfo reads them: language, default, forced)
    // and the closing box's line.
    QTest::addColumn<QStringList>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("probe_fails");
    QTest::addColumn<QString>("tracks");
    QTest::addColumn<QString>("text_read");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<QString>("details");
    const QString tone = "sine=d=0.5:f=%1";
    // Each call adds one generated input of half a second. The picture is input 0, so the first
    // tone is input 1 and the second is input 2, which is what the -map numbers in the rows refer
    // to.
    const auto audio = [&](int f, const QString &layout = "mono") {
        return QStringList{"-f", "lavfi", "-i", tone.arg(f) + ",aformat=channel_layouts=" + layout};
    };
    // The source has French first and English second, with English as its default. In the output
    // the default track comes first, and no track is lost.
    QTest::newRow("two languages, the default second")
        << audio(300) + audio(500)
               + QStringList{"-map",
                             "0",
                             "-map",
                             "1",
                             "-map",
                             "2",
                             "-c:v",
                             "libx264",
                             "-metadata:s:a:0",
                             "language=fra",
                             "-metadata:s:a:1",
                             "language=eng",
                             "-disposition:a:0",
                             "0",
                             "-disposition:a:1",
                             "default"}
        << "film.mkv" << false << "video 160x90 | audio:eng:1:default | audio:fra:1"
        << "" << 0 << "";
    // Both tracks are English, so only the channel count and the name tell them apart. The titles
    // given in Matroska must come back as the track names in MP4.
    QTest::newRow("5.1 and stereo, named")
        << audio(300, "5.1") + audio(500, "stereo")
               + QStringList{"-map",
                             "0",
                             "-map",
                             "1",
                             "-map",
                             "2",
                             "-c:v",
                             "libx264",
                             "-c:a",
                             "aac",
                             "-metadata:s:a:0",
                             "language=eng",
                             "-metadata:s:a:0",
                             "title=English 5.1",
                             "-metadata:s:a:1",
                             "language=eng",
                             "-metadata:s:a:1",
                             "title=Commentary"}
        << "film.mkv" << false << "video 160x90 | audio:eng:6:default:English 5.1 | audio:eng:2:Commentary"
        << "" << 0 << "";
    // MP4's muxer marks the first text track enabled when none is, which
    // players, ffprobe and mediainfo read as its default: the output
    // clears it, and says "forced" where mediainfo and players read it.
    QTest::newRow("SubRip and ASS, one forced")
        << audio(300)
               + QStringList{"-i",
                             "%srt%",
                             "-i",
                             "%ass%",
                             "-map",
                             "0",
                             "-map",
                             "1",
                             "-map",
                             "2",
                             "-map",
                             "3",
                             "-c:v",
                             "libx264",
                             "-c:s",
                             "copy",
                             "-metadata:s:s:0",
                             "language=eng",
                             "-metadata:s:s:1",
                             "language=fra",
                             "-metadata:s:s:1",
                             "title=Signs",
                             "-disposition:s:0",
                             "0",
                             "-disposition:s:1",
                             "forced"}
        << "film.mkv" << false << "video 160x90 | audio:und:1:default | text:eng | text:fra:forced:Signs"
        << "en:No:No | fr:No:Yes" << 0 << "";
    // Default and forced are separate flags on separate tracks, and each must stay with its own.
    // This film has no sound, so the text tracks follow straight after the picture.
    QTest::newRow("two text subtitles, one default, one forced")
        << QStringList{"-i",
                       "%srt%",
                       "-i",
                       "%srt%",
                       "-map",
                       "0",
                       "-map",
                       "1",
                       "-map",
                       "2",
                       "-c:v",
                       "libx264",
                       "-c:s",
                       "copy",
                       "-metadata:s:s:0",
                       "language=eng",
                       "-metadata:s:s:1",
                       "language=fra",
                       "-disposition:s:0",
                       "default",
                       "-disposition:s:1",
                       "forced"}
        << "film.mkv" << false << "video 160x90 | text:eng:default | text:fra:forced"
        << "en:Yes:No | fr:No:Yes" << 0 << "";
    // Unlike sound, subtitles keep the source's order: the default Spanish track stays second and
    // only its flag says that it is the default.
    QTest::newRow("a default subtitle second") << QStringList{"-i",
                                                              "%srt%",
                                                              "-i",
                                                              "%srt%",
                                                              "-map",
                                                              "0",
                                                              "-map",
                                                              "1",
                                                              "-map",
                                                              "2",
                                                              "-c:v",
                                                              "libx264",
                                                              "-c:s",
                                                              "copy",
                                                              "-metadata:s:s:0",
                                                              "language=eng",
                                                              "-metadata:s:s:1",
                                                              "language=spa",
                                                              "-disposition:s:0",
                                                              "0",
                                                              "-disposition:s:1",
                                                              "default"}
                                               << "film.mkv" << false << "video 160x90 | text:eng | text:spa:default"
                                               << "en:No:No | es:Yes:No" << 0 << "";
    // Input 2 is the chapter file, after the picture and the tone. It gives no stream to map, only
    // the chapters, and both must reach the output.
    QTest::newRow("chapters") << audio(300) + QStringList{"-i", "%chapters%",    "-map", "0",    "-map",
                                                          "1",  "-map_chapters", "2",    "-c:v", "libx264"}
                              << "film.mkv" << false << "video 160x90 | audio:und:1:default"
                              << "" << 2 << "";
    // The cover is mapped first, so it is the first video stream of the source. Taking the first
    // video stream as the film would encode the cover; the expected list has the real picture
    // first and the cover last.
    QTest::newRow("MP4 with its cover first")
        << audio(300) + QStringList{"-i",
                                    "%png%",
                                    "-map",
                                    "2",
                                    "-map",
                                    "0",
                                    "-map",
                                    "1",
                                    "-c:v:0",
                                    "mjpeg",
                                    "-disposition:v:0",
                                    "attached_pic",
                                    "-c:v:1",
                                    "libx264"}
        << "film.mp4" << false << "video 160x90 | audio:und:1:default | cover:mjpeg"
        << "" << 0 << "";
    // Here the cover is a Matroska attachment. It becomes a cover picture in the MP4 and stays
    // PNG, whereas the GIF in the next row is converted.
    QTest::newRow("Matroska cover attachment")
        << QStringList{"-c:v", "libx264", "-attach", "%png%", "-metadata:s:t", "mimetype=image/png"} << "film.mkv"
        << false << "video 160x90 | cover:png"
        << "" << 0 << "";
    QTest::newRow("a GIF cover becomes JPEG")
        << QStringList{"-c:v", "libx264", "-attach", "%gif%", "-metadata:s:t", "mimetype=image/gif"} << "film.mkv"
        << false << "video 160x90 | cover:mjpeg"
        << "" << 0 << "";
    QTest::newRow("no audio") << QStringList{"-c:v", "libx264"} << "film.mkv" << false << "video 160x90"
                              << "" << 0 << "";
    // Three subtitle tracks go in, one of text and two of pictures. The text track is kept, and
    // the other two are dropped together and told in a single line with their languages, so the
    // user knows what is gone.
    QTest::newRow("picture subtitles are named")
        << QStringList{"-i",
                       "%srt%",
                       "-i",
                       "%sup%",
                       "-i",
                       "%sup%",
                       "-map",
                       "0",
                       "-map",
                       "1",
                       "-map",
                       "2",
                       "-map",
                       "3",
                       "-c:v",
                       "libx264",
                       "-c:s",
                       "copy",
                       "-metadata:s:s:0",
                       "language=eng",
                       "-metadata:s:s:1",
                       "language=eng",
                       "-metadata:s:s:2",
                       "language=fra"}
        << "film.mkv" << false << "video 160x90 | text:eng:default"
        << "en:Yes:No" << 0 << "film.mkv: 2 picture subtitle tracks (eng, fra) cannot be kept in MP4";
    // Without a probe the tracks are not known, so they cannot be chosen one by one. The output
    // then holds one of the two sound tracks, the mono one, and not both.
    QTest::newRow("a probe that fails: ffmpeg's own choice")
        << audio(300) + audio(500, "stereo") + QStringList{"-map", "0", "-map", "1", "-map", "2", "-c:v", "libx264"}
        << "film.mkv" << true << "video 160x90 | audio:und:1:default"
        << "" << 0 << "film.mkv: encoded without scaling, because it could not be measured";
    // A film with a 10-channel track (5.1.4) beside its AAC: Matroska keeps
    // no channel layout for PCM, so nobody knows which channel is which and
    // the track is left out; QuickTime keeps it, and it is down-mixed to
    // 5.1. Either way the film itself is encoded.
    const QString ten = "FL+FR+FC+LFE+BL+BR+TFL+TFR+TBL+TBR";
    // The arguments are shared by the two rows below, which differ only in the file's extension
    // and so in the container. The layout names ten channels, and the German track holds them as
    // PCM beside the English AAC track.
    const QStringList film_with_ten_channels = audio(300) + audio(500, ten)
                                               + QStringList{"-map",
                                                             "0",
                                                             "-map",
                                                             "1",
                                                             "-map",
                                                             "2",
                                                             "-c:v",
                                                             "libx264",
                                                             "-c:a:0",
                                                             "aac",
                                                             "-c:a:1",
                                                             "pcm_s16le",
                                                             "-metadata:s:a:0",
                                                             "language=eng",
                                                             "-metadata:s:a:1",
                                                             "language=ger"};
    QTest::newRow("10 channels in no known order are left out")
        << film_with_ten_channels << "film.mkv" << false << "video 160x90 | audio:eng:1:default"
        << "" << 0
        << "film.mkv: 1 audio track (ger) left out: AAC cannot carry its 10 channels as they are, and ffmpeg "
           "cannot tell which is which to down-mix them";
    // In the QuickTime file the layout is known, so the 10 channels become 6 and the German track
    // stays. The line in the box says that it was changed and why.
    QTest::newRow("10 named channels are down-mixed to 5.1")
        << film_with_ten_channels << "film.mov" << false << "video 160x90 | audio:eng:1:default | audio:ger:6"
        << "" << 0 << "film.mov: 1 audio track (ger) down-mixed to 5.1: AAC cannot carry its 10 channels as they are";
}

void EncodeTest::films_keep_every_track()
{
    QFETCH(QStringList, make);
    QFETCH(QString, name);
    QFETCH(bool, probe_fails);
    QFETCH(QString, tracks);
    QFETCH(QString, text_read);
    QFETCH(int, chapters);
    QFETCH(QString, details);
    QTemporaryDir fixtures, in, out;
    // The rows are built before this folder exists, so they carry placeholders in place of paths.
    // These are turned into real paths here, for each row afresh.
    const QMap<QString, QString> files{{"%srt%", fixtures.filePath("a.srt")},
                                       {"%ass%", fixtures.filePath("a.ass")},
                                       {"%chapters%", fixtures.filePath("chapters.txt")},
                                       {"%png%", fixtures.filePath("cover.png")},
                                       {"%gif%", fixtures.filePath("cover.gif")},
                                       {"%sup%", fixtures.filePath("a.sup")}};
    // Both subtitle files end at 0.4 seconds, within the half second of film, so the end of the
    // film does not cut their only line.
    write_text(files["%srt%"], "1\n00:00:00,000 --> 00:00:00,400\nHello\n\n");
    write_text(files["%ass%"], "[Script Info]\nScriptType: v4.00+\n\n[V4+ Styles]\nFormat: Name, Fontname, Fontsize\n"
                               "Style: Default,Arial,20\n\n[Events]\nFormat: Layer, Start, End, Style, Text\n"
                               "Dialogue: 0,0:00:00.00,0:00:00.40,Default,{\\b1}Bonjour{\\b0}\n");
    // The time base is a thousandth of a second, so the two chapters run from 0 to 250 ms and from
    // 250 to 500 ms and cover the whole film.
    write_text(files["%chapters%"], ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=250\ntitle=One\n"
                                    "[CHAPTER]\nTIMEBASE=1/1000\nSTART=250\nEND=500\ntitle=Two\n");
    make_clip(files["%png%"], "testsrc2=s=64x64", 0, {"-frames:v", "1"});
    make_clip(files["%gif%"], "testsrc2=s=64x64", 0, {"-frames:v", "1"});
    write_text(files["%sup%"], blu_ray_subtitles());
    // An argument is replaced only when the whole of it is a placeholder, so options and titles
    // pass through unchanged.
    for (QString &argument : make) {
        if (files.contains(argument))
            argument = files[argument];
    }
    make_clip(in.filePath(name), "testsrc2=s=160x90:r=10:d=0.5", 0, make);

    FakeTools tools;
    if (probe_fails)
        tools.add("ffprobe", "exit 1");
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(batch.details(), details.isEmpty() ? QStringList() : QStringList{details});
    const QString output = out.filePath(QFileInfo(name).completeBaseName() + "_encoded.mp4");
    const QJsonObject probe = probe_json(output);
    // The output is read in three ways: by ffprobe for the tracks and chapters, by mediainfo for
    // the text flags, and by a full decode. The last catches a file whose index looks right while
    // its content is damaged.
    QCOMPARE(tracks_of(probe), tracks);
    QCOMPARE(text_tracks_read_by_mediainfo(output), text_read);
    QCOMPARE(probe.value("chapters").toArray().size(), chapters);
    QCOMPARE(decoding_errors(output), QString());
}

void EncodeTest::captured_run_limits_and_cancel()
{
    // A program that cannot be found must be told apart from one that ran and failed, and the
    // started flag is what does so.
    const CapturedRun missing = run_captured("kestrova-no-such-tool", {}, 1000);
    QVERIFY(!missing.started);

    // A tool that says it has started, then never ends on its own.
    QTemporaryDir marks;
    const QByteArray started = marks.filePath("started").toUtf8();
    FakeTools tools;
    // The marker is written before the sleep begins, so its presence proves that the tool is
    // running. With exec the sleep is the child itself, and ending that one process leaves nothing
    // behind.
    tools.add("hang", "touch '" + started + "'; exec sleep 600");
    const CapturedRun hung = run_captured("hang", {}, 300);
    // A run that reached its limit has started, has not finished, and was not stopped by the
    // caller either. Only the error text says that the time ran out.
    QVERIFY(hung.started && !hung.finished && !hung.stopped);
    QVERIFY(hung.error.startsWith("timed out"));
    QVERIFY(child_pids().isEmpty());

    // The first run left its marker. If it stayed, the thread below would set the stop flag at
    // once, perhaps before the second run had started its tool.
    QVERIFY(QFile::remove(QString::fromUtf8(started)));
    std::atomic<bool> stop{false};
    // The flag is shared with this thread, hence atomic. No check may stand between here and the
    // join: a failed one returns from the slot, and destroying a thread that has not been joined
    // ends the whole program.
    std::thread stopper([&] {
        while (!QFile::exists(QString::fromUtf8(started)))
            std::this_thread::yield();
        stop = true;
    });
    // The limit of 600 seconds is as long as the tool's own sleep, so within any normal test time
    // only the flag can end this run.
    const CapturedRun stopped = run_captured("hang", {}, 600000, &stop);
    stopper.join();
    QVERIFY(stopped.stopped && !stopped.finished);
    QVERIFY(child_pids().isEmpty());

    // An exit status of 3 still counts as finished: the run reports the status and leaves the
    // judgement to its caller. The two output streams must come back separately.
    tools.add("talk", "echo out; echo err >&2; exit 3");
    const CapturedRun talk = run_captured("talk", {}, 5000);
    QVERIFY(talk.finished);
    QCOMPARE(talk.exit_code, 3);
    QCOMPARE(talk.standard_output, QByteArray("out\n"));
    QCOMPARE(talk.standard_error, QByteArray("err\n"));
}

void EncodeTest::a_filter_check_that_times_out_is_asked_again()
{
    // Two HDR files and an ffmpeg whose filter list does not come in time
    // (a cold network drive): neither is taken for an ffmpeg that cannot
    // tone-map, and the second file asks again.
    QTemporaryDir in, out, marks;
    // The content of these files does not matter, because both tools are replaced and the fake
    // ones never read them.
    write_bytes(in.filePath("a.mkv"), 64);
    write_bytes(in.filePath("b.mkv"), 64);
    const QByteArray asked = marks.filePath("asked").toUtf8();
    FakeTools tools;
    // smpte2084 is the PQ transfer curve, and it is what makes these files HDR. Only for such a
    // picture is it of interest whether ffmpeg has the filters for tone-mapping.
    tools.add("ffprobe", "printf '{\"streams\": [{\"width\": 320, \"height\": 180, \"duration\": \"1\", "
                         "\"color_transfer\": \"smpte2084\"}], \"format\": {}}\\n'");
    // Each request for the filter list adds one line to the marker file and then hangs. Any other
    // call is taken for an encode and writes a small file to the path in its last argument.
    tools.add("ffmpeg", "if [ \"$2\" = -filters ]; then echo x >> '" + asked
                            + "'; exec sleep 600; fi\n"
                              "for last; do :; done; printf 'video' > \"$last\"");
    Batch batch(in.path(), out.path());
    set_limit(batch.state, &TimeLimits::encoder_check_ms, 200);
    batch.run();
    QCOMPARE(batch.counts().successful, 2);
    // The details are sorted because the two files need not finish in the order of their names.
    QStringList details = batch.details();
    details.sort();
    QCOMPARE(details, QStringList({"a.mkv: HDR picture kept as it is: ffmpeg did not list its filters in time",
                                   "b.mkv: HDR picture kept as it is: ffmpeg did not list its filters in time"}));
    // Two lines mean that the list was asked for twice, once for each file. Had the timeout been
    // remembered as an answer, there would be only one.
    QCOMPARE(read_all(marks.filePath("asked")), QByteArray("x\nx\n"));
    QVERIFY(child_pids().isEmpty());
}

void EncodeTest::ffmpegs_lists_are_asked_at_once_and_once_a_run()
{
    // A clip with sound needs ffmpeg's decoders and encoders. This ffmpeg
    // answers its decoders only once it has been asked for its encoders
    // too: asked one after the other, the decoders would not come within
    // the limit and the batch would say so.
    QTemporaryDir in, out, marks;
    make_clip(in.filePath("clip.mp4"), "testsrc2=s=160x90:r=10:d=0.5", 0.5);
    const QString mark = marks.path();
    // Every call logs its arguments as one line. A request for the encoders creates a marker, and
    // one for the decoders waits for it for up to 3000 rounds of 0.01 seconds. These 30 seconds
    // are more than the limit of 10 set below, yet they end on their own, so no shell waits for
    // ever.
    const QString body = QStringLiteral("echo \"$*\" >> '%1/runs'\n"
                                        "if [ \"$2\" = -encoders ]; then : > '%1/encoders'; fi\n"
                                        "if [ \"$2\" = -decoders ]; then\n"
                                        "  n=0; while [ ! -e '%1/encoders' ] && [ $n -lt 3000 ]; do sleep 0.01; "
                                        "n=$((n + 1)); done\n"
                                        "fi\n"
                                        "exec '%2' \"$@\"\n")
                             .arg(mark, real_tool("ffmpeg"));
    FakeTools tools;
    tools.add("ffmpeg", body.toUtf8());
    // Each call is one line in the log, so the number of lines that contain the option is the
    // number of times that list was asked for.
    const auto asked = [&](const QString &list) {
        return QString::fromUtf8(read_all(mark + "/runs")).split('\n').filter(list).size();
    };
    // The output folder is emptied before each batch so that both have the same work to do. The
    // marker for the encoders is never removed, so only the first batch shows that the two lists
    // are asked for together; the second shows that they are not asked for again.
    for (int run = 0; run < 2; ++run) {
        QDir(out.path()).removeRecursively();
        QDir().mkpath(out.path());
        Batch batch(in.path(), out.path());
        set_limit(batch.state, &TimeLimits::encoder_check_ms, 10000);
        batch.run();
        QCOMPARE(batch.counts().successful, 1);
        QCOMPARE(batch.lines.lines().filter("did not list its codecs"), QStringList());
    }
    // The second batch found the answers kept.
    QCOMPARE(asked("-decoders"), 1);
    QCOMPARE(asked("-encoders"), 1);
    // Another ffmpeg in its place (an update) is asked again.
    tools.add("ffmpeg", ("# updated\n" + body).toUtf8());
    // The changed script also starts with an empty output folder. Each count then goes from 1 to
    // 2, one request for each list from the new ffmpeg and none beyond that.
    QDir(out.path()).removeRecursively();
    QDir().mkpath(out.path());
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(asked("-decoders"), 2);
    QCOMPARE(asked("-encoders"), 2);
}

// This main creates a QCoreApplication, so no display is needed. The moc file has to be included
// after the class because the class, with its Q_OBJECT macro, is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(EncodeTest)
#include "test_encode.moc"

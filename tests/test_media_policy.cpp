// The pure media policy: sizes, probe answers, command lines, names, paths,
// percentages and the reading of the encoder's progress stream.

#include "batch/batch_run.h"
#include "batch/file_encode.h"
#include "batch/file_progress.h"
#include "tools/ffmpeg_tools.h"

#include <QTest>

using namespace kestrova;

Q_DECLARE_METATYPE(kestrova::Path)

class MediaPolicyTest : public QObject
{
    Q_OBJECT
private slots:
    void size_rule_data();
    void size_rule();
    void probe_reading_data();
    void probe_reading();
    void rotation_swaps_sides_data();
    void rotation_swaps_sides();
    void encode_command();
    void probe_command_keeps_paths_literal();
    void names_data();
    void names();
    void names_in_any_bytes();
    void temporary_output_names_data();
    void temporary_output_names();
    void encoder_failure_reasons_data();
    void encoder_failure_reasons();
    void percent_text_rounds_half_to_even_data();
    void percent_text_rounds_half_to_even();
    void line_splitting_data();
    void line_splitting();
    void progress_line_data();
    void progress_line();
    void progress_sends_only_changes();
};

void MediaPolicyTest::size_rule_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("max_res");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("short side within, long side above") << 960 << 540 << 720 << QSize(960, 540);
    QTest::newRow("both within") << 960 << 900 << 1080 << QSize(960, 900);
    QTest::newRow("capped") << 960 << 900 << 720 << QSize(768, 720);
    QTest::newRow("capped 9:8") << 900 << 800 << 720 << QSize(810, 720);
    QTest::newRow("portrait capped") << 800 << 900 << 720 << QSize(720, 810);
    QTest::newRow("square counts as landscape") << 999 << 999 << 720 << QSize(720, 720);
    QTest::newRow("truncated") << 960 << 721 << 720 << QSize(958, 720);
    QTest::newRow("truncated then even") << 963 << 721 << 720 << QSize(960, 720);
    QTest::newRow("portrait truncated then even") << 721 << 963 << 720 << QSize(720, 960);
    QTest::newRow("factor first: 2 below exact") << 1192 << 894 << 720 << QSize(958, 720);
    QTest::newRow("1080p to 720") << 1920 << 1080 << 720 << QSize(1280, 720);
    QTest::newRow("4K to 1080") << 3840 << 2160 << 1080 << QSize(1920, 1080);
    QTest::newRow("phone portrait to 720") << 1080 << 1920 << 720 << QSize(720, 1280);
    // The encoder refuses odd sides with 4:2:0 pixels, capped or not.
    QTest::newRow("odd uncapped at 720") << 801 << 601 << 720 << QSize(800, 600);
    QTest::newRow("odd screen recording at 1080") << 1365 << 767 << 1080 << QSize(1364, 766);
    QTest::newRow("odd long side above") << 1281 << 719 << 720 << QSize(1280, 718);
}

void MediaPolicyTest::size_rule()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, max_res);
    QFETCH(QSize, expected);
    QCOMPARE(calculate_scale(width, height, max_res), expected);
}

namespace {

// ffprobe's "flat" answer; an empty text leaves that key out.
QString flat(const QString &width, const QString &height, const QString &duration,
             const QString &container = {}, const QString &rotation = {})
{
    QString out;
    if (!width.isEmpty())
        out += "streams.stream.0.width=" + width + "\n";
    if (!height.isEmpty())
        out += "streams.stream.0.height=" + height + "\n";
    if (!duration.isEmpty())
        out += "streams.stream.0.duration=\"" + duration + "\"\n";
    if (!rotation.isEmpty())
        out += "streams.stream.0.side_data_list.side_data.0.rotation=" + rotation + "\n";
    if (!container.isEmpty())
        out += "format.duration=\"" + container + "\"\n";
    return out;
}

} // namespace

void MediaPolicyTest::probe_reading_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("error_line");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("duration");
    QTest::addColumn<int>("rotation");
    QTest::newRow("plain") << flat("960", "540", "12.5", "12.6") << true << false << 960 << 540 << 12.5 << 0;
    // Matroska and WebM: the stream has no duration, the container has.
    QTest::newRow("N/A stream duration, container's") << flat("1920", "1080", "N/A", "4.000000") << true << false
                                                      << 1920 << 1080 << 4.0 << 0;
    QTest::newRow("no duration anywhere") << flat("960", "540", "N/A", "N/A") << true << false << 960 << 540 << 0.0
                                          << 0;
    QTest::newRow("empty duration") << flat("960", "540", "") << true << false << 960 << 540 << 0.0 << 0;
    QTest::newRow("rotated, as ffprobe prints it") << flat("1920", "1080", "1.000000", "1.0", "-90") << true
                                                   << false << 1920 << 1080 << 1.0 << -90;
    QTest::newRow("unreadable rotation ignored") << flat("1920", "1080", "2", "", "x") << true << false << 1920
                                                 << 1080 << 2.0 << 0;
    QTest::newRow("negative duration") << flat("960", "540", "-3") << true << false << 960 << 540 << 0.0 << 0;
    QTest::newRow("empty") << "" << false << false << 0 << 0 << 0.0 << 0;
    QTest::newRow("no video stream") << flat("", "", "", "3.0") << false << false << 0 << 0 << 0.0 << 0;
    QTest::newRow("width only") << flat("960", "", "1") << false << false << 0 << 0 << 0.0 << 0;
    QTest::newRow("garbage") << "garbage output\n960,540,1" << false << false << 0 << 0 << 0.0 << 0;
    QTest::newRow("width not a number") << flat("wide", "540", "1") << false << true << 0 << 0 << 0.0 << 0;
    QTest::newRow("negative height") << flat("960", "-540", "1") << false << true << 0 << 0 << 0.0 << 0;
    QTest::newRow("huge width") << flat("99999999999", "540", "1") << false << true << 0 << 0 << 0.0 << 0;
}

void MediaPolicyTest::probe_reading()
{
    QFETCH(QString, output);
    QFETCH(bool, present);
    QFETCH(bool, error_line);
    const ProbeReading reading = parse_probe_output(output);
    QCOMPARE(reading.info.has_value(), present);
    QCOMPARE(!reading.error.isEmpty(), error_line);
    if (!present)
        return;
    QTEST(reading.info->width, "width");
    QTEST(reading.info->height, "height");
    QTEST(reading.info->duration, "duration");
    QTEST(reading.info->rotation, "rotation");
}

void MediaPolicyTest::rotation_swaps_sides_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("none") << 0 << QSize(1920, 1080);
    QTest::newRow("90") << 90 << QSize(1080, 1920);
    QTest::newRow("-90") << -90 << QSize(1080, 1920);
    QTest::newRow("180") << 180 << QSize(1920, 1080);
    QTest::newRow("270") << 270 << QSize(1080, 1920);
    QTest::newRow("-270") << -270 << QSize(1080, 1920);
}

void MediaPolicyTest::rotation_swaps_sides()
{
    QFETCH(int, rotation);
    QFETCH(QSize, shown);
    QCOMPARE(displayed_size({1920, 1080, 0, rotation}), shown);
}

void MediaPolicyTest::encode_command()
{
    // The input first, the output last with its container named (its
    // temporary name does not say it), the scale filter only for a real size.
    const QStringList scaled = encode_arguments("/in/a b.mkv", "/out/.a b_encoded.mp4.part", QSize(1280, 720));
    QCOMPARE(scaled.mid(0, 5), QStringList({"-y", "-i", "/in/a b.mkv", "-vf", "scale=1280:720"}));
    QCOMPARE(scaled.mid(scaled.size() - 3), QStringList({"-f", "mp4", "/out/.a b_encoded.mp4.part"}));
    QVERIFY(!encode_arguments("/in/a.mp4", "/out/a_encoded.mp4", std::nullopt).contains("-vf"));
    QVERIFY(!encode_arguments("/in/a.mp4", "/out/a_encoded.mp4", QSize(0, 720)).contains("-vf"));
}

void MediaPolicyTest::probe_command_keeps_paths_literal()
{
    QCOMPARE(probe_arguments("/v/-x.mp4").last(), QString("/v/-x.mp4"));
    // A relative path could read as an option or a protocol.
    QCOMPARE(probe_arguments("-x.mp4").last(), QString("file:-x.mp4"));
    QCOMPARE(encode_arguments("concat:a|b.mp4", "o.mp4", std::nullopt).mid(1, 2),
             QStringList({"-i", "file:concat:a|b.mp4"}));
    QCOMPARE(encode_arguments("a.mp4", "o.mp4", std::nullopt).last(), QString("file:o.mp4"));
}

void MediaPolicyTest::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("output");
    QTest::newRow("two dots, upper case") << "Clip.Final.MOV" << true << "Clip.Final_encoded.mp4";
    QTest::newRow("mp4") << "party.mp4" << true << "party_encoded.mp4";
    QTest::newRow("webm") << "movie.webm" << true << "movie_encoded.mp4";
    QTest::newRow("only the ending") << ".mp4" << true << ".mp4_encoded.mp4";
    QTest::newRow("hidden") << ".hidden.mkv" << true << ".hidden_encoded.mp4";
    QTest::newRow("text") << "notes.txt" << false << "notes_encoded.mp4";
    QTest::newRow("mpg") << "clip.mpg" << false << "clip_encoded.mp4";
    QTest::newRow("ending not last") << "clip.mp4.part" << false << "clip.mp4_encoded.mp4";
    QTest::newRow("no dot") << "mp4" << false << "mp4_encoded.mp4";
}

void MediaPolicyTest::names()
{
    QFETCH(QString, name);
    QTEST(is_supported(name), "taken");
    QTEST(output_name(Path::from_text(name)).text(), "output");
}

void MediaPolicyTest::names_in_any_bytes()
{
    // "café.mp4" as written by an old Latin-1 system: not UTF-8.
    const Path name{std::filesystem::path("caf\xe9.mp4")};
    QVERIFY(!name.text_is_exact());
    QCOMPARE(name.text(), QString("caf\uFFFD.mp4"));
    QVERIFY(is_supported(name.text()));
    QCOMPARE(output_name(name).native().native(), std::string("caf\xe9_encoded.mp4"));
    QVERIFY(Path::from_text("été.mp4").text_is_exact());
}

void MediaPolicyTest::temporary_output_names_data()
{
    QTest::addColumn<Path>("output");
    QTest::addColumn<QString>("temporary");
    QTest::newRow("plain") << Path::from_text("/out/clip_encoded.mp4") << "/out/.clip_encoded.mp4.part";
    QTest::newRow("accents") << Path::from_text("/out/été_encoded.mp4") << "/out/.été_encoded.mp4.part";
    QTest::newRow("not UTF-8") << Path(std::filesystem::path("/out/caf\xe9_encoded.mp4"))
                               << "/out/.caf%E9_encoded.mp4.part";
}

void MediaPolicyTest::temporary_output_names()
{
    QFETCH(Path, output);
    QFETCH(QString, temporary);
    const Path made = temporary_output(output);
    QCOMPARE(made.text(), temporary);
    // Handed to ffmpeg as text, hidden, and never taken for a video.
    QVERIFY(made.text_is_exact());
    QVERIFY(made.file_name().text().startsWith('.'));
    QVERIFY(!is_supported(made.text()));
}

void MediaPolicyTest::encoder_failure_reasons_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("reason");
    const QString out = "/out/.a_encoded.mp4.part";
    QTest::newRow("full drive") << QStringList{"Output #0, mp4, to '" + out + "':",
                                               "av_interleaved_write_frame(): No space left on device",
                                               "Error writing trailer of " + out + ": No space left on device",
                                               "Error closing file " + out + ": No space left on device",
                                               "Conversion failed!"}
                                << "no space left on the output drive (No space left on device)";
    QTest::newRow("read-only folder") << QStringList{"  Stream #0:0: Video: h264", out + ": Read-only file system"}
                                      << "the output folder is missing or not writable (Read-only file system)";
    QTest::newRow("folder gone") << QStringList{out + ": No such file or directory"}
                                 << "the output folder is missing or not writable (No such file or directory)";
    QTest::newRow("not a video") << QStringList{"[mov,mp4,m4a,3gp,3g2,mj2 @ 0x5] moov atom not found",
                                                "/in/a.mp4: Invalid data found when processing input"}
                                 << "not a video ffmpeg can read (Invalid data found when processing input)";
    QTest::newRow("source unreadable") << QStringList{"/in/a.mp4: Permission denied"}
                                       << "the source cannot be read (Permission denied)";
    QTest::newRow("other, last telling line") << QStringList{"Unknown encoder 'libx264'", "Conversion failed!"}
                                              << "ffmpeg exited with status 1 (Unknown encoder 'libx264')";
    QTest::newRow("only the generic line") << QStringList{"Conversion failed!"}
                                           << "ffmpeg exited with status 1 (Conversion failed!)";
    QTest::newRow("silent") << QStringList{} << "ffmpeg exited with status 1";
}

void MediaPolicyTest::encoder_failure_reasons()
{
    QFETCH(QStringList, messages);
    QFETCH(QString, reason);
    QCOMPARE(encoder_failure(1, messages, "/out/.a_encoded.mp4.part"), reason);
}

void MediaPolicyTest::percent_text_rounds_half_to_even_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 of 8") << 1.0 / 8 * 100 << "12%";
    QTest::newRow("3 of 8") << 3.0 / 8 * 100 << "38%";
    QTest::newRow("5 of 8") << 5.0 / 8 * 100 << "62%";
    QTest::newRow("1 of 3") << 1.0 / 3 * 100 << "33%";
    QTest::newRow("2 of 3") << 2.0 / 3 * 100 << "67%";
    QTest::newRow("1 of 40") << 1.0 / 40 * 100 << "2%";
    QTest::newRow("13.5") << 13.5 << "14%";
    QTest::newRow("just below half") << 49.999 << "50%";
    QTest::newRow("zero") << 0.0 << "0%";
    QTest::newRow("full") << 100.0 << "100%";
}

void MediaPolicyTest::percent_text_rounds_half_to_even()
{
    QFETCH(double, percent);
    QFETCH(QString, text);
    QCOMPARE(percent_text(percent), text);
    QCOMPARE(percent_value(percent), text.chopped(1).toInt());
}

void MediaPolicyTest::line_splitting_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;
    QTest::newRow("LF") << L{"a\nb\n"} << L{"a", "b"};
    QTest::newRow("lone CR, as ffmpeg's progress") << L{"a\rb\r"} << L{"a", "b"};
    QTest::newRow("CR LF is one break") << L{"a\r\nb"} << L{"a", "b"};
    QTest::newRow("CR LF across chunks") << L{"a\r", "\nb\n"} << L{"a", "b"};
    QTest::newRow("CR LF across an empty chunk") << L{"a\r", "", "\nb"} << L{"a", "b"};
    QTest::newRow("CR then text across chunks") << L{"a\r", "b"} << L{"a", "b"};
    QTest::newRow("line across chunks") << L{"fr", "ame=1 ti", "me=00:00:01.00\r"} << L{"frame=1 time=00:00:01.00"};
    QTest::newRow("empty lines kept") << L{"\r\n\r\n", "\n"} << L{"", "", ""};
    QTest::newRow("unfinished last line") << L{"a\nb"} << L{"a", "b"};
    QTest::newRow("nothing") << L{} << L{};
}

void MediaPolicyTest::line_splitting()
{
    QFETCH(QList<QByteArray>, chunks);
    LineSplitter splitter;
    QList<QByteArray> lines;
    for (const QByteArray &chunk : chunks)
        lines += splitter.feed(chunk);
    lines += splitter.finish();
    QTEST(lines, "lines");
}

void MediaPolicyTest::progress_line_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("text"); // empty: the displays stay as they are
    QTest::newRow("half") << "frame=  10 fps=0.0 size=1kB time=00:01:30.50 bitrate=1k" << 181.0 << "50%";
    QTest::newRow("past the end") << "time=00:05:00.00" << 181.0 << "100%";
    QTest::newRow("hours") << "time=01:00:00.00" << 7200.0 << "50%";
    QTest::newRow("no fraction") << "time=00:00:05" << 10.0 << "50%";
    QTest::newRow("bare point") << "time=00:00:05." << 10.0 << "50%";
    QTest::newRow("half to even") << "time=00:00:01.25" << 10.0 << "12%";
    QTest::newRow("negative") << "time=-00:00:00.04" << 10.0 << "";
    QTest::newRow("N/A") << "size=N/A time=N/A bitrate=N/A" << 10.0 << "";
    QTest::newRow("no duration") << "time=00:00:05.00" << 0.0 << "";
    QTest::newRow("not a progress line") << "Stream #0:0: Video: h264" << 10.0 << "";
}

void MediaPolicyTest::progress_line()
{
    QFETCH(QString, line);
    QFETCH(double, duration);
    QFETCH(QString, text);
    FileProgress progress(duration);
    const std::optional<double> percent = progress.offer(line);
    QCOMPARE(percent ? percent_text(*percent) : QString(), text);
}

void MediaPolicyTest::progress_sends_only_changes()
{
    FileProgress progress(10);
    QStringList shown;
    for (const char *line : {"time=00:00:00.00", "time=00:00:01.00", "time=00:00:01.01", "garbage",
                             "time=00:00:02.00", "time=00:00:10.00", "time=00:00:11.00"}) {
        if (const std::optional<double> percent = progress.offer(line))
            shown << percent_text(*percent);
    }
    QCOMPARE(shown, QStringList({"10%", "20%", "100%"}));
}

QTEST_GUILESS_MAIN(MediaPolicyTest)
#include "test_media_policy.moc"

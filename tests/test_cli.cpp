// kestrova-cli, the same batch without a window: its reading of the command
// line and its report as plain functions, and the real program on tiny
// clips with the real ffmpeg (and a held fake encoder for Ctrl+C), several
// copies sharing one folder through GNU parallel.

#include "support/test_support.h"
#include "support/test_translations.h"

#include "batch/batch_run.h"
#include "batch/output_names.h"
#include "batch/output_plan.h"
#include "cli/cli_options.h"
#include "cli/cli_report.h"
#include "tools/file_system.h"

#include <QSet>
#include <QDir>
#include <QScopeGuard>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace kestrova;
namespace fs = std::filesystem;
using namespace kestrova::testing;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run run_cli(const QStringList &args, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
            const QString &binary = KESTROVA_CLI)
{
    QProcess program;
    program.setStandardInputFile(QProcess::nullDevice());
    program.setProcessEnvironment(environment);
    program.start(binary, args);
    Run run;
    if (!program.waitForFinished(-1))
        return run;
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

void tiny_clip(const QString &path)
{
    make_clip(path, "testsrc2=s=160x90:r=10:d=0.4", 0, {"-c:v", "libx264", "-preset", "ultrafast"});
}

bool playable(const QString &path)
{
    const QJsonObject video = first_stream(probe_json(path), "video");
    return video.value("codec_name").toString() == "h264" && video.value("width").toInt() == 160;
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT
private slots:
    void usage_errors_data();
    void usage_errors();
    void shards_split_by_name_data();
    void shards_split_by_name();
    void names_of_one_file_share_a_shard_data();
    void names_of_one_file_share_a_shard();
    void live_line_fits_the_terminal();
    void names_are_shown_safely_data();
    void names_are_shown_safely();
    void odd_names_through_the_program();
    void a_batch_with_a_failure();
    void skip_done_resumes();
    void skip_done_needs_the_same_maximum_and_rules();
    void killed_mid_film_resumes_with_skip_done();
    void json_lines_tell_the_outcome_data();
    void json_lines_tell_the_outcome();
    void pictures_that_play_on_a_tv_are_copied_data();
    void pictures_that_play_on_a_tv_are_copied();
    void copying_in_the_plain_report();
    void interrupted_mid_file_data();
    void interrupted_mid_file();
    void ctrl_c_ends_a_shell_loop();
    void signal_sequences_data();
    void signal_sequences();
    void a_job_stop_pauses_the_encoder_too_data();
    void a_job_stop_pauses_the_encoder_too();
    void a_stop_during_the_flush_keeps_the_file();
    void a_broken_tool_is_not_found_data();
    void a_broken_tool_is_not_found();
    void a_closed_pipe_stops_the_batch();
    void a_report_that_cannot_be_written_data();
    void a_report_that_cannot_be_written();
    void three_shards_share_one_folder();
    void one_at_a_time_the_next_probe_runs_during_the_encode();
    void a_tree_is_mirrored();
    void what_a_listing_takes_data();
    void what_a_listing_takes();
    void a_watch_takes_what_lands_until_stopped();
    void the_report_in_each_language_data();
    void the_report_in_each_language();
};

void CliTest::usage_errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no folders") << QStringList{} << "an input folder and an output folder are needed";
    QTest::newRow("one folder") << QStringList{"in"} << "an input folder and an output folder are needed";
    QTest::newRow("three folders") << QStringList{"a", "b", "c"}
                                   << "only an input folder and an output folder are taken";
    QTest::newRow("another maximum") << QStringList{"-m", "480", "a", "b"} << "--max is 1080 or 720, not '480'";
    QTest::newRow("shard beyond its count")
        << QStringList{"--shard", "4/3", "a", "b"} << "--shard is K/N with 1 <= K <= N, not '4/3'";
    QTest::newRow("shard from 0") << QStringList{"--shard", "0/3", "a", "b"}
                                  << "--shard is K/N with 1 <= K <= N, not '0/3'";
    QTest::newRow("shard without a count")
        << QStringList{"--shard", "2", "a", "b"} << "--shard is K/N with 1 <= K <= N, not '2'";
    QTest::newRow("unknown option") << QStringList{"--fast", "a", "b"} << "Unknown option 'fast'.";
    QTest::newRow("a settle time without a watch")
        << QStringList{"--settle", "5", "a", "b"} << "--settle and --poll go with --watch";
    QTest::newRow("no time between looks")
        << QStringList{"--watch", "--poll", "0", "a", "b"} << "--poll is a number of seconds above 0, not '0'";
    QTest::newRow("a settle time in words")
        << QStringList{"--watch", "--settle", "1m", "a", "b"} << "--settle is a number of seconds, not '1m'";
    QTest::newRow("an unreadable input folder")
        << QStringList{"/nonexistent-kestrova", QDir::tempPath()}
        << "Cannot list the input folder /nonexistent-kestrova: No such file or "
           "directory";
}

void CliTest::usage_errors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run run = run_cli(args);
    QCOMPARE(run.status, int(exit_usage));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
}

void CliTest::shards_split_by_name_data()
{
    QTest::addColumn<int>("shards");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
    QTest::newRow("seven") << 7;
    QTest::newRow("eight") << 8;
}

void CliTest::shards_split_by_name()
{
    QFETCH(int, shards);
    // Every name falls to exactly one shard, whatever the order it is
    // listed in, and no shard is left far emptier than its share.
    QList<int> counts(shards, 0);
    for (int i = 0; i < 700; ++i) {
        const Path name = Path::from_text(QStringLiteral("DSC_%1.MOV").arg(i, 4, 10, QLatin1Char('0')));
        int owners = 0;
        for (int k = 1; k <= shards; ++k) {
            if (in_shard(name, k, shards)) {
                ++owners;
                ++counts[k - 1];
            }
        }
        QCOMPARE(owners, 1);
    }
    for (const int count : counts)
        QVERIFY2(count > 700 / shards / 2, qPrintable(QString::number(count)));
    // Names a letter apart spread too, also when the letters agree in
    // their lowest bits (as 1, 5, 9, a, e, i, m, q, u and y do in two):
    // no shard takes more than half of them.
    if (shards > 2) {
        QList<int> spread(shards, 0);
        for (const QChar c : QStringLiteral("159aeimquy")) {
            for (int k = 1; k <= shards; ++k)
                spread[k - 1] += in_shard(Path::from_text(QStringLiteral("clip_%1.mp4").arg(c)), k, shards);
        }
        for (const int count : spread)
            QVERIFY2(count <= 5, qPrintable(QString::number(count)));
    }
    // Sources that would write one output fall to one shard, where the
    // output guard refuses the second with its reason; in two they would
    // overwrite each other without a word. Case counts as one on FAT.
    for (int i = 0; i < 50; ++i) {
        const QString stem = QStringLiteral("clip%1").arg(i);
        const QStringList clashing{stem + ".mp4", stem + ".mkv", stem.toUpper() + ".MOV", stem + ".webm"};
        for (int k = 1; k <= shards; ++k) {
            QSet<bool> taken;
            for (const QString &source : clashing)
                taken.insert(in_shard(Path::from_text(source), k, shards));
            QVERIFY2(taken.size() == 1, qPrintable(stem + " is split over shards"));
        }
    }
    // The same on every machine: the hash is of the folded name's bytes
    // alone, worked out apart from the program (FNV-1a of the output's
    // name in NFC, fully case-folded, in NFC again, as UTF-8, then fmix64).
    QCOMPARE(shard_hash(Path::from_text("clip.mkv")), Q_UINT64_C(0xd403640ff033c634));
    QCOMPARE(shard_hash(Path::from_text("Ñu.mkv")), Q_UINT64_C(0x0194b70268058133));
    QCOMPARE(shard_hash(Path::from_text("Season 1/Straße.mov")), Q_UINT64_C(0x041bcaf6f8c644b9));
    QCOMPARE(parse_shard("2/5"), (std::optional<std::pair<int, int>>{{2, 5}}));
}

void CliTest::names_of_one_file_share_a_shard_data()
{
    // Two sources whose outputs are one file on a drive that ignores case
    // (SMB, exFAT, NTFS): in two shards, two machines would write it.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::newRow("ASCII case") << QByteArray("Clip.MOV") << QByteArray("clip.mkv");
    QTest::newRow("Ñu and ñu") << QByteArray("Ñu.mkv") << QByteArray("ñu.mp4");
    QTest::newRow("ß and SS") << QByteArray("Straße.mkv") << QByteArray("STRASSE.mp4");
    QTest::newRow("capital ẞ and ss") << QByteArray("STRAẞE.mov") << QByteArray("strasse.webm");
    QTest::newRow("é composed and decomposed") << QByteArray("caf\xc3\xa9.mkv") << QByteArray("cafe\xcc\x81.mp4");
    QTest::newRow("É decomposed and é composed") << QByteArray("CAFE\xcc\x81.mkv") << QByteArray("caf\xc3\xa9.mp4");
    QTest::newRow("final sigma") << QByteArray("ΟΔΟΣ.mkv") << QByteArray("οδος.mp4");
    QTest::newRow("a ligature") << QByteArray("\xef\xac\x81lm.mkv") << QByteArray("FILM.mp4");
    QTest::newRow("in folders of one name") << QByteArray("Ñandú/Clip.mkv") << QByteArray("ñandú/clip.mp4");
    QTest::newRow("a byte that is not UTF-8, kept") << QByteArray("Caf\xe9.mkv") << QByteArray("cAF\xe9.mp4");
}

void CliTest::names_of_one_file_share_a_shard()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    const Path a(fs::path(first.toStdString())), b(fs::path(second.toStdString()));
    for (int shards = 2; shards <= 16; ++shards) {
        for (int k = 1; k <= shards; ++k)
            QVERIFY2(in_shard(a, k, shards) == in_shard(b, k, shards),
                     qPrintable(QStringLiteral("%1/%2").arg(k).arg(shards)));
    }
    QCOMPARE(caseless_name(relative_output(a)), caseless_name(relative_output(b)));
}

void CliTest::live_line_fits_the_terminal()
{
    const QString long_name = QString(200, QLatin1Char('x')) + ".mkv";
    const QString line = live_line(3, 10, long_name, 40, 25, "About 2 minutes left", 80);
    QVERIFY2(line.size() <= 79, qPrintable(line));
    QVERIFY2(line.startsWith("[3/10] xxx")
                 && line.endsWith(" [########------------]  40%  25% done, About 2 "
                                  "minutes left"),
             qPrintable(line));
    QCOMPARE(text_bar(50, 10), QString("[#####-----]"));
    // Two files at once: each with its number and percentage, the names
    // sharing the room.
    const QString two = live_line({{3, long_name, 40}, {4, "b.mkv", 7}}, 10, 25, "About 2 minutes left", 80);
    QVERIFY2(two.size() <= 79, qPrintable(two));
    QVERIFY2(two.startsWith("[3/10] xxx") && two.contains("\u2026 40% [4/10] b.mkv 7% 25% done, About 2 minutes left"),
             qPrintable(two));
    QCOMPARE(live_line({{3, "a.mkv", 40}}, 10, 25, "", 80), live_line(3, 10, "a.mkv", 40, 25, "", 80));
    // A file whose picture is copied says so where its name is.
    QCOMPARE(live_line({{3, "a.mkv", 40, true}}, 10, 25, "", 80), live_line(3, 10, "Copying a.mkv", 40, 25, "", 80));
    QVERIFY(live_line({{3, "a.mkv", 40, true}, {4, "b.mkv", 7}}, 10, 25, "", 80)
                .startsWith("[3/10] Copying a.mkv 40% [4/10] b.mkv 7%"));
}

void CliTest::names_are_shown_safely_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("clip.mp4") << "clip.mp4";
    QTest::newRow("spaces, quotes, accents") << QByteArray("it's été.mp4") << "it's été.mp4";
    QTest::newRow("a title sequence") << QByteArray("a\x1b]0;pwned\x07.mp4") << R"('a'$'\033'']0;pwned'$'\a''.mp4')";
    QTest::newRow("a colour and a clear")
        << QByteArray("\x1b[31mred\x1b[2J.mkv") << R"($'\033''[31mred'$'\033''[2J.mkv')";
    QTest::newRow("a new line") << QByteArray("a\nb.mp4") << R"('a'$'\n''b.mp4')";
    QTest::newRow("a byte that is not UTF-8") << QByteArray("caf\xe9.mp4") << R"('caf'$'\351''.mp4')";
    QTest::newRow("a quote beside a control") << QByteArray("it's\x07.mp4") << R"('it'\''s'$'\a''.mp4')";
    QTest::newRow("a C1 control") << QByteArray("a\xc2\x9b"
                                                "b.mp4")
                                  << R"('a'$'\302\233''b.mp4')";
    QTest::newRow("DEL") << QByteArray("a\x7f.mp4") << R"('a'$'\177''.mp4')";
}

void CliTest::names_are_shown_safely()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString text = QString::fromUtf8(bytes);
    const bool exact = text.toUtf8() == bytes;
    QCOMPARE(shown_name(text, exact ? QByteArray() : bytes), shown);
}

void CliTest::odd_names_through_the_program()
{
    // Two names that differ only in a byte that is not UTF-8 (their text
    // is the same), one that would retitle the terminal and ring its bell,
    // and a failing one that would do the same, through the real program,
    // into an output folder named so too: JSON tells the first two apart,
    // plain output shows the others quoted, in its lines and in its list of
    // failures alike. No ESC or BEL byte reaches any stream.
    QTemporaryDir in, top;
    const QString out = top.filePath("o\x1b]0;x\x07ut");
    const RemovedByBytes in_gone(in.path()), out_gone(top.path());
    const fs::path folder(QFile::encodeName(in.path()).toStdString());
    const std::string names[] = {"a\xff"
                                 "b.mp4",
                                 "a\xfe"
                                 "b.mp4",
                                 "t\x1b]0;pwned\x07.mp4"};
    for (const std::string &name : names) {
        tiny_clip(in.filePath("made.mp4"));
        fs::rename(folder / "made.mp4", folder / name);
    }
    write_bytes(in.filePath("f\x1b]0;x\x07"
                            "ail.mkv"),
                3000);
    const Run json = run_cli({"--json", in.path(), out});
    QCOMPARE(json.status, int(exit_some_failed));
    QSet<QByteArray> told;
    for (const QString &line : json.out.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        if (event.value("event") != "file_end")
            continue;
        const QByteArray exact = QByteArray::fromBase64(event.value("name_bytes").toString().toLatin1());
        if (event.value("name").toString() == QString::fromUtf8("a\uFFFDb.mp4"))
            told.insert(exact);
        else
            QVERIFY2(!event.contains("name_bytes"), qPrintable(line)); // a UTF-8 name needs none
    }
    QCOMPARE(told, QSet<QByteArray>({QByteArray("a\xff"
                                                "b.mp4"),
                                     QByteArray("a\xfe"
                                                "b.mp4")}));

    const Run plain = run_cli({in.path(), out});
    QCOMPARE(plain.status, int(exit_some_failed));
    QVERIFY2(plain.out.contains(R"(: 't'$'\033'']0;pwned'$'\a''.mp4')"
                                "\n"),
             qPrintable(plain.out));
    QVERIFY2(plain.out.contains(R"(: 'a'$'\377''b.mp4')"
                                "\n"),
             qPrintable(plain.out));
    const QString failed = R"('f'$'\033'']0;x'$'\a''ail.mkv')";
    const QString reason = ": not a video ffmpeg can read (Invalid data found when processing input)";
    QVERIFY2(plain.out.contains(": " + failed + reason + "\n"), qPrintable(plain.out));
    QVERIFY2(plain.out.contains("\n\nOutput folder: '" + top.path()
                                + "/o'$'\\033'']0;x'$'\\a''ut'\n\n"
                                  "Failures and warnings:\n  "
                                + failed + reason + "\n"),
             qPrintable(plain.out));
    // The batch's own lines on standard error spell the bytes out.
    QVERIFY2(plain.err.contains(R"(f\033]0;x\007ail.mkv)"), qPrintable(plain.err));

    // A missing input folder of such a name, and a usage error naming it.
    const QString missing = top.filePath("no\x1b]0;x\x07such");
    const Run unlisted = run_cli({missing, out});
    QCOMPARE(unlisted.status, int(exit_usage));
    QVERIFY2(unlisted.err.contains(R"(Cannot list the input folder )" + top.path() + R"(/no\033]0;x\007such: )"),
             qPrintable(unlisted.err));
    const Run unlisted_json = run_cli({"--json", missing, out});
    QCOMPARE(unlisted_json.status, int(exit_usage));
    const Run usage = run_cli({"--max", "\x1b]0;x\x07", in.path(), out});
    QCOMPARE(usage.status, int(exit_usage));
    QVERIFY2(usage.err.contains(R"(--max is 1080 or 720, not '\033]0;x\007')"), qPrintable(usage.err));
    for (const Run *run : {&json, &plain, &unlisted, &unlisted_json, &usage}) {
        for (const QString &said : {run->out, run->err})
            QVERIFY2(!said.contains(QChar(0x1b)) && !said.contains(QChar(0x07)), qPrintable(said));
    }
}

void CliTest::a_batch_with_a_failure()
{
    QTemporaryDir in, out;
    tiny_clip(in.filePath("good.mp4"));
    write_bytes(in.filePath("noise.mkv"), 3000);
    const Run run = run_cli({in.path(), out.path()});
    QCOMPARE(run.status, int(exit_some_failed));
    // Not a terminal: plain lines, no escape codes.
    QVERIFY2(!run.out.contains(QChar(0x1b)), qPrintable(run.out));
    QVERIFY2(run.out.contains("Encoded ") && run.out.contains(": good.mp4\n"), qPrintable(run.out));
    const QString reason = "noise.mkv: not a video ffmpeg can read (Invalid data found when processing input)";
    QVERIFY2(run.out.contains(QRegularExpression("Failed \\d/2: " + QRegularExpression::escape(reason))),
             qPrintable(run.out));
    // The closing box's counts, then each failure with its reason.
    QVERIFY2(run.out.contains("All videos processed!\n\nSuccessfully encoded: 1\nFailed: 1\n\nOutput folder: "
                              + out.path() + "\n\nFailures and warnings:\n  " + reason + "\n"),
             qPrintable(run.out));
    // Told once in each place: the live line and the summary on standard
    // output; standard error, the log of the batch's own lines, keeps the
    // probe's line and does not say the reason again.
    QCOMPARE(run.out.count("not a video ffmpeg can read"), 2);
    QVERIFY2(run.err.contains("Could not get video info for " + in.filePath("noise.mkv")
                              + ", encoding without scaling\n"),
             qPrintable(run.err));
    QVERIFY2(!run.err.contains("not a video ffmpeg can read"), qPrintable(run.err));
    QCOMPARE(entries(out.path()), QStringList{"good_encoded.mp4"});
    QVERIFY(playable(out.filePath("good_encoded.mp4")));
}

void CliTest::skip_done_resumes()
{
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mov"})
        tiny_clip(in.filePath(name));
    QCOMPARE(run_cli({"--skip-done", in.path(), out.path()}).status, int(exit_all_encoded));
    const QDateTime a_made = QFileInfo(out.filePath("a_encoded.mp4")).lastModified();

    // A second run encodes nothing: both are counted as already done.
    FakeTools tools;
    const QTemporaryDir marks;
    tools.add("ffmpeg", "case \"$1\" in -version | -hide_banner) ;; *) echo \"$3\" >> '"
                            + marks.filePath("encoded").toUtf8()
                            + "';; esac\n"
                              "exec '"
                            + real_tool("ffmpeg").toUtf8() + "' \"$@\"");
    Run run = run_cli({"--skip-done", in.path(), out.path()});
    QCOMPARE(run.status, int(exit_all_encoded));
    QVERIFY2(run.out.contains("Successfully encoded: 0\nFailed: 0\nAlready done: 2\n"), qPrintable(run.out));
    QCOMPARE(read_all(marks.filePath("encoded")), QByteArray());
    QCOMPARE(QFileInfo(out.filePath("a_encoded.mp4")).lastModified(), a_made);

    // A source changed since is encoded again; the other is left.
    QFile changed(in.filePath("b.mov"));
    QVERIFY(changed.open(QIODevice::ReadWrite));
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    changed.close();
    run = run_cli({"--skip-done", in.path(), out.path()});
    QCOMPARE(run.status, int(exit_all_encoded));
    QVERIFY2(run.out.contains("Successfully encoded: 1\nFailed: 0\nAlready done: 1\n"), qPrintable(run.out));
    QCOMPARE(read_all(marks.filePath("encoded")), in.filePath("b.mov").toUtf8() + '\n');
    // Without the option everything is encoded again, as the window does.
    QCOMPARE(run_cli({in.path(), out.path()}).status, int(exit_all_encoded));
    QCOMPARE(read_all(marks.filePath("encoded")).count('\n'), 3);
}

void CliTest::skip_done_needs_the_same_maximum_and_rules()
{
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        tiny_clip(in.filePath(name));
    // The summary's counts; "Already done" only when there are some.
    const auto summary = [](int encoded, int done) {
        return QString("Successfully encoded: %1\nFailed: 0\n").arg(encoded)
               + (done > 0 ? QString("Already done: %1\n\n").arg(done) : QString("\nOutput folder: "));
    };
    Run run = run_cli({"--skip-done", "--max", "720", in.path(), out.path()});
    QCOMPARE(run.status, int(exit_all_encoded));
    run = run_cli({"--skip-done", "--max", "720", in.path(), out.path()});
    QVERIFY2(run.out.contains(summary(0, 2)), qPrintable(run.out));
    // Made for 720, neither is done for 1080.
    run = run_cli({"--skip-done", "--max", "1080", in.path(), out.path()});
    QVERIFY2(run.out.contains(summary(2, 0)), qPrintable(run.out));
    QCOMPARE(probe_json(out.filePath("a_encoded.mp4"))
                 .value("format")
                 .toObject()
                 .value("tags")
                 .toObject()
                 .value("keywords")
                 .toString(),
             QString("Kestrova source: a.mp4; %1 bytes; modified %2; max 1080; policy %3")
                 .arg(QFileInfo(in.filePath("a.mp4")).size())
                 .arg(QFileInfo(in.filePath("a.mp4")).lastModified().toSecsSinceEpoch())
                 .arg(encoding_policy));

    // b's output as an earlier version stamped it, with no maximum and no
    // rules: made by other rules, it is not done.
    const QString output = out.filePath("b_encoded.mp4"), copy = out.filePath("copy.mp4");
    const QFileInfo source(in.filePath("b.mp4"));
    const QString old_stamp = QString("Kestrova source: b.mp4; %1 bytes; modified %2")
                                  .arg(source.size())
                                  .arg(source.lastModified().toSecsSinceEpoch());
    QProcess ffmpeg;
    ffmpeg.start(real_tool("ffmpeg"), {"-v", "error", "-i", output, "-map", "0", "-c", "copy", "-metadata",
                                       "keywords=" + old_stamp, "-movflags", "+faststart", copy});
    QVERIFY(ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0);
    QVERIFY(QFile::remove(output) && QFile::rename(copy, output));
    QFile stamped(output);
    QVERIFY(stamped.open(QIODevice::ReadWrite)
            && stamped.setFileTime(source.lastModified(), QFileDevice::FileModificationTime));
    stamped.close();
    run = run_cli({"--skip-done", in.path(), out.path()});
    QVERIFY2(run.out.contains(summary(1, 1)), qPrintable(run.out));
}

void CliTest::killed_mid_film_resumes_with_skip_done()
{
    // A film past 2 minutes, a tiny one: the program killed (SIGKILL, as a
    // machine that loses power ends it) once its first minute is kept goes
    // on from there with --skip-done, and the film comes out whole.
    QTemporaryDir in, out;
    make_clip(in.filePath("film.mkv"), "testsrc2=s=96x54:r=5:d=130", 130,
              {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "flac"});
    FakeTools tools;
    const QTemporaryDir marks;
    // Notes every run; while "slow" is there, an encode of pieces reads at
    // ten times real time (13 s for the film).
    tools.add("ffmpeg", QStringLiteral("echo \"$*\" >> '%1/runs'\n"
                                       "case \"$*\" in *segment_list*) [ -e '%1/slow' ] && "
                                       "exec '%2' -readrate 10 \"$@\";; esac\n"
                                       "exec '%2' \"$@\"")
                            .arg(marks.path(), real_tool("ffmpeg"))
                            .toUtf8());
    write_text(marks.filePath("slow"), "");
    const QString manifest = out.filePath(".film_encoded.mp4.resume/manifest");
    QProcess killed;
    killed.setStandardInputFile(QProcess::nullDevice());
    killed.start(KESTROVA_CLI, {"--skip-done", in.path(), out.path()});
    QVERIFY(killed.waitForStarted(-1));
    // A handshake: the first piece is in the manifest.
    const auto kept = [&] { return read_all(manifest).contains("\npiece "); };
    for (int i = 0; i < 12000 && !kept() && killed.state() == QProcess::Running; ++i)
        QTest::qWait(5);
    QVERIFY(kept());
    ::kill(pid_t(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished(-1));
    QVERIFY(!QFileInfo::exists(out.filePath("film_encoded.mp4")));

    QFile::remove(marks.filePath("slow"));
    const Run run = run_cli({"--skip-done", in.path(), out.path()});
    QCOMPARE(run.status, int(exit_all_encoded));
    const QStringList pieced =
        QString::fromUtf8(read_all(marks.filePath("runs"))).split('\n', Qt::SkipEmptyParts).filter("segment_list");
    QCOMPARE(pieced.size(), 2);
    // A second before the end of the minute kept, its pieces named after it.
    QVERIFY2(pieced[1].contains(" -ss 59 "), qPrintable(pieced[1]));
    QVERIFY2(pieced[1].contains("/r1-%05d.mp4"), qPrintable(pieced[1]));
    const QJsonObject probe = probe_json(out.filePath("film_encoded.mp4"));
    QVERIFY(std::abs(probe.value("format").toObject().value("duration").toString().toDouble() - 130) < 0.3);
    QProcess frames;
    frames.start(real_tool("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
                                        "stream=nb_read_packets", "-of", "csv=p=0", out.filePath("film_encoded.mp4")});
    QVERIFY(frames.waitForFinished(-1));
    QCOMPARE(frames.readAllStandardOutput().trimmed(), QByteArray("650"));
    QCOMPARE(first_stream(probe, "audio").value("codec_name").toString(), QString("aac"));
    QCOMPARE(entries(out.path()), QStringList{"film_encoded.mp4"});
}

void CliTest::pictures_that_play_on_a_tv_are_copied_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a batch") << "batch";
    QTest::newRow("two shards") << "shards";
    QTest::newRow("a watch") << "watch";
}

void CliTest::pictures_that_play_on_a_tv_are_copied()
{
    QFETCH(QString, how);
    QTemporaryDir in, out;
    const QList<CopyCase> cases = make_copy_mix(in.path());
    QList<QJsonObject> events;
    const auto read_events = [&events](const QByteArray &out) {
        for (const QByteArray &line : out.split('\n')) {
            if (!line.trimmed().isEmpty())
                events << QJsonDocument::fromJson(line).object();
        }
    };
    if (how == "batch") {
        const Run run = run_cli({"--copy-playable", "--json", in.path(), out.path()});
        QCOMPARE(run.status, int(exit_all_encoded));
        read_events(run.out.toUtf8());
    } else if (how == "shards") {
        for (const char *shard : {"1/2", "2/2"}) {
            const Run run = run_cli({"--copy-playable", "--shard", shard, "--json", in.path(), out.path()});
            QCOMPARE(run.status, int(exit_all_encoded));
            read_events(run.out.toUtf8());
        }
    } else {
        QProcess program;
        program.setStandardInputFile(QProcess::nullDevice());
        program.start(KESTROVA_CLI, {"--watch", "--copy-playable", "--json", "--settle", "0", "--poll", "0.1",
                                     in.path(), out.path()});
        int ended = 0;
        while (ended < int(cases.size())) {
            while (program.canReadLine()) {
                const QJsonObject event = QJsonDocument::fromJson(program.readLine()).object();
                events << event;
                ended += event.value("event") == "file_end";
            }
            if (ended < int(cases.size()))
                QVERIFY(program.waitForReadyRead(-1));
        }
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(-1));
        read_events(program.readAllStandardOutput());
    }
    int copied = 0;
    QMap<QString, QString> video;
    for (const QJsonObject &event : std::as_const(events)) {
        if (event.value("event") == "batch_start")
            QCOMPARE(event.value("copy_playable").toBool(), true);
        if (event.value("event") == "batch_end")
            copied += event.value("copied").toInt();
        if (event.value("event") == "file_end") {
            QCOMPARE(event.value("outcome").toString(), QString("encoded"));
            video[event.value("name").toString()] = event.value("video").toString();
        }
    }
    QCOMPARE(copied, 2);
    QCOMPARE(video.size(), cases.size());
    for (const CopyCase &c : cases) {
        QCOMPARE(video.value(c.name), QString(c.copied ? "copied" : "encoded"));
        const QString output = out.filePath(QFileInfo(c.name).completeBaseName() + "_encoded.mp4");
        QVERIFY2(tv_policy_problem(output).isEmpty(), qPrintable(c.name + ": " + tv_policy_problem(output)));
        QCOMPARE(packets_md5(output, "v") == packets_md5(in.filePath(c.name), "v"), c.copied);
    }
    QCOMPARE(entries(out.path()).size(), cases.size());
}

void CliTest::copying_in_the_plain_report()
{
    // A log's lines: the file begins, it is found to play as it is, it is
    // done; the summary counts the copies and says why each was copied.
    QTemporaryDir in, out;
    make_copy_mix(in.path());
    Run run = run_cli({"--copy-playable", "--jobs", "1", in.path(), out.path()});
    QCOMPARE(run.status, int(exit_all_encoded));
    QVERIFY2(QRegularExpression("Encoding (\\d)/6: playable\\.mkv\nCopying \\1/6: playable\\.mkv\nCopied \\1/6: "
                                "playable\\.mkv\n")
                 .match(run.out)
                 .hasMatch(),
             qPrintable(run.out));
    QVERIFY2(QRegularExpression("\nEncoded \\d/6: hevc\\.mkv\n").match(run.out).hasMatch(), qPrintable(run.out));
    QVERIFY2(run.out.contains("  playable.mkv: picture copied as it was (H.264 High, level 4.0)\n"),
             qPrintable(run.out));
    QVERIFY2(run.out.contains("  hevc.mkv: encoded: the picture is HEVC, not H.264\n"), qPrintable(run.out));
    QVERIFY2(run.out.contains("Successfully encoded: 6\nFailed: 0\nCopied as it was: 2\n"), qPrintable(run.out));
    QVERIFY2(run.out.contains("  level51.mkv: encoded: level 5.1 is above 4.1\n"), qPrintable(run.out));
    // Without the choice nothing is copied, and nothing said of it.
    QTemporaryDir again;
    run = run_cli({"--jobs", "1", in.path(), again.path()});
    QCOMPARE(run.status, int(exit_all_encoded));
    QVERIFY2(!run.out.contains("Copy") && !run.out.contains("copied"), qPrintable(run.out));
    QVERIFY(packets_md5(again.filePath("playable_encoded.mp4"), "v") != packets_md5(in.filePath("playable.mkv"), "v"));
}

void CliTest::json_lines_tell_the_outcome_data()
{
    QTest::addColumn<QString>("jobs");
    QTest::newRow("one file at a time") << "1";
    // Events of files running at once interleave; each names its file.
    QTest::newRow("two at once") << "2";
}

void CliTest::json_lines_tell_the_outcome()
{
    QFETCH(QString, jobs);
    QTemporaryDir in, out;
    tiny_clip(in.filePath("good.mp4"));
    write_bytes(in.filePath("noise.mkv"), 3000);
    // Encoded, with what it could not keep.
    QTemporaryDir fixtures;
    write_text(fixtures.filePath("a.sup"), blu_ray_subtitles());
    make_clip(in.filePath("film.mkv"), "testsrc2=s=160x90:r=10:d=0.5", 0,
              {"-i", fixtures.filePath("a.sup"), "-map", "0", "-map", "1", "-c:v", "libx264", "-c:s", "copy",
               "-metadata:s:s:0", "language=eng"});
    const Run run = run_cli({"--json", "--jobs", jobs, in.path(), out.path()});
    QCOMPARE(run.status, int(exit_some_failed));
    QList<QJsonObject> events;
    for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(), qPrintable(line));
        events << document.object();
    }
    QVERIFY(events.size() >= 6);
    // Every event of a file comes between its start and its end, under its
    // number.
    QMap<int, QString> started, ended;
    for (const QJsonObject &event : events) {
        const QString kind = event.value("event").toString();
        const int number = event.value("number").toInt();
        if (kind == "file_start") {
            QVERIFY(!started.contains(number));
            started.insert(number, event.value("name").toString());
        } else if (kind == "progress" || kind == "file_end") {
            QVERIFY2(started.contains(number) && !ended.contains(number), qPrintable(QString::number(number)));
            if (kind == "file_end") {
                QCOMPARE(event.value("name").toString(), started.value(number));
                ended.insert(number, started.value(number));
            }
        }
    }
    QCOMPARE(ended.keys(), QList<int>({1, 2, 3}));
    QCOMPARE(events.first().value("event").toString(), QString("batch_start"));
    QCOMPARE(events.first().value("files").toInt(), 3);
    QCOMPARE(events.first().value("output").toString(), out.path());
    QMap<QString, QJsonObject> ends;
    for (const QJsonObject &event : events) {
        if (event.value("event") == "file_end")
            ends.insert(event.value("name").toString(), event);
    }
    QCOMPARE(ends.value("good.mp4").value("outcome").toString(), QString("encoded"));
    QCOMPARE(ends.value("film.mkv").value("outcome").toString(), QString("encoded"));
    QCOMPARE(ends.value("film.mkv").value("reason").toString(),
             QString("1 picture subtitle track (eng) cannot be kept in MP4"));
    QCOMPARE(ends.value("noise.mkv").value("outcome").toString(), QString("failed"));
    QCOMPARE(ends.value("noise.mkv").value("reason").toString(),
             QString("not a video ffmpeg can read (Invalid data found when processing input)"));
    const QJsonObject last = events.last();
    QCOMPARE(last.value("event").toString(), QString("batch_end"));
    QCOMPARE(last.value("outcome").toString(), QString("complete"));
    QCOMPARE(last.value("encoded").toInt(), 2);
    QCOMPARE(last.value("failed").toInt(), 1);
    QCOMPARE(last.value("exit_status").toInt(), int(exit_some_failed));
}

void CliTest::interrupted_mid_file_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("a closed SSH session (SIGHUP)") << SIGHUP;
}

void CliTest::interrupted_mid_file()
{
    QFETCH(int, signal);
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"}) {
        write_bytes(in.filePath(name), 64);
        write_text(out.filePath(QString(name).replace(".mp4", "_encoded.mp4")), "an earlier encode");
    }
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    encoder.release(1);
    QProcess program;
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(KESTROVA_CLI, {in.path(), out.path()});
    QVERIFY(encoder.wait_until_started(2));
    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(-1));
    // Ended by the very signal, after its summary, so that a shell or a
    // scheduler sees it was interrupted (a shell shows 128 + 2 = 130).
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), signal);
    const QString said = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(said.contains("Encoding stopped.\n\nCompleted: 1\nFailed: 1\n"), qPrintable(said));
    QVERIFY2(said.contains(" was stopped and left no output."), qPrintable(said));
    for (const qint64 pid : encoder.pids())
        QVERIFY(process_gone(pid));
    // The stopped file left nothing; the first file's new output and the
    // second's older one stay.
    QCOMPARE(entries(out.path()), QStringList({"a_encoded.mp4", "b_encoded.mp4"}));
    const QString first = encoder.output_of(1);
    const QString second = encoder.output_of(2);
    QVERIFY(read_all(out.filePath(first)).startsWith("video from"));
    QCOMPARE(read_all(out.filePath(second)), QByteArray("an earlier encode"));
}

void CliTest::ctrl_c_ends_a_shell_loop()
{
    // for d in 1 2; do kestrova-cli IN OUT$d; done, and Ctrl+C to the
    // whole process group (as a terminal sends it) during the first run:
    // the loop ends there. A program that returned 130 instead would have
    // told bash it handled the signal itself, and run 2 would start.
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    QProcess shell;
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // setsid: a process group of its own, as a terminal's foreground job.
    shell.start("setsid", {"bash", "-c", "for d in 1 2; do echo \"run $d\"; \"$0\" \"$1\" \"$2/$d\"; done",
                           KESTROVA_CLI, in.path(), out.path()});
    QVERIFY(encoder.wait_until_started(1));
    QCOMPARE(::kill(-pid_t(shell.processId()), SIGINT), 0);
    // The program stops its encoder itself (the encoder has a process
    // group of its own). Should a second run start, it finishes and the
    // test fails on it.
    const qint64 first = encoder.pids()[0];
    QVERIFY(QTest::qWaitFor([&] { return process_gone(first); }, 120000));
    encoder.release();
    if (shell.state() != QProcess::NotRunning)
        QVERIFY(shell.waitForFinished(-1));
    const QString said = QString::fromUtf8(shell.readAllStandardOutput());
    QVERIFY2(said.contains("run 1") && !said.contains("run 2"), qPrintable(said));
    QCOMPARE(shell.exitStatus(), QProcess::CrashExit);
    QCOMPARE(encoder.pids().size(), 1);
    QCOMPARE(entries(out.path() + "/1"), QStringList());
}

void CliTest::signal_sequences_data()
{
    // Signals to the program's process group, as a terminal's Ctrl+C or a
    // scheduler sends them, while a file is probed or encoded; the encoder
    // here takes its time to end (it ignores SIGTERM), so a second signal
    // finds the program waiting out its grace.
    QTest::addColumn<bool>("during_probe");
    QTest::addColumn<QList<int>>("sequence");
    QTest::newRow("Ctrl+C during the probe") << true << QList<int>{SIGINT};
    QTest::newRow("SIGTERM during the probe") << true << QList<int>{SIGTERM};
    QTest::newRow("Ctrl+C, then SIGTERM") << false << QList<int>{SIGINT, SIGTERM};
    QTest::newRow("Ctrl+C twice") << false << QList<int>{SIGINT, SIGINT};
    QTest::newRow("SIGTERM, then SIGHUP") << false << QList<int>{SIGTERM, SIGHUP};
}

void CliTest::signal_sequences()
{
    QFETCH(bool, during_probe);
    QFETCH(QList<int>, sequence);
    QTemporaryDir in, out, marks;
    write_bytes(in.filePath("a.mp4"), 64);
    write_text(out.filePath("a_encoded.mp4"), "an earlier encode");
    const QByteArray m = marks.path().toUtf8();
    FakeTools tools;
    if (during_probe)
        tools.add("ffprobe", "[ \"$1\" = -version ] && echo 'ffprobe version fake' && exit 0\n"
                             "echo $$ > '"
                                 + m + "/probe'\nexec sleep 600");
    else
        tools.add("ffprobe", probe_script(320, 180, 10.0));
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done\n"
                        "printf 'frame=1 time=00:00:01.00\\r' >&2\n"
                        "printf 'half a video' > \"$last\"\n"
                        "trap \": > '"
                            + m
                            + "/asked to end'\" TERM\n"
                              "echo $$ > '"
                            + m
                            + "/encoder'\n"
                              "while :; do sleep 0.02; done");
    QProcess program;
    program.setStandardInputFile(QProcess::nullDevice());
    // setsid: a process group of its own, as a terminal's foreground job.
    program.start("setsid", {KESTROVA_CLI, "--json", in.path(), out.path()});
    const QString running = marks.filePath(during_probe ? "probe" : "encoder");
    QVERIFY(QTest::qWaitFor([&] { return !read_all(running).isEmpty(); }, 120000));
    const qint64 child = read_all(running).trimmed().toLongLong();
    const pid_t group = pid_t(program.processId());
    QCOMPARE(::kill(-group, sequence[0]), 0);
    if (sequence.size() > 1) {
        // The program has asked the encoder to end and waits its grace.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(marks.filePath("asked to end")); }, 120000));
        QCOMPARE(::kill(-group, sequence[1]), 0);
    }
    if (program.state() != QProcess::NotRunning)
        QVERIFY(program.waitForFinished(-1));
    // Ended by the first signal, after its report.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), sequence[0]);
    QVERIFY(process_gone(child));
    QJsonObject file_end, batch_end;
    for (const QString &line : QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        if (event.value("event") == "file_end")
            file_end = event;
        else if (event.value("event") == "batch_end")
            batch_end = event;
    }
    // The file was stopped, not unreadable and not failed.
    QCOMPARE(file_end.value("outcome").toString(), QString("stopped"));
    QCOMPARE(file_end.value("reason").toString(), QString("stopped by the user"));
    QCOMPARE(batch_end.value("outcome").toString(), QString("interrupted"));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!errors.contains("Error getting video info") && !errors.contains("without scaling"), qPrintable(errors));
    // The older output is as it was; no temporary file, folder or lock is left.
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
    QCOMPARE(read_all(out.filePath("a_encoded.mp4")), QByteArray("an earlier encode"));
}

void CliTest::a_job_stop_pauses_the_encoder_too_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+Z (SIGTSTP)") << SIGTSTP;
    QTest::newRow("reading the terminal in the background (SIGTTIN)") << SIGTTIN;
    QTest::newRow("writing to the terminal in the background (SIGTTOU)") << SIGTTOU;
}

void CliTest::a_job_stop_pauses_the_encoder_too()
{
    // The encoder runs in a process group of its own, which the terminal's
    // stop does not reach: the program stops it, then itself, and continues
    // it when it is continued; the batch then ends as any other.
    QFETCH(int, signal);
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    QProcess program;
    program.setStandardInputFile(QProcess::nullDevice());
    // A job as a shell starts one: a process group of its own, in this
    // session. (Under setsid nobody could continue it, and the system
    // drops a stop signal to such a group.)
    program.setChildProcessModifier([] { ::setpgid(0, 0); });
    program.start(KESTROVA_CLI, {in.path(), out.path()});
    QVERIFY(encoder.wait_until_started());
    const qint64 cli = program.processId();
    const qint64 ffmpeg = encoder.pids()[0];
    QCOMPARE(::kill(pid_t(cli), signal), 0);
    QVERIFY(QTest::qWaitFor([&] { return process_state(cli) == 'T' && process_stopped(ffmpeg); }, 120000));
    // As fg or bg does it: SIGCONT to the job's process group, which the
    // encoder is not in.
    QCOMPARE(::kill(-pid_t(cli), SIGCONT), 0);
    QVERIFY(QTest::qWaitFor([&] { return process_state(cli) != 'T' && !process_stopped(ffmpeg); }, 120000));
    encoder.release();
    QVERIFY(program.waitForFinished(-1));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), int(exit_all_encoded));
    const QString said = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(said.contains("Encoded 1/1: a.mp4\n") && said.contains("Successfully encoded: 1\nFailed: 0\n"),
             qPrintable(said));
    QCOMPARE(entries(out.path()), QStringList{"a_encoded.mp4"});
    QVERIFY(read_all(out.filePath("a_encoded.mp4")).startsWith("video from"));
}

void CliTest::a_stop_during_the_flush_keeps_the_file()
{
    // The signal comes while the finished file is written to the drive:
    // that file is kept and counted, and the summary says so instead of
    // claiming it left no output. The batch runs in this process, with the
    // report the program prints.
    QTemporaryDir in, out;
    tiny_clip(in.filePath("a.mp4"));
    CliOptions options;
    options.input = in.path();
    options.output = out.path();
    Batch batch(in.path(), out.path());
    // One file at a time, on this thread: the report here hears each
    // request as it is sent, with no event loop to carry queued ones.
    BatchOptions one_at_a_time;
    one_at_a_time.jobs = 1;
    batch.state.set_options(one_at_a_time);
    std::FILE *said = std::tmpfile();
    QVERIFY(said);
    CliReport report(options, batch.display, said, false);
    set_flush_observer([&](const Path &) { batch.state.abort_flag = true; });
    batch.run();
    set_flush_observer({});
    report.finish(batch.summary(), true);
    std::rewind(said);
    QByteArray text(4096, '\0');
    text.resize(qsizetype(std::fread(text.data(), 1, size_t(text.size()), said)));
    std::fclose(said);
    QVERIFY2(text.contains("Encoded 1/1: a.mp4\n"), text.constData());
    QVERIFY2(text.contains("Encoding stopped.\n\nCompleted: 1\nFailed: 0\n"), text.constData());
    QVERIFY2(text.contains("Interrupted: no file was cut short; every file finished is kept.\n"), text.constData());
    QVERIFY(playable(out.filePath("a_encoded.mp4")));
}

void CliTest::a_broken_tool_is_not_found_data()
{
    // The two tools' scripts on a PATH of their own ("real": the real one,
    // empty: none), and what the line on standard error says.
    QTest::addColumn<QByteArray>("ffmpeg");
    QTest::addColumn<QByteArray>("ffprobe");
    QTest::addColumn<QString>("said");
    // It starts, but a library it needs is missing: every file would fail.
    QTest::newRow("ffmpeg exits 127") << QByteArray(
        "echo 'ffmpeg: error while loading shared libraries: libavdevice.so.59' >&2; exit 127")
                                      << QByteArray("real") << "\"ffmpeg -version\" exited with status 127";
    // Without a probe a 1080p clip would come out 1080p under --max 720,
    // its tracks left to ffmpeg and its stamp unread by --skip-done.
    QTest::newRow("no ffprobe") << QByteArray("real") << QByteArray() << "ffprobe could not be started";
    QTest::newRow("ffprobe exits 127") << QByteArray(
        "real") << QByteArray("echo 'ffprobe: error while loading shared libraries: libavdevice.so.59' >&2; exit 127")
                                       << "\"ffprobe -version\" exited with status 127";
}

void CliTest::a_broken_tool_is_not_found()
{
    QFETCH(QByteArray, ffmpeg);
    QFETCH(QByteArray, ffprobe);
    QFETCH(QString, said);
    QTemporaryDir in, out;
    make_clip(in.filePath("a.mp4"), "testsrc2=s=1920x1080:r=5:d=0.2", 0, {"-c:v", "libx264", "-preset", "ultrafast"});
    FakeTools tools(false);
    for (const auto &[name, script] : {std::pair{QString("ffmpeg"), ffmpeg}, std::pair{QString("ffprobe"), ffprobe}}) {
        if (script == "real")
            tools.link_real(name);
        else if (!script.isEmpty())
            tools.add(name, script);
    }
    const Run run = run_cli({"--max", "720", in.path(), out.path()});
    QCOMPARE(run.status, int(exit_no_ffmpeg));
    QVERIFY2(run.err.contains("ffmpeg or ffprobe is not installed or not on PATH") && run.err.contains(said),
             qPrintable(run.err));
    QCOMPARE(entries(out.path()), QStringList());
}

void CliTest::a_closed_pipe_stops_the_batch()
{
    // kestrova-cli --json IN OUT | head -2: once head has its two lines and
    // is gone, the next line cannot be written. The batch stops as STOP
    // does, leaving no temporary file or lock, and the program ends by
    // SIGPIPE, as a pipeline expects.
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        write_bytes(in.filePath(name), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    QProcess program, head;
    program.setStandardInputFile(QProcess::nullDevice());
    program.setStandardOutputProcess(&head);
    head.start("head", {"-2"});
    program.start(KESTROVA_CLI, {"--json", in.path(), out.path()});
    QVERIFY(head.waitForFinished(-1));
    QCOMPARE(QString::fromUtf8(head.readAllStandardOutput()).count('\n'), 2);
    // Whether the program has met the closed pipe yet or not (the line
    // after the second may come before or after the first encoder starts),
    // every line from here on has no reader.
    encoder.release();
    if (program.state() != QProcess::NotRunning)
        QVERIFY(program.waitForFinished(-1));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), SIGPIPE);
    // Nobody stopped anything: standard error does not say so.
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!errors.contains("stopped by the user"), qPrintable(errors));
    for (const qint64 pid : encoder.pids())
        QVERIFY(process_gone(pid));
    // What was finished is kept; nothing half-made or locked is left.
    for (const QString &name : entries(out.path()))
        QVERIFY2(name.endsWith("_encoded.mp4") && !name.startsWith('.'), qPrintable(entries(out.path()).join(' ')));
    QVERIFY(encoder.pids().size() <= 2);
}

void CliTest::a_report_that_cannot_be_written_data()
{
    // Where standard output goes: a full drive (/dev/full answers every
    // write with ENOSPC), or a pipe whose reader has already gone.
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("json");
    QTest::newRow("a full drive, plain") << true << false;
    QTest::newRow("a full drive, JSON") << true << true;
    QTest::newRow("a closed pipe, plain") << false << false;
    QTest::newRow("a closed pipe, JSON") << false << true;
}

void CliTest::a_report_that_cannot_be_written()
{
    // Only a reader that went away is a pipeline's ordinary end (by
    // SIGPIPE, with nothing said); a report that cannot be written for any
    // other reason is said on standard error, and the exit status says
    // the batch did not finish. Either way the batch stops as STOP does:
    // nothing half-made or locked is left.
    QFETCH(bool, full);
    QFETCH(bool, json);
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        tiny_clip(in.filePath(name));
    QProcess program;
    program.setStandardInputFile(QProcess::nullDevice());
    int pipe_ends[2] = {-1, -1};
    if (full) {
        program.setStandardOutputFile("/dev/full");
    } else {
        // The read end is closed before the program starts: its first
        // write meets no reader.
        QCOMPARE(::pipe(pipe_ends), 0);
        ::close(pipe_ends[0]);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setChildProcessModifier([write_end = pipe_ends[1]] { ::dup2(write_end, STDOUT_FILENO); });
    }
    QStringList args{in.path(), out.path()};
    if (json)
        args.prepend("--json");
    program.start(KESTROVA_CLI, args);
    if (!full)
        ::close(pipe_ends[1]);
    QVERIFY(program.waitForFinished(-1));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    if (full) {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), int(exit_some_failed));
        QCOMPARE(errors, QString("kestrova-cli: cannot write the report: No space left on device\n"));
    } else {
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QCOMPARE(program.exitCode(), SIGPIPE);
        QCOMPARE(errors, QString());
    }
    for (const QString &name : entries(out.path())) {
        QVERIFY2(name.endsWith("_encoded.mp4") && !name.startsWith('.'), qPrintable(entries(out.path()).join(' ')));
        QVERIFY2(playable(out.filePath(name)), qPrintable(name));
    }
}

void CliTest::three_shards_share_one_folder()
{
    // Three copies at once, as GNU parallel starts them, on one folder of
    // nine clips: each clip is encoded by exactly one of them.
    QTemporaryDir in, out, marks;
    for (int i = 1; i <= 9; ++i)
        tiny_clip(in.filePath(QStringLiteral("clip%1.mp4").arg(i)));
    FakeTools tools;
    tools.add("ffmpeg", "case \"$1\" in -version | -hide_banner) ;; *) echo \"$3\" >> '"
                            + marks.filePath("encoded").toUtf8()
                            + "';; esac\n"
                              "exec '"
                            + real_tool("ffmpeg").toUtf8() + "' \"$@\"");
    QProcess parallel;
    parallel.setStandardInputFile(QProcess::nullDevice());
    parallel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    parallel.start("parallel", {"--will-cite", "--jobs", "3", KESTROVA_CLI, "--quiet", "--shard", "{}/3", in.path(),
                                out.path(), ":::", "1", "2", "3"});
    QVERIFY(parallel.waitForFinished(-1));
    QCOMPARE(parallel.exitCode(), 0);
    QStringList encoded = QString::fromUtf8(read_all(marks.filePath("encoded"))).split('\n', Qt::SkipEmptyParts);
    encoded.sort();
    QStringList expected;
    for (int i = 1; i <= 9; ++i)
        expected << in.filePath(QStringLiteral("clip%1.mp4").arg(i));
    expected.sort();
    QCOMPARE(encoded, expected);
    QCOMPARE(entries(out.path()).size(), 9);
    for (const QString &name : entries(out.path()))
        QVERIFY2(playable(out.filePath(name)), qPrintable(name));
}

void CliTest::one_at_a_time_the_next_probe_runs_during_the_encode()
{
    // Each probe is noted; the encoder of the first file to be encoded
    // ends only once two probes have run, so it waits for the second
    // file's probe (a while, and then fails, were that probe to wait for
    // it). The outcome lines stay in batch order.
    QTemporaryDir in, out, marks;
    write_bytes(in.filePath("a.mp4"), 64);
    write_bytes(in.filePath("b.mp4"), 64);
    const QByteArray probes = marks.filePath("probes").toUtf8();
    FakeTools tools;
    tools.add("ffprobe", "[ \"$1\" = -version ] || echo probed >> '" + probes + "'\n" + probe_script(320, 180, 1.0));
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "n=0; while [ \"$(wc -l < '"
                            + probes
                            + "' 2>/dev/null || echo 0)\" -lt 2 ]; do\n"
                              "  [ $n -ge 3000 ] && exit 1; sleep 0.01; n=$((n + 1))\n"
                              "done\n"
                              "for last; do :; done; printf 'video' > \"$last\"");
    const Run run = run_cli({"--jobs", "1", in.path(), out.path()});
    QCOMPARE(run.status, int(exit_all_encoded));
    QVERIFY2(run.out.contains("Successfully encoded: 2\nFailed: 0\n"), qPrintable(run.out));
    QCOMPARE(read_all(QString::fromUtf8(probes)), QByteArray("probed\nprobed\n"));
}

void CliTest::a_tree_is_mirrored()
{
    // A library as users have them: same-named episodes in two seasons, a
    // deeper folder, a hidden folder, a link to a folder and a link loop, a
    // folder that cannot be read, and the output folder inside the input.
    QTemporaryDir top;
    const QString in = top.filePath("library");
    const QString out = in + "/converted";
    for (const QString &folder : {QString("Season 1"), QString("Season 2/Extras"), QString(".hidden"),
                                  QString("locked"), QString("loop"), QString("converted")})
        QVERIFY(QDir().mkpath(in + "/" + folder));
    for (const QString &clip :
         {QString("top.mp4"), QString("Season 1/e01.mkv"), QString("Season 2/e01.mkv"),
          QString("Season 2/Extras/deep.mp4"), QString(".hidden/secret.mp4"), QString("locked/unseen.mp4")})
        tiny_clip(in + "/" + clip);
    // A Mac's companion of an episode, left out and told once.
    write_text(in + "/Season 1/._e01.mkv", QByteArray("\x00\x05\x16\x07\x00\x02\x00\x00", 8) + "Mac OS X");
    QVERIFY(QFile::link(in + "/Season 1", in + "/linked"));
    QVERIFY(QFile::link("..", in + "/loop/back"));
    QVERIFY(::chmod(QFile::encodeName(in + "/locked").constData(), 0) == 0);
    const auto unlock = qScopeGuard([&] { ::chmod(QFile::encodeName(in + "/locked").constData(), 0700); });

    QProcess program;
    program.setStandardInputFile(QProcess::nullDevice());
    QStringList args{"--recursive", in, out};
    // Root reads any folder: as root, without the rights that let it.
    if (::geteuid() == 0) {
        program.start("setpriv", QStringList{"--bounding-set", "-dac_override,-dac_read_search", "--inh-caps",
                                             "-dac_override,-dac_read_search", KESTROVA_CLI}
                                     + args);
    } else {
        program.start(KESTROVA_CLI, args);
    }
    QVERIFY(program.waitForFinished(-1));
    const QString said = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(program.exitCode(), int(exit_all_encoded));

    // Top level first, then each subfolder, depth first, by relative path:
    // the numbers say the order, whichever of the files running at once
    // ended first.
    QStringList encoded = said.split('\n').filter(QRegularExpression("^Encoded "));
    encoded.sort();
    QCOMPARE(encoded, QStringList({"Encoded 1/4: top.mp4", "Encoded 2/4: Season 1/e01.mkv",
                                   "Encoded 3/4: Season 2/e01.mkv", "Encoded 4/4: Season 2/Extras/deep.mp4"}));
    QVERIFY2(said.contains("Failures and warnings:\n  locked: the folder cannot be read (Permission denied)\n"
                           "  Left out 1 Mac companion file (._ name)\n"),
             qPrintable(said));
    QStringList made;
    for (QDirIterator it(out, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        made << QDir(out).relativeFilePath(it.next());
    made.sort();
    QCOMPARE(made, QStringList({"Season 1", "Season 1/e01_encoded.mp4", "Season 2", "Season 2/Extras",
                                "Season 2/Extras/deep_encoded.mp4", "Season 2/e01_encoded.mp4", "top_encoded.mp4"}));
    for (const QString &name : made) {
        if (name.endsWith(".mp4"))
            QVERIFY2(playable(out + "/" + name), qPrintable(name));
    }
}

void CliTest::what_a_listing_takes_data()
{
    // files: made in this order, each a tiny clip unless it ends in
    // ":apple" (a Mac's AppleDouble companion) or ":noise" (not a video).
    // top: the top level's sources, taken in the order the folder lists
    // them; below: the subfolders' sources, in order after them.
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("below");
    QTest::addColumn<int>("failed"); // -1: no videos found
    QTest::addColumn<QStringList>("details");
    const QString unreadable = ": not a video ffmpeg can read (Invalid data found when processing input)";
    QTest::newRow("a Mac companion beside its video")
        << false << QStringList{"clip.mp4", "._clip.mp4:apple"} << QStringList{"clip.mp4"} << QStringList{} << 0
        << QStringList{"Left out 1 Mac companion file (._ name)"};
    QTest::newRow("companions told once, however many")
        << false << QStringList{"a.mp4", "._a.mp4:apple", "._b.mkv:apple", "._c.mov:apple"} << QStringList{"a.mp4"}
        << QStringList{} << 0 << QStringList{"Left out 3 Mac companion files (._ names)"};
    QTest::newRow("a real video named ._ is taken")
        << false << QStringList{"._x.mp4"} << QStringList{"._x.mp4"} << QStringList{} << 0 << QStringList{};
    QTest::newRow("a ._ name without the companion's bytes is a source")
        << false << QStringList{"._y.mkv:noise"} << QStringList{"._y.mkv"} << QStringList{} << 1
        << QStringList{"._y.mkv" + unreadable};
    QTest::newRow("the companion's bytes without its name are a source")
        << false << QStringList{"z.mp4:apple"} << QStringList{"z.mp4"} << QStringList{} << 1
        << QStringList{"z.mp4" + unreadable};
    QTest::newRow("only companions: no videos")
        << false << QStringList{"._a.mp4:apple", "._b.mp4:apple"} << QStringList{} << QStringList{} << -1
        << QStringList{"Left out 2 Mac companion files (._ names)"};
    QTest::newRow("a companion in a subfolder")
        << true << QStringList{"Season 1/e01.mkv", "Season 1/._e01.mkv:apple"} << QStringList{}
        << QStringList{"Season 1/e01.mkv"} << 0 << QStringList{"Left out 1 Mac companion file (._ name)"};
    // Of two sources of one output in a subfolder the first by name is
    // encoded, whatever order the file system lists them in.
    QTest::newRow("a subfolder by name, the top level as listed")
        << true
        << QStringList{"top b.mp4", "top a.mp4", "a/x.mp4", "a/x.mkv", "a/c.mp4", "a/b.mp4", "a/B.mp4", "a/a.mkv"}
        << QStringList{"top a.mp4", "top b.mp4"}
        << QStringList{"a/B.mp4", "a/a.mkv", "a/b.mp4", "a/c.mp4", "a/x.mkv", "a/x.mp4"} << 1
        << QStringList{"a/x.mp4: would overwrite x_encoded.mp4, which an earlier file of this batch wrote"};
}

void CliTest::what_a_listing_takes()
{
    QFETCH(bool, recursive);
    QFETCH(QStringList, files);
    QFETCH(QStringList, top);
    QFETCH(QStringList, below);
    QFETCH(int, failed);
    QFETCH(QStringList, details);
    QTemporaryDir in, out, made;
    tiny_clip(made.filePath("clip.mp4"));
    // AppleDouble: its magic number and version, then "Mac OS X" and the
    // Finder's entries.
    const QByteArray apple_double = QByteArray("\x00\x05\x16\x07\x00\x02\x00\x00"
                                               "Mac OS X        ",
                                               24)
                                    + QByteArray(4000, '\0');
    for (const QString &file : files) {
        const QString path = in.filePath(file.section(':', 0, 0));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (file.endsWith(":apple"))
            write_text(path, apple_double);
        else if (file.endsWith(":noise"))
            write_bytes(path, 3000);
        else
            QVERIFY(QFile::copy(made.filePath("clip.mp4"), path));
    }
    Batch batch(in.path(), out.path());
    BatchOptions options;
    options.recursive = recursive;
    // One file after another: the order they begin in is the point.
    options.jobs = 1;
    batch.state.set_options(options);
    batch.run();

    QStringList expected;
    for (const Path &name : list_folder(Path::from_text(in.path())).names) {
        if (top.contains(name.text()))
            expected << name.text();
    }
    expected += below;
    QStringList began;
    for (const QString &status : batch.recorder.statuses()) {
        if (status.startsWith("Encoding "))
            began << status.section(": ", 1);
    }
    QCOMPARE(began, expected);
    if (failed < 0)
        QCOMPARE(batch.recorder.messages().last().title, QString("No Videos Found"));
    QCOMPARE(batch.counts().failed, failed);
    QCOMPARE(batch.details(), details);
}

void CliTest::a_watch_takes_what_lands_until_stopped()
{
    // The home server: a watch over a tree takes what is there, then a file
    // dropped later into a new subfolder, each into its mirrored folder;
    // SIGTERM (systemctl stop) ends it with its summary and nothing left.
    QTemporaryDir in, out, elsewhere;
    QVERIFY(QDir().mkpath(in.filePath("Season 1")));
    tiny_clip(in.filePath("Season 1/e01.mkv"));
    tiny_clip(elsewhere.filePath("e02.mp4"));
    QProcess program;
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(KESTROVA_CLI, {"--watch", "-r", "--json", "--settle", "0", "--poll", "0.1", in.path(), out.path()});
    const auto wait_for_end_of = [&](const QString &name) {
        for (;;) {
            while (program.canReadLine()) {
                const QJsonObject event = QJsonDocument::fromJson(program.readLine()).object();
                if (event.value("event") == "file_end" && event.value("name") == name)
                    return event.value("outcome").toString();
            }
            if (!program.waitForReadyRead(-1))
                return QString("ended");
        }
    };
    QCOMPARE(wait_for_end_of("Season 1/e01.mkv"), QString("encoded"));
    QVERIFY(QDir().mkpath(in.filePath("Season 2")));
    QVERIFY(QFile::rename(elsewhere.filePath("e02.mp4"), in.filePath("Season 2/e02.mp4")));
    QCOMPARE(wait_for_end_of("Season 2/e02.mp4"), QString("encoded"));
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(-1));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), SIGTERM);
    const QList<QByteArray> rest = program.readAllStandardOutput().trimmed().split('\n');
    const QJsonObject end = QJsonDocument::fromJson(rest.last()).object();
    QCOMPARE(end.value("event").toString(), QString("batch_end"));
    QCOMPARE(end.value("encoded").toInt(), 2);
    QStringList made;
    for (QDirIterator it(out.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        made << QDir(out.path()).relativeFilePath(it.next());
    made.sort();
    QCOMPARE(made, QStringList({"Season 1", "Season 1/e01_encoded.mp4", "Season 2", "Season 2/e02_encoded.mp4"}));
    QVERIFY(playable(out.filePath("Season 2/e02_encoded.mp4")));
}

QTEST_GUILESS_MAIN(CliTest)
void CliTest::the_report_in_each_language_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kestrova_languages())
        QTest::newRow(qPrintable(language)) << language;
}

void CliTest::the_report_in_each_language()
{
    QFETCH(QString, language);
    // The same batch as an English and as another user runs it (LANG
    // alone): the plain report in that language, its counts in the
    // locale's digits and names kept apart from right-to-left sentences;
    // --json the same, byte for byte, but for the progress lines, which
    // depend on timing.
    const TestTranslation translation = test_translation(language);
    QTemporaryDir in, out, home;
    tiny_clip(in.filePath("good.mp4"));
    write_bytes(in.filePath("noise.mkv"), 3000);
    QString binary = QStringLiteral(KESTROVA_CLI);
    if (translation.stand_in) {
        // The stand-in beside a copy of the program, where it looks first.
        binary = home.filePath("kestrova-cli");
        QVERIFY(QFile::copy(KESTROVA_CLI, binary));
        QVERIFY(QDir(home.path()).mkpath("translations"));
        QVERIFY(QFile::copy(translation.qm, home.filePath("translations/kestrova_" + language + ".qm")));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LANG", translation.posix_locale());
    const auto clear_output = [&] {
        for (const QString &name : QDir(out.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(out.filePath(name)));
    };
    const auto without_progress = [](const QString &json) {
        QStringList lines = json.split('\n');
        lines.removeIf([](const QString &line) { return line.contains("\"event\":\"progress\""); });
        return lines;
    };

    const Run english = run_cli({in.path(), out.path()});
    clear_output();
    const Run english_json = run_cli({"--json", in.path(), out.path()});
    clear_output();
    const Run json = run_cli({"--json", in.path(), out.path()}, environment, binary);
    clear_output();
    const Run plain = run_cli({in.path(), out.path()}, environment, binary);
    QCOMPARE(plain.status, int(exit_some_failed));
    QCOMPARE(json.status, int(exit_some_failed));
    QCOMPARE(without_progress(json.out), without_progress(english_json.out));
    QVERIFY(QJsonDocument::fromJson(json.out.section('\n', 0, 0).toUtf8()).isObject());

    // Each file's line, in the translation, with the locale's digits.
    const QLocale locale(translation.posix_locale().section('.', 0, 0));
    const auto name = [&](const QString &text) {
        return translation.right_to_left ? QChar(0x2068) + text + QChar(0x2069) : text;
    };
    const auto file_line = [&](const char *source, const QString &file, const QString &reason = QString()) {
        QStringList either;
        for (int number : {1, 2}) {
            QString line = translation.text("kestrova-cli", source).arg(locale.toString(number), locale.toString(2));
            either << (reason.isEmpty() ? line.arg(name(file)) : line.arg(name(file), reason));
        }
        return either;
    };
    const QString reason = translation.text("kestrova::FfmpegTools", "not a video ffmpeg can read")
                           + " (Invalid data found when processing input)";
    const QStringList lines = plain.out.split('\n');
    for (const QStringList &either :
         {file_line("Encoded %1/%2: %3", "good.mp4"), file_line("Failed %1/%2: %3: %4", "noise.mkv", reason)})
        QVERIFY2(lines.contains(either[0]) || lines.contains(either[1]),
                 qPrintable(either.join(" or ") + "\n" + plain.out));
    // The closing box and the failures, as the window's box reads.
    const QString summary = translation
                                .text("kestrova::BatchRun",
                                      "All videos processed!\n\nSuccessfully encoded: %1\nFailed: %2%3")
                                .arg(1)
                                .arg(1)
                                .arg(QString())
                            + "\n\n" + translation.text("kestrova::BatchRun", "Output folder: %1").arg(name(out.path()))
                            + "\n\n" + translation.text("kestrova-cli", "Failures and warnings:")
                            + "\n  noise.mkv: " + reason + "\n";
    QVERIFY2(plain.out.endsWith(summary), qPrintable(plain.out + "\n---\n" + summary));
    // No line of the English report is left.
    for (const QString &line : english.out.split('\n')) {
        if (!line.trimmed().isEmpty())
            QVERIFY2(!lines.contains(line), qPrintable("English left: " + line));
    }
}

#include "test_cli.moc"

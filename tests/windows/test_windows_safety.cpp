// What keeps a batch inside the folders the user chose, and its words safe,
// on Windows (run under Wine here), with the fake ffmpeg.exe and ffprobe.exe:
// the output folder held by its handle while a batch runs, a planted link
// refused, names of one file on a drive that ignores case falling to one
// shard, control characters never reaching a console raw, and Mac
// companions left out.

#include "windows_support.h"

#include "batch/batch_run.h"

#include <QProcess>
#include <QTest>
#include <QThread>

#include <winioctl.h>

#include <memory>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// A junction (a folder's reparse point, which any user may make, unlike a
// symbolic link) at link, pointing at target. False where the file system
// has none: Wine 8 makes no reparse points at all.
bool make_junction(const QString &link, const QString &target)
{
    if (!QDir().mkpath(link))
        return false;
    const HANDLE folder = CreateFileW(native(link).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return false;
    const std::wstring substitute = L"\\??\\" + native(target);
    // REPARSE_DATA_BUFFER's mount point form, which MinGW's headers lack:
    // the tag, the data's length, then the substitute name and an empty
    // print name, each with its terminating null.
    struct {
        DWORD tag;
        WORD length;
        WORD reserved;
        WORD substitute_offset, substitute_length, print_offset, print_length;
        wchar_t names[1024];
    } data{};
    const WORD bytes = WORD(substitute.size() * sizeof(wchar_t));
    data.tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::copy(substitute.begin(), substitute.end(), data.names);
    data.substitute_length = bytes;
    data.print_offset = WORD(bytes + sizeof(wchar_t));
    data.length = WORD(4 * sizeof(WORD) + bytes + 2 * sizeof(wchar_t));
    DWORD returned = 0;
    const bool made = DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, &data, DWORD(8 + data.length), nullptr, 0,
                                      &returned, nullptr);
    CloseHandle(folder);
    return made && (GetFileAttributesW(native(link).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
}

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// kestrova-cli.exe as a script runs it, its streams read whole.
Run run_cli(const QStringList &arguments)
{
    QProcess cli;
    cli.start(QCoreApplication::applicationDirPath() + "/" KESTROVA_CLI, arguments);
    Run run;
    if (!cli.waitForStarted() || !cli.waitForFinished(-1))
        return run;
    run.status = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.out = cli.readAllStandardOutput();
    run.err = cli.readAllStandardError();
    return run;
}

} // namespace

class WindowsSafetyTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void the_output_folder_is_held_while_a_batch_runs();
    void a_planted_link_is_refused();
    void names_of_one_file_share_a_shard();
    void control_characters_never_reach_a_console_raw();
    void mac_companions_are_left_out();
};

void WindowsSafetyTest::initTestCase()
{
    put_fakes_first_on_path();
}

void WindowsSafetyTest::the_output_folder_is_held_while_a_batch_runs()
{
    // The batch writes through handles it holds without sharing deletion:
    // while it runs, nobody can rename the output folder or a mirrored
    // subfolder away and put another in its place.
    Scenario scenario;
    QTemporaryDir in, top;
    const QString out = top.filePath("out");
    QVERIFY(QDir().mkpath(out));
    QVERIFY(QDir().mkpath(in.filePath("b")));
    write_text(in.filePath("b/a.mp4"), "source");
    scenario.set("hold");
    Batch batch(in.path(), out);
    BatchOptions options = batch.state.options();
    options.recursive = true;
    batch.state.set_options(options);
    std::unique_ptr<QThread> worker(QThread::create([&] { batch.run(); }));
    worker->start();
    const bool started = QTest::qWaitFor([&] { return scenario.started(); }, 60000);
    const bool folder_moved = MoveFileW(native(out).c_str(), native(top.filePath("moved")).c_str());
    const DWORD folder_error = GetLastError();
    const bool subfolder_moved = MoveFileW(native(out + "/b").c_str(), native(out + "/moved").c_str());
    const DWORD subfolder_error = GetLastError();
    scenario.clear("hold");
    worker->wait();
    QVERIFY(started);
    QVERIFY(!folder_moved);
    QCOMPARE(folder_error, DWORD(ERROR_SHARING_VIOLATION));
    QVERIFY(!subfolder_moved);
    QCOMPARE(subfolder_error, DWORD(ERROR_SHARING_VIOLATION));
    QVERIFY2(batch.text().contains("Successfully encoded: 1\nFailed: 0"),
             qPrintable(batch.text() + batch.details().join(QLatin1Char(10))));
    QCOMPARE(entries(out + "/b"), QStringList{"a_encoded.mp4"});
    // Once the batch has ended it holds nothing.
    QVERIFY2(MoveFileW(native(out).c_str(), native(top.filePath("moved")).c_str()),
             qPrintable(QString::number(GetLastError())));
}

void WindowsSafetyTest::a_planted_link_is_refused()
{
    // Someone who can write to a shared output folder plants a junction
    // where a mirrored subfolder goes, pointing at a folder of the user's.
    Scenario scenario;
    QTemporaryDir in, out, victim;
    QVERIFY(QDir().mkpath(in.filePath("b")));
    write_text(in.filePath("b/a.mp4"), "source");
    write_text(in.filePath("c.mp4"), "source");
    if (!make_junction(out.filePath("b"), victim.path())) {
        if (under_wine())
            QSKIP("Wine 8 makes no reparse points (a junction is refused as not supported), so there is nothing "
                  "to plant; on Windows itself this test plants one");
        QFAIL(qPrintable("no junction could be made: " + QString::number(GetLastError())));
    }
    Batch batch(in.path(), out.path());
    BatchOptions options = batch.state.options();
    options.recursive = true;
    batch.state.set_options(options);
    batch.run();
    QCOMPARE(batch.counts().successful, 1);
    QCOMPARE(batch.counts().failed, 1);
    const QString details = batch.details().join(QLatin1Char(10));
    QVERIFY2(details.contains("the output's subfolder b is a link; nothing is written through links"),
             qPrintable(details));
    QCOMPARE(entries(victim.path()), QStringList());
    QCOMPARE(entries(out.path()), QStringList({"b", "c_encoded.mp4"}));
}

void WindowsSafetyTest::names_of_one_file_share_a_shard()
{
    // Names that are one file on NTFS fall to one shard, and every machine of
    // a farm, Windows or Linux, puts a name in the same shard: the hash is of
    // the folded name's UTF-8 bytes with "/" between folders, whatever the
    // platform's separator (the values are those the Linux tests pin).
    QCOMPARE(shard_hash(Path::from_text("clip.mkv")), Q_UINT64_C(0xd403640ff033c634));
    QCOMPARE(shard_hash(Path::from_text(QStringLiteral("\u00d1u.mkv"))), Q_UINT64_C(0x0194b70268058133));
    QCOMPARE(shard_hash(Path::from_text(QStringLiteral("Season 1/Stra\u00dfe.mov"))), Q_UINT64_C(0x041bcaf6f8c644b9));
    QCOMPARE(shard_hash(Path::from_text(QStringLiteral("Season 1\\Stra\u00dfe.mov"))), Q_UINT64_C(0x041bcaf6f8c644b9));
    const QList<QPair<QString, QString>> one_file{
        {QStringLiteral("\u00d1u.mkv"), QStringLiteral("\u00f1u.mp4")},
        {QStringLiteral("Stra\u00dfe.mkv"), QStringLiteral("STRASSE.mp4")},
        {QStringLiteral("caf\u00e9.mkv"), QStringLiteral("cafe\u0301.mp4")},
        {QStringLiteral("Season 1/Clip.mkv"), QStringLiteral("season 1\\CLIP.mov")},
    };
    for (const auto &[first, second] : one_file)
        QVERIFY2(shard_hash(Path::from_text(first)) == shard_hash(Path::from_text(second)),
                 qPrintable(first + " and " + second));

    // Through a batch on this drive, which ignores case: of two sources of
    // one output, the first is encoded and the second says why it is not.
    Scenario scenario;
    QTemporaryDir in, out;
    write_text(in.filePath(QStringLiteral("\u00d1u.mkv")), "source");
    write_text(in.filePath(QStringLiteral("\u00f1u.mov")), "source");
    Batch batch(in.path(), out.path());
    batch.run();
    QCOMPARE(entries(out.path()).size(), 1);
    QCOMPARE(batch.counts().successful + batch.counts().failed, 2);
    QCOMPARE(scenario.encodes().size(), 1);
}

void WindowsSafetyTest::control_characters_never_reach_a_console_raw()
{
    // Windows names hold no control characters, but a command line and an
    // encoder's own words can: a console that reads ESC ] 0 ; ... BEL takes
    // it as a new title, and other sequences move the cursor or hide text.
    Scenario scenario;
    QTemporaryDir in, top;
    write_text(in.filePath("a.mp4"), "source");
    scenario.set_text("fail_text", "a.mp4: \x1b]0;owned\x07Unknown trouble\n");
    const QString out = top.filePath("out");
    const Run plain = run_cli({in.path(), out});
    QCOMPARE(plain.status, 1);
    QVERIFY2(plain.out.contains(R"(\033]0;owned\007Unknown trouble)"), plain.out.constData());
    const Run json = run_cli({"--json", in.path(), out});
    QCOMPARE(json.status, 1);
    const Run missing = run_cli({top.filePath("no\x1b]0;x\x07such"), out});
    QCOMPARE(missing.status, 2);
    QVERIFY2(missing.err.contains(R"(no\033]0;x\007such)"), missing.err.constData());
    const Run usage = run_cli({"--max", "\x1b]0;x\x07", in.path(), out});
    QCOMPARE(usage.status, 2);
    QVERIFY2(usage.err.contains(R"(--max is 1080 or 720, not '\033]0;x\007')"), usage.err.constData());
    for (const Run *run : {&plain, &json, &missing, &usage}) {
        for (const QByteArray &said : {run->out, run->err})
            QVERIFY2(!said.contains('\x1b') && !said.contains('\x07'), said.constData());
    }
}

void WindowsSafetyTest::mac_companions_are_left_out()
{
    // A USB stick used with a Mac holds an AppleDouble companion ("._" and
    // the bytes 00 05 16 07) beside every video: not a video, and not a
    // failure. A "._" file without those bytes is a source like any other.
    Scenario scenario;
    QTemporaryDir in, out;
    write_text(in.filePath("a.mp4"), "source");
    write_text(in.filePath("._a.mp4"), QByteArray("\x00\x05\x16\x07\x00\x02\x00\x00", 8) + "Mac OS X");
    write_text(in.filePath("._b.mkv"), QByteArray("\x00\x05\x16\x07\x00\x02\x00\x00", 8) + "Mac OS X");
    write_text(in.filePath("._c.mov"), "source");
    Batch batch(in.path(), out.path());
    batch.run();
    QVERIFY2(batch.text().contains("Successfully encoded: 2\nFailed: 0"),
             qPrintable(batch.text() + batch.details().join(QLatin1Char(10))));
    QCOMPARE(batch.details(), QStringList{"Left out 2 Mac companion files (._ names)"});
    QCOMPARE(entries(out.path()), QStringList({"._c_encoded.mp4", "a_encoded.mp4"}));
}

QTEST_GUILESS_MAIN(WindowsSafetyTest)
#include "test_windows_safety.moc"

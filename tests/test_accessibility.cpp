// What a screen reader gets from the window, read through the real
// accessibility bus: CTest runs this program on a virtual X display with a
// session bus, and tests/accessibility/read_window.py reads the window with
// AT-SPI as Orca does, from another process.

#include "support/test_support.h"
#include "support/test_translations.h"
#include "support/window_driver.h"
#include "batch/batch_run.h"
#include "batch/output_names.h"
#include "tools/ui_language.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QScopeGuard>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// The reader process and what it has said so far.
class ScreenReader
{
public:
    explicit ScreenReader(const QString &application)
    {
        const QString python = qEnvironmentVariable("KESTROVA_ATSPI_PYTHON");
        if (python.isEmpty())
            qFatal("KESTROVA_ATSPI_PYTHON is not set: no Python with pyatspi was found at configure time");
        QObject::connect(&reader_, &QProcess::readyReadStandardOutput, [this] {
            while (reader_.canReadLine())
                said_.append(QJsonDocument::fromJson(reader_.readLine()).object());
        });
        reader_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader_.start(python, {QStringLiteral(KESTROVA_SOURCE_DIR "/tests/accessibility/read_window.py"), application});
    }
    ~ScreenReader()
    {
        reader_.closeWriteChannel();
        if (!reader_.waitForFinished(10000))
            reader_.kill();
    }
    bool wait_until_ready()
    {
        return QTest::qWaitFor([this] { return !find("ready").isEmpty(); }, 60000);
    }
    // The reader's wish for events reaches Qt's bridge after the reader
    // finds the window; until then changes go unannounced. Changes the
    // status line until the reader hears one.
    bool wait_until_listening(EncoderApp *app)
    {
        int tries = 0;
        return QTest::qWaitFor(
            [&] {
                const QString probe = QStringLiteral("listening %1").arg(++tries);
                QMetaObject::invokeMethod(app, "set_status", Q_ARG(QString, probe));
                QTest::qWait(20);
                return names_at({2}).contains(probe);
            },
            60000);
    }
    // Every window of the application as the reader sees it now. The event
    // loop keeps running meanwhile, so the window can answer the reader.
    QJsonArray tree()
    {
        const qsizetype asked = said_.size();
        reader_.write("dump\n");
        QJsonArray windows;
        [[maybe_unused]] const bool answered = QTest::qWaitFor(
            [&] {
                for (qsizetype i = asked; i < said_.size(); ++i) {
                    if (said_[i].contains("tree")) {
                        windows = said_[i].value("tree").toArray();
                        return true;
                    }
                }
                return false;
            },
            30000);
        return windows;
    }
    // The names the control at path took, in order.
    QStringList names_at(const QList<int> &path) const
    {
        QStringList names;
        for (const QJsonObject &line : said_) {
            if (line.value("event").toString() == "name" && path_of(line) == path)
                names << line.value("name").toString();
        }
        return names;
    }
    QList<QJsonObject> find(const QString &key) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &line : said_) {
            if (line.contains(key))
                found << line;
        }
        return found;
    }

private:
    static QList<int> path_of(const QJsonObject &line)
    {
        QList<int> path;
        for (const QJsonValue &index : line.value("path").toArray())
            path << index.toInt();
        return path;
    }
    QProcess reader_;
    QList<QJsonObject> said_;
};

// (role, name) of a window's controls, top to bottom.
QStringList controls(const QJsonObject &window)
{
    QStringList found;
    for (const QJsonValue &child : window.value("children").toArray())
        found << child["role"].toString() + ": " + child["name"].toString();
    return found;
}

// Every name in a window's tree, at any depth.
QStringList all_names(const QJsonObject &node)
{
    QStringList names{node.value("name").toString()};
    for (const QJsonValue &child : node.value("children").toArray())
        names += all_names(child.toObject());
    return names;
}

const QStringList window_controls = {
    "label: Kestrova",
    "label: Simple video re-encoder for TV/Computer playback",
    "label: Select folders to begin",
    "push button: Select Input Folder (Videos to Encode)",
    "check box: Include subfolders",
    "push button: Select Output Folder (Where to Save)",
    "label: Maximum Resolution:",
    "combo box: 1080",
    "check box: Copy video that already plays on a TV",
    "label: Current File Progress",
    "progress bar: Current File Progress",
    "label: 0%",
    "label: Overall Progress",
    "progress bar: Overall Progress",
    "label: 0%",
    "label: ",
    "label: When done:",
    "combo box: Do nothing",
    "push button: START ENCODING",
    "push button: PAUSE",
    "push button: STOP",
};

// Where the changing labels sit in the window.
const QList<int> status_line{2};
const QList<int> file_percent{11};
const QList<int> total_percent{14};
const QList<int> time_left{15};
const int subfolders_check = 4;

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void window_reads_as_it_shows();
    void changes_are_announced_and_boxes_read();
    void title_and_time_left_follow_the_batch();
    void installed_program_shows_its_window_data();
    void installed_program_shows_its_window();
    void each_language_reads_whole_data();
    void each_language_reads_whole();
    void status_line_keeps_its_end_data();
    void status_line_keeps_its_end();
};

void AccessibilityTest::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs an X display and a session bus: CTest runs this under xvfb-run and dbus-run-session");
}

void AccessibilityTest::window_reads_as_it_shows()
{
    Window w;
    ScreenReader reader(QCoreApplication::applicationName());
    QVERIFY(reader.wait_until_ready());
    const QJsonArray windows = reader.tree();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]["name"].toString(), QString("Kestrova"));
    QCOMPARE(controls(windows[0].toObject()), window_controls);
    // The check box is heard with its state: off at start, and on once
    // ticked, as a reader that looks at the window then reads it.
    const auto ticked = [](ScreenReader &reader) -> QJsonValue {
        return reader.tree()[0].toObject()["children"].toArray()[subfolders_check].toObject()["checked"];
    };
    QCOMPARE(ticked(reader), QJsonValue(false));
    w.find<QCheckBox>("subfolders_check")->click();
    ScreenReader later(QCoreApplication::applicationName());
    QVERIFY(later.wait_until_ready());
    QCOMPARE(ticked(later), QJsonValue(true));
    QVERIFY(w.app->state().options().recursive);
}

namespace {

// Consecutive repeats folded: a reader may be told twice of one change.
QStringList changes(const QStringList &names)
{
    QStringList folded;
    for (const QString &name : names) {
        if (folded.isEmpty() || folded.last() != name)
            folded << name;
    }
    return folded;
}

} // namespace

void AccessibilityTest::changes_are_announced_and_boxes_read()
{
    // A screen reader reads a label when told it changed, so a state that
    // lasts only microseconds may go unheard, by Orca as by this reader.
    // The fake encoder therefore holds each state until the test has heard
    // it: it waits for "<its output>.<step>" in the marks folder.
    QTemporaryDir in, out, marks;
    for (const char *name : {"a.mp4", "b.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(name)));
    write_bytes(in.filePath("noise.mkv"), 4096);
    const QByteArray go = marks.path().toUtf8() + "/\"$(basename \"$last\")\"";
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done\n"
                        "while [ ! -e "
                            + go
                            + ".1 ]; do sleep 0.02; done\n"
                              "case \"$*\" in *noise*) echo 'noise.mkv: Invalid data found when processing input' >&2; "
                              "exit 1;; esac\n"
                              "printf 'frame=1 time=00:00:05.00\\r' >&2\n"
                              "while [ ! -e "
                            + go
                            + ".2 ]; do sleep 0.02; done\n"
                              "printf 'frame=2 time=00:00:10.00\\r' >&2\n"
                              "printf 'video' > \"$last\"");
    const auto let_go = [&](const QString &status, int step) {
        const QString name = status.section(": ", 1);
        const QString part = "." + output_name(Path::from_text(name)).text() + ".part";
        QFile(marks.filePath(part + "." + QString::number(step))).open(QIODevice::WriteOnly);
    };
    Window w;
    w.set_folders(in.path(), out.path());
    // One file after another: each file's percentages are announced in turn.
    one_at_a_time(w.app->state());
    ScreenReader reader(QCoreApplication::applicationName());
    QVERIFY(reader.wait_until_ready());
    QVERIFY(reader.wait_until_listening(w.app));

    // The real box, read while it is on screen and then answered as a user
    // would.
    QJsonArray windows;
    bool read = false;
    Dialogs::when_box_shown([&](QMessageBox &box) {
        read = true;
        windows = reader.tree();
        box.done(QMessageBox::Ok);
    });
    const auto no_more = qScopeGuard([] { Dialogs::when_box_shown({}); });
    w.click("start_button");
    int halfway = 0; // good files heard at 50%
    for (int i = 1; i <= 3; ++i) {
        const QString encoding = QStringLiteral("Encoding %1/3: ").arg(i);
        QTRY_VERIFY_WITH_TIMEOUT(!reader.names_at(status_line).filter(encoding).isEmpty(), 30000);
        const QString status = reader.names_at(status_line).filter(encoding).first();
        if (i > 1) // the overall percentage of the files before
            QTRY_VERIFY(reader.names_at(total_percent).contains(i == 2 ? "33%" : "67%"));
        let_go(status, 1);
        if (!status.endsWith("noise.mkv")) {
            ++halfway;
            QTRY_COMPARE(changes(reader.names_at(file_percent)).count("50%"), halfway);
            let_go(status, 2);
        }
    }
    QVERIFY(QTest::qWaitFor([&] { return read; }, 60000));

    // The status line as it changed, read by its name as a screen reader
    // reads a label.
    QTRY_VERIFY(reader.names_at(status_line).contains("Complete! 2 videos encoded."));
    const QStringList statuses = changes(
        reader.names_at(status_line).filter(QRegularExpression("^(Encoding|Complete)")));
    QCOMPARE(statuses.size(), 4);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(statuses[i].startsWith(QStringLiteral("Encoding %1/3: ").arg(i + 1)), qPrintable(statuses.join('|')));
    QCOMPARE(statuses[3], QString("Complete! 2 videos encoded."));
    // Both percentages as they changed.
    QTRY_COMPARE(changes(reader.names_at(total_percent)), QStringList({"33%", "67%", "100%"}));
    QCOMPARE(changes(reader.names_at(file_percent)).count("50%"), 2);
    QCOMPARE(reader.names_at(file_percent).last(), QString("0%"));

    // The closing box: its title, its text and its details button.
    QJsonObject read_box;
    for (const QJsonValue &window : windows) {
        if (window["name"].toString() == "Complete!")
            read_box = window.toObject();
    }
    QVERIFY2(!read_box.isEmpty(), QJsonDocument(windows).toJson().constData());
    const QStringList names = all_names(read_box);
    QVERIFY2(names.contains("All videos processed!\n\nSuccessfully encoded: 2\nFailed: 1\n\nOutput folder: "
                            + out.path()),
             qPrintable(names.join('|')));
    QVERIFY2(names.contains("Show Details..."), qPrintable(names.join('|')));
    QVERIFY2(names.contains("OK"), qPrintable(names.join('|')));
}

void AccessibilityTest::title_and_time_left_follow_the_batch()
{
    // Four files of 10 s of media. The batch's clock is the test's: each
    // encoder reports 10 %, then waits to be let go, and the clock is moved
    // on before it is. So when the third file is at 10 %, 21 of 40 media
    // seconds are done in 10.5 s: 9.5 s are left, said to the nearest 5 s,
    // and the batch is 52.5 % through (52 %, halves to even).
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4", "d.mp4"})
        write_bytes(in.filePath(name), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    std::atomic<qint64> now{0};
    Window w;
    w.set_folders(in.path(), out.path());
    // One file after another: the estimate is worked out for files in turn.
    one_at_a_time(w.app->state());
    w.app->state().set_clock([&now] { return now.load(); });
    ScreenReader reader(QCoreApplication::applicationName());
    QVERIFY(reader.wait_until_ready());
    QVERIFY(reader.wait_until_listening(w.app));
    ModalAnswerer answerer;
    w.click("start_button");

    QVERIFY(encoder.wait_until_started(1));
    now = 5250;
    encoder.release(1);
    QVERIFY(encoder.wait_until_started(2));
    now = 10500;
    encoder.release(2);
    QVERIFY(encoder.wait_until_started(3));
    const auto time_left_heard = [&] {
        const QStringList heard = reader.names_at(time_left);
        return heard.isEmpty() ? QStringLiteral("<nothing>") : heard.last();
    };
    QTRY_COMPARE_WITH_TIMEOUT(time_left_heard(), QString("About 10 seconds left"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(reader.tree()[0].toObject().value("name").toString(), QString("52% \u2014 Kestrova"),
                              30000);
    encoder.release();
    QVERIFY(answerer.wait_for_boxes(1, 120000));

    // The program's name again at the end; the estimate went blank.
    QTRY_COMPARE(reader.tree()[0].toObject().value("name").toString(), QString("Kestrova"));
    QTRY_COMPARE(time_left_heard(), QString());
}

void AccessibilityTest::installed_program_shows_its_window_data()
{
    QTest::addColumn<int>("folders");
    QTest::newRow("as started from the menu") << 0;
    QTest::newRow("with a folder, as a file manager opens it") << 1;
    QTest::newRow("with both folders") << 2;
}

void AccessibilityTest::installed_program_shows_its_window()
{
    QFETCH(int, folders);
    // The program as a user starts it: its window is up and readable, with
    // the folders it was given chosen and nothing started.
    QTemporaryDir in, out;
    QProcess program;
    program.start(KESTROVA_BINARY, QStringList{in.path(), out.path()}.mid(0, folders));
    QVERIFY(program.waitForStarted());
    {
        ScreenReader reader("Kestrova");
        QVERIFY(reader.wait_until_ready());
        const QJsonArray windows = reader.tree();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows[0]["name"].toString(), QString("Kestrova"));
        QStringList expected = window_controls;
        if (folders > 0)
            expected[status_line[0]] = folders == 1 ? "label: Input: " + QDir(in.path()).dirName()
                                                    : "label: Output: " + QDir(out.path()).dirName();
        QCOMPARE(controls(windows[0].toObject()), expected);
    }
    program.terminate();
    QVERIFY(program.waitForFinished(-1));
}

void AccessibilityTest::each_language_reads_whole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("by_language_variable");
    for (const QString &language : kestrova_languages()) {
        QTest::addRow("%s by LANG", qPrintable(language)) << language << false;
        QTest::addRow("%s by LANGUAGE", qPrintable(language)) << language << true;
    }
}

namespace {

struct Box {
    int x, y, width, height;
    explicit Box(const QJsonValue &node)
    {
        const QJsonArray box = node["box"].toArray();
        x = box[0].toInt(), y = box[1].toInt(), width = box[2].toInt(), height = box[3].toInt();
    }
    bool holds(const Box &inner) const
    {
        return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width
               && inner.y + inner.height <= y + height;
    }
    QString text() const { return QStringLiteral("%1,%2 %3x%4").arg(x).arg(y).arg(width).arg(height); }
};

} // namespace

void AccessibilityTest::each_language_reads_whole()
{
    QFETCH(QString, language);
    QFETCH(bool, by_language_variable);
    // The installed program as a user of that language starts it: from the
    // locale alone (LANG), or from the list of languages a desktop sets
    // (LANGUAGE) over an English locale. A stand-in translation, while the
    // real one is unfinished, is put in the translations folder beside a
    // copy of the program, where it looks first.
    const TestTranslation translation = test_translation(language);
    if (translation.stand_in)
        qInfo("%s is not whole yet: checked with a stand-in translation", qPrintable(language));
    QTemporaryDir home;
    QString binary = QStringLiteral(KESTROVA_BINARY);
    if (translation.stand_in) {
        binary = home.filePath("kestrova");
        QVERIFY(QFile::copy(KESTROVA_BINARY, binary));
        QVERIFY(QDir(home.path()).mkpath("translations"));
        QVERIFY(QFile::copy(translation.qm, home.filePath("translations/kestrova_" + language + ".qm")));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    if (by_language_variable) {
        environment.insert("LANG", "en_US.UTF-8");
        environment.insert("LANGUAGE", language + ":en");
    } else {
        environment.insert("LANG", translation.posix_locale());
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(binary, QStringList());
    QVERIFY(program.waitForStarted());
    const auto end = qScopeGuard([&] {
        program.terminate();
        program.waitForFinished(-1);
    });
    ScreenReader reader("Kestrova");
    QVERIFY(reader.wait_until_ready());
    const QJsonArray windows = reader.tree();
    QCOMPARE(windows.size(), 1);
    const QJsonObject window = windows[0].toObject();
    const QJsonArray children = window["children"].toArray();
    QCOMPARE(children.size(), window_controls.size());

    // No English text is left: none of the texts read is the English
    // source of a text that this language translates.
    QStringList left;
    for (const QString &name : all_names(window)) {
        if (translation.english.contains(name))
            left << name;
    }
    QVERIFY2(left.isEmpty(), qPrintable("English left in " + language + ": " + left.join(" | ")));

    // Every control lies inside the window, whole.
    const Box frame(window);
    QVERIFY2(frame.width > 0 && frame.height > 0, qPrintable(frame.text()));
    for (const QJsonValue &child : children) {
        const Box box(child);
        QVERIFY2(box.width > 0 && box.height > 0 && frame.holds(box),
                 qPrintable(QStringLiteral("%1 \"%2\" at %3 is not inside the window at %4")
                                .arg(child["role"].toString(), child["name"].toString(), box.text(), frame.text())));
    }

    // The rows read in the language's direction: "When done:" before its
    // list and PAUSE before STOP, from the left, or from the right in a
    // right-to-left language, whose window is mirrored.
    const int when_done_label = window_controls.indexOf("label: When done:");
    const int pause = window_controls.indexOf("push button: PAUSE");
    for (const auto &[first, second] : {std::pair{when_done_label, when_done_label + 1}, std::pair{pause, pause + 1}}) {
        const Box a(children[first]), b(children[second]);
        QVERIFY2(translation.right_to_left ? a.x > b.x : a.x < b.x,
                 qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                                .arg(children[first]["name"].toString(), a.text(), children[second]["name"].toString(),
                                     b.text())));
    }
}

void AccessibilityTest::status_line_keeps_its_end_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringList{"en"} + kestrova_languages())
        QTest::newRow(qPrintable(language)) << language;
}

void AccessibilityTest::status_line_keeps_its_end()
{
    QFETCH(QString, language);
    // The status line is 400 pixels wide. With two files at once it names
    // the first and counts the other, and with a long name that is more
    // than one line in every language: the line must show the sentence to
    // its end, the count whole, read here as a screen reader reads it and
    // where the reader is told the label is. The name may be shortened in
    // its middle, never the words around it.
    std::shared_ptr<QTranslator> texts;
    if (language != "en")
        texts = test_translation(language).install();
    // A folder name of words, which wraps where its spaces are, and file
    // names with none, wider than the line, which have nowhere to wrap.
    const QString folder = QStringLiteral("Holiday in Portugal 2026 part 3 final cut");
    const QString name = QStringLiteral(
        "Holiday_in_Portugal_2026_part_3_final_cut_with_all_the_extras_and_interviews.mkv");
    QTemporaryDir in, out;
    const QString output = out.filePath(folder);
    QVERIFY(QDir().mkpath(output));
    for (const QString &file : {name, "Z" + name})
        write_bytes(in.filePath(file), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    Window w;
    BatchOptions options = w.app->state().options();
    options.jobs = 2;
    w.app->state().set_options(options);
    ScreenReader reader(QCoreApplication::applicationName());
    QVERIFY(reader.wait_until_ready());

    // The label's text as the reader reads it: the sentence's words before
    // and after the name whole, and the name itself or its two ends.
    const auto check = [&](const QString &sentence, const QStringList &names) {
        const qsizetype at = sentence.indexOf(QLatin1String("%3"));
        const QString before = QString(sentence.left(at)).replace("%1", "1").replace("%2", "2");
        const QString after = sentence.mid(at + 2);
        // One reading of the whole window, taken once it shows the sentence.
        QJsonObject window, node;
        QString text;
        const auto read = [&] {
            window = reader.tree()[0].toObject();
            node = window["children"].toArray()[status_line[0]].toObject();
            text = node["name"].toString();
            return text.startsWith(before) && text.endsWith(after);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(read(), qPrintable(text + " is not " + sentence), 30000);
        const QString middle = text.mid(before.size(), text.size() - before.size() - after.size());
        const QString plain = QString(middle).remove(QChar(0x2068)).remove(QChar(0x2069));
        const auto shows = [&plain](const QString &shown_name) {
            const QChar ellipsis(0x2026);
            return plain == shown_name
                   || (plain.contains(ellipsis) && shown_name.startsWith(plain.section(ellipsis, 0, 0))
                       && shown_name.endsWith(plain.section(ellipsis, -1)));
        };
        QVERIFY2(std::any_of(names.begin(), names.end(), shows), qPrintable(plain + " is not " + names.join(" or ")));
        // All of it fits in the label's box: no line is wider than the box,
        // and there is room for every line.
        const Box box(node);
        const QFontMetrics metrics(w.find<QLabel>("status_label")->font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width, 100000), Qt::TextWordWrap | Qt::AlignHCenter,
                                                  text);
        QVERIFY2(needed.width() <= box.width && needed.height() <= box.height,
                 qPrintable(QStringLiteral("\"%1\" needs %2x%3 and has %4")
                                .arg(text)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(box.text())));
        // The window makes room for it: every control whole in the window,
        // the one below the status line below its last line.
        const Box frame(window), below(window["children"].toArray()[status_line[0] + 1]);
        QVERIFY2(frame.holds(box), qPrintable(box.text() + " is not inside the window at " + frame.text()));
        QVERIFY2(below.y >= box.y + box.height,
                 qPrintable(below.text() + " overlaps the status line at " + box.text()));
        for (const QJsonValue &child : window["children"].toArray())
            QVERIFY2(frame.holds(Box(child)), qPrintable(child["name"].toString() + " is not inside the window"));
    };

    // The output folder as it is chosen.
    w.app->set_input_folder(in.path());
    w.app->set_output_folder(output);
    check(QCoreApplication::translate("kestrova::EncoderApp", "Output: %1").replace("%1", "%3"),
          {QFileInfo(output).fileName()});

    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(encoder.wait_until_started(2));
    check(counted_text("kestrova::BatchRun", "Encoding %1/%2: %3 and %n more", nullptr, 1), {name, "Z" + name});
    encoder.release();
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QVERIFY(w.wait_until_idle());
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"

// The real window, offscreen: its controls, its choosers, its boxes and a
// whole batch driven through its buttons.

#include "support/test_support.h"
#include "support/test_translations.h"
#include "support/window_driver.h"

#include "batch/file_progress.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QAbstractButton>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QFileInfo>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <atomic>

#include <sys/stat.h>

using namespace kestrova;
using namespace kestrova::testing;

// Drives real windows through their buttons, lists, keys and drops, then checks what they show,
// what their state holds and which files a batch leaves behind. Each test builds its own window or
// windows, gives them folders through a chooser, a drop or the state, and clicks START. A
// ModalAnswerer then collects the message boxes that come up; its list grows from batch to batch,
// so a second batch on the same answerer waits for two boxes. Where a test has to act at a chosen
// moment, shell scripts stand in for ffmpeg or ffprobe and are held by marker files or a
// HeldEncoder until the test lets them go.
class WindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls these slots through the meta-object, in this order. A slot whose name is
    // another's plus "_data" is not a test itself: it runs first and fills the table of rows its
    // partner is then run with.
    void controls_as_laid_out();
    void stopped_long_file_can_resume();
    void minimum_size_holds();
    void works_from_the_keyboard();
    void choosers_set_folders_and_status();
    void dropped_folders_set_the_folders_data();
    void dropped_folders_set_the_folders();
    void missing_folders_box();
    void ffmpeg_not_found_box_data();
    void ffmpeg_not_found_box();
    void batches_that_encode_nothing_data();
    void batches_that_encode_nothing();
    void whole_batch_through_the_window();
    void include_subfolders_mirrors_the_tree();
    void copies_what_already_plays_on_a_tv();
    void mixed_folder_names_every_failure();
    void two_windows_never_share_an_output();
    void start_during_a_batch_starts_nothing();
    void start_right_after_the_closing_box_begins_the_next_batch();
    void encoder_check_leaves_the_window_answering_data();
    void encoder_check_leaves_the_window_answering();
    void stop_during_the_check_starts_nothing();
    void tools_are_checked_once_a_program_run();
    void pause_button_looks_the_same_batch_after_batch();
    void second_batch_keeps_the_overall_display_until_its_first_file();
    void closing_during_a_batch_ends_everything();
    void damaged_sources_are_kept_and_named();
    void finished_files_are_not_encoded_again();
    void a_batch_in_german_closes_in_german();
    void bars_fill_from_where_the_language_reads_data();
    void bars_fill_from_where_the_language_reads();
};

// Walks a table of object names in the order expected from top to bottom, carrying the previous
// control's lower edge along, so a control that has moved fails under its own name. Controls that
// share a row are checked apart from the table.
void WindowTest::controls_as_laid_out()
{
    Window w;
    QCOMPARE(w.root->windowTitle(), QString("Kestrova"));
    // The centring checks below follow from this width: half of 500 is 250, so a control's centre
    // may lie at 249, 250 or 251.
    QCOMPARE(w.root->size(), QSize(500, 620));

    // Top to bottom, each centred.
    const QList<std::pair<const char *, QString>> order{
        {"title_label", "Kestrova"},
        {"subtitle_label", "Simple video re-encoder for TV/Computer playback"},
        {"status_label", "Select folders to begin"},
        {"input_button", "Select Input Folder (Videos to Encode)"},
        {"output_button", "Select Output Folder (Where to Save)"},
        {"resolution_label", "Maximum Resolution:"},
        {"resolution_list", ""},
        {"copy_playable_check", ""},
        {"file_progress_label", "Current File Progress"},
        {"file_progress", ""},
        {"file_percent", "0%"},
        {"total_progress_label", "Overall Progress"},
        {"total_progress", ""},
        {"total_percent", "0%"},
        {"start_button", "START ENCODING"},
    };
    // Starts just above the window, so the first control passes even at y 0. After the loop it
    // holds the lower edge of start_button, the last row of the table.
    int last_bottom = -1;
    for (const auto &[name, text] : order) {
        QWidget *control = w.find<QWidget>(name);
        QVERIFY2(control, name);
        // QRect::bottom() is top + height - 1: a control at y 10 that is 20 high leaves 29 here,
        // and the next one may start at 29 or lower.
        QVERIFY2(control->geometry().top() >= last_bottom, name);
        last_bottom = control->geometry().bottom();
        // The pixel of slack is needed for whole-number halves. A bar 350 wide in a window of 500
        // runs from 75 to 424, so its centre comes out as 249 although the window's is 250.
        QVERIFY2(qAbs(control->geometry().center().x() - w.root->width() / 2) <= 1, name);
        // An empty text in the table means that there is nothing to compare. The list, the check
        // box and the bars are neither QLabel nor QPushButton, so for them just the position is
        // checked.
        if (auto *label = qobject_cast<QLabel *>(control); label && !text.isEmpty())
            QCOMPARE(label->text(), text);
        if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), text);
    }

    // Above START, "When done:" and its list on one row, centred as a pair,
    // "Do nothing" chosen at every start.
    auto *when_done_label = w.find<QLabel>("when_done_label");
    auto *when_done = w.find<QComboBox>("when_done_list");
    QCOMPARE(when_done_label->text(), QString("When done:"));
    QCOMPARE(when_done_label->buddy(), when_done);
    QCOMPARE(when_done->currentText(), QString("Do nothing"));
    QCOMPARE(when_done->count(), 3);
    QCOMPARE(when_done->itemText(1), QString("Sleep"));
    QCOMPARE(when_done->itemText(2), QString("Shut down"));
    // This pair shares a row and neither half is centred by itself, so it cannot go through the
    // table. Its place is fixed by time_left above it and start_button below it instead.
    QCOMPARE(when_done_label->geometry().center().y(), when_done->geometry().center().y());
    QVERIFY(when_done->geometry().bottom() < w.find<QWidget>("start_button")->geometry().top());
    QVERIFY(when_done_label->geometry().top() > w.find<QWidget>("time_left")->geometry().bottom());
    QVERIFY(qAbs((when_done_label->geometry().left() + when_done->geometry().right()) / 2 - w.root->width() / 2) <= 1);

    // Below START, PAUSE and STOP side by side, centred as a pair; PAUSE
    // only usable while a batch runs.
    auto *pause = w.find<QPushButton>("pause_button");
    auto *stop = w.find<QPushButton>("stop_button");
    QCOMPARE(pause->text(), QString("PAUSE"));
    QCOMPARE(stop->text(), QString("STOP"));
    QVERIFY(!pause->isEnabled());
    // last_bottom still belongs to start_button here, so a new last row in the table would move
    // what this line compares with.
    QVERIFY(pause->geometry().top() >= last_bottom);
    QCOMPARE(pause->geometry().top(), stop->geometry().top());
    QVERIFY(pause->geometry().right() < stop->geometry().left());
    QVERIFY(qAbs((pause->geometry().left() + stop->geometry().right()) / 2 - w.root->width() / 2) <= 1);

    QCOMPARE(w.find<QLabel>("title_label")->font().family(), QString("Arial"));
    QCOMPARE(w.find<QLabel>("title_label")->font().pointSize(), 16);
    QVERIFY(w.find<QLabel>("title_label")->font().bold());
    QCOMPARE(w.find<QPushButton>("start_button")->font().pointSize(), 12);
    QVERIFY(w.find<QPushButton>("input_button")->styleSheet().contains("#4CAF50"));
    QVERIFY(w.find<QPushButton>("output_button")->styleSheet().contains("#2196F3"));
    QVERIFY(w.find<QPushButton>("start_button")->styleSheet().contains("#FF9800"));
    QVERIFY(w.find<QPushButton>("stop_button")->styleSheet().contains("red"));
    QVERIFY(w.find<QLabel>("status_label")->wordWrap());
    QCOMPARE(w.find<QLabel>("status_label")->maximumWidth(), 400);

    auto *list = w.find<QComboBox>("resolution_list");
    // With no free typing, the choice can only be one of the two entries checked below.
    QVERIFY(!list->isEditable());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QString("1080"));
    QCOMPARE(list->itemText(1), QString("720"));
    QCOMPARE(list->currentText(), QString("1080"));
    // Choosing an entry has to reach the state at once, with no batch started in between.
    list->setCurrentIndex(1);
    QCOMPARE(w.app->state().resolution_choice(), QString("720"));

    for (const char *bar : {"file_progress", "total_progress"}) {
        QCOMPARE(w.find<QProgressBar>(bar)->value(), 0);
        // Both bars run to 100 before a batch. A batch then gives the overall bar its number of
        // files as the maximum, which whole_batch_through_the_window checks as 3 of 3.
        QCOMPARE(w.find<QProgressBar>(bar)->maximum(), 100);
        QCOMPARE(w.find<QProgressBar>(bar)->width(), 350);
    }
}

// QWidget::resize() never goes below the minimum size, so asking for 300 x 300 has to give exactly
// 450 x 580.
void WindowTest::minimum_size_holds()
{
    Window w;
    w.root->resize(300, 300);
    QCOMPARE(w.root->size(), QSize(450, 580));
    QCOMPARE(w.root->minimumSize(), QSize(450, 580));
}

// Records the object name of the focused control after each Tab and compares the whole chain, so a
// control that drops out, joins in or changes places shows up as a difference in the list.
void WindowTest::works_from_the_keyboard()
{
    Window w;
    QApplication::setActiveWindow(w.root.get());
    // Without an active window QApplication::focusWidget() is null, and the lines below use its
    // result without checking it.
    QVERIFY(QTest::qWaitForWindowActive(w.root.get()));
    w.find<QWidget>("input_button")->setFocus();
    QStringList chain{QApplication::focusWidget()->objectName()};
    // Eight controls take the focus, so eight Tabs go once round and end on the first again. The
    // chain therefore has nine names, with input_button at both ends.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        chain << QApplication::focusWidget()->objectName();
    }
    // PAUSE is passed over while there is no batch to pause.
    QCOMPARE(chain,
             QStringList({"input_button", "subfolders_check", "output_button", "resolution_list", "copy_playable_check",
                          "when_done_list", "start_button", "stop_button", "input_button"}));

    // Space presses the focused button; arrows move through the list.
    ModalAnswerer answerer;
    // No folder is chosen yet, so a press of START can be seen by its "Missing Folders" box,
    // without a batch having to run.
    w.find<QWidget>("start_button")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].title, QString("Missing Folders"));
    // The list starts at "1080", its first entry, so one step down lands on "720".
    QTest::keyClick(w.find<QWidget>("resolution_list"), Qt::Key_Down);
    QCOMPARE(w.app->state().resolution_choice(), QString("720"));
}

// Gives the chooser's answer before each click, because the state and the status line are read
// straight after the click returns.
void WindowTest::choosers_set_folders_and_status()
{
    QTemporaryDir videos, out;
    const QString videos_dir = videos.filePath("My Videos");
    QVERIFY(QDir().mkpath(videos_dir));
    Window w;
    ModalAnswerer answerer;

    answerer.answer_folder(QString()); // cancel
    w.click("input_button");
    QCOMPARE(w.app->state().input_folder(), QString());
    QCOMPARE(w.text("status_label"), QString("Select folders to begin"));

    answerer.answer_folder(videos_dir);
    w.click("input_button");
    QCOMPARE(w.app->state().input_folder(), videos_dir);
    QCOMPARE(w.text("status_label"), QString("Input: My Videos"));

    answerer.answer_folder(out.path());
    w.click("output_button");
    QCOMPARE(w.app->state().output_folder(), out.path());
    QCOMPARE(w.text("status_label"), "Output: " + QDir(out.path()).dirName());

    // Cancelling once a folder is chosen must leave that folder in place, not clear it.
    answerer.answer_folder(QString());
    w.click("output_button");
    QCOMPARE(w.app->state().output_folder(), out.path());

    // The status line shows a folder's last name part, and the root folder has none, so nothing
    // follows "Input: ".
    answerer.answer_folder("/");
    w.click("input_button");
    QCOMPARE(w.text("status_label"), QString("Input: "));
    // Five clicks give five titles: a cancelled chooser was opened too, and counts.
    QCOMPARE(answerer.chooser_titles(),
             QStringList({"Select Input Folder with Videos", "Select Input Folder with Videos", "Select Output Folder",
                          "Select Output Folder", "Select Input Folder with Videos"}));
}

// In these rows an empty status also says that the drag itself is to be refused, since the test
// takes that expectation from the same column.
void WindowTest::dropped_folders_set_the_folders_data()
{
    QTest::addColumn<QString>("dropped"); // under the temporary folder; "" for the folder itself
    QTest::addColumn<bool>("upper_half");
    QTest::addColumn<QString>("status"); // "" for no change
    QTest::newRow("a folder on the upper half: input") << "Holiday" << true << "Input: Holiday";
    QTest::newRow("a folder on the lower half: output") << "Holiday" << false << "Output: Holiday";
    QTest::newRow("a file: the folder it is in") << "Holiday/clip.mp4" << false << "Output: Holiday";
    QTest::newRow("something that is not there") << "Gone" << true << "";
}

void WindowTest::dropped_folders_set_the_folders()
{
    QFETCH(QString, dropped);
    QFETCH(bool, upper_half);
    QFETCH(QString, status);
    QTemporaryDir top;
    QVERIFY(QDir(top.path()).mkpath("Holiday"));
    // The temporary QFile creates an empty file and closes it at the end of the statement. That
    // will do here, as no batch is started and the clip is never read.
    QFile(top.filePath("Holiday/clip.mp4")).open(QIODevice::WriteOnly);
    Window w;
    QMimeData data;
    // A web address travels along with the local path and must not get in the way. In the "Gone"
    // row neither of the two names anything on the disk, so the drag as a whole is refused.
    data.setUrls({QUrl::fromLocalFile(top.filePath(dropped)), QUrl("https://example.org/a.mp4")});
    // At the starting height of 620 this gives y 40 or y 580, well to either side of the middle at
    // 310.
    const QPointF at(w.root->width() / 2.0, upper_half ? 40 : w.root->height() - 40);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Qt hands a drop to a widget that accepted the drag before it, so the enter event has to be
    // sent first.
    QApplication::sendEvent(w.root.get(), &enter);
    QCOMPARE(enter.isAccepted(), !status.isEmpty());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.root.get(), &drop);
    QCOMPARE(w.text("status_label"), status.isEmpty() ? QString("Select folders to begin") : status);
    const QString folder = status.isEmpty() ? QString() : top.filePath("Holiday");
    // A drop sets one folder only. The other has to stay empty, which would catch a drop that is
    // taken for both halves.
    QCOMPARE(w.app->state().input_folder(), upper_half ? folder : QString());
    QCOMPARE(w.app->state().output_folder(), upper_half ? QString() : folder);
}

// Presses START once with no folder and once with only the input folder, and expects the same box
// both times.
void WindowTest::missing_folders_box()
{
    QTemporaryDir somewhere;
    FakeTools tools;
    tools.add("ffmpeg", "echo ran >> '" + somewhere.filePath("ran").toUtf8() + "'");
    Window w;
    ModalAnswerer answerer;
    w.click("start_button");
    w.app->state().set_input_folder(somewhere.path());
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(2));
    for (const ModalAnswerer::Box &box : answerer.boxes()) {
        QCOMPARE(box.title, QString("Missing Folders"));
        QCOMPARE(box.text, QString("Please select both input and output folders!"));
        QCOMPARE(box.icon, QMessageBox::Warning);
    }
    QVERIFY(!QFile::exists(somewhere.filePath("ran"))); // no tool was run
}

// Each row pairs an ffmpeg script with an ffprobe script, of which at least one is unusable, and
// gives a part of the message that has to name the culprit.
void WindowTest::ffmpeg_not_found_box_data()
{
    // The two tools' scripts (empty: none on PATH), and what the line on
    // standard output and the box's details say.
    QTest::addColumn<QByteArray>("ffmpeg");
    QTest::addColumn<QByteArray>("ffprobe");
    QTest::addColumn<QString>("said");
    const QByteArray ffmpeg = "echo 'ffmpeg version fake'";
    const QByteArray ffprobe = "echo 'ffprobe version fake'";
    QTest::newRow("missing") << QByteArray() << ffprobe << "ffmpeg could not be started";
    // The script sleeps for 600 s, but the test lowers the check's limit to 300 ms, so this row
    // ends quickly.
    QTest::newRow("hangs past its limit")
        << QByteArray("exec sleep 600") << ffprobe << "\"ffmpeg -version\" did not answer in time";
    // Starts, but cannot run: every file of a batch would fail.
    QTest::newRow("exits 127 (a missing library)")
        << QByteArray("echo 'ffmpeg: error while loading shared libraries: libavdevice.so.59' >&2; exit 127") << ffprobe
        << "\"ffmpeg -version\" exited with status 127";
    // An exit status of 0 is not enough: what the program printed is judged as well, and quoted in
    // the message.
    QTest::newRow("another program of that name") << QByteArray("echo 'usage: ffmpeg [file]'; exit 0") << ffprobe
                                                  << "did not answer as FFmpeg (\"usage: ffmpeg [file]\")";
    // Without a probe every file would be encoded at its own size, its
    // tracks left to ffmpeg.
    QTest::newRow("no ffprobe") << ffmpeg << QByteArray() << "ffprobe could not be started";
    // From the "no ffprobe" row to this one and the two after it ffmpeg answers properly, so the
    // message has to be about ffprobe.
    QTest::newRow("ffprobe hangs past its limit")
        << ffmpeg << QByteArray("exec sleep 600") << "\"ffprobe -version\" did not answer in time";
    QTest::newRow("ffprobe exits 127")
        << ffmpeg << QByteArray("echo 'ffprobe: error while loading shared libraries: libavdevice.so.59' >&2; exit 127")
        << "\"ffprobe -version\" exited with status 127";
    QTest::newRow("another program named ffprobe")
        << ffmpeg << QByteArray("echo 'ffprobe 1.0'; exit 0") << "did not answer as FFmpeg's ffprobe (\"ffprobe 1.0\")";
    // Both named, ffmpeg first.
    QTest::newRow("neither") << QByteArray() << QByteArray() << "; ffprobe could not be started: ";
}

// Presses START with the tools of one row and expects a refusal that leaves nothing behind: no
// batch, no child process, no output and an untouched input folder.
void WindowTest::ffmpeg_not_found_box()
{
    QFETCH(QByteArray, ffmpeg);
    QFETCH(QByteArray, ffprobe);
    QFETCH(QString, said);
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    // Taken before the window exists and compared at the end, to show that a refused START leaves
    // the sources as they were.
    const auto before = snapshot(in.path());
    FakeTools tools(false);
    tools.link_real("sleep");
    if (!ffmpeg.isEmpty())
        tools.add("ffmpeg", ffmpeg);
    if (!ffprobe.isEmpty())
        tools.add("ffprobe", ffprobe);
    Window w;
    // Has to be set before START, as the check would otherwise run with its usual limit.
    set_limit(w.app->state(), &TimeLimits::encoder_check_ms, 300);
    w.set_folders(in.path(), out.path());
    LineRecorder lines;
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].title, QString("FFmpeg Not Found"));
    QCOMPARE(answerer.boxes()[0].icon, QMessageBox::Critical);
    QCOMPARE(answerer.boxes()[0].text, QString("FFmpeg is not installed or not in system PATH.\n\n"
                                               "Please install FFmpeg to use this program.\n"
                                               "Download from: https://ffmpeg.org/download.html"));
    // Which tool, and what it did, behind "Show Details...".
    QVERIFY2(answerer.boxes()[0].details.contains(said), qPrintable(answerer.boxes()[0].details));
    // The reason must also reach standard output, so that it can be read there when the box has
    // been closed.
    QVERIFY2(lines.any_contains("FFmpeg not found: ") && lines.any_contains(said),
             qPrintable(lines.lines().join('\n')));
    QVERIFY(!w.app->batch_running());
    QVERIFY(w.find<QPushButton>("start_button")->isEnabled());
    // In the hanging rows this shows that a tool past its limit is ended and not left to sleep on
    // for its 600 s.
    QVERIFY(child_pids().isEmpty());
    QCOMPARE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(snapshot(in.path()), before);
}

void WindowTest::batches_that_encode_nothing_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("no videos in the folder") << true;
    QTest::newRow("folder gone since it was chosen") << false;
}

// In the unreadable row the folder "in" is simply never created, so the window holds a path that
// leads nowhere, just as if the folder had been removed after it was chosen.
void WindowTest::batches_that_encode_nothing()
{
    QFETCH(bool, readable);
    QTemporaryDir parent, out;
    const QString in = parent.filePath("in");
    if (readable) {
        // Creates "in" together with a subfolder. Neither that subfolder nor the text file beside
        // it counts as a video, so the folder is readable and yet has nothing to encode.
        QVERIFY(QDir(parent.path()).mkpath("in/holiday"));
        QFile(QDir(in).filePath("notes.txt")).open(QIODevice::WriteOnly);
    }
    Window w;
    w.set_folders(in, out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1));
    const ModalAnswerer::Box box = answerer.boxes()[0];
    if (readable) {
        QCOMPARE(box.title, QString("No Videos Found"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, QString("No supported video files found.\n\n"
                                   "Supported formats: .mp4, .mov, .mkv, .avi, .m4v, .flv, .wmv, .webm"));
        QCOMPARE(w.text("status_label"), QString("No video files found in input folder!"));
    } else {
        QCOMPARE(box.title, QString("Cannot Read Input Folder"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The box gives the path and then the system's own words for the error, here those for a
        // path that does not exist.
        QCOMPARE(box.text, "The input folder cannot be read:\n\n" + in + "\n\nNo such file or directory");
        QCOMPARE(w.text("status_label"), QString("Not started: the input folder cannot be read."));
    }
    // With no file to count, the overall figure has to stay where it started.
    QCOMPARE(w.text("total_percent"), QString("0%"));
    QVERIFY(w.wait_until_idle());
}

// Chooses the folders and the maximum as a user would, then compares the texts recorded during the
// batch with the closing box, the bars and the files on disk.
void WindowTest::whole_batch_through_the_window()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("one.mp4")));
    // A space in the name and an extension in capitals: the file must be recognised all the same,
    // and its output still ends in "_encoded.mp4".
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("Two Words.MOV")));
    QVERIFY(QFile::copy(clip("matroska.mkv"), in.filePath("three.mkv")));
    const auto before = snapshot(in.path());

    Window w;
    // One file after another: the order of what the window shows is the point here.
    one_at_a_time(w.app->state());
    ModalAnswerer answerer;
    answerer.answer_folder(in.path());
    w.click("input_button");
    answerer.answer_folder(out.path());
    w.click("output_button");
    w.find<QComboBox>("resolution_list")->setCurrentText("720");

    // Read the real label each time the worker moves the overall bar; this
    // connection runs after the window's own.
    QStringList overall;
    // Filled by the second connection below, in the same way: the label is read after the window
    // has updated it, so these are the texts a user sees, not the values that were sent.
    QStringList statuses;
    connect(&w.app->display(), &BatchDisplay::total_progress_changed, w.root.get(),
            [&] { overall << w.text("total_percent"); });
    connect(&w.app->display(), &BatchDisplay::status_changed, w.root.get(),
            [&] { statuses << w.text("status_label"); });

    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    // The figures are rounded, not cut off: 1 of 3 is 33.3 and shows as 33%, 2 of 3 is 66.7 and
    // shows as 67%.
    QCOMPARE(overall, QStringList({"33%", "67%", "100%"}));
    // One line for each of the three files as it begins, and one for the end of the batch.
    QCOMPARE(statuses.size(), 4);
    QVERIFY(statuses[0].startsWith("Encoding 1/3: "));
    QVERIFY(statuses[2].startsWith("Encoding 3/3: "));
    QCOMPARE(statuses[3], QString("Complete! 3 videos encoded."));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    QCOMPARE(answerer.boxes()[0].icon, QMessageBox::Information);
    QCOMPARE(answerer.boxes()[0].text,
             "All videos processed!\n\nSuccessfully encoded: 3\nFailed: 0\n\nOutput folder: " + out.path());
    // The overall bar counts files, not per cent, so a full bar stands at 3 of 3 here.
    QCOMPARE(w.find<QProgressBar>("total_progress")->value(), 3);
    QCOMPARE(w.find<QProgressBar>("total_progress")->maximum(), 3);
    // The bar for the current file goes back to empty when the batch is over, while the overall
    // bar and its figure stay full.
    QCOMPARE(w.find<QProgressBar>("file_progress")->value(), 0);
    QCOMPARE(w.text("file_percent"), QString("0%"));
    QCOMPARE(w.text("total_percent"), QString("100%"));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(snapshot(in.path()), before);
    // QDir::Name sorts by character code, in which capitals come before small letters, so "Two
    // Words" leads although it would come last in a dictionary.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name),
             QStringList({"Two Words_encoded.mp4", "one_encoded.mp4", "three_encoded.mp4"}));
    const QJsonObject video = first_stream(probe_json(out.filePath("three_encoded.mp4")), "video");
    QCOMPARE(video.value("height").toInt(), 720);
}

// Runs the same input folder twice, with subfolders and without, and reads from the status lines
// and the output folder which files were taken.
void WindowTest::include_subfolders_mirrors_the_tree()
{
    // Two episodes of one name in two seasons, and a file at the top; the
    // box ticked, then unticked for a second batch that takes the top only.
    QTemporaryDir in, out;
    QVERIFY(QDir().mkpath(in.filePath("Season 1")) && QDir().mkpath(in.filePath("Season 2")));
    for (const char *name : {"top.mp4", "Season 1/e01.mp4", "Season 2/e01.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(name)));
    Window w;
    // One file after another: the order of what the window shows is the point here.
    one_at_a_time(w.app->state());
    w.set_folders(in.path(), out.path());
    auto *subfolders = w.find<QCheckBox>("subfolders_check");
    QVERIFY(!subfolders->isChecked());
    subfolders->click();
    QStringList statuses;
    connect(&w.app->display(), &BatchDisplay::status_changed, w.root.get(),
            [&] { statuses << w.text("status_label"); });
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    // Files at the top come before those in subfolders, and a name is shown with its path below
    // the input folder, which is what tells the two e01.mp4 apart.
    QCOMPARE(statuses, QStringList({"Encoding 1/3: top.mp4", "Encoding 2/3: Season 1/e01.mp4",
                                    "Encoding 3/3: Season 2/e01.mp4", "Complete! 3 videos encoded."}));
    // The outputs keep the subfolder of their source. In one flat folder both episodes would want
    // the name e01_encoded.mp4.
    for (const char *made : {"top_encoded.mp4", "Season 1/e01_encoded.mp4", "Season 2/e01_encoded.mp4"})
        QCOMPARE(video_size(out.filePath(made)), QSize(320, 180));

    // The closing box comes up while the worker may still be finishing, so the test waits before
    // it changes the settings for the next batch.
    QVERIFY(w.wait_until_idle());
    subfolders->click();
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(2, 120000));
    // The top file only, which the first batch finished.
    QCOMPARE(answerer.boxes()[1].text.section("\n\n", 1, 1),
             QString("Successfully encoded: 0\nFailed: 0\nAlready done: 1"));
}

// Encodes the same mix into two folders, first with the box unticked and then ticked, and tells a
// copy from an encode by hashing the video packets of source and output.
void WindowTest::copies_what_already_plays_on_a_tv()
{
    // Off at start: every picture encoded. Ticked: the playable pictures
    // copied, said on the status line, counted and explained in the box.
    QTemporaryDir in, out, off;
    const QList<CopyCase> cases = make_copy_mix(in.path());
    Window w;
    one_at_a_time(w.app->state());
    auto *copy = w.find<QCheckBox>("copy_playable_check");
    QVERIFY(copy);
    QCOMPARE(copy->text(), QString("Copy video that already plays on a TV"));
    QVERIFY(!copy->isChecked());
    QVERIFY(copy->geometry().top() > w.find<QWidget>("resolution_list")->geometry().bottom());
    w.set_folders(in.path(), off.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QVERIFY2(!answerer.boxes()[0].text.contains("Copied"), qPrintable(answerer.boxes()[0].text));
    QCOMPARE(answerer.boxes()[0].details, QString());
    for (const CopyCase &c : cases) {
        // completeBaseName() cuts off the last extension only, so "a.b.mkv" would be looked for as
        // "a.b_encoded.mp4".
        const QString output = off.filePath(QFileInfo(c.name).completeBaseName() + "_encoded.mp4");
        // The same hash on both sides would mean that the picture was passed through unchanged,
        // which must not happen to any file while the box is unticked.
        QVERIFY2(packets_md5(output, "v") != packets_md5(in.filePath(c.name), "v"), qPrintable(c.name));
    }

    QVERIFY(w.wait_until_idle());
    // A separate output folder keeps the first batch's finished files from being found and counted
    // as already done.
    w.set_folders(in.path(), out.path());
    copy->click();
    QStringList statuses;
    connect(&w.app->display(), &BatchDisplay::status_changed, w.root.get(),
            [&] { statuses << w.text("status_label"); });
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(2, 120000));
    const ShownBox box = answerer.boxes()[1];
    // The copied files are part of the six and not added to them: six sources, six successes, two
    // of which were copies.
    QCOMPARE(box.text.section("\n\n", 1, 1), QString("Successfully encoded: 6\nFailed: 0\nCopied as it was: 2"));
    for (const CopyCase &c : cases) {
        const QString output = out.filePath(QFileInfo(c.name).completeBaseName() + "_encoded.mp4");
        // Compares two truths, so it fails both when a file that should be copied was encoded and
        // when one that should be encoded was copied.
        QCOMPARE(packets_md5(output, "v") == packets_md5(in.filePath(c.name), "v"), c.copied);
        QVERIFY2(tv_policy_problem(output).isEmpty(), qPrintable(c.name + ": " + tv_policy_problem(output)));
        // A file appears in the details exactly when its case carries a note, so an explanation
        // too many fails as well as a missing one.
        QCOMPARE(box.details.contains(c.name + ": "), !c.note.isEmpty());
        if (!c.note.isEmpty())
            QVERIFY2(box.details.contains(c.name + ": " + c.note), qPrintable(box.details));
        // Its number, then what is done to it.
        const QStringList shown = statuses.filter(
            QRegularExpression("^\\w+ \\d/6: " + QRegularExpression::escape(c.name)));
        // A file may have more than one status line, and the last of them has to carry the right
        // verb. The name is escaped in the pattern because the dot in it would otherwise match any
        // character.
        QVERIFY2(!shown.isEmpty() && shown.last().startsWith(c.copied ? "Copying " : "Encoding "),
                 qPrintable(statuses.join(" | ")));
    }
}

// Mixes two good videos with three things that only look like videos by their names, and expects
// the good ones encoded and each of the others named with its reason.
void WindowTest::mixed_folder_names_every_failure()
{
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("long.mkv"), in.filePath("holiday.mkv")));
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("good.mp4")));
    // Fails on its content: the name has a supported extension, but ffmpeg cannot read the bytes
    // as a video.
    write_bytes(in.filePath("noise.mp4"), 20000);
    QFile(in.filePath("empty.mov")).open(QIODevice::WriteOnly);
    // A folder with a video's name is reported as a failure and not silently passed over, which is
    // why the count below is three and not two.
    QVERIFY(QDir(in.path()).mkdir("folder.mp4"));
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    const ModalAnswerer::Box box = answerer.boxes()[0];
    QCOMPARE(box.title, QString("Complete!"));
    QCOMPARE(box.text, "All videos processed!\n\nSuccessfully encoded: 2\nFailed: 3\n\nOutput folder: " + out.path());
    // One line per failed file, in listing order, each with its reason.
    QStringList details = box.details.split('\n');
    // Sorted here so that the comparison does not depend on the order in which the lines were
    // written.
    details.sort();
    QCOMPARE(details, QStringList({
                          "empty.mov: not a video ffmpeg can read (Invalid data found when processing input)",
                          "folder.mp4: not a regular file (a folder)",
                          "noise.mp4: not a video ffmpeg can read (Invalid data found when processing input)",
                      }));
    // Hidden files are listed too, so a partly written file left by one of the failures would show
    // up.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"good_encoded.mp4", "holiday_encoded.mp4"}));
}

// Holds the first window's encoder in the middle of its file while the second window asks for the
// same output name, and expects the second to fail at once instead of waiting or overwriting.
void WindowTest::two_windows_never_share_an_output()
{
    // Two windows with sources of one name and one output folder.
    QTemporaryDir in_a, in_b, out;
    // A few bytes are enough for a source here, since the scripts for ffprobe and the held encoder
    // never decode it.
    write_bytes(in_a.filePath("clip.mp4"), 64, 1);
    write_bytes(in_b.filePath("clip.mp4"), 64, 2);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    Window first, second;
    first.set_folders(in_a.path(), out.path());
    second.set_folders(in_b.path(), out.path());
    ModalAnswerer answerer;
    first.click("start_button");
    // The second START has to wait for this: until the first encoder is running, it is not certain
    // which window came first to the name.
    QVERIFY(encoder.wait_until_started());
    second.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1));
    // The first box to come up belongs to the second window, as the first window's batch is still
    // held.
    QCOMPARE(answerer.boxes()[0].text,
             "All videos processed!\n\nSuccessfully encoded: 0\nFailed: 1\n\nOutput folder: " + out.path());
    QCOMPARE(answerer.boxes()[0].details,
             "clip.mp4: another Kestrova (on host " + QSysInfo::machineHostName() + ") is writing clip_encoded.mp4");
    encoder.release();
    QVERIFY(answerer.wait_for_boxes(2));
    QVERIFY(answerer.boxes()[1].text.contains("Successfully encoded: 1\nFailed: 0"));
    // The held encoder writes the path of its source into its output, so the content shows whose
    // file this is.
    QCOMPARE(read_all(out.filePath("clip_encoded.mp4")), "video from " + in_a.filePath("clip.mp4").toUtf8());
    // Hidden files are included, so nothing that was written to claim the name may remain after
    // both batches.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"clip_encoded.mp4"});
}

// Presses START a second time while the encoder is held, and expects a notice and a first batch
// that goes on as if nothing had happened.
void WindowTest::start_during_a_batch_starts_nothing()
{
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(name)));
    FakeTools tools;
    HeldEncoder encoder(tools);
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(encoder.wait_until_started());
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].title, QString("Batch Running"));
    // The notice must not have ended the batch, whose encoder is still held at this point.
    QVERIFY(w.app->batch_running());
    encoder.release();
    QVERIFY(answerer.wait_for_boxes(2));
    QCOMPARE(answerer.boxes()[1].title, QString("Complete!"));
    // Exactly the two sources are counted, so the second START neither cut the batch short nor
    // queued the files again.
    QVERIFY(answerer.boxes()[1].text.contains("Successfully encoded: 2\nFailed: 0"));
}

// Two semaphores make the overlap certain: "held" tells the test that the worker has stopped, and
// "release" lets the worker go on once START has been pressed again.
void WindowTest::start_right_after_the_closing_box_begins_the_next_batch()
{
    // The worker is held just after it sent its closing box, so START comes
    // while its thread still runs, as a quick second Enter would.
    QTemporaryDir in, out;
    write_bytes(in.filePath("a.mp4"), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 1.0));
    // The script answers the version check first. For an encode, "for last; do :; done" runs
    // through all arguments and leaves the last one, the output path, in $last; then it prints one
    // line of progress and writes the file.
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done; printf 'frame=1 time=00:00:01.00\\r' >&2; printf 'video' > \"$last\"");
    Window w;
    w.set_folders(in.path(), out.path());
    QSemaphore held, release;
    // Counted in the worker's thread by the direct connection below, hence atomic.
    std::atomic<int> boxes_sent = 0;
    connect(
        &w.app->display(), &BatchDisplay::message_requested, w.root.get(),
        [&] {
            // Only the first box stops the worker. The second batch's box finds the counter at 1
            // and passes, or that batch would wait for a release that never comes.
            if (boxes_sent++ == 0) {
                held.release();
                release.acquire();
            }
        },
        Qt::DirectConnection);
    // The direct connection above runs in the thread that sends the signal, so it is the worker
    // that waits and not the window, which stays free to show the box.
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QVERIFY(held.tryAcquire(1, 60000));
    // The box has been answered, yet the worker still counts as running. This is the moment in
    // which START is pressed.
    QVERIFY(w.app->batch_running());
    w.click("start_button");
    // Must come after the click, or the worker might already be gone and the overlap would not be
    // tested. Without it the worker would stay blocked in acquire().
    release.release();
    QVERIFY(answerer.wait_for_boxes(2));
    QCOMPARE(answerer.boxes()[1].title, QString("Complete!"));
    QVERIFY(answerer.boxes()[1].text.contains("Successfully encoded: 1\nFailed: 0"));
    QVERIFY(w.wait_until_idle());
}

void WindowTest::encoder_check_leaves_the_window_answering_data()
{
    QTest::addColumn<QString>("slow"); // the tool whose "-version" answers only when let go
    QTest::newRow("ffmpeg") << "ffmpeg";
    QTest::newRow("ffprobe") << "ffprobe";
}

// Shows by a timer that the event loop turns while a tool's version check hangs, then lets the
// tool answer and expects the batch to follow by itself.
void WindowTest::encoder_check_leaves_the_window_answering()
{
    // "-version" on a cold disk: it answers only when let go.
    QFETCH(QString, slow);
    QTemporaryDir in, out, marks;
    write_bytes(in.filePath("a.mp4"), 64);
    // Two marker files link test and script: the script creates "checking" when it has been asked,
    // and the test creates "release" when it may answer.
    const QByteArray checking = marks.filePath("checking").toUtf8();
    const QByteArray release = marks.filePath("release").toUtf8();
    FakeTools tools;
    // Handles the version call only and leaves the script afterwards; any other call falls through
    // to what is appended behind it.
    const QByteArray slow_answer = "if [ \"$1\" = -version ]; then\n"
                                   "  touch '"
                                   + checking
                                   + "'\n"
                                     "  while [ ! -e '"
                                   + release
                                   + "' ]; do sleep 0.02; done\n"
                                     "  echo '"
                                   + slow.toUtf8()
                                   + " version fake'; exit 0\n"
                                     "fi\n";
    // The slow part goes in front of the normal script, for the tool this row names and not for
    // the other one.
    tools.add("ffprobe", (slow == "ffprobe" ? slow_answer : QByteArray()) + probe_script(320, 180, 1.0));
    tools.add("ffmpeg",
              (slow == "ffmpeg" ? slow_answer
                                : QByteArray("[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"))
                  + "for last; do :; done; printf 'video' > \"$last\"");
    Window w;
    set_limit(w.app->state(), &TimeLimits::encoder_check_ms, 600000); // only the answer ends it
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    auto *start = w.find<QPushButton>("start_button");
    w.click("start_button");
    // START returned while the check runs, and the event loop goes on.
    QVERIFY(w.app->checking_encoder());
    // START is disabled during the check, so a second press cannot begin a second check.
    QVERIFY(!start->isEnabled());
    // Makes sure that the script is really waiting before the event loop is put to the test.
    QTRY_VERIFY(QFile::exists(QString::fromUtf8(checking)));
    bool answered = false;
    // A timer of 0 ms fires only when the event loop gets to it, so "answered" stays false if the
    // window is blocked by the check.
    QTimer::singleShot(0, w.root.get(), [&] { answered = true; });
    QTRY_VERIFY(answered);
    // The check comes before the batch and does not count as part of it.
    QVERIFY(!w.app->batch_running());

    // Creating this file ends the script's loop, which looks for it every 20 ms.
    QFile(QString::fromUtf8(release)).open(QIODevice::WriteOnly);
    QVERIFY(answerer.wait_for_boxes(1));
    QCOMPARE(answerer.boxes()[0].title, QString("Complete!"));
    QVERIFY(answerer.boxes()[0].text.contains("Successfully encoded: 1\nFailed: 0"));
    QVERIFY(start->isEnabled());
}

void WindowTest::stop_during_the_check_starts_nothing()
{
    // ffmpeg -version that answers only when let go, and STOP meanwhile.
    QTemporaryDir in, out, marks;
    write_bytes(in.filePath("a.mp4"), 64);
    const QByteArray checking = marks.filePath("checking").toUtf8();
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 1.0));
    // This loop has no way out of its own, and the limit below is ten minutes, so the check can
    // end in time only because STOP ends it.
    tools.add("ffmpeg", "if [ \"$1\" = -version ]; then touch '" + checking
                            + "'; while :; do sleep 0.02; done; fi\n"
                              "for last; do :; done; printf 'video' > \"$last\"");
    Window w;
    set_limit(w.app->state(), &TimeLimits::encoder_check_ms, 600000);
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QCOMPARE(w.text("status_label"), QString("Checking ffmpeg and ffprobe..."));
    // STOP is pressed only once the script is running, so that there is a live process for it to
    // end.
    QTRY_VERIFY(QFile::exists(QString::fromUtf8(checking)));
    w.click("stop_button");
    // Read straight after the click with no waiting in between: STOP has to take effect before it
    // returns.
    QVERIFY(!w.app->checking_encoder());
    QVERIFY(!w.app->batch_running());
    QVERIFY(w.find<QPushButton>("start_button")->isEnabled());
    QCOMPARE(w.text("status_label"), QString("Stopped: the batch did not start"));
    // Nothing comes of it once the event loop has run: no box, no batch.
    bool answered = false;
    QTimer::singleShot(0, w.root.get(), [&] { answered = true; });
    QTRY_VERIFY(answered);
    QCOMPARE(answerer.boxes().size(), 0);
    // Checked a second time because a late answer from the check, delivered by the event loop,
    // could have replaced the text.
    QCOMPARE(w.text("status_label"), QString("Stopped: the batch did not start"));
    QVERIFY(entries(out.path()).isEmpty());
}

// Counts the version calls in a file that both scripts add a line to, so the number of lines tells
// how often the tools were really asked.
void WindowTest::tools_are_checked_once_a_program_run()
{
    // Each "-version" asked is noted. The second START finds both tools
    // as they were and asks neither; STOP right after it still starts
    // nothing; an ffmpeg replaced since has both asked again.
    QTemporaryDir in, out, marks;
    write_bytes(in.filePath("a.mp4"), 64);
    const QByteArray asked = marks.filePath("asked").toUtf8();
    FakeTools tools;
    // Notes the call and then goes on into the usual probe script, which gives the answer.
    tools.add("ffprobe", "[ \"$1\" = -version ] && echo ffprobe >> '" + asked + "'\n" + probe_script(320, 180, 1.0));
    const QByteArray ffmpeg = "[ \"$1\" = -version ] && echo ffmpeg >> '" + asked
                              + "' && echo 'ffmpeg version fake' && exit 0\n"
                                "for last; do :; done; printf 'video' > \"$last\"";
    tools.add("ffmpeg", ffmpeg);
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    // The empty part after the final line break is dropped: "ffmpeg\nffprobe\n" counts as 2, not
    // 3.
    const auto asked_of = [&] {
        return QString::fromUtf8(read_all(QString::fromUtf8(asked))).split('\n', Qt::SkipEmptyParts);
    };
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QVERIFY(w.wait_until_idle());
    QCOMPARE(asked_of().size(), 2);

    w.click("start_button");
    // Even when the tools need not be asked again, the batch does not begin inside the click. That
    // leaves a moment for STOP, which the next line uses.
    QVERIFY(w.app->checking_encoder());
    w.click("stop_button");
    QCOMPARE(w.text("status_label"), QString("Stopped: the batch did not start"));
    bool answered = false;
    QTimer::singleShot(0, w.root.get(), [&] { answered = true; });
    QTRY_VERIFY(answered);
    QVERIFY(!w.app->batch_running());
    // Still just the box of the first batch.
    QCOMPARE(answerer.boxes().size(), 1);

    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(2));
    QCOMPARE(answerer.boxes()[1].title, QString("Complete!"));
    QVERIFY(w.wait_until_idle());
    // Two batches have run and a third was stopped, yet each tool was asked once.
    QCOMPARE(asked_of().size(), 2);

    // A comment line at the top changes the file but not what it does, so the new calls can only
    // come from the file being seen as another one.
    tools.add("ffmpeg", "# updated\n" + ffmpeg);
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(3));
    QCOMPARE(answerer.boxes()[2].title, QString("Complete!"));
    // Two from the first START and two from this one. ffprobe is asked again as well, although
    // only ffmpeg was replaced.
    QCOMPARE(asked_of().size(), 4);
}

void WindowTest::pause_button_looks_the_same_batch_after_batch()
{
    // Its look was added to at the end of every batch, so a window left
    // open overnight with a watch-like use grew its style without end.
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    Window w;
    w.set_folders(in.path(), out.path());
    auto *pause = w.find<QPushButton>("pause_button");
    // Taken before the first batch, so each later comparison is with the untouched button and a
    // small change cannot add up from one batch to the next.
    const QString look = pause->styleSheet();
    ModalAnswerer answerer;
    for (int batch = 1; batch <= 3; ++batch) {
        w.click("start_button");
        // One answerer serves all three batches, so the number of boxes to wait for is the number
        // of the batch.
        QVERIFY(answerer.wait_for_boxes(batch));
        QVERIFY(w.wait_until_idle());
        QCOMPARE(pause->styleSheet(), look);
        QVERIFY(!pause->isEnabled());
    }
}

// Runs three files and then two, and stops the second batch at its first file to see what the
// overall bar shows before anything is finished.
void WindowTest::second_batch_keeps_the_overall_display_until_its_first_file()
{
    QTemporaryDir first, second, out, marks;
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), first.filePath(name)));
    for (const char *name : {"d.mp4", "e.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), second.filePath(name)));
    // The second batch's encoder waits for the test's word before it ends.
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 1.0));
    // The script waits for as long as the file "hold" exists. It does not exist during the first
    // batch, which therefore runs straight through.
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done\n"
                        "while [ -e '"
                            + marks.filePath("hold").toUtf8()
                            + "' ]; do sleep 0.02; done\n"
                              "printf 'video' > \"$last\"");
    Window w;
    ModalAnswerer answerer;
    w.app->state().set_output_folder(out.path());
    w.app->state().set_input_folder(first.path());
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1));
    QVERIFY(w.wait_until_idle());
    auto *total = w.find<QProgressBar>("total_progress");
    QCOMPARE(total->value(), 3);

    // Connected after the first batch, so the list holds the second batch's figures only.
    QStringList overall;
    connect(&w.app->display(), &BatchDisplay::total_progress_changed, w.root.get(),
            [&] { overall << w.text("total_percent"); });
    // Has to exist before START, or the first file could be finished before the bar is looked at.
    QFile(marks.filePath("hold")).open(QIODevice::WriteOnly);
    w.app->state().set_input_folder(second.path());
    w.click("start_button");
    QTRY_VERIFY(w.text("status_label").startsWith("Encoding 1/2"));
    // The bar has already been given the new batch's scale: 3 of 3 became 2 of 2, so it looks the
    // same although its numbers changed.
    QCOMPARE(total->maximum(), 2);
    QCOMPARE(total->value(), 2); // still full
    QCOMPARE(w.text("total_percent"), QString("100%"));
    QVERIFY(QFile::remove(marks.filePath("hold")));
    QVERIFY(answerer.wait_for_boxes(2));
    // One of two and two of two. A bar set back to empty at the start through this signal would
    // have put a "0%" in front.
    QCOMPARE(overall, QStringList({"50%", "100%"}));
    QCOMPARE(total->value(), 2);
}

// Destroys the window while its encoder is running and refuses to end politely, then checks that
// no process and no half-made file is left.
void WindowTest::closing_during_a_batch_ends_everything()
{
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(name)));
    // An output from earlier stands under the very name the batch wants to write.
    QFile old(out.filePath("a_encoded.mp4"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier encode") > 0);
    old.close();
    const auto before = snapshot(in.path());
    // An encoder that has begun its file and ignores the polite request to stop.
    FakeTools tools;
    // A signal that is ignored stays ignored across exec, so the sleep does not react to TERM
    // either and has to be killed.
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done; printf 'half' > \"$last\"\n"
                        "trap '' TERM; exec sleep 600");
    // Held by pointer so that the test can choose the moment at which the window is destroyed.
    auto w = std::make_unique<Window>();
    w->set_folders(in.path(), out.path());
    w->click("start_button");
    // The script becomes sleep only after it has written its half of a file, so seeing that
    // command means there is something to clean up.
    QTRY_VERIFY_WITH_TIMEOUT(child_commands().contains("sleep"), 30000);
    w.reset();
    // Checked with no waiting: when the destructor returns, the processes must already be gone.
    QVERIFY(child_pids().isEmpty());
    QCOMPARE(snapshot(in.path()), before);
    // The earlier output is as it was, and the half-written file is gone.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a_encoded.mp4"});
    // The script did write "half" to the path it was given, so the old text shows that the encoder
    // works on another path than the final one.
    QCOMPARE(read_all(out.filePath("a_encoded.mp4")), QByteArray("an earlier encode"));
}

// Builds one clip, makes two damaged copies of it in different ways, and checks that the details
// tell the two kinds of damage apart.
void WindowTest::damaged_sources_are_kept_and_named()
{
    // A 10 s Matroska file as an interrupted download leaves it (its first
    // half), and one with damage scattered through its middle. ffmpeg exits
    // with status 0 for both.
    QTemporaryDir in, out;
    const QString whole = in.filePath("whole.tmp");
    make_clip(whole, "testsrc2=s=160x90:r=25:d=10", 10, {"-c:v", "libx264", "-preset", "ultrafast", "-f", "matroska"});
    QByteArray bytes = read_all(whole);
    // Removed before the batch, so the two damaged files are all that the input folder holds.
    QVERIFY(QFile::remove(whole));
    QFile cut(in.filePath("cut.mkv"));
    QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(bytes.left(bytes.size() / 2)) > 0);
    cut.close();
    for (int spot = 0; spot < 60; ++spot) {
        // Spreads 60 spots evenly from one fifth to four fifths of the file. With 100000 bytes
        // they begin at 20000, 21000 and so on up to 79000, which leaves the beginning and the end
        // of the file whole.
        const qsizetype at = bytes.size() / 5 + spot * (bytes.size() * 3 / 5) / 60;
        // Overwrites 48 bytes at each spot with values worked out from the counters and not drawn
        // at random, so every run has the same damage.
        for (int i = 0; i < 48; ++i)
            bytes[at + i] = char((spot * 131 + i * 71) & 0xff);
    }
    QFile damaged(in.filePath("damaged.mkv"));
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write(bytes) > 0);
    damaged.close();

    Window w;
    ModalAnswerer answerer;
    w.set_folders(in.path(), out.path());
    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    const ModalAnswerer::Box box = answerer.boxes()[0];
    // Both outputs are kept and counted as encoded: they are all there is.
    QCOMPARE(box.title, QString("Complete!"));
    QVERIFY2(box.text.contains("Successfully encoded: 2\nFailed: 0"), qPrintable(box.text));
    const QStringList details = box.details.split('\n');
    // One line for each file, although neither of them is counted as failed.
    QCOMPARE(details.size(), 2);

    // The cut-off file is named with the length it really has.
    const QString cut_line = details.filter("cut.mkv: ").value(0);
    // Captures the last digit of the time. The clip is 10 s long and cut short, so the minutes and
    // the tens of seconds are always 0.
    const QRegularExpression ends(R"(^cut\.mkv: the source ends early, at 0:0(\d) of 0:10 )"
                                  R"(\(an incomplete download or a damaged file\?\)$)");
    const QRegularExpressionMatch at = ends.match(cut_line);
    QVERIFY2(at.hasMatch(), qPrintable(cut_line));
    const double kept =
        probe_json(out.filePath("cut_encoded.mp4")).value("format").toObject().value("duration").toString().toDouble();
    // The message gives whole seconds, rounded down: an output of 4.9 s has to be announced as
    // 0:04.
    QCOMPARE(at.captured(1).toInt(), int(kept));
    // Half of the bytes need not be half of the time, so the range is wide around 5 s. It still
    // rules out an output that is nearly empty or nearly complete.
    QVERIFY2(kept > 2 && kept < 8, qPrintable(QString::number(kept)));

    const QString damaged_line = details.filter("damaged.mkv: ").value(0);
    const QRegularExpression errors(R"(^damaged\.mkv: the source has (\d+) decoding errors; parts of the picture )"
                                    R"(or sound may be damaged$)");
    const QRegularExpressionMatch count = errors.match(damaged_line);
    QVERIFY2(count.hasMatch(), qPrintable(damaged_line));
    // The count in the message may not lie below the threshold from which such errors are taken as
    // a sign of damage.
    QVERIFY(count.captured(1).toInt() >= telling_decoding_errors);
    QVERIFY(QFileInfo(out.filePath("damaged_encoded.mp4")).size() > 0);
}

void WindowTest::finished_files_are_not_encoded_again()
{
    // START after a stopped, closed or killed batch: outputs an earlier run
    // finished from the same source with the same settings are left as they
    // are and counted apart; a changed source or another maximum is encoded
    // again.
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("one.mp4")));
    QVERIFY(QFile::copy(clip("matroska.mkv"), in.filePath("two.mkv")));
    Window w;
    w.set_folders(in.path(), out.path());
    // Runs one batch and compares its whole closing text. The counts are passed as the text that
    // follows "Successfully encoded: ", so an "Already done" line can be added where it is due. A
    // check that fails in here leaves the lambda only, not the test.
    const auto batch = [&](const QString &counts) {
        // A new answerer for each batch, so its box is always the first.
        ModalAnswerer answerer;
        w.click("start_button");
        QVERIFY(answerer.wait_for_boxes(1, 120000));
        QCOMPARE(answerer.boxes()[0].text,
                 "All videos processed!\n\nSuccessfully encoded: " + counts + "\n\nOutput folder: " + out.path());
        QVERIFY(w.wait_until_idle());
    };
    // Each output's file itself: one written again is a new file.
    const auto identities = [&] {
        QList<quint64> found;
        for (const char *name : {"one_encoded.mp4", "two_encoded.mp4"}) {
            struct stat info {
            };
            // A missing file is given as 0, which the first use below rules out for both outputs.
            const bool there = ::stat(QFile::encodeName(out.filePath(name)).constData(), &info) == 0;
            found << (there ? quint64(info.st_ino) : 0);
        }
        return found;
    };
    batch("2\nFailed: 0");
    const QList<quint64> first = identities();
    QVERIFY(!first.contains(0));

    batch("0\nFailed: 0\nAlready done: 2");
    // The same inode numbers as before: the outputs were not even replaced by equal ones.
    QCOMPARE(identities(), first);

    // A source changed since: that one only.
    QFile one(in.filePath("one.mp4"));
    // The file has to be open for its time to be set.
    QVERIFY(one.open(QIODevice::ReadWrite));
    // Only the modification time moves, by a minute, and the content stays the same. That alone
    // has to count as a changed source.
    QVERIFY(one.setFileTime(one.fileTime(QFileDevice::FileModificationTime).addSecs(60),
                            QFileDevice::FileModificationTime));
    one.close();
    batch("1\nFailed: 0\nAlready done: 1");
    QCOMPARE(identities()[1], first[1]);
    QVERIFY(identities()[0] != first[0]);

    // Another maximum shapes another output: both again.
    w.find<QComboBox>("resolution_list")->setCurrentText("720");
    // one.mp4 is small enough for either maximum, yet it is encoded again as well: the setting
    // itself is compared, not its effect on this file.
    batch("2\nFailed: 0");
    // Only the second output is compared, because the first was already replaced in the batch
    // before and would differ from the old number in any case.
    QVERIFY(identities()[1] != first[1]);
}

namespace {

// Qt's own texts in the language (its buttons), as the program installs
// them beside its own.
std::shared_ptr<QTranslator> install_qt_texts(const QString &language)
{
    // Held by a shared pointer because installTranslator() does not take ownership: the translator
    // has to live for as long as it is installed.
    auto qt = std::make_shared<QTranslator>();
    if (!qt->load(QLocale(language), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return {};
    // From here on Qt looks its texts up in this translator, so the pointer returned below is what
    // keeps them in place.
    QCoreApplication::installTranslator(qt.get());
    // The pointer handed out does not delete anything. When its last copy goes, the deleter first
    // removes the translator from the application, and only then is the captured "qt" given up and
    // the object freed.
    return std::shared_ptr<QTranslator>(qt.get(),
                                        [qt](QTranslator *) { QCoreApplication::removeTranslator(qt.get()); });
}

} // namespace

void WindowTest::a_batch_in_german_closes_in_german()
{
    // The closing box of a batch with a failure, read as a German user
    // reads it: its title, its counts, the folder line, the failure's
    // reason and Qt's details button, none of them in English.
    const TestTranslation german = test_translation("de");
    const auto qt_texts = install_qt_texts("de");
    QVERIFY2(qt_texts, "Qt's German texts (qtbase_de.qm, Debian: qt6-translations-l10n) are missing");
    // Both sets of texts are in place before the window is built, and as they are declared earlier
    // they also outlive it.
    const auto own_texts = german.install();
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("eins.mp4")));
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("zwei.mp4")));
    // The one file that must fail, so that the box has a reason to show and a details button.
    write_bytes(in.filePath("rauschen.mp4"), 20000);
    Window w;
    w.set_folders(in.path(), out.path());
    struct {
        QString title, text, details;
        QStringList buttons;
    } read;
    bool shown = false;
    // Reads the box while it is open, since the texts of its buttons are wanted too, and then
    // closes it as OK would.
    Dialogs::when_box_shown([&](QMessageBox &box) {
        read = {box.windowTitle(), box.text(), box.detailedText(), {}};
        for (QAbstractButton *button : box.buttons())
            read.buttons << button->text();
        shown = true;
        box.done(QMessageBox::Ok);
    });
    // The hook refers to local variables of this test. The guard removes it on every way out, also
    // when a failed check returns early.
    const auto no_more = qScopeGuard([] { Dialogs::when_box_shown({}); });
    w.click("start_button");
    QVERIFY(QTest::qWaitFor([&] { return shown; }, 120000));

    QCOMPARE(read.title, german.text("kestrova::BatchRun", "Complete!"));
    // Each arg() fills the lowest place still open: 2 goes to %1, 1 to %2, and the empty text to
    // %3, which has nothing to add in this batch.
    QCOMPARE(read.text,
             german.text("kestrova::BatchRun", "All videos processed!\n\nSuccessfully encoded: %1\nFailed: %2%3")
                     .arg(2)
                     .arg(1)
                     .arg(QString())
                 + "\n\n" + german.text("kestrova::BatchRun", "Output folder: %1").arg(out.path()));
    // Only the program's own words are translated. The part in brackets comes from ffmpeg and
    // stays in English.
    QCOMPARE(read.details, "rauschen.mp4: " + german.text("kestrova::FfmpegTools", "not a video ffmpeg can read")
                               + " (Invalid data found when processing input)");
    // Passing 2 as the count lets the translation choose its own plural form for %n.
    QTRY_COMPARE(w.text("status_label"),
                 QCoreApplication::translate("kestrova::BatchRun", "Complete! %n videos encoded.", nullptr, 2));
    // No line reads as the English box's (whatever the translation).
    const QStringList english = QStringList{"Complete!", "All videos processed!",        "Successfully encoded: 2",
                                            "Failed: 1", "Output folder: " + out.path(), "Complete! 2 videos encoded."};
    // Split into lines so that whole lines are compared. A German line that merely contains an
    // English word is not taken for one left over.
    const QStringList lines = (read.title + '\n' + read.text + '\n' + w.text("status_label")).split('\n');
    for (const QString &line : english)
        QVERIFY2(!lines.contains(line), qPrintable("English left: " + line));
    QVERIFY(read.details != "rauschen.mp4: not a video ffmpeg can read (Invalid data found when processing input)");
    // Qt's own button, in Qt's German.
    QVERIFY2(!read.buttons.contains("Show Details...") && read.buttons.size() == 2, qPrintable(read.buttons.join('|')));
}

void WindowTest::bars_fill_from_where_the_language_reads_data()
{
    QTest::addColumn<QString>("language");
    // One row for each language the program lists, so a new translation is tested without a change
    // here.
    for (const QString &language : kestrova_languages())
        QTest::newRow(qPrintable(language)) << language;
}

void WindowTest::bars_fill_from_where_the_language_reads()
{
    QFETCH(QString, language);
    // The translation says its direction, Qt mirrors the window by it, and
    // a bar a quarter full is filled at the side where reading starts:
    // the left, or the right in Arabic.
    const TestTranslation translation = test_translation(language);
    const auto texts = translation.install();
    // Lets the events set off by the new translator run before the direction is read.
    QCoreApplication::processEvents();
    QCOMPARE(QGuiApplication::layoutDirection(), translation.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    Window w;
    for (const char *name : {"file_progress", "total_progress"}) {
        auto *bar = w.find<QProgressBar>(name);
        QVERIFY(bar);
        bar->setValue(0);
        // A picture of the empty bar serves as the reference, so the test needs to know nothing
        // about the colours of the style.
        const QImage empty = bar->grab().toImage();
        bar->setValue(25);
        const QImage quarter = bar->grab().toImage();
        const int middle = quarter.height() / 2;
        // Looks at one point a tenth of the way in from each end, at mid height. On a bar 350 wide
        // these are x 35 and x 315, and a quarter filled covers about 87 pixels, enough to reach
        // one of them and not the other.
        const bool left_filled = quarter.pixel(quarter.width() / 10, middle) != empty.pixel(empty.width() / 10, middle);
        const bool right_filled = quarter.pixel(quarter.width() * 9 / 10, middle)
                                  != empty.pixel(empty.width() * 9 / 10, middle);
        // Exactly one end may have changed: neither would mean that nothing was drawn, and both
        // that the bar is filled too far.
        QVERIFY2(left_filled != right_filled, name);
        QCOMPARE(right_filled, translation.right_to_left);
    }
}

void WindowTest::stopped_long_file_can_resume()
{
    // STOP mid-way through a long file keeps its pieces, and the box says
    // so on a line of its own; the next START goes on from them.
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("long.mp4"), in.filePath("Trip.MP4")));
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    Window w;
    w.set_folders(in.path(), out.path());
    // Changes two values in a copy and hands the whole set back, so the other limits stay as they
    // were.
    TimeLimits limits = w.app->state().limits();
    limits.long_source_ms = 2000; // the 30 s clip is long, in pieces of a second
    limits.piece_ms = 1000;
    w.app->state().set_limits(limits);
    // The pieces are kept beside the output in a hidden folder named after it, with a list of them
    // in this file.
    const QString manifest = out.filePath(".Trip_encoded.mp4.resume/manifest");
    ModalAnswerer answerer;
    w.click("start_button");
    // A handshake: a piece of the long file is kept, then STOP.
    const auto kept = [&] { return QString::fromUtf8(read_all(manifest)).contains("\npiece "); };
    // Looks every 5 ms, for about a minute at most, so that STOP comes soon after the first piece
    // while most of the 30 are still to do. qWait() keeps the event loop going meanwhile.
    for (int i = 0; i < 12000 && !kept(); ++i)
        QTest::qWait(5);
    QVERIFY(kept());
    w.click("stop_button");
    QVERIFY(answerer.wait_for_boxes(1, 120000));
    QCOMPARE(answerer.boxes()[0].title, QString("Stopped"));
    // The interrupted file is counted as failed and also named as one that can be resumed.
    QCOMPARE(answerer.boxes()[0].text, QString("Encoding stopped.\n\nCompleted: 1\nFailed: 1\nCan resume: Trip.MP4"));
    QVERIFY(w.wait_until_idle());
    // An unfinished output never appears under the final name.
    QVERIFY(!QFileInfo::exists(out.filePath("Trip_encoded.mp4")));

    w.click("start_button");
    QVERIFY(answerer.wait_for_boxes(2, 120000));
    // a.mp4 was finished before the stop and is now passed over, so the one success is the long
    // file.
    QCOMPARE(answerer.boxes()[1].text.section("\n\n", 1, 1),
             QString("Successfully encoded: 1\nFailed: 0\nAlready done: 1"));
    QVERIFY(w.wait_until_idle());
    // With the output complete, the pieces are no longer needed, and only the two outputs may be
    // left.
    QCOMPARE(entries(out.path()), QStringList({"Trip_encoded.mp4", "a_encoded.mp4"}));
    const QJsonObject probe = probe_json(out.filePath("Trip_encoded.mp4"));
    // The length of the joined pieces has to match the source within a tenth of a second, so a
    // piece of 1 s that was lost or put in twice would be noticed.
    QVERIFY(std::abs(probe.value("format").toObject().value("duration").toString().toDouble() - 30) < 0.1);
}

// Supplies main() with a QApplication and runs the class. The moc file has to be included after it
// because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(WindowTest)
#include "test_window.moc"

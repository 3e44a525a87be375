#include "main_window.h"

#include "batch/file_progress.h"
#include "batch/ui_texts.h"
#include "batch/when_done.h"
#include "desktop/desktop_notice.h"
#include "desktop/keep_awake.h"
#include "desktop/power.h"
#include "desktop/taskbar_progress.h"
#include "dialogs.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace kestrova {

namespace {

// Qt ends the program with exit(1) when its connection to the display breaks
// (the X server or the Wayland compositor ended, a forwarded connection
// dropped), straight from its event loop, right after a line of its own.
// exit() would take Qt's objects and ours down under a batch still running:
// its encoder killed with the program and the file under way, the batch's
// folder and its lock left in the output folder, or a crash or a hang on the
// way out. That line is the cue: the batch is stopped first, as closing the
// window stops it but without painting, and the program then ends at once,
// with Qt's status.
std::atomic<EncoderApp *> app_on_display{nullptr};
QtMessageHandler next_message_handler = nullptr;

bool says_display_gone(const QString &message)
{
    return message.startsWith(QLatin1String("The X11 connection broke"))
           || message.startsWith(QLatin1String("The Wayland connection broke"));
}

void on_qt_message(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (next_message_handler)
        next_message_handler(type, context, message);
    static bool ending = false; // read and written on the UI thread only
    EncoderApp *const app = app_on_display.load();
    if (type != QtWarningMsg || !says_display_gone(message) || !app || QThread::currentThread() != app->thread()
        || ending)
        return;
    ending = true;
    const bool running = app->batch_running();
    const bool stopped = app->stop_without_display();
    if (running || !stopped) {
        std::fputs(stopped ? "Kestrova: the display has gone; the batch was stopped.\n"
                           : "Kestrova: the display has gone, and the batch did not stop in time; ending now.\n",
                   stderr);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

// The status line wraps at its width, but only where a line may break
// (between words, or between the characters of Chinese and Japanese text).
// A file or folder name without spaces wider than the line has nowhere to
// break: it would run past the label's edge and take the end of the
// sentence with it, which in "Encoding 3/40: ... and 1 more" is the count.
// So each such unbreakable run is shortened in its middle, keeping the
// name's start and its extension, and the words around it stay whole.
QString fitted_to_line(const QString &text, const QFontMetrics &metrics, int width)
{
    QString fitted;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = breaks.toNextBoundary();
        if (to < 0 || to > text.size())
            to = text.size();
        const QString run = text.mid(from, to - from);
        // The spaces a line breaks after take no room at its end.
        qsizetype kept = run.size();
        while (kept > 0 && run.at(kept - 1).isSpace())
            --kept;
        const QString word = run.left(kept);
        if (metrics.horizontalAdvance(word) > width)
            fitted += metrics.elidedText(word, Qt::ElideMiddle, width) + run.mid(kept);
        else
            fitted += run;
        from = to;
    }
    return fitted;
}

QFont font(int points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal);
    // Where Arial is missing, prefer a sans face of the same metrics.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// Sizes in average characters and text lines of the control's own font,
// plus room for the frame.
QSize text_box_size(const QFont &f, int characters, int lines)
{
    const QFontMetrics metrics(f);
    return {characters * metrics.averageCharWidth() + 12, lines * metrics.lineSpacing() + 10};
}

// Sized for so many characters and lines, or wider where the text (or
// another text it shows, alternates) needs it: a translation may be longer
// than the English text, and a button cannot wrap its text.
QPushButton *colour_button(const QString &text, const QFont &f, const QString &background, int characters, int lines,
                           const QStringList &alternates = {})
{
    auto *button = new QPushButton(text);
    button->setFont(f);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background-color: %1; border: 1px solid "
                                         "#555; border-radius: 2px; padding: 2px; }"
                                         "QPushButton:pressed { background-color: #555; }"
                                         // The style sheet hides the usual focus frame;
                                         // keyboard users still need to see where they are.
                                         "QPushButton:focus { border: 2px solid black; }")
                              .arg(background));
    QSize size = text_box_size(f, characters, qMax(lines, 1));
    const QFontMetrics metrics(f);
    QStringList shown_texts = alternates;
    shown_texts << text;
    for (const QString &shown : std::as_const(shown_texts)) {
        // The text, its padding and border, and as much room again beside.
        size.setWidth(qMax(size.width(), metrics.horizontalAdvance(shown) + 2 * (2 + 2) + 12));
    }
    if (lines > 0)
        button->setFixedSize(size);
    else
        button->setFixedWidth(size.width());
    return button;
}

// The percentage is shown by the label below the bar, not inside it.
QProgressBar *progress_bar()
{
    auto *bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedWidth(350);
    return bar;
}

QLabel *label(const QString &text, const QFont &f)
{
    auto *l = new QLabel(text);
    l->setFont(f);
    return l;
}

} // namespace

EncoderApp::EncoderApp(QWidget *root)
    : QObject(root)
    , root_(root)
    , session_(new BatchSession(
          [](WhenDone choice, QObject *context, std::function<void(const QString &)> done) {
              request_power(choice == WhenDone::ShutDown ? PowerAction::ShutDown : PowerAction::Sleep, context,
                            std::move(done));
          },
          this))
    , awake_(std::make_unique<KeepAwake>(
          //: Why the machine is kept awake, as the desktop lists it (power settings)
          tr("Encoding videos")))
    , taskbar_(std::make_unique<TaskbarProgress>(root, QStringLiteral("kestrova")))
    , notice_(std::make_unique<DesktopNotice>(root, QStringLiteral("kestrova")))
{
    static std::once_flag watching_the_display;
    std::call_once(watching_the_display, [] { next_message_handler = qInstallMessageHandler(on_qt_message); });
    app_on_display = this;
    build_window();
    // An output an earlier run finished from the same source with the same
    // settings (its stamp says so) is left as it is: START after a batch
    // was stopped, or the program closed, picks up where it left off.
    BatchOptions options = state().options();
    options.skip_done = true;
    state().set_options(options);
    connect_session();
}

void EncoderApp::connect_session()
{
    connect(session_, &BatchSession::status_changed, this, &EncoderApp::set_batch_status);
    connect(session_, &BatchSession::file_progress_changed, this, &EncoderApp::set_file_progress);
    connect(session_, &BatchSession::total_maximum_changed, this, &EncoderApp::set_total_maximum);
    connect(session_, &BatchSession::total_progress_changed, this, &EncoderApp::set_total_progress);
    connect(session_, &BatchSession::overall_changed, this, &EncoderApp::set_overall);
    connect(session_, &BatchSession::ended, this, &EncoderApp::batch_ended);
    connect(session_, &BatchSession::finished, this, &EncoderApp::show_idle);
    connect(session_, &BatchSession::check_failed, this, &EncoderApp::check_failed);
    connect(session_, &BatchSession::started, this, &EncoderApp::started);
    connect(session_, &BatchSession::paused_changed, this, [this](bool paused) {
        // The batch's own line comes back with RESUME, as it is by then.
        if (paused)
            held_status_ = status_;
        show_paused(paused);
    });
    // The paused line names the files running: a file can start or end
    // while paused (one being flushed finishes first).
    const auto running_changed = [this] {
        if (session_->paused())
            show_paused(true);
    };
    connect(session_, &BatchSession::file_started, this, running_changed);
    connect(session_, &BatchSession::file_finished, this, running_changed);
    connect(session_, &BatchSession::stopped_before_start, this, [this] { start_button_->setEnabled(true); });
    connect(session_, &BatchSession::publishing, this, [this](const QString &finishing) {
        emit waiting_for_publish();
        if (!painting_)
            return;
        //: Closing the window waits for file %1 to be written to the drive
        set_status(tr("Finishing %1…").arg(embedded_name(finishing)));
        // Painted now, not at a later turn of the loop: the wait may be
        // over before the window would otherwise have repainted, and the
        // user must see what closing waited for.
        status_label_->repaint();
    });
    connect(session_, &BatchSession::counted, this, [this](const QString &text) {
        if (countdown_box_)
            countdown_box_->setText(text);
    });
    connect(session_, &BatchSession::counted_down, this, [this](const QString &failure) {
        if (countdown_box_)
            countdown_box_->close();
        // The system said no (or nobody answered): the window says so
        // rather than a box nobody may be there to answer.
        if (!failure.isEmpty())
            set_status(failure);
    });
}

EncoderApp::~EncoderApp()
{
    end_for_good();
    EncoderApp *self = this;
    app_on_display.compare_exchange_strong(self, nullptr);
}

bool EncoderApp::stop_without_display()
{
    display_gone_ = true;
    session_->cancel_countdown();
    return shutdown();
}

void EncoderApp::end_for_good()
{
    // The countdown goes with the window: nobody is shut down by a program
    // that has been closed.
    session_->cancel_countdown();
    delete countdown_box_;
    if (!shutdown()) {
        // The worker still uses this object; going on would be a crash. The
        // encoder dies with us (it is tied to the worker thread's life).
        std::fputs("Kestrova: the batch did not stop in time; ending now.\n", stderr);
        std::_Exit(1);
    }
}

void EncoderApp::build_window()
{
    root_->setWindowTitle(QStringLiteral("Kestrova"));
    root_->resize(500, 620);
    root_->setMinimumSize(450, 580);

    auto *layout = new QVBoxLayout(root_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto add = [layout](QWidget *control, const char *object_name, int above, int below) {
        control->setObjectName(QLatin1String(object_name));
        layout->addSpacing(above);
        layout->addWidget(control, 0, Qt::AlignHCenter);
        layout->addSpacing(below);
    };

    add(label(QStringLiteral("Kestrova"), font(16, true)), "title_label", 15, 15);
    add(label(tr("Simple video re-encoder for TV/Computer playback"), font(9)), "subtitle_label", 5, 5);

    status_label_ = new QLabel(tr("Select folders to begin"));
    status_label_->setStyleSheet(QStringLiteral("color: blue;"));
    status_label_->setWordWrap(true);
    status_label_->setAlignment(Qt::AlignHCenter);
    // Lines wrap at 400 pixels; a fixed box keeps the layout from guessing a
    // narrower width for wrapped text, and centred text looks the same.
    status_label_->setFixedWidth(400);
    add(status_label_, "status_label", 5, 5);

    //: A button of two lines at most, about 35 characters wide
    auto *input_button = colour_button(tr("Select Input Folder (Videos to Encode)"), font(10, true),
                                       QStringLiteral("#4CAF50"), 35, 2);
    connect(input_button, &QPushButton::clicked, this, &EncoderApp::select_input);
    add(input_button, "input_button", 5, 0);

    // Off at start: the window takes the input folder's own files, as it
    // always has, until asked for the whole tree. Read when a batch starts.
    auto *subfolders = new QCheckBox(tr("Include subfolders"));
    subfolders->setFont(font(9));
    connect(subfolders, &QCheckBox::toggled, this, [this](bool on) {
        BatchOptions options = state().options();
        options.recursive = on;
        state().set_options(options);
    });
    add(subfolders, "subfolders_check", 2, 5);

    //: A button of two lines at most, about 35 characters wide
    auto *output_button = colour_button(tr("Select Output Folder (Where to Save)"), font(10, true),
                                        QStringLiteral("#2196F3"), 35, 2);
    connect(output_button, &QPushButton::clicked, this, &EncoderApp::select_output);
    add(output_button, "output_button", 5, 5);

    auto *resolution_label = label(tr("Maximum Resolution:"), font(10));
    add(resolution_label, "resolution_label", 10, 0);
    resolution_list_ = new QComboBox;
    resolution_label->setBuddy(resolution_list_); // read as the list's label
    resolution_list_->setFont(font(10));
    resolution_list_->addItems({QStringLiteral("1080"), QStringLiteral("720")});
    resolution_list_->setEditable(false);
    resolution_list_->setFixedWidth(text_box_size(font(10), 10, 1).width() + 20);
    connect(resolution_list_, &QComboBox::currentTextChanged, this,
            [this](const QString &choice) { state().set_resolution_choice(choice); });
    add(resolution_list_, "resolution_list", 5, 5);

    // Off at start, never remembered: every picture is encoded, as it
    // always was, until asked. Read when a batch starts.
    auto *copy_playable = new QCheckBox(tr("Copy video that already plays on a TV"));
    copy_playable->setFont(font(9));
    connect(copy_playable, &QCheckBox::toggled, this, [this](bool on) {
        BatchOptions options = state().options();
        options.copy_playable = on;
        state().set_options(options);
    });
    add(copy_playable, "copy_playable_check", 0, 5);

    add(label(tr("Current File Progress"), font(9)), "file_progress_label", 10, 0);
    file_progress_ = progress_bar();
    add(file_progress_, "file_progress", 0, 0);
    file_percent_ = label(percent_text(0), font(9));
    add(file_percent_, "file_percent", 0, 0);

    add(label(tr("Overall Progress"), font(9)), "total_progress_label", 10, 0);
    total_progress_ = progress_bar();
    add(total_progress_, "total_progress", 0, 0);
    total_percent_ = label(percent_text(0), font(9));
    add(total_percent_, "total_percent", 0, 0);
    // The estimate is plain text like the other labels, so screen readers
    // read it; empty until there is one, and again once the batch ends.
    time_left_ = label(QString(), font(9));
    add(time_left_, "time_left", 0, 0);

    // What the machine does once a batch is done; "Do nothing" at every
    // start of the program, never remembered: a machine that shut itself
    // down after last night's batch must not do so again unasked.
    auto *when_done_label = label(
        //: What the machine does once the batch is done: a label before the list "Do nothing", "Sleep", "Shut down"
        tr("When done:"), font(10));
    when_done_label->setObjectName(QStringLiteral("when_done_label"));
    when_done_list_ = new QComboBox;
    when_done_list_->setObjectName(QStringLiteral("when_done_list"));
    when_done_label->setBuddy(when_done_list_);
    when_done_list_->setFont(font(10));
    for (const WhenDone choice : {WhenDone::Nothing, WhenDone::Sleep, WhenDone::ShutDown})
        when_done_list_->addItem(when_done_choice(choice), int(choice));
    auto *when_done_row = new QHBoxLayout;
    when_done_row->addStretch(1);
    when_done_row->addWidget(when_done_label);
    when_done_row->addSpacing(5);
    when_done_row->addWidget(when_done_list_);
    when_done_row->addStretch(1);
    layout->addSpacing(8);
    layout->addLayout(when_done_row);

    //: The main button; capitals where the language has them. Two lines at most, about 20 characters wide
    start_button_ = colour_button(tr("START ENCODING"), font(12, true), QStringLiteral("#FF9800"), 20, 2);
    connect(start_button_, &QPushButton::clicked, this, &EncoderApp::start);
    add(start_button_, "start_button", 10, 10);

    // PAUSE beside STOP, usable only while a batch runs. A row of the
    // layout, not a widget of its own, so that a screen reader finds both
    // buttons among the window's controls as it finds START.
    //: Holds the batch where it is; capitals where the language has them. One line, about 15 characters
    pause_button_ = colour_button(tr("PAUSE"), font(10, true), QStringLiteral("#607D8B"), 15, 0, {tr("RESUME")});
    pause_button_->setObjectName(QStringLiteral("pause_button"));
    // Greyed while there is no batch to pause.
    pause_button_->setStyleSheet(pause_button_->styleSheet()
                                 + QStringLiteral("QPushButton:disabled { background-color: #B0BEC5; }"));
    pause_button_->setEnabled(false);
    connect(pause_button_, &QPushButton::clicked, this, &EncoderApp::pause_or_resume);
    //: Ends the batch early; capitals where the language has them. One line, about 15 characters
    auto *stop_button = colour_button(tr("STOP"), font(10, true), QStringLiteral("red"), 15, 0);
    stop_button->setObjectName(QStringLiteral("stop_button"));
    connect(stop_button, &QPushButton::clicked, this, &EncoderApp::abort);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(pause_button_);
    row->addSpacing(10);
    row->addWidget(stop_button);
    row->addStretch(1);
    layout->addSpacing(5);
    layout->addLayout(row);
    layout->addSpacing(5);

    layout->addStretch(1);

    // Labels and buttons are read by their text, which for the status line
    // and the two percentages is the information itself: a fixed accessible
    // name would hide it, and Qt announces a label's new text only while it
    // has none. The list and the bars show no text of their own.
    //: What a screen reader calls the list of resolutions (the label "Maximum Resolution:" without its colon)
    resolution_list_->setAccessibleName(tr("Maximum Resolution"));
    //: What a screen reader calls the "When done:" list (the label without its colon)
    when_done_list_->setAccessibleName(tr("When done"));
    file_progress_->setAccessibleName(tr("Current File Progress"));
    total_progress_->setAccessibleName(tr("Overall Progress"));

    // A translation may need more room than the English window has: the
    // window grows to hold its controls rather than cut any of them.
    const QSize needed = layout->minimumSize();
    root_->setMinimumSize(root_->minimumSize().expandedTo(needed));
    root_->resize(root_->size().expandedTo(needed));
}

void EncoderApp::select_input()
{
    const QString folder = Dialogs::choose_folder(root_,
                                                  //: The title of the folder chooser
                                                  tr("Select Input Folder with Videos"));
    if (!folder.isEmpty())
        set_input_folder(folder);
}

void EncoderApp::select_output()
{
    const QString folder = Dialogs::choose_folder(root_,
                                                  //: The title of the folder chooser
                                                  tr("Select Output Folder"));
    if (!folder.isEmpty())
        set_output_folder(folder);
}

void EncoderApp::set_input_folder(const QString &folder)
{
    state().set_input_folder(folder);
    //: The status line once the input folder is chosen; %1 is the folder's name
    set_status(tr("Input: %1").arg(embedded_name(QFileInfo(folder).fileName())));
}

void EncoderApp::set_output_folder(const QString &folder)
{
    state().set_output_folder(folder);
    //: The status line once the output folder is chosen; %1 is the folder's name
    set_status(tr("Output: %1").arg(embedded_name(QFileInfo(folder).fileName())));
}

bool EncoderApp::batch_running() const
{
    return session_->running();
}

bool EncoderApp::checking_encoder() const
{
    return session_->checking();
}

void EncoderApp::start()
{
    // A worker that has told its batch's end is only tidying up (its private
    // folders, its locks): a START right after the closing box begins the
    // next batch, which waits for that before it starts.
    if (session_->running() && !session_->told_end()) {
        //: The title of the box START shows while a batch runs
        Dialogs::show_box(root_, QMessageBox::Information, tr("Batch Running"),
                          //: STOP is the button's text
                          tr("A batch is already running.\n\n"
                             "Wait for it to finish, or press STOP to end it."));
        return;
    }
    if (session_->checking())
        return; // START is disabled while the check runs
    // Someone is here and wants another batch: no sleep, no shutdown.
    if (countdown_box_)
        countdown_box_->close();
    session_->cancel_countdown();
    if (state().input_folder().isEmpty() || state().output_folder().isEmpty()) {
        Dialogs::show_box(root_, QMessageBox::Warning, tr("Missing Folders"),
                          tr("Please select both input and output folders!"));
        return;
    }
    // The window keeps answering while the check runs; START waits for it.
    start_button_->setEnabled(false);
    status_before_check_ = status_;
    session_->start();
}

void EncoderApp::check_failed(const QString &why_not)
{
    start_button_->setEnabled(true);
    set_status(status_before_check_);
    // Which tool failed, and how, behind "Show Details...".
    Dialogs::show_box(root_, QMessageBox::Critical, tr("FFmpeg Not Found"),
                      //: PATH is the name of the system's setting, not a word to translate
                      tr("FFmpeg is not installed or not in system PATH.\n\n"
                         "Please install FFmpeg to use this program.\n"
                         "Download from: https://ffmpeg.org/download.html"),
                      why_not);
}

void EncoderApp::started()
{
    start_button_->setEnabled(true);
    // The machine stays awake until the worker ends, however the batch ends.
    awake_->busy();
    pause_button_->setEnabled(true);
}

void EncoderApp::show_idle()
{
    session_->resume();
    // Greyed by its style sheet's disabled rule, set once with the button.
    pause_button_->setEnabled(false);
    awake_->idle();
    taskbar_->hide();
    time_left_->clear();
    set_title(QStringLiteral("Kestrova"));
}

void EncoderApp::set_title(const QString &title)
{
    if (root_->windowTitle() == title)
        return;
    root_->setWindowTitle(title);
    // Qt does not tell assistive technology that a window's title changed,
    // and screen readers keep the name they read first; tell them.
    QAccessibleEvent changed(root_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void EncoderApp::abort()
{
    // STOP while START is still checking the encoder: no batch begins, and
    // the session says so.
    const bool checking = session_->checking();
    session_->stop();
    if (!checking)
        //: The status line after STOP, until the batch has ended
        set_status(tr("Stopping..."));
}

void EncoderApp::pause_or_resume()
{
    if (session_->paused()) {
        session_->resume();
        awake_->busy();
    } else if (session_->pause()) {
        // The machine may sleep while nothing is being encoded.
        awake_->idle();
    }
}

void EncoderApp::show_paused(bool paused)
{
    //: PAUSE once pressed: goes on with the batch. One line, about 15 characters
    pause_button_->setText(paused ? tr("RESUME") : tr("PAUSE"));
    taskbar_->set_paused(paused);
    if (!paused) {
        set_status(held_status_);
        return;
    }
    const std::map<int, QString> &running_files = session_->running_files();
    if (running_files.empty()) {
        set_status(tr("Paused"));
        return;
    }
    // The earliest file still running, as the batch's own line names it.
    const auto &[number, name] = *running_files.begin();
    const int more = int(running_files.size()) - 1;
    if (more == 0)
        //: The status line while paused: file %1 of %2, %3 is its name (as in "Encoding %1/%2: %3")
        set_status(tr("Paused %1/%2: %3").arg(number).arg(session_->total()).arg(embedded_name(name)));
    else
        //: The status line while paused with several files at once (as in "Encoding %1/%2: %3 and %n more")
        set_status(tr("Paused %1/%2: %3 and %n more", nullptr, more)
                       .arg(number)
                       .arg(session_->total())
                       .arg(embedded_name(name)));
}

bool EncoderApp::shutdown()
{
    const bool had_worker = session_->has_worker();
    if (session_->closing())
        return false;
    // Painting, the window keeps answering while closing waits; otherwise
    // (never shown, being destroyed, or its display gone) it waits on the
    // worker itself.
    painting_ = root_->isVisible() && !display_gone_;
    const bool ended = session_->shutdown(painting_);
    painting_ = false;
    if (ended && had_worker) {
        // The window is going away: only what outlives it is put back.
        awake_->idle();
        taskbar_->hide();
    }
    return ended;
}

void EncoderApp::set_status(const QString &status)
{
    status_ = status;
    const QString shown = fitted_to_line(status, status_label_->fontMetrics(), status_label_->contentsRect().width());
    status_label_->setText(shown);
    // The name whole for whoever points at it, and for a screen reader,
    // which reads a label's tool tip as its description.
    status_label_->setToolTip(shown == status ? QString() : status);
    // The layout asks a wrapping label's height for the window's width, not
    // for the label's own 400 pixels, and so gives one line where the text
    // needs two or three: the end of the sentence would be cut off. The
    // label asks for its own height itself.
    status_label_->setMinimumHeight(status_label_->heightForWidth(status_label_->width()));
}

void EncoderApp::set_batch_status(const QString &status)
{
    // While paused the line says so; the batch's own line comes back with
    // RESUME, as it is by then.
    if (session_->paused())
        held_status_ = status;
    else
        set_status(status);
}

void EncoderApp::set_file_progress(int value, const QString &text)
{
    file_progress_->setValue(value);
    file_percent_->setText(text);
    // Each step is painted as it comes, not only once a burst of them has
    // been taken in.
    file_progress_->repaint();
    file_percent_->repaint();
}

void EncoderApp::set_total_maximum(int maximum)
{
    // A new batch changes the maximum at once but keeps the last batch's
    // value until its own first file ends. QProgressBar would empty itself
    // for a value above the new maximum; show it full instead.
    const int value = total_progress_->value();
    total_progress_->setMaximum(maximum);
    if (value > maximum)
        total_progress_->setValue(maximum);
}

void EncoderApp::set_total_progress(int value, const QString &text)
{
    total_progress_->setValue(value);
    total_percent_->setText(text);
    total_progress_->repaint();
    total_percent_->repaint();
}

void EncoderApp::set_overall(double fraction, const QString &time_left)
{
    // Finer than the overall label, which moves only as files end: the
    // title and the taskbar follow the running file too.
    const QString percent = percent_text(fraction * 100);
    //: The window's title during a batch: %1 is how far it is ("45%")
    set_title(tr("%1 — Kestrova").arg(percent));
    taskbar_->show(fraction);
    time_left_->setText(time_left);
}

void EncoderApp::batch_ended(const BatchSummary &summary)
{
    const BatchDisplay::Outcome outcome = summary.outcome;
    if (outcome == BatchDisplay::Outcome::Complete)
        when_done();
    // Told only to a user who is elsewhere: the closing box is enough for one
    // looking at the window. A batch that never began has its error box.
    if (!root_->isActiveWindow() && outcome != BatchDisplay::Outcome::CouldNotStart) {
        QString body;
        if (outcome == BatchDisplay::Outcome::NothingToDo) {
            //: The desktop notice at the end of a batch that found nothing to encode
            body = tr("No supported video files found.");
        } else {
            //: The desktop notice at a batch's end: %n videos were encoded, %1 failed
            body = counted_text("kestrova::EncoderApp", "%n videos encoded, %1 failed", nullptr, summary.encoded)
                       .arg(summary.failed);
        }
        notice_->notify(closing_title(summary), body);
    }
    show_idle();
    Dialogs::show_box(root_,
                      closing_kind(summary) == BatchDisplay::MessageKind::Error ? QMessageBox::Critical
                                                                                : QMessageBox::Information,
                      closing_title(summary), closing_text(summary), closing_details(summary));
}

void EncoderApp::when_done()
{
    const auto choice = WhenDone(when_done_list_->currentData().toInt());
    if (choice == WhenDone::Nothing)
        return;
    // Beside the closing box, not after it: the countdown runs whether or
    // not anyone answers that box, and Cancel ends it even while that box is
    // up. So it is a window of its own: a box with the main window as its
    // parent would be blocked by the closing box, which is modal to it.
    countdown_box_ = new QMessageBox(QMessageBox::Information, QStringLiteral("Kestrova"),
                                     when_done_countdown(choice, 60), QMessageBox::Cancel);
    countdown_box_->setObjectName(QStringLiteral("when_done_box"));
    countdown_box_->setWindowModality(Qt::NonModal);
    countdown_box_->setAttribute(Qt::WA_DeleteOnClose);
    connect(countdown_box_, &QMessageBox::finished, session_, &BatchSession::cancel_countdown);
    connect(countdown_box_, &QObject::destroyed, this, [this] { countdown_box_ = nullptr; });
    countdown_box_->show();
    session_->count_down(choice, 60);
}

MainWindow::MainWindow()
    : app_(new EncoderApp(this))
{
    setAcceptDrops(true);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A second close while the first waits for a file to reach the drive:
    // the first one ends the program.
    if (app_->closing()) {
        event->ignore();
        return;
    }
    app_->end_for_good();
    QWidget::closeEvent(event);
}

namespace {

// The folder a drop names: a folder itself, or the folder a file is in.
QString dropped_folder(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        if (info.isDir())
            return QDir::cleanPath(info.absoluteFilePath());
        if (info.exists())
            return info.absolutePath();
    }
    return {};
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!dropped_folder(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString folder = dropped_folder(event->mimeData());
    if (folder.isEmpty())
        return;
    // As the choosers do, during a batch too: the output folder applies from
    // the next file, the input folder from the next batch.
    if (event->position().y() < height() / 2.0)
        app_->set_input_folder(folder);
    else
        app_->set_output_folder(folder);
    event->acceptProposedAction();
}

} // namespace kestrova

// What a batch tells the desktop, through the real window and a real
// session bus (CTest starts the test under dbus-run-session): keeping the
// machine awake, the notice when a batch ends unwatched, the progress on the
// taskbar, and the sleep or shutdown asked of the login manager when a batch
// is done (a stand-in on the same private bus, which the program is made to
// take for its system bus). A fake desktop on its own bus connection answers as the
// desktop portal, the screen saver or the notification server would, writes
// down every call it gets, and listens for the launcher entry's signals.

#include "support/test_support.h"
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

#include <csignal>
#include <memory>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

QStringList calls; // what the fake desktop was asked, in order

class PortalRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    explicit PortalRequest(QString path)
        : path_(std::move(path))
    {
    }
public slots:
    void Close() { calls << "portal Close " + path_; }

private:
    QString path_;
};

class Portal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    explicit Portal(QDBusConnection bus)
        : bus_(bus)
    {
    }
public slots:
    QDBusObjectPath Inhibit(const QString &, uint flags, const QVariantMap &options)
    {
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1").arg(++made_);
        auto *request = new PortalRequest(path);
        request->setParent(this);
        bus_.registerObject(path, request, QDBusConnection::ExportAllSlots);
        calls << QStringLiteral("portal Inhibit flags=%1 reason=%2 -> %3")
                     .arg(flags)
                     .arg(options.value("reason").toString(), path);
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection bus_;
    int made_ = 0;
};

class ScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        calls << "screen saver Inhibit " + application + ": " + reason + " -> 7";
        return 7;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("screen saver UnInhibit %1").arg(cookie); }
};

class Notifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public slots:
    uint Notify(const QString &application, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &, const QVariantMap &hints, int)
    {
        const uint id = replaces ? replaces : ++made_;
        calls << QStringLiteral("notify %1 replaces=%2 icon=%3 entry=%4: %5 / %6 -> %7")
                     .arg(application)
                     .arg(replaces)
                     .arg(icon, hints.value("desktop-entry").toString(), summary, body)
                     .arg(id);
        return id;
    }

private:
    uint made_ = 0;
};

// The login manager, as logind answers on the system bus: whether it may,
// then the request. What it answers to "Can..." is set by the test.
class LoginManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QString verdict = QStringLiteral("yes");
public slots:
    QString CanPowerOff()
    {
        calls << "login CanPowerOff";
        return verdict;
    }
    QString CanSuspend()
    {
        calls << "login CanSuspend";
        return verdict;
    }
    void PowerOff(bool interactive)
    {
        calls << "login PowerOff interactive=" + QString(interactive ? "true" : "false");
    }
    void Suspend(bool interactive) { calls << "login Suspend interactive=" + QString(interactive ? "true" : "false"); }
};

// The stand-in on the private bus the program takes for its system bus.
class FakeLogin
{
public:
    FakeLogin()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake login")))
    {
        calls.clear();
        bus_.registerObject("/org/freedesktop/login1", &manager, QDBusConnection::ExportAllSlots);
        QVERIFY(bus_.registerService("org.freedesktop.login1"));
    }
    ~FakeLogin()
    {
        bus_.unregisterService("org.freedesktop.login1");
        bus_.unregisterObject("/org/freedesktop/login1");
        QDBusConnection::disconnectFromBus(QStringLiteral("fake login"));
    }
    LoginManager manager;
    // What the login manager was asked, in order.
    static QStringList asked() { return calls.filter(QRegularExpression("^login ")); }

private:
    QDBusConnection bus_;
};

// The taskbar's side: every launcher entry update, as "progress visible".
class Launcher : public QObject
{
    Q_OBJECT
public:
    QStringList updates;
public slots:
    void Update(const QString &application, const QVariantMap &properties)
    {
        updates << QStringLiteral("%1 %2 %3")
                       .arg(application)
                       .arg(properties.value("progress").toDouble())
                       .arg(properties.value("progress-visible").toBool() ? "visible" : "hidden");
    }
};

// The desktop's side, on a bus connection of its own as another program's would be.
class FakeDesktop
{
public:
    enum Kind { WithPortal, ScreenSaverOnly, Nobody, WithNotices };
    explicit FakeDesktop(Kind kind)
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake desktop")))
        , portal_(bus_)
    {
        calls.clear();
        if (kind == WithPortal) {
            bus_.registerObject("/org/freedesktop/portal/desktop", &portal_, QDBusConnection::ExportAllSlots);
            QVERIFY(bus_.registerService("org.freedesktop.portal.Desktop"));
        }
        if (kind != Nobody) {
            bus_.registerObject("/org/freedesktop/ScreenSaver", &screen_saver_, QDBusConnection::ExportAllSlots);
            QVERIFY(bus_.registerService("org.freedesktop.ScreenSaver"));
        }
        if (kind == WithNotices) {
            bus_.registerObject("/org/freedesktop/Notifications", &notifications_, QDBusConnection::ExportAllSlots);
            QVERIFY(bus_.registerService("org.freedesktop.Notifications"));
        }
        QVERIFY(bus_.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update", &launcher,
                             SLOT(Update(QString, QVariantMap))));
    }
    Launcher launcher;
    ~FakeDesktop()
    {
        bus_.unregisterService("org.freedesktop.portal.Desktop");
        bus_.unregisterService("org.freedesktop.ScreenSaver");
        bus_.unregisterService("org.freedesktop.Notifications");
        bus_.unregisterObject("/org/freedesktop/Notifications");
        bus_.unregisterObject("/org/freedesktop/portal/desktop", QDBusConnection::UnregisterTree);
        bus_.unregisterObject("/org/freedesktop/ScreenSaver");
        QDBusConnection::disconnectFromBus(QStringLiteral("fake desktop"));
    }

private:
    QDBusConnection bus_;
    Portal portal_;
    ScreenSaver screen_saver_;
    Notifications notifications_;
};

// The program's system bus is this private session bus, where a stand-in
// plays the login manager: no test ever asks the real machine to sleep or
// shut down. Set before main, as libdbus reads every bus address once, at
// its first connection to any bus.
[[maybe_unused]] const bool system_bus_is_private = [] {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/kestrova-test");
    else
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    return true;
}();

const QString portal_inhibit =
    "portal Inhibit flags=12 reason=Encoding videos -> /org/freedesktop/portal/desktop/request/1";
const QString portal_close = "portal Close /org/freedesktop/portal/desktop/request/1";

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void portal_request_lasts_the_batch_data();
    void portal_request_lasts_the_batch();
    void screen_saver_when_no_portal_answers();
    void batch_runs_when_nobody_answers();
    void unwatched_batch_ends_with_one_notice_data();
    void unwatched_batch_ends_with_one_notice();
    void taskbar_shows_the_batch();
    void when_done_asks_the_login_manager_data();
    void when_done_asks_the_login_manager();
    void the_command_line_counts_down_too_data();
    void the_command_line_counts_down_too();
};

void DesktopTest::initTestCase()
{
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus: run this test under dbus-run-session, as CTest does");
    if (qgetenv("DBUS_SYSTEM_BUS_ADDRESS") != qgetenv("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("the system bus could not be taken over by the private bus");
}

void DesktopTest::portal_request_lasts_the_batch_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("complete") << "complete";
    QTest::newRow("stopped") << "stopped";
    QTest::newRow("window closed") << "closed";
    QTest::newRow("no videos found") << "no videos";
    // Nothing is encoded while paused: the machine may sleep, and is kept
    // awake again from RESUME.
    QTest::newRow("paused and resumed") << "paused";
}

void DesktopTest::portal_request_lasts_the_batch()
{
    QFETCH(QString, ending);
    FakeDesktop desktop(FakeDesktop::WithPortal);
    QTemporaryDir in, out, marks;
    if (ending != "no videos")
        QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    // The encoder holds the batch until the test lets it go.
    const QString hold = marks.filePath("hold");
    QFile(hold).open(QIODevice::WriteOnly);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 1.0));
    tools.add("ffmpeg", "[ \"$1\" = -version ] && echo 'ffmpeg version fake' && exit 0\n"
                        "for last; do :; done\n"
                        "while [ -e '"
                            + hold.toUtf8()
                            + "' ]; do sleep 0.02; done\n"
                              "printf 'video' > \"$last\"");
    auto w = std::make_unique<Window>();
    w->set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w->click("start_button");

    QStringList ended{portal_inhibit, portal_close};
    if (ending != "no videos") {
        QTRY_COMPARE(calls, QStringList{portal_inhibit});
        QTRY_VERIFY(w->text("status_label").startsWith("Encoding 1/1"));
        QCOMPARE(calls, QStringList{portal_inhibit}); // held for as long as the batch runs
        if (ending == "stopped")
            w->click("stop_button");
        if (ending == "paused") {
            w->click("pause_button");
            QTRY_COMPARE(calls, QStringList({portal_inhibit, portal_close}));
            w->click("pause_button");
            ended << QString(portal_inhibit).replace("request/1", "request/2");
            QTRY_COMPARE(calls, ended);
            ended << QString(portal_close).replace("request/1", "request/2");
        }
        if (ending == "closed")
            w.reset();
        QVERIFY(QFile::remove(hold));
    }
    if (ending != "closed")
        QVERIFY(answerer.wait_for_boxes(1));
    QTRY_COMPARE(calls, ended);
}

namespace {

// One small batch through a window, to its closing box, with the user in
// the given window (ours or another program's) while it runs.
ModalAnswerer::Box batch_in(Window &w, int videos = 1, QWidget *user_in = nullptr)
{
    if (user_in) {
        user_in->activateWindow();
        if (!QTest::qWaitForWindowActive(user_in))
            return {};
    }
    QTemporaryDir in, out;
    for (int i = 0; i < videos; ++i)
        [&] { QVERIFY(QFile::copy(clip("small.mp4"), in.filePath(QStringLiteral("%1.mp4").arg(i)))); }();
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    if (!answerer.wait_for_boxes(1, 60000))
        return {};
    if (!w.wait_until_idle())
        return {};
    return answerer.boxes()[0];
}

ModalAnswerer::Box one_batch()
{
    Window w;
    return batch_in(w);
}

} // namespace

void DesktopTest::screen_saver_when_no_portal_answers()
{
    FakeDesktop desktop(FakeDesktop::ScreenSaverOnly);
    QCOMPARE(one_batch().title, QString("Complete!"));
    QTRY_COMPARE(calls,
                 QStringList({"screen saver Inhibit Kestrova: Encoding videos -> 7", "screen saver UnInhibit 7"}));
}

void DesktopTest::batch_runs_when_nobody_answers()
{
    FakeDesktop desktop(FakeDesktop::Nobody);
    LineRecorder lines;
    const ModalAnswerer::Box box = one_batch();
    QCOMPARE(box.title, QString("Complete!"));
    QVERIFY(box.text.contains("Successfully encoded: 1\nFailed: 0"));
    QTRY_COMPARE(lines.lines().filter("Could not keep the machine awake during the batch").size(), 1);
    QVERIFY(calls.isEmpty());
}

void DesktopTest::unwatched_batch_ends_with_one_notice_data()
{
    QTest::addColumn<bool>("watched");
    QTest::newRow("window elsewhere: noticed") << false;
    QTest::newRow("window watched: the box is enough") << true;
}

void DesktopTest::unwatched_batch_ends_with_one_notice()
{
    QFETCH(bool, watched);
    FakeDesktop desktop(FakeDesktop::WithNotices);
    Window w;
    // The user is in another program's window, or in ours.
    QWidget elsewhere;
    elsewhere.show();
    QWidget *user_in = watched ? static_cast<QWidget *>(w.root.get()) : &elsewhere;
    QCOMPARE(batch_in(w, 2, user_in).title, QString("Complete!"));
    QCOMPARE(batch_in(w, watched ? 1 : 0, user_in).title, QString(watched ? "Complete!" : "No Videos Found"));
    const auto notices = [] { return calls.filter(QRegularExpression("^notify ")); };
    if (watched) {
        // A notice is sent before the taskbar is cleared, on the same
        // connection: once both batches' clearing is here, no notice is on its way.
        QTRY_COMPARE(desktop.launcher.updates.filter(" hidden").size(), 2);
        QCOMPARE(notices(), QStringList());
        return;
    }
    // One per batch end, the second in place of the first.
    QTRY_COMPARE(notices().size(), 2);
    QCOMPARE(notices(), QStringList({"notify Kestrova replaces=0 icon=kestrova entry=kestrova: Complete! / "
                                     "2 videos encoded, 0 failed -> 1",
                                     "notify Kestrova replaces=1 icon=kestrova entry=kestrova: No Videos Found / "
                                     "No supported video files found. -> 1"}));
}

void DesktopTest::taskbar_shows_the_batch()
{
    FakeDesktop desktop(FakeDesktop::WithNotices);
    QTemporaryDir in, out;
    for (const char *name : {"a.mp4", "b.mp4"})
        write_bytes(in.filePath(name), 64);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 10.0));
    HeldEncoder encoder(tools);
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    QVERIFY(encoder.wait_until_started(1));
    // The first file held at 10%: 5% of the batch.
    QTRY_VERIFY(desktop.launcher.updates.contains("application://kestrova.desktop 0.05 visible"));
    encoder.release(1);
    QVERIFY(encoder.wait_until_started(2));
    QTRY_VERIFY(desktop.launcher.updates.contains("application://kestrova.desktop 0.55 visible"));
    encoder.release(2);
    QVERIFY(answerer.wait_for_boxes(1));
    QTRY_COMPARE(desktop.launcher.updates.last(), QString("application://kestrova.desktop 0 hidden"));
    // Rising all the way, every update shown until the last.
    double last = -1;
    for (const QString &update : desktop.launcher.updates.mid(0, desktop.launcher.updates.size() - 1)) {
        QVERIFY2(update.endsWith(" visible"), qPrintable(desktop.launcher.updates.join('|')));
        const double progress = update.section(' ', 1, 1).toDouble();
        QVERIFY2(progress >= last, qPrintable(desktop.launcher.updates.join('|')));
        last = progress;
    }
    QCOMPARE(last, 1.0);
}

namespace {

// The countdown box, a window of its own, while it is up.
QMessageBox *countdown_box()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "when_done_box" && window->isVisible())
            return qobject_cast<QMessageBox *>(window);
    }
    return nullptr;
}

} // namespace

void DesktopTest::when_done_asks_the_login_manager_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("verdict"); // the login manager's answer to Can...
    QTest::addColumn<QString>("ending");  // how the batch ends, or "cancel" for Cancel in the countdown
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("status"); // the status line afterwards
    const QString complete = "Complete! 1 videos encoded.";
    QTest::newRow("shut down") << "Shut down"
                               << "yes"
                               << "complete" << QStringList{"login CanPowerOff", "login PowerOff interactive=false"}
                               << complete;
    QTest::newRow("sleep") << "Sleep"
                           << "yes"
                           << "complete" << QStringList{"login CanSuspend", "login Suspend interactive=false"}
                           << complete;
    QTest::newRow("with a failure too") << "Shut down"
                                        << "yes"
                                        << "failure"
                                        << QStringList{"login CanPowerOff", "login PowerOff interactive=false"}
                                        << "Complete! 1 videos encoded.";
    QTest::newRow("the system says no") << "Shut down"
                                        << "no"
                                        << "complete" << QStringList{"login CanPowerOff"}
                                        << "Could not shut down: the system does not allow it (CanPowerOff: no)";
    QTest::newRow("a password would be asked")
        << "Sleep"
        << "challenge"
        << "complete" << QStringList{"login CanSuspend"}
        << "Could not go to sleep: the system does not allow it (CanSuspend: challenge)";
    QTest::newRow("cancelled") << "Shut down"
                               << "yes"
                               << "cancel" << QStringList{} << complete;
    QTest::newRow("after STOP: nothing") << "Shut down"
                                         << "yes"
                                         << "stopped" << QStringList{} << "Stopped by user.";
    QTest::newRow("do nothing") << "Do nothing"
                                << "yes"
                                << "complete" << QStringList{} << complete;
}

void DesktopTest::when_done_asks_the_login_manager()
{
    QFETCH(QString, choice);
    QFETCH(QString, verdict);
    QFETCH(QString, ending);
    QFETCH(QStringList, asked);
    QFETCH(QString, status);
    FakeLogin login;
    login.manager.verdict = verdict;
    QTemporaryDir in, out, marks;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    if (ending == "failure")
        write_bytes(in.filePath("noise.mkv"), 4096);
    Window w;
    w.set_folders(in.path(), out.path());
    auto *list = w.find<QComboBox>("when_done_list");
    QCOMPARE(list->currentText(), QString("Do nothing")); // at every start
    list->setCurrentText(choice);
    // The countdown's seconds pass as fast as the loop turns, except where
    // the test presses Cancel in it.
    TimeLimits limits = w.app->state().limits();
    limits.when_done_tick_ms = ending == "cancel" ? 60 * 60 * 1000 : 1;
    w.app->state().set_limits(limits);
    std::unique_ptr<HeldEncoder> held;
    FakeTools tools;
    if (ending == "stopped") {
        tools.add("ffprobe", probe_script(320, 180, 10.0));
        held = std::make_unique<HeldEncoder>(tools);
    }
    // The countdown box, as it is when the closing box comes up beside it.
    QString counting;
    bool closing_box_seen = false;
    bool cancelled_beside_it = false;
    Dialogs::when_box_shown([&](QMessageBox &box) {
        closing_box_seen = true;
        if (QPointer<QMessageBox> countdown = countdown_box()) {
            counting = countdown->text();
            if (ending == "cancel") {
                // Cancel answers while the closing box is still up: a user
                // back at the machine must not have to find and answer that
                // box first.
                // Clicked as the window system delivers a click, which a
                // window that a modal box blocks never gets.
                QAbstractButton *cancel = countdown->button(QMessageBox::Cancel);
                QTest::mouseClick(countdown->windowHandle(), Qt::LeftButton, {},
                                  cancel->mapTo(countdown, cancel->rect().center()));
                cancelled_beside_it = !countdown || !countdown->isVisible(); // closed, maybe deleted
            }
        }
        box.done(QMessageBox::Ok);
    });
    const auto no_more = qScopeGuard([] { Dialogs::when_box_shown({}); });
    w.click("start_button");
    if (ending == "stopped") {
        QVERIFY(held->wait_until_started());
        w.click("stop_button");
    }
    QVERIFY(QTest::qWaitFor([&] { return closing_box_seen; }, 120000));
    QVERIFY(w.wait_until_idle());
    QTRY_VERIFY(!countdown_box());
    if (ending == "cancel") {
        QCOMPARE(counting, QString("Shutting down in 60 seconds"));
        QVERIFY(cancelled_beside_it);
    } else if (!asked.isEmpty()) {
        QVERIFY2(counting.contains(QRegularExpression(choice == "Sleep" ? "^Going to sleep in \\d+ seconds?$"
                                                                        : "^Shutting down in \\d+ seconds?$")),
                 qPrintable(counting));
    } else {
        QCOMPARE(counting, QString()); // no countdown
    }
    QTRY_COMPARE(FakeLogin::asked(), asked);
    QTRY_COMPARE(w.text("status_label"), status);
}

void DesktopTest::the_command_line_counts_down_too_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("cancel"); // Ctrl+C once the countdown is said
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("said"); // its last line on standard error
    QTest::newRow("shut down at once") << QStringList{"--when-done", "shutdown", "--when-done-after", "0"} << false
                                       << QStringList{"login CanPowerOff", "login PowerOff interactive=false"}
                                       << "kestrova-cli: shutting down";
    QTest::newRow("cancelled by Ctrl+C") << QStringList{"--when-done", "sleep"} << true << QStringList{}
                                         << "kestrova-cli: cancelled; the machine stays on";
}

void DesktopTest::the_command_line_counts_down_too()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, cancel);
    QFETCH(QStringList, asked);
    QFETCH(QString, said);
    FakeLogin login;
    QTemporaryDir in, out;
    QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.start(KESTROVA_CLI, arguments << "--quiet" << in.path() << out.path());
    QByteArray errors;
    if (cancel) {
        QVERIFY(QTest::qWaitFor(
            [&] {
                errors += cli.readAllStandardError();
                return errors.contains("Going to sleep in 60 seconds (Ctrl+C cancels)");
            },
            120000));
        QCOMPARE(::kill(pid_t(cli.processId()), SIGINT), 0);
    }
    QVERIFY(QTest::qWaitFor([&] { return cli.state() == QProcess::NotRunning; }, 120000));
    errors += cli.readAllStandardError();
    QVERIFY2(errors.trimmed().endsWith(said.toUtf8()), errors.constData());
    QCOMPARE(FakeLogin::asked(), asked);
    if (!cancel) {
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 0);
    }
}

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"

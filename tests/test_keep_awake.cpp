// Keeping the machine awake during a batch, through the real window and a
// real session bus (CTest starts the test under dbus-run-session). A fake
// desktop on its own bus connection answers as the desktop portal or the
// screen saver would, and writes down every call it gets.

#include "support/test_support.h"
#include "support/window_driver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

using namespace kestrova;
using namespace kestrova::testing;

namespace {

// Shared by all the fake objects below and emptied by each FakeDesktop constructor, so a test can
// compare the whole list, not just its tail. The fakes live in the test's own thread, so entries
// appear only while the event loop runs, which is why the tests wait with QTRY_COMPARE.
QStringList calls; // what the fake desktop was asked, in order

class PortalRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    explicit PortalRequest(QString path) : path_(std::move(path)) {}
public slots:
    // Records the path as well, so a test can tell that the request closed is the one Inhibit
    // handed out.
    void Close() { calls << "portal Close " + path_; }

private:
    QString path_;
};

class Portal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    explicit Portal(QDBusConnection bus) : bus_(bus) {}
public slots:
    // Answers with the path of a fresh request object; closing that object is how the caller gives
    // up the inhibition. Flags and reason go into the recorded line, so a change in either fails
    // the comparison.
    QDBusObjectPath Inhibit(const QString &, uint flags, const QVariantMap &options)
    {
        // Counting starts again with each Portal, so the first request in every test ends in /1,
        // as portal_inhibit and portal_close expect.
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1").arg(++made_);
        auto *request = new PortalRequest(path);
        request->setParent(this);
        // Registered before the path is returned, so a Close sent straight after the reply finds
        // its object.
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
        // A fixed cookie: the matching release must show up as "UnInhibit 7".
        return 7;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("screen saver UnInhibit %1").arg(cookie); }
};

// The desktop's side, on a bus connection of its own as another program's would be.
class FakeDesktop
{
public:
    enum Kind { WithPortal, ScreenSaverOnly, Nobody };
    explicit FakeDesktop(Kind kind)
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake desktop")))
        , portal_(bus_)
    {
        calls.clear();
        if (kind == WithPortal) {
            // The object goes up before the service name is claimed, so whoever sees the name can
            // already call it.
            bus_.registerObject("/org/freedesktop/portal/desktop", &portal_, QDBusConnection::ExportAllSlots);
            QVERIFY(bus_.registerService("org.freedesktop.portal.Desktop"));
        }
        // WithPortal offers the screen saver too. Since the portal test compares the full list, a
        // call to the screen saver as well would fail it.
        if (kind != Nobody) {
            bus_.registerObject("/org/freedesktop/ScreenSaver", &screen_saver_, QDBusConnection::ExportAllSlots);
            QVERIFY(bus_.registerService("org.freedesktop.ScreenSaver"));
        }
    }
    ~FakeDesktop()
    {
        bus_.unregisterService("org.freedesktop.portal.Desktop");
        bus_.unregisterService("org.freedesktop.ScreenSaver");
        // UnregisterTree also removes the request objects registered below this path.
        bus_.unregisterObject("/org/freedesktop/portal/desktop", QDBusConnection::UnregisterTree);
        bus_.unregisterObject("/org/freedesktop/ScreenSaver");
        // Frees the connection name, so the next FakeDesktop opens a new connection under it
        // instead of getting this one back.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake desktop"));
    }

private:
    // Must stay declared before portal_, which is constructed from it.
    QDBusConnection bus_;
    Portal portal_;
    ScreenSaver screen_saver_;
};

const QString portal_inhibit = "portal Inhibit flags=12 reason=Encoding videos -> /org/freedesktop/portal/desktop/request/1";
const QString portal_close = "portal Close /org/freedesktop/portal/desktop/request/1";

} // namespace

class KeepAwakeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void portal_request_lasts_the_batch_data();
    void portal_request_lasts_the_batch();
    void screen_saver_when_no_portal_answers();
    void batch_runs_when_nobody_answers();
};

void KeepAwakeTest::initTestCase()
{
    // A skip in initTestCase skips every test in the class.
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus: run this test under dbus-run-session, as CTest does");
}

// Each row is a way for the batch to end, and all of them must release the request exactly once.
void KeepAwakeTest::portal_request_lasts_the_batch_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("complete") << "complete";
    QTest::newRow("stopped") << "stopped";
    QTest::newRow("window closed") << "closed";
    QTest::newRow("no videos found") << "no videos";
}

void KeepAwakeTest::portal_request_lasts_the_batch()
{
    QFETCH(QString, ending);
    FakeDesktop desktop(FakeDesktop::WithPortal);
    QTemporaryDir in, out, marks;
    // The "no videos" row leaves the input folder empty, yet the final check still expects an
    // Inhibit and its Close.
    if (ending != "no videos")
        QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4")));
    // The encoder holds the batch until the test lets it go.
    const QString hold = marks.filePath("hold");
    QFile(hold).open(QIODevice::WriteOnly);
    FakeTools tools;
    tools.add("ffprobe", probe_script(320, 180, 1.0));
    // A -version query exits at once. Otherwise the empty loop leaves the last argument, the
    // output path, in $last; the script then waits until the hold file is gone and writes a few
    // bytes there.
    tools.add("ffmpeg", "[ \"$1\" = -version ] && exit 0\n"
                        "for last; do :; done\n"
                        "while [ -e '" + hold.toUtf8() + "' ]; do /bin/sleep 0.02; done\n"
                        "printf 'video' > \"$last\"");
    auto w = std::make_unique<Window>();
    w->set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w->click("start_button");

    if (ending != "no videos") {
        QTRY_COMPARE(calls, QStringList{portal_inhibit});
        QTRY_VERIFY(w->text("status_label").startsWith("Encoding 1/1"));
        QCOMPARE(calls, QStringList{portal_inhibit}); // held for as long as the batch runs
        // Stopping or closing happens while the hold file still exists, so the batch cannot
        // complete first and turn these rows into "complete".
        if (ending == "stopped")
            w->click("stop_button");
        if (ending == "closed")
            w.reset();
        QVERIFY(QFile::remove(hold));
    }
    // With the window destroyed there is no closing box to wait for.
    if (ending != "closed")
        QVERIFY(answerer.wait_for_boxes(1));
    QTRY_COMPARE(calls, QStringList({portal_inhibit, portal_close}));
}

namespace {

// One small batch through the window, to its closing box.
ModalAnswerer::Box one_batch()
{
    QTemporaryDir in, out;
    // QVERIFY expands to a bare return, which a function returning a Box cannot contain; the
    // lambda gives it a void function to leave.
    [&] { QVERIFY(QFile::copy(clip("small.mp4"), in.filePath("a.mp4"))); }();
    Window w;
    w.set_folders(in.path(), out.path());
    ModalAnswerer answerer;
    w.click("start_button");
    // On a timeout the caller gets a default Box, and its title check fails, instead of an index
    // into a list that may be empty.
    if (!answerer.wait_for_boxes(1, 60000))
        return {};
    return answerer.boxes()[0];
}

} // namespace

void KeepAwakeTest::screen_saver_when_no_portal_answers()
{
    FakeDesktop desktop(FakeDesktop::ScreenSaverOnly);
    QCOMPARE(one_batch().title, QString("Complete!"));
    QTRY_COMPARE(calls, QStringList({"screen saver Inhibit Kestrova: Encoding videos -> 7",
                                     "screen saver UnInhibit 7"}));
}

void KeepAwakeTest::batch_runs_when_nobody_answers()
{
    FakeDesktop desktop(FakeDesktop::Nobody);
    // Created before the batch starts, so the warning is caught whenever it is written. The size
    // of 1 below means it must appear once, not repeatedly.
    LineRecorder lines;
    const ModalAnswerer::Box box = one_batch();
    QCOMPARE(box.title, QString("Complete!"));
    QVERIFY(box.text.contains("Successfully encoded: 1\nFailed: 0"));
    QTRY_COMPARE(lines.lines().filter("Could not keep the machine awake during the batch").size(), 1);
    QVERIFY(calls.isEmpty());
}

QTEST_MAIN(KeepAwakeTest)
#include "test_keep_awake.moc"

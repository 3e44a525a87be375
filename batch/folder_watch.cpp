#include "folder_watch.h"

#include <QCoreApplication>
#include "batch_run.h"
#include "file_encode.h"
#include "tools/diagnostics.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <system_error>

namespace kestrova {

namespace fs = std::filesystem;

// The system's word that a watched folder changed, where it gives one (not
// on most network drives: the polls are what a watch relies on). Lives on
// the worker, which runs its events only while it waits.
class FolderNotices
{
public:
    FolderNotices()
    {
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { changed_ = true; });
    }

    // The input folder and every folder that holds a source.
    void follow(const Path &input_folder, const QList<Path> &names)
    {
        std::set<fs::path> wanted{input_folder.native()};
        for (const Path &name : names) {
            const fs::path folder = name.parent().native();
            if (!folder.empty())
                wanted.insert((input_folder / Path(folder)).native());
        }
        if (wanted == followed_)
            return;
        QStringList gone, added;
        for (const fs::path &folder : followed_) {
            if (!wanted.count(folder))
                gone << Path(folder).text();
        }
        for (const fs::path &folder : wanted) {
            if (!followed_.count(folder))
                added << Path(folder).text();
        }
        if (!gone.isEmpty())
            watcher_.removePaths(gone);
        // A folder the system will not follow (too many, a drive that
        // cannot say) is looked at by the polls alone.
        if (!added.isEmpty())
            watcher_.addPaths(added);
        followed_ = std::move(wanted);
    }

    // Waits until due (on clock), STOP, or a change; whether a change ended
    // it. The thread sleeps meanwhile: one timer for the due time, the
    // system's word, and STOP (request_stop wakes it) are all that wake it.
    // The locks' heartbeat has a thread of its own.
    bool wait(qint64 due_ms, const std::function<qint64()> &clock, BatchState &state)
    {
        changed_ = false;
        QEventLoop events; // the thread's event dispatcher, made if it had none
        QAbstractEventDispatcher *const dispatcher = QAbstractEventDispatcher::instance();
        state.set_waker([dispatcher] { dispatcher->wakeUp(); });
        const auto no_waker = qScopeGuard([&state] { state.set_waker({}); });
        QTimer due;
        due.setSingleShot(true);
        due.setTimerType(Qt::PreciseTimer);
        while (!state.abort_flag && !changed_) {
            const qint64 left = due_ms - clock();
            if (left <= 0)
                break;
            due.start(int(std::min<qint64>(left, std::numeric_limits<int>::max())));
            events.processEvents(QEventLoop::WaitForMoreEvents);
        }
        return changed_;
    }

private:
    QFileSystemWatcher watcher_;
    std::set<fs::path> followed_;
    bool changed_ = false;
};

namespace {

// What a watch's look sees of each source: its size and time, followed
// through a link as the encode will. A file gone or unreadable since the
// listing is left for the next look.
QList<SeenFile> seen_files(const Path &input_folder, const QList<Path> &names)
{
    QList<SeenFile> seen;
    seen.reserve(names.size());
    for (const Path &name : names) {
        std::error_code error;
        const fs::path path = (input_folder / name).native();
        const auto status = fs::status(path, error);
        if (error)
            continue;
        FileSignature signature;
        if (fs::is_regular_file(status)) {
            // Each call's error on its own: a later call that succeeds
            // clears the one before, and a size of -1 then looked real.
            const auto size = fs::file_size(path, error);
            if (error)
                continue;
            signature.size = qint64(size);
            const auto modified = fs::last_write_time(path, error);
            if (error)
                continue;
            signature.modified_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch())
                                        .count();
        }
        seen.append({name, signature});
    }
    return seen;
}

} // namespace

FolderWatch::FolderWatch(BatchState &state, BatchDisplay &display, const Path &input_folder, BatchOptions options)
    : state_(state)
    , display_(display)
    , input_folder_(input_folder)
    // A file already converted is left alone, as with --skip-done: a watch
    // restarted after weeks must not encode the library again.
    , options_([&options] {
        options.skip_done = true;
        return options;
    }())
    , output_folder_(Path::from_text(state.output_folder()))
    , wait_(state.watch_wait())
    , list_(options_.settle_ms)
{
}

FolderWatch::~FolderWatch() = default;

void FolderWatch::run()
{
    Expected<Sources> sources = list_sources(input_folder_, output_folder_, options_, display_);
    if (!sources)
        return;
    sources_ = std::move(*sources);
    emit display_.batch_started(0);
    write_line(QCoreApplication::
                   translate("kestrova::FolderWatch",
                             "Watching %1: a file is taken once unchanged for %2 s; the folder is looked at every %3 s")
                       .arg(input_folder_.text())
                       .arg(double(options_.settle_ms) / 1000)
                       .arg(double(options_.poll_ms) / 1000));
    BatchRun run(state_, display_, input_folder_, options_, sources_, 0);
    if (!wait_)
        notices_ = std::make_unique<FolderNotices>();
    unreadable_ = sources_.unreadable;
    while (!state_.abort_flag) {
        const qint64 looked = run.now_ms();
        if (listed_ && notices_)
            notices_->follow(input_folder_, sources_.names);
        const QList<Path> taken = settled(run, looked);
        if (!taken.isEmpty() && !state_.abort_flag)
            encode(run, taken);
        if (state_.abort_flag)
            break;
        wait(run, looked);
        if (state_.abort_flag)
            break;
        if (list_again())
            run.set_companions(sources_.companions);
    }
    run.end();
}

QList<Path> FolderWatch::settled(const BatchRun &run, qint64 looked)
{
    QList<Path> taken;
    // Nothing is forgotten while the folder cannot be listed: a share
    // that comes back must not look new.
    if (!listed_)
        return taken;
    for (const Path &name : list_.look(seen_files(input_folder_, sources_.names), looked)) {
        if (state_.abort_flag)
            break;
        if (is_own_output(input_folder_ / name, run.time_limits(), &state_.abort_flag)) {
            write_line(
                QCoreApplication::translate("kestrova::FolderWatch", "Not encoding %1: it is an output of Kestrova")
                    .arg((input_folder_ / name).text()));
            continue;
        }
        taken.append(name);
    }
    return taken;
}

void FolderWatch::encode(BatchRun &run, const QList<Path> &taken)
{
    // This look's guard knows every source there is now; an output an
    // earlier look's file wrote, whose source is still there, is that
    // file's.
    const Path outputs = Path::from_text(state_.output_folder());
    QList<Path> claimed;
    for (const Path &name : taken) {
        const Path output = relative_output(name);
        if (const std::optional<Path> writer = list_.writer_of(output); writer && writer->native() != name.native())
            claimed.append(outputs / output);
    }
    const int first = run.begin_look(sources_.names, claimed, int(taken.size()));
    const QList<BatchDisplay::FileResult> results = run.run_files(first, taken);
    for (qsizetype k = 0; k < taken.size(); ++k) {
        if (results[k] == BatchDisplay::FileResult::Encoded || results[k] == BatchDisplay::FileResult::AlreadyDone)
            list_.wrote(taken[k], relative_output(taken[k]));
    }
    // The closing lines a watch keeps: the latest.
    constexpr qsizetype kept_details = 1000;
    run.keep_latest_details(kept_details);
}

void FolderWatch::wait(BatchRun &run, qint64 looked)
{
    qint64 due = run.now_ms() + options_.poll_ms;
    if (const std::optional<qint64> settled = list_.next_settled(run.now_ms()))
        due = std::min(due, *settled);
    if (wait_) {
        wait_(due);
        return;
    }
    const std::function<qint64()> clock = [&run] { return run.now_ms(); };
    if (notices_->wait(due, clock, state_)) {
        // Not sooner than a second after the last look: a copy under way
        // says "changed" with every block it writes.
        notices_->wait(std::min(due, looked + std::min<qint64>(1000, options_.poll_ms)), clock, state_);
    }
}

bool FolderWatch::list_again()
{
    Expected<Sources> again = list_sources(input_folder_, output_folder_, options_, display_, Look::Again);
    if (!again) {
        const QString &why = again.failure().text;
        if (why != unlistable_)
            write_line(QCoreApplication::translate("kestrova::FolderWatch",
                                                   "Cannot list the input folder %1: %2; looking again in %3 s")
                           .arg(input_folder_.text(), why)
                           .arg(double(options_.poll_ms) / 1000),
                       DiagnosticStream::Error);
        unlistable_ = why;
        listed_ = false;
        return false;
    }
    listed_ = true;
    unlistable_.clear();
    if (again->unreadable != unreadable_) {
        for (const QString &line : std::as_const(again->unreadable)) {
            if (!unreadable_.contains(line))
                write_line(QCoreApplication::translate("kestrova::FolderWatch", "Not listed: %1").arg(line));
        }
        unreadable_ = again->unreadable;
    }
    sources_ = std::move(*again);
    return true;
}

} // namespace kestrova

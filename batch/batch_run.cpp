#include "batch_run.h"

#include "batch_pause.h"
#include "file_progress.h"
#include "folder_watch.h"
#include "job_count.h"
#include "probe_ahead.h"
#include "tools/child_process.h"
#include "tools/diagnostics.h"
#include "tools/encode_slots.h"
#include "tools/machine_load.h"
#include "tools/ui_language.h"
#include "work_folders.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <deque>
#include <list>
#include <optional>

namespace kestrova {

namespace {

// How the guard learns whether an output folder's drive ignores case: by a
// probe file made through the folder's own handle, never by its path; by
// the file under way in that folder (file), else from what such a file found.
OutputGuard::IgnoresCase case_rule(WorkFolders *work)
{
    return [work](const Path &folder) { return work->ignores_case(folder); };
}
OutputGuard::IgnoresCase case_rule(FileFolders &file)
{
    return [&file](const Path &folder) { return file.ignores_case(folder); };
}

// The processor time the batch has used so far: its encoders' and probes'
// with the program's own (its threads start files, read the encoders'
// progress and publish). Counted as other work, the program's own start
// (about half a processor over the first twentieth of a second) kept a
// file fewer beside other work.
std::optional<double> batch_cpu_seconds()
{
    const std::optional<double> children = children_cpu_seconds();
    const std::optional<double> own = own_cpu_seconds();
    if (!children || !own)
        return children;
    return *children + *own;
}

} // namespace

BatchRun::BatchRun(BatchState &state, BatchDisplay &display, const Path &input_folder, const BatchOptions &options,
                   const Sources &sources, int total)
    : state_(state)
    , display_(display)
    , input_folder_(input_folder)
    , limits_(state.limits())
    , options_(options)
    , total_(total)
    , work_(std::make_unique<WorkFolders>(limits_))
    , guard_(input_folder, sources.names, case_rule(work_.get()))
    , stop_{state.abort_flag, state.shutting_down, state.publishing, state.publishes_ended}
    , time_left_(total)
    , clock_(state.clock())
    , tally_{0, 0, 0, 0, {}, sources.companions, {}, {}}
    , memory_per_encode_(encode_memory(0, 0))
    , paused_ms_told_(batch_paused_ms())
{
    for (const QString &line : sources.unreadable)
        tally_.details.append(DetailLine{0, {}, {}, line});
    steady_.start();
}

BatchRun::~BatchRun() = default;

void BatchRun::tell_pauses()
{
    const qint64 paused = batch_paused_ms();
    time_left_.paused_for(paused - paused_ms_told_);
    paused_ms_told_ = paused;
}

void BatchRun::report_overall()
{
    double done = finished_;
    for (const Running &file : running_)
        done += file.fraction;
    const double fraction = done / total_;
    tell_pauses();
    const QString text = time_left_text(time_left_.seconds_left(now_ms()));
    const int percent = percent_value(fraction * 100);
    if (percent == shown_percent_ && text == shown_time_left_)
        return;
    shown_percent_ = percent;
    shown_time_left_ = text;
    emit display_.overall_changed(fraction, text);
}

int BatchRun::begin_look(const QList<Path> &sources, const QList<Path> &claimed, int count)
{
    guard_ = OutputGuard(input_folder_, sources, case_rule(work_.get()));
    for (const Path &output : claimed)
        guard_.claim(output);
    first_of_look_ = total_;
    total_ += count;
    time_left_ = TimeLeft(count);
    shown_percent_ = -1;
    emit display_.total_maximum_changed(total_);
    return first_of_look_;
}

void BatchRun::keep_latest_details(qsizetype kept)
{
    if (tally_.details.size() > kept) {
        const qsizetype over = tally_.details.size() - kept;
        tally_.details.remove(0, over);
        dropped_details_ += over;
    }
    // Each file's end likewise: weeks of a watch would grow the list without end.
    if (tally_.files.size() > kept)
        tally_.files.remove(0, tally_.files.size() - kept);
}

QList<BatchDisplay::FileResult> BatchRun::run_one_by_one(int first, const QList<Path> &names)
{
    QList<BatchDisplay::FileResult> results(names.size(), BatchDisplay::FileResult::Stopped);
    // The next file not begun yet, under the lock.
    qsizetype next = 0;
    // One after another on the worker itself, as the batch always ran; the
    // next file's probe runs while the one before it encodes.
    ProbeAhead probes(limits_, &state_.abort_flag, [&]() -> QList<Path> {
        std::lock_guard hold(lock_);
        if (next >= names.size())
            return {};
        return {input_folder_ / names[next]};
    });
    probes_ = &probes;
    while (next < names.size() && !state_.abort_flag) {
        qsizetype k = 0;
        {
            std::lock_guard hold(lock_);
            k = next++;
            announce(first + int(k) + 1, names[k]);
        }
        results[k] = run_file(first + int(k) + 1, names[k]);
    }
    probes_ = nullptr;
    return results;
}

QList<BatchDisplay::FileResult> BatchRun::run_files(int first, const QList<Path> &names)
{
    if (options_.jobs == 1)
        return run_one_by_one(first, names);
    QList<BatchDisplay::FileResult> results(names.size(), BatchDisplay::FileResult::Stopped);
    // The next file not begun yet, under the lock.
    qsizetype next = 0;
    const int cores = usable_cores();
    // The machine's processors, sampled since the number reached last
    // changed: more start once the processors show what the files running
    // leave idle (job_count.h).
    struct Sample {
        qint64 ms;
        CpuTimes cpu;
        // The batch's processor time so far, in seconds (batch_cpu_seconds).
        std::optional<double> children;
    };
    std::deque<Sample> samples;
    // The same over a longer time, for other work's share (its front the
    // latest at least others_window_ms old); kept across changes of the
    // number running, which are the batch's, not the other work's.
    std::deque<Sample> longer;
    QElapsedTimer since;
    since.start();
    qint64 next_sample_ms = 0;
    const auto sample = [&] {
        const qint64 now = since.elapsed();
        next_sample_ms = now + idle_window_ms / 2;
        if (std::optional<CpuTimes> cpu = processor_times()) {
            samples.push_back({now, *cpu, batch_cpu_seconds()});
            longer.push_back(samples.back());
            while (longer.size() > 2 && longer.back().ms - longer[1].ms >= others_window_ms)
                longer.pop_front();
        }
        // The oldest kept is the latest one at least a window old.
        while (samples.size() > 2 && samples.back().ms - samples[1].ms >= idle_window_ms)
            samples.pop_front();
    };
    // Other work is watched from before the first file, so it is seen
    // before files crowd in beside it.
    if (options_.jobs == 0)
        sample();
    struct Thread {
        std::unique_ptr<QThread> thread;
        qint64 started_ms = 0;
        bool ended = false;
        // Its place among the encodes of every batch on these processors,
        // let go as the file's thread is done with.
        EncodeSlot slot;
    };
    // Shared with the other batches on these processors (shards, a watch)
    // when the machine decides; a fixed number is the user's to answer for.
    std::optional<EncodeSlots> pool;
    if (options_.jobs == 0)
        pool.emplace(cores, processor_set_name());
    std::list<Thread> threads;
    // The files to begin next are probed while those before them encode, as
    // many as may run at once (probe_ahead.h); the caller holds the lock.
    const auto to_begin = [&] {
        QList<Path> ahead;
        const qsizetype most = options_.jobs > 0 ? options_.jobs : cores;
        for (qsizetype k = next; k < names.size() && k < next + most; ++k)
            ahead << input_folder_ / names[k];
        return ahead;
    };
    ProbeAhead probes(limits_, &state_.abort_flag, [&] {
        std::lock_guard hold(lock_);
        return to_begin();
    });
    probes_ = &probes;
    const auto no_more_probes = qScopeGuard([this] { probes_ = nullptr; });
    int reached = 0;
    // Other work's processors as the rule keeps them (others_kept).
    std::optional<double> others;
    std::unique_lock hold(lock_);
    const auto start_file = [&](EncodeSlot slot) {
        const qsizetype k = next++;
        // Told here, in batch order, before its thread runs.
        announce(first + int(k) + 1, names[k]);
        threads.push_back({});
        Thread &started = threads.back();
        started.started_ms = since.elapsed();
        started.slot = std::move(slot);
        started.thread.reset(QThread::create([this, &results, &started, k, first, &names] {
            const BatchDisplay::FileResult result = run_file(first + int(k) + 1, names[k]);
            std::lock_guard ended(lock_);
            results[k] = result;
            started.ended = true;
            ++files_ended_;
            file_ended_.notify_all();
        }));
        started.thread->start();
    };
    // A new number reached (up or down): the machine is watched afresh,
    // from now.
    const auto level_changed = [&] {
        samples.clear();
        sample();
    };
    for (;;) {
        for (auto thread = threads.begin(); thread != threads.end();) {
            if (!thread->ended) {
                ++thread;
                continue;
            }
            hold.unlock();
            thread->thread->wait();
            hold.lock();
            thread = threads.erase(thread);
        }
        const int under_way = int(threads.size());
        if (state_.abort_flag || next == names.size()) {
            if (under_way == 0)
                break;
        } else {
            JobsView view;
            view.jobs = options_.jobs;
            view.cores = cores;
            view.shards = options_.shards;
            view.running = under_way;
            view.reached = reached;
            // Paused encoders leave the processors idle: no measure then.
            if (batch_paused()) {
                samples.clear();
                longer.clear();
            }
            if (samples.size() >= 2) {
                view.idle_share = idle_share(samples.front().cpu, samples.back().cpu);
                view.measured_ms = samples.back().ms - samples.front().ms;
                if (samples.front().children && samples.back().children && view.measured_ms > 0)
                    view.files_cores = (*samples.back().children - *samples.front().children) * 1000
                                       / double(view.measured_ms);
            }
            view.memory_per_encode = memory_per_encode_;
            view.picture_known = pictures_sized_ > 0 || files_ended_ > 0;
            if (under_way > 0 && options_.jobs == 0) {
                view.free_memory = free_memory();
                const qint64 now = since.elapsed();
                view.settling = int(std::count_if(threads.begin(), threads.end(), [&](const Thread &thread) {
                    return now - thread.started_ms < start_settle_ms;
                }));
            }
            JobsView over_longer;
            over_longer.cores = cores;
            if (longer.size() >= 2 && longer.front().children && longer.back().children) {
                over_longer.idle_share = idle_share(longer.front().cpu, longer.back().cpu);
                over_longer.measured_ms = longer.back().ms - longer.front().ms;
                over_longer.files_cores = (*longer.back().children - *longer.front().children) * 1000
                                          / double(std::max<qint64>(1, over_longer.measured_ms));
            }
            // From the first watch on (the span grows to others_window_ms).
            // Room over the span, and in the latest watch too: a span that
            // began before the files filled the machine averages its idle
            // start with their crowding (a loop on each of 7 of 15, first
            // measured at 7.2, then at 6.2 over the batch's first 160 ms
            // with 3 idle on average and under 1 since the climb).
            if (const std::optional<double> measured = other_cores(over_longer)) {
                double room = *over_longer.idle_share * cores;
                if (view.idle_share && view.measured_ms >= idle_window_ms)
                    room = std::min(room, *view.idle_share * cores);
                others = others_kept(others, *measured, room);
            }
            view.others_lately = others;
            const JobsStep step = next_step(view);
            if (step.step_back) {
                reached = under_way;
                level_changed();
            }
            int starting = int(std::min<qsizetype>(step.start, names.size() - next));
            for (int n = 0; n < starting; ++n) {
                std::optional<EncodeSlot> slot = pool ? pool->take() : EncodeSlot{};
                // Every slot is held (another batch's files fill the
                // processors): looked at again at the next sample.
                if (!slot) {
                    starting = n;
                    break;
                }
                start_file(std::move(*slot));
            }
            if (starting > 0) {
                if (under_way + starting > reached) {
                    reached = under_way + starting;
                    level_changed();
                }
                continue;
            }
        }
        // Until a file ends, or (while the machine may take another) the
        // next sample is due. With a file on every processor nothing is
        // measured: a file that ends is replaced, as saturated processors
        // there are what a full machine looks like (small clips, two on two
        // processors, lost a fifth of their speed stepping back and up).
        const int seen = files_ended_;
        const int sized = pictures_sized_;
        const bool measuring = options_.jobs == 0 && !state_.abort_flag && next < names.size() && under_way < cores;
        // The first picture measured says what an encode needs in memory.
        const auto an_end = [&] { return files_ended_ != seen || pictures_sized_ != sized; };
        if (!measuring) {
            // In slices, the end looked at after each: a wake-up lost on
            // the way (seen under Wine, whose MinGW threads once left the
            // batch waiting after both its files had ended) costs a slice,
            // never the batch.
            file_ended_.wait_for(hold, std::chrono::milliseconds(std::max(1, limits_.poll_slice_ms)), an_end);
            continue;
        }
        // Samples come every half window, however often files end.
        const qint64 due = next_sample_ms;
        file_ended_.wait_for(hold, std::chrono::milliseconds(std::max<qint64>(0, due - since.elapsed())), an_end);
        if (since.elapsed() >= due) {
            hold.unlock();
            sample();
            hold.lock();
        }
    }
    return results;
}

BatchRun::Running *BatchRun::running_file(int i)
{
    for (Running &file : running_) {
        if (file.number == i)
            return &file;
    }
    return nullptr;
}

QString BatchRun::status_text() const
{
    const Running &first = running_.front();
    if (first.copying) {
        const int more = static_cast<int>(running_.size()) - 1;
        if (more == 0)
            //: The status line: file %1 of %2, named %3, already plays on a TV and is copied, not encoded
            return QCoreApplication::translate("kestrova::BatchRun", "Copying %1/%2: %3")
                .arg(first.number)
                .arg(total_)
                .arg(embedded_name(first.name));
        //: The status line with several files at once: the first of them (file %1 of %2, named %3) is copied
        return QCoreApplication::translate("kestrova::BatchRun", "Copying %1/%2: %3 and %n more", nullptr, more)
            .arg(first.number)
            .arg(total_)
            .arg(embedded_name(first.name));
    }
    if (running_.size() == 1) {
        //: The status line: file %1 of %2 is being encoded; %3 is its name
        return QCoreApplication::translate("kestrova::BatchRun", "Encoding %1/%2: %3")
            .arg(first.number)
            .arg(total_)
            .arg(embedded_name(first.name));
    }
    // A plain variable for the count: lupdate's parser spins without end on
    // a cast among translate()'s arguments.
    const int more = static_cast<int>(running_.size()) - 1;
    //: The status line with several files encoded at once: the first of them (file %1 of %2, named %3) and how many more
    return QCoreApplication::translate("kestrova::BatchRun", "Encoding %1/%2: %3 and %n more", nullptr, more)
        .arg(first.number)
        .arg(total_)
        .arg(embedded_name(first.name));
}

void BatchRun::file_shown(int i, int value, const QString &text)
{
    std::lock_guard hold(lock_);
    Running *file = running_file(i);
    if (!file)
        return;
    file->value = value;
    file->text = text;
    emit display_.file_progressed(i, value, text);
    // The per-file bar follows the earliest file still running.
    if (&running_.front() == file)
        emit display_.file_progress_changed(value, text);
}

void BatchRun::announce(int i, const Path &name)
{
    running_.push_back({i, name.text(), 0, QString(), 0});
    emit display_.status_changed(status_text());
    emit display_.file_started(i, total_, name.text(), name.text_is_exact() ? QByteArray() : name_bytes(name));
    // Counted in the estimate from its start, also when it fails before
    // its probe could weigh it.
    tell_pauses();
    time_left_.file_started(i - 1 - first_of_look_, 0, now_ms());
}

BatchDisplay::FileResult BatchRun::run_file(int i, const Path &name)
{
    // The output folder and the maximum may change between files; a file
    // once begun keeps what it began with.
    const Path output_folder = Path::from_text(state_.output_folder());
    const Path relative = relative_output(name);
    const FileJob job{input_folder_ / name,
                      output_folder / relative,
                      state_.max_resolution(),
                      limits_,
                      options_.skip_done,
                      options_.copy_playable,
                      probes_};
    const QByteArray exact_name = name.text_is_exact() ? QByteArray() : name_bytes(name);
    // The file's own display requests pass through the run, which decides
    // what the window's single per-file bar shows.
    BatchDisplay own;
    QObject::connect(&own, &BatchDisplay::file_progress_changed,
                     [this, i](int value, const QString &text) { file_shown(i, value, text); });
    QObject::connect(&own, &BatchDisplay::publish_ended, &display_, &BatchDisplay::publish_ended, Qt::DirectConnection);
    FileOutcome outcome;
    bool done_before = false;
    // The output's folder first, reached from the output folder's own
    // handle (and made, in a tree): a link planted on the way fails the
    // file before anything is asked of the drive there.
    // The file's own folders, its lock among them, until the file is told.
    std::optional<FileFolders> folders;
    Failure unreachable;
    if (Expected<FileFolders> begun = work_->begin_file(output_folder, relative.parent()))
        folders.emplace(std::move(*begun));
    else
        unreachable = begun.failure();
    std::optional<QString> clash;
    if (folders) {
        std::lock_guard hold(lock_);
        clash = guard_.claim(job.output, case_rule(*folders));
    }
    if (!folders) {
        write_line(QCoreApplication::translate("kestrova::BatchRun", "Error encoding %1: %2")
                       .arg(job.input.text(), unreachable.text),
                   DiagnosticStream::Outcome);
        outcome.failure = unreachable;
    } else if (clash) {
        write_line(QCoreApplication::translate("kestrova::BatchRun", "Not encoding %1: %2")
                       .arg(job.input.text(), *clash),
                   DiagnosticStream::Outcome);
        outcome.failure = Failure{Failure::Kind::Clash, *clash};
    } else if (options_.skip_done && output_up_to_date(job, &state_.abort_flag)) {
        // Its output stays claimed: it is this batch's as much as a new one.
        write_line(QCoreApplication::translate("kestrova::BatchRun",
                                               "Not encoding %1: already done (%2 is complete and made from it)")
                       .arg(job.input.text(), job.output.file_name().text()));
        done_before = true;
    } else {
        const int index = i - 1 - first_of_look_;
        FileReports reports;
        reports.measured = [&](double duration) {
            std::lock_guard hold(lock_);
            time_left_.file_measured(index, duration);
        };
        reports.sized = [&](int width, int height) {
            std::lock_guard hold(lock_);
            memory_per_encode_ = std::max(memory_per_encode_, encode_memory(width, height));
            if (pictures_sized_++ == 0)
                file_ended_.notify_all();
        };
        reports.progressed = [&](double percent) {
            std::lock_guard hold(lock_);
            time_left_.file_progressed(index, percent / 100);
            if (Running *file = running_file(i))
                file->fraction = percent / 100;
            report_overall();
        };
        reports.publishing = [&](bool publishing) { state_.note_publishing(name.text(), publishing); };
        reports.resumed = [&](double fraction) {
            std::lock_guard hold(lock_);
            time_left_.file_resumed(index, fraction);
        };
        reports.planned = [&](bool copied) {
            std::lock_guard hold(lock_);
            emit display_.file_planned(i, copied);
            if (Running *file = running_file(i); file && file->copying != copied) {
                file->copying = copied;
                emit display_.status_changed(status_text());
            }
        };
        outcome = encode({job, *folders, stop_, features_, own, reports});
        if (outcome.resumable) {
            std::lock_guard hold(lock_);
            tally_.can_resume.append(name.text());
        }
        // A file that wrote nothing leaves its name to a later one
        // ("clip.mkv" that will not decode, then "clip.mp4").
        if (!outcome.success()) {
            std::lock_guard hold(lock_);
            guard_.release(job.output, case_rule(*folders));
        }
    }
    // Its lock let go, and a subfolder's private folder removed, before
    // the file is told as done.
    folders.reset();
    std::lock_guard hold(lock_);
    const BatchDisplay::FileResult result = count_end(i, name, exact_name, done_before, outcome);
    emit display_.file_finished(i, name.text(), result, outcome.problem(), exact_name);

    ++finished_;
    const bool was_first = running_.front().number == i;
    running_.erase(
        std::find_if(running_.begin(), running_.end(), [i](const Running &file) { return file.number == i; }));
    emit display_.total_progress_changed(finished_, percent_text(double(finished_) / total_ * 100));
    time_left_.file_finished(i - 1 - first_of_look_);
    report_overall();
    if (!running_.empty()) {
        // The status line and the per-file bar go on to the earliest file
        // still running.
        emit display_.status_changed(status_text());
        if (was_first)
            emit display_.file_progress_changed(running_.front().value, running_.front().text);
    }
    return result;
}

BatchDisplay::FileResult BatchRun::count_end(int i, const Path &name, const QByteArray &exact_name, bool done_before,
                                             const FileOutcome &outcome)
{
    BatchDisplay::FileResult result = BatchDisplay::FileResult::AlreadyDone;
    if (done_before) {
        ++tally_.already_done;
    } else {
        ++(outcome.success() ? tally_.successful : tally_.failed);
        if (outcome.success() && outcome.copied)
            ++tally_.copied;
        result = outcome.success()   ? BatchDisplay::FileResult::Encoded
                 : outcome.stopped() ? BatchDisplay::FileResult::Stopped
                                     : BatchDisplay::FileResult::Failed;
    }
    // Why its picture was copied, or the one thing that kept it from being,
    // before what went wrong.
    const QString problem = outcome.problem();
    const QString detail = outcome.video_note.isEmpty() || problem.isEmpty()
                               ? outcome.video_note + problem
                               : outcome.video_note + QStringLiteral("; ") + problem;
    if (!detail.isEmpty()) {
        // In batch order, whatever order the files end in.
        const auto later = std::find_if(tally_.details.begin(), tally_.details.end(),
                                        [i](const DetailLine &other) { return other.number > i; });
        tally_.details.insert(later, DetailLine{i, name.text(), exact_name, detail});
    }
    // In batch order, as the details.
    FileSummary file{i,
                     name.text(),
                     exact_name,
                     result,
                     done_before ? std::nullopt : outcome.failure,
                     QString(),
                     result == BatchDisplay::FileResult::Encoded && outcome.copied};
    if (result == BatchDisplay::FileResult::Encoded)
        file.warning = outcome.warnings;
    const auto later = std::find_if(tally_.files.begin(), tally_.files.end(),
                                    [i](const FileSummary &other) { return other.number > i; });
    tally_.files.insert(later, file);
    return result;
}

QString output_folder_line(const QString &folder)
{
    //: The closing box's last line: %1 is the output folder
    return QCoreApplication::translate("kestrova::BatchRun", "Output folder: %1").arg(embedded_name(folder));
}

void BatchRun::end()
{
    if (dropped_details_ > 0) {
        //: The first line of the closing box's details when they were cut short: %n lines more are in the log
        const QString dropped = counted_text("kestrova::BatchRun", "(%n earlier lines are in the log only)", nullptr,
                                             dropped_details_);
        tally_.details.prepend(DetailLine{0, {}, {}, dropped});
    }
    work_->clear();
    // Nothing is left to estimate once the batch ends.
    if (!shown_time_left_.isEmpty())
        emit display_.overall_changed(double(shown_percent_) / 100, QString());
    QList<DetailLine> lines = tally_.details;
    if (const QString line = companions_line(tally_.companions); !line.isEmpty())
        lines.append(DetailLine{0, {}, {}, line});
    BatchSummary summary;
    summary.outcome = state_.abort_flag ? BatchDisplay::Outcome::Stopped : BatchDisplay::Outcome::Complete;
    summary.encoded = tally_.successful;
    summary.failed = tally_.failed;
    summary.already_done = tally_.already_done;
    summary.copied = tally_.copied;
    summary.files = tally_.files;
    summary.can_resume = tally_.can_resume;
    summary.output_folder = state_.output_folder();
    summary.details = lines;
    if (summary.outcome == BatchDisplay::Outcome::Stopped)
        //: The status line once the user pressed STOP
        emit display_.status_changed(QCoreApplication::translate("kestrova::BatchRun", "Stopped by user."));
    else
        // The English text says "1 videos" as it always has; other languages
        // get their own forms of the count.
        //: The status line at the end: %n videos were encoded
        emit display_.status_changed(QCoreApplication::translate("kestrova::BatchRun", "Complete! %n videos encoded.",
                                                                 nullptr, tally_.successful));
    tell_end(display_, summary);
}

void tell_end(BatchDisplay &display, const BatchSummary &summary)
{
    emit display.batch_ended(summary);
    emit display.message_requested(closing_kind(summary), closing_title(summary), closing_text(summary),
                                   closing_details(summary));
}

namespace {

// details: what was left out, if anything (only ever in the box's details).
void no_videos(BatchDisplay &display, const QString &details)
{
    //: The status line when the input folder holds no video
    emit display.status_changed(
        QCoreApplication::translate("kestrova::BatchRun", "No video files found in input folder!"));
    BatchSummary summary;
    summary.outcome = BatchDisplay::Outcome::NothingToDo;
    if (!details.isEmpty())
        summary.details = {DetailLine{0, {}, {}, details}};
    tell_end(display, summary);
}

} // namespace

void process(BatchState &state, BatchDisplay &display)
{
    // The batch's own copy of what it works on: the listed names always
    // belong to the listed folder, whatever the window picks meanwhile.
    const Path input_folder = Path::from_text(state.input_folder());
    const BatchOptions options = state.options();
    if (options.watch) {
        FolderWatch(state, display, input_folder, options).run();
        return;
    }
    const Expected<Sources> sources = list_sources(input_folder, Path::from_text(state.output_folder()), options,
                                                   display);
    if (!sources)
        return;
    const QList<Path> &names = sources->names;
    const int total = int(names.size());
    emit display.batch_started(total);
    if (total == 0) {
        no_videos(display, companions_line(sources->companions));
        return;
    }

    emit display.total_maximum_changed(total);
    BatchRun run(state, display, input_folder, options, *sources, total);
    run.report_overall();
    run.run_files(0, names);
    run.end();
}

} // namespace kestrova

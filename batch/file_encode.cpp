#include "file_encode.h"

#include "batch_state.h"
#include "tools/diagnostics.h"
#include "file_progress.h"
#include "output_names.h"
#include "output_plan.h"
#include "probe_ahead.h"
#include "resume_pieces.h"
#include "work_folders.h"
#include "tools/child_process.h"
#include "tools/ffmpeg_tools.h"
#include "tools/file_system.h"
#include "tools/private_folder.h"
#include "tools/line_splitter.h"
#include "tools/time_limits.h"
#include "tools/tool_answers.h"

#include "tools/tone_map_lut.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QScopeGuard>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace kestrova {

namespace {

namespace fs = std::filesystem;

// Of ffmpeg's messages only the last few can matter for the reason.
constexpr int kept_messages = 40;

using Kind = Failure::Kind;

// A function, not a constant: the text is the user's language's, known
// only once the translation is loaded.
Failure stopped_by_user()
{
    //: Why a file did not finish: STOP was pressed (or the window closed) while it was encoded
    return {Kind::Stopped, QCoreApplication::translate("kestrova::FileEncode", "stopped by the user")};
}

} // namespace

ToolFeatures::ToolFeatures() = default;
ToolFeatures::~ToolFeatures() = default;

Expected<QString> ToolFeatures::tone_map_table(ToneMap curve, const TimeLimits &limits, const std::atomic<bool> *stop)
{
    std::lock_guard hold(lock_);
    if (const auto known = tables_.find(curve); known != tables_.end())
        return known->second;
    if (!can_tone_map(limits, stop))
        return cannot_tone_map_;
    const auto not_written = [](const QString &why) {
        return Failure{Kind::Unreachable,
                       QCoreApplication::translate("kestrova::FileEncode",
                                                   "the tone-mapping table could not be written (%1)")
                           .arg(why)};
    };
    if (!tables_folder_) {
        tables_folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kestrova-XXXXXX")));
        if (!tables_folder_->isValid()) {
            const QString why = tables_folder_->errorString();
            tables_folder_.reset();
            return not_written(why);
        }
    }
    const QString path = tables_folder_->filePath(curve == ToneMap::FromPq ? QStringLiteral("pq.cube")
                                                                           : QStringLiteral("hlg.cube"));
    const QByteArray table = tone_map_cube(curve, tone_map_points);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size() || !file.commit())
        return not_written(file.errorString());
    tables_.emplace(curve, path);
    return path;
}

bool ToolFeatures::can_tone_map(const TimeLimits &limits, const std::atomic<bool> *stop)
{
    if (tone_map_)
        return *tone_map_;
    const CapturedRun run = ffmpeg_lists({filter_list_arguments()}, limits.encoder_check_ms, stop, limits.poll_slice_ms)
                                .first();
    if (!run.finished) {
        if (run.stopped)
            cannot_tone_map_ = {Kind::Stopped,
                                QCoreApplication::translate("kestrova::FileEncode",
                                                            "the check of ffmpeg's filters was cut short")};
        else if (!run.started)
            cannot_tone_map_ = {Kind::ToolMissing,
                                QCoreApplication::translate("kestrova::FileEncode",
                                                            "ffmpeg could not be started to list its filters (%1)")
                                    .arg(run.error)};
        else
            cannot_tone_map_ = {Kind::ToolFailed,
                                QCoreApplication::translate("kestrova::FileEncode",
                                                            "ffmpeg did not list its filters in time")};
        return false;
    }
    tone_map_ = run.exit_code == 0 && lists_filters(run.standard_output, tone_map_filters());
    if (!*tone_map_)
        cannot_tone_map_ = {Kind::ToolFailed,
                            QCoreApplication::translate("kestrova::FileEncode", "this ffmpeg cannot tone-map")};
    return *tone_map_;
}

std::optional<CodecSupport> ToolFeatures::codecs(const TimeLimits &limits, const std::atomic<bool> *stop)
{
    std::lock_guard hold(lock_);
    if (codecs_asked_)
        return codecs_;
    // Both lists at once.
    const QList<CapturedRun> lists = ffmpeg_lists({decoder_list_arguments(), encoder_list_arguments()},
                                                  limits.encoder_check_ms, stop, limits.poll_slice_ms);
    const CapturedRun &decoders = lists[0];
    const CapturedRun &encoders = lists[1];
    // A stop cut it short: the batch is ending, and nothing was learnt.
    if (decoders.stopped || encoders.stopped)
        return codecs_;
    codecs_asked_ = true;
    if (decoders.finished && encoders.finished && decoders.exit_code == 0 && encoders.exit_code == 0)
        codecs_ = codec_support(decoders.standard_output, encoders.standard_output);
    if (!codecs_) {
        const CapturedRun &failed = decoders.finished ? encoders : decoders;
        write_line(
            QCoreApplication::translate("kestrova::FileEncode",
                                        "ffmpeg did not list its codecs (%1); tracks are taken as ffprobe names them")
                .arg(!failed.finished ? failed.error
                     : failed.exit_code != 0
                         ? QCoreApplication::translate("kestrova::FileEncode", "status %1").arg(failed.exit_code)
                         : QCoreApplication::translate("kestrova::FileEncode", "its answer is not a list")));
    }
    return codecs_;
}

bool ToolFeatures::can_write_pieces(const TimeLimits &limits, const std::atomic<bool> *stop)
{
    std::lock_guard hold(lock_);
    if (pieces_)
        return *pieces_;
    const CapturedRun run = ffmpeg_lists({format_list_arguments()}, limits.encoder_check_ms, stop, limits.poll_slice_ms)
                                .first();
    if (!run.finished)
        return false; // one pass for this file; the next long one asks again
    pieces_ = run.exit_code == 0 && kestrova::can_write_pieces(run.standard_output);
    if (!*pieces_)
        write_line(QCoreApplication::translate("kestrova::FileEncode",
                                               "This ffmpeg cannot write a long file in pieces (it has no segment "
                                               "muxer): each is encoded in one pass, and one stopped begins again"));
    return *pieces_;
}

std::optional<VideoInfo> get_video_info(const QString &path, const TimeLimits &limits, const std::atomic<bool> *stop)
{
    return video_info_of(probe_run(path, limits, stop), stop);
}

CapturedRun probe_run(const QString &path, const TimeLimits &limits, const std::atomic<bool> *stop)
{
    return run_captured(ffprobe_program, probe_arguments(path), limits.probe_ms, stop, limits.poll_slice_ms);
}

std::optional<VideoInfo> video_info_of(const CapturedRun &run, const std::atomic<bool> *stop)
{
    // A probe that a stop ended (or that ended as the stop came) has
    // nothing to say: the file is stopped, not unreadable.
    if (run.stopped || (stop && *stop))
        return std::nullopt;
    if (!run.started || !run.finished || run.crashed) {
        write_line(QCoreApplication::translate("kestrova::FileEncode", "Error getting video info: %1")
                       .arg(run.started ? run.error
                                        : QCoreApplication::translate("kestrova::FileEncode",
                                                                      "ffprobe could not be started (%1)")
                                              .arg(run.error)));
        return std::nullopt;
    }
    if (run.exit_code != 0)
        return std::nullopt;
    const ProbeReading reading = parse_probe_output(run.standard_output);
    if (!reading.error.isEmpty())
        write_line(
            QCoreApplication::translate("kestrova::FileEncode", "Error getting video info: %1").arg(reading.error));
    return reading.info;
}

std::optional<Failure> source_problem(const Path &source)
{
    std::error_code error;
    const fs::file_status status = fs::status(source.native(), error);
    if (error)
        return Failure{Kind::Unreachable,
                       QCoreApplication::translate("kestrova::FileEncode", "the source cannot be opened (%1)")
                           .arg(QString::fromLocal8Bit(error.message()))};
    const auto not_regular = [](const QString &text) { return Failure{Kind::Source, text}; };
    switch (status.type()) {
    case fs::file_type::regular:
        return std::nullopt;
    case fs::file_type::directory:
        return not_regular(QCoreApplication::translate("kestrova::FileEncode", "not a regular file (a folder)"));
    case fs::file_type::fifo:
        return not_regular(QCoreApplication::translate("kestrova::FileEncode", "not a regular file (a named pipe)"));
    case fs::file_type::socket:
        return not_regular(QCoreApplication::translate("kestrova::FileEncode", "not a regular file (a socket)"));
    case fs::file_type::block:
    case fs::file_type::character:
        return not_regular(QCoreApplication::translate("kestrova::FileEncode", "not a regular file (a device)"));
    default:
        return not_regular(QCoreApplication::translate("kestrova::FileEncode", "not a regular file"));
    }
}

QString source_stamp(const Path &name, qint64 size, qint64 modified_seconds, int max_resolution)
{
    QString spelled = name.text();
    if (!name.text_is_exact()) {
        spelled = QString::fromLatin1(
            QByteArray::fromStdString(name.native().string()).toPercentEncoding(" !$&'()*+,;=@[]{}#~^`"));
    }
    return QStringLiteral("Kestrova source: %1; %2 bytes; modified %3; max %4; policy %5")
        .arg(spelled)
        .arg(size)
        .arg(modified_seconds)
        .arg(max_resolution)
        .arg(encoding_policy);
}

QString source_stamp_of(const Path &source, int max_resolution)
{
    std::error_code error;
    const auto size = fs::file_size(source.native(), error);
    if (error)
        return {};
    const fs::file_time_type modified = fs::last_write_time(source.native(), error);
    if (error)
        return {};
    const auto since_1970 = std::chrono::file_clock::to_sys(modified).time_since_epoch();
    return source_stamp(source.file_name(), qint64(size),
                        qint64(std::chrono::floor<std::chrono::seconds>(since_1970).count()), max_resolution);
}

QString copied_stamp(const QString &stamp)
{
    return stamp + QStringLiteral("; video copied");
}

namespace {

// Whether an MP4 file on the drive is whole (mp4_is_whole), with what its
// index says of its tracks (nothing when it is not whole or the index does
// not read; empty tracks when only the tracks do not read).
std::optional<QList<Mp4Track>> whole_mp4_tracks(const Path &path)
{
#ifdef Q_OS_WIN
    // N: not inherited by a child started meanwhile on another thread,
    // which would hold the file open past its rename.
    std::FILE *opened = _wfopen(path.native().c_str(), L"rbN");
#else
    std::FILE *opened = std::fopen(path.native().c_str(), "rb");
#endif
    if (!opened)
        return std::nullopt;
    QFile file;
    if (!file.open(opened, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        std::fclose(opened);
        return std::nullopt;
    }
    if (!mp4_is_whole(file))
        return std::nullopt;
    return mp4_file_tracks(file).value_or(QList<Mp4Track>{});
}

} // namespace

namespace {

// The probe's reading of a file on the drive; nothing when its name cannot
// be handed to the tool or the probe does not answer.
std::optional<VideoInfo> probe_file(ToolPaths &paths, const Path &file, const TimeLimits &limits,
                                    const std::atomic<bool> *stop)
{
    const QString argument = paths.argument(file);
    return argument.isEmpty() ? std::nullopt : get_video_info(argument, limits, stop);
}

} // namespace

bool output_up_to_date(const FileJob &job, const std::atomic<bool> *stop)
{
    const Path &source = job.input;
    const Path &output = job.output;
    const TimeLimits &limits = job.limits;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(output.native(), error)) || error
        || fs::file_size(output.native(), error) == 0 || error)
        return false;
    const fs::file_time_type made = fs::last_write_time(output.native(), error);
    if (error)
        return false;
    const fs::file_time_type changed = fs::last_write_time(source.native(), error);
    if (error)
        return false;
    const auto apart = made > changed ? made - changed : changed - made;
    if (apart > std::chrono::seconds(2))
        return false;
    const std::optional<QList<Mp4Track>> tracks = whole_mp4_tracks(output);
    if (!tracks || tracks->isEmpty())
        return false;
    const QString stamp = source_stamp_of(source, job.max_resolution);
    ToolPaths paths;
    const std::optional<VideoInfo> made_of = probe_file(paths, output, limits, stop);
    if (!made_of || stamp.isEmpty() || (made_of->source_stamp != stamp && made_of->source_stamp != copied_stamp(stamp)))
        return false;
    const std::optional<VideoInfo> original = probe_file(paths, source, limits, stop);
    // Made as this run would make it: copied exactly when its picture
    // would be copied now (the choice switched either way does it again).
    const bool copy_now = job.copy_playable && original && picture_copy(*original, job.max_resolution).copy;
    if (made_of->source_stamp != (copy_now ? copied_stamp(stamp) : stamp))
        return false;
    // A source whose length cannot be read has nothing to compare; the
    // output is whole and stamped all the same.
    if (!original || original->duration <= 0)
        return true;
    // Whole means its streams are: a picture shorter than the source's
    // (beside sound that runs on) is not done, whatever the container says.
    if (output_falls_short(*tracks, *original, {}, std::nullopt))
        return false;
    return std::abs(made_of->duration - original->duration) <= std::max(1.0, 0.02 * original->duration);
}

bool is_own_output(const Path &file, const TimeLimits &limits, const std::atomic<bool> *stop)
{
    if (!file.file_name().text().endsWith(QLatin1StringView(output_ending.data(), qsizetype(output_ending.size())),
                                          Qt::CaseInsensitive))
        return false;
    ToolPaths paths;
    const std::optional<VideoInfo> info = probe_file(paths, file, limits, stop);
    return info && !info->source_stamp.isEmpty();
}

namespace {

struct EncoderRun {
    EncoderRun() = default;
    EncoderRun(std::optional<Failure> failed, QString damaged)
        : failure(std::move(failed))
        , damage(std::move(damaged))
    {
    }
    std::optional<Failure> failure; // nothing on success
    // What a successful run showed of a damaged source, and why its
    // subtitles' flags could not be set, if they could not.
    QString damage;
    // Cut short with pieces kept for a later run.
    bool resumable = false;
    // Where a source that ended early really ended (a cut-off download),
    // which its output is held to; nothing for a source that ran its length.
    std::optional<double> ended_at;
    // Its picture came out patched over or in part (decoding errors): what
    // the output holds of it is what could be decoded, which no length
    // says beforehand.
    bool damaged = false;
    // A copy failed and the picture was encoded instead.
    bool fell_back = false;
};

// What else a run of the encoder does as it goes: looks at what it has
// written after each of its messages, and shows its progress (a last step
// over what is already encoded does not, so the bar does not go back).
struct RunWatch {
    std::function<void()> written;
    bool shows_progress = true;
    // Where in the source the run's positions count from (a run that goes
    // on from pieces), and where its media ends when the caller knows it
    // better than ffmpeg's last position (the end of its last piece).
    double from = 0;
    std::function<std::optional<double>()> known_end;
};

// A last step over what is already encoded: no progress of its own.
RunWatch quiet_run()
{
    RunWatch watch;
    watch.shows_progress = false;
    return watch;
}

// Runs the encoder and reads its diagnostic stream until it ends.
EncoderRun run_encoder(const FileContext &file, const QStringList &arguments, const PrivateFolder &folder,
                       const Path &entry, double duration, const RunWatch &watch = {})
{
    const TimeLimits &limits = file.job.limits;
    QProcess encoder;
    // ffmpeg reaches its output through the private folder's own handle.
    prepare_child(encoder, folder.handle());
    // Not the program's own stdin: a backgrounded program's ffmpeg would be
    // stopped by the terminal the moment it polls for keys.
    encoder.setStandardInputFile(QProcess::nullDevice());
    encoder.setStandardOutputFile(QProcess::nullDevice());
    encoder.setReadChannel(QProcess::StandardError);
    encoder.start(tool_program(ffmpeg_program), arguments, QIODevice::ReadOnly);
    if (!encoder.waitForStarted(-1))
        return {Failure{Kind::ToolMissing,
                        QCoreApplication::translate("kestrova::FileEncode", "ffmpeg could not be started (%1)")
                            .arg(encoder.errorString())},
                {}};

    LineSplitter splitter;
    FileProgress progress(duration, watch.from);
    QStringList messages;
    bool stopped = false;
    bool ended_early = false;
    int decoding_errors = 0;
    const auto offer = [&](const QList<QByteArray> &lines) {
        for (const QByteArray &bytes : lines) {
            if (file.stop.stop_flag) {
                stopped = true;
                return;
            }
            const QString line = QString::fromLocal8Bit(bytes);
            if (const std::optional<double> percent = progress.offer(line)) {
                if (watch.shows_progress) {
                    emit file.display.file_progress_changed(percent_value(*percent), percent_text(*percent));
                    if (file.reports.progressed)
                        file.reports.progressed(*percent);
                }
            } else if (!line.isEmpty() && !line.contains(QLatin1String("time="))) {
                if (says_decoding_error(line))
                    ++decoding_errors;
                else if (says_ended_early(line))
                    ended_early = true;
                messages.append(line);
                if (messages.size() > kept_messages)
                    messages.removeFirst();
            }
        }
    };
    for (;;) {
        const QByteArray chunk = encoder.readAllStandardError();
        if (!chunk.isEmpty()) {
            offer(splitter.feed(chunk));
            if (stopped)
                break;
            if (watch.written)
                watch.written();
            continue;
        }
        if (file.stop.stop_flag) {
            stopped = true;
            break;
        }
        if (encoder.state() == QProcess::NotRunning) {
            offer(splitter.finish());
            break;
        }
        encoder.waitForReadyRead(limits.poll_slice_ms);
    }
    if (stopped) {
        stop_child(encoder, file.stop.shutting_down ? limits.shutdown_grace_ms : limits.stop_grace_ms,
                   &file.stop.shutting_down, limits.poll_slice_ms);
    } else
        encoder.waitForFinished(-1);

    // ffmpeg answers a stop request with status 255 and a shortened file;
    // only an encoder that finished before the request reached it succeeds.
    const bool failed = encoder.exitStatus() == QProcess::CrashExit || encoder.exitCode() != 0;
    if (stopped && failed)
        return {stopped_by_user(), {}};
    if (encoder.exitStatus() == QProcess::CrashExit)
        return {Failure{Kind::ToolFailed,
                        QCoreApplication::translate("kestrova::FileEncode", "ffmpeg was ended by a signal")},
                {}};
    if (encoder.exitCode() != 0)
        return {Failure{Kind::ToolFailed, encoder_failure(encoder.exitCode(), messages, folder.tool_path(entry))}, {}};
    if (folder.file_size(entry).value_or(0) == 0)
        return {Failure{Kind::ToolFailed,
                        QCoreApplication::translate("kestrova::FileEncode", "ffmpeg left no output file")},
                {}};
    std::optional<double> reached = progress.reached();
    if (const std::optional<double> end = watch.known_end ? watch.known_end() : std::nullopt) {
        // ffmpeg's positions in a run that goes on from pieces count from a
        // moment after it entered the source: its bar ends where its
        // picture really does, and full when that is the source's end
        // (sound may run on past the picture, as ffmpeg's own last
        // position would say).
        if (watch.shows_progress && duration > 0 && *end > reached.value_or(0)) {
            const bool whole = duration - *end <= std::max(1.0, duration * 0.05);
            const double percent = whole ? 100.0 : std::min(100.0, *end / duration * 100);
            emit file.display.file_progress_changed(percent_value(percent), percent_text(percent));
            if (file.reports.progressed)
                file.reports.progressed(percent);
        }
        reached = std::max(reached.value_or(0), *end);
    }
    EncoderRun run{std::nullopt, source_damage(duration, reached, ended_early, decoding_errors)};
    // As the damage check has it: a source short by more than a second and
    // 5 %, or one its demuxer says stops early.
    if (reached && duration > 0
        && ((duration - *reached > std::max(1.0, duration * 0.05)) || (ended_early && *reached < duration)))
        run.ended_at = reached;
    run.damaged = decoding_errors >= telling_decoding_errors;
    return run;
}

// Whether a source's picture times run on without a jump, read from every
// packet (a demux, no decoding: seconds for a film); a probe that does not
// answer in time says no, and the file goes in one pass, which is right
// either way.
enum class Clock { RunsOn, Jumps, Unknown };
Clock source_clock(const QString &input_argument, int picture_index, const TimeLimits &limits,
                   const std::atomic<bool> *stop)
{
    const CapturedRun run = run_captured(ffprobe_program, packet_time_arguments(input_argument, picture_index),
                                         limits.packet_scan_ms, stop, limits.poll_slice_ms);
    if (!run.finished || run.exit_code != 0)
        return Clock::Unknown;
    const std::optional<bool> jumps = times_jump(run.standard_output);
    return !jumps ? Clock::Unknown : *jumps ? Clock::Jumps : Clock::RunsOn;
}

// A source deleted (or moved away) while it was encoded: what the user
// threw away gets no output, however complete the encode (a watch would
// otherwise publish a file whose source is gone).
bool source_went_away(const Path &source)
{
    std::error_code error;
    return fs::status(source.native(), error).type() == fs::file_type::not_found;
}

// Makes the finished file's text subtitles read as the source's: ffmpeg's
// MP4 muxer marks the first one enabled when none is default, which players
// take for "show it", and writes no forced flag that players read. Patched
// in place in the temporary file, reached as ffmpeg wrote it (through the
// private folder's handle), before it is moved into place. Why it could
// not be done, or nothing.
QString mark_text_tracks(const PrivateFolder &folder, const Path &entry, const EncodeSettings &settings)
{
    if (!settings.streams || settings.streams->subtitles.isEmpty())
        return {};
    QList<TextTrackFlags> wanted;
    for (const MappedTrack &track : settings.streams->subtitles)
        wanted.append({track.is_default, track.forced});
    QFile file(folder.tool_path(entry));
    std::optional<Failure> why;
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        why = Failure{Kind::Output, file.errorString()};
    else
        why = set_mp4_text_flags(file, wanted);
    if (!why)
        return {};
    return QCoreApplication::translate("kestrova::FileEncode",
                                       "its subtitles may show unasked: their flags could not be set (%1)")
        .arg(why->text);
}

// Publishes a finished temporary file under its final name: the source's
// modification time, so galleries and file managers keep the order things
// were shot in; its data on the drive; then one rename; then the folder's
// entry on the drive.
std::optional<Failure> move_into_place(const FileContext &file, const PrivateFolder &folder, const Path &entry)
{
    // A complete encode is never thrown away for a stop or a close that
    // comes now: the window waits for this to end, however slow the drive.
    if (file.reports.publishing)
        file.reports.publishing(true);
    ++file.stop.publishing;
    const auto published = qScopeGuard([&file] {
        if (file.reports.publishing)
            file.reports.publishing(false);
        ++file.stop.publishes_ended;
        --file.stop.publishing;
        emit file.display.publish_ended();
    });
    std::error_code error; // a drive that cannot keep the time still gets the file
    const fs::file_time_type shot = fs::last_write_time(file.job.input.native(), error);
    if (const std::optional<QString> refused = folder.publish(entry, file.job.output.file_name(),
                                                              error ? std::nullopt : std::optional(shot)))
        return Failure{Kind::Output, *refused};
    return std::nullopt;
}

} // namespace

namespace {

// What the file becomes: the plan for its picture and tracks, the HDR table
// when its picture needs one (the filter check and the table run only then,
// once a batch), and the stamp of the source as it is now: one that changes
// while it is encoded does not match its stamp afterwards, and is encoded
// again by --skip-done.
OutputPlan plan_file(const FileContext &file, const std::optional<VideoInfo> &info, bool copy_playable)
{
    const ToneMap curve = size_measured(info) ? tone_map_for(*info) : ToneMap::None;
    const std::optional<Expected<QString>> table = curve != ToneMap::None ? std::optional(
                                                       file.features.tone_map_table(curve, file.job.limits,
                                                                                    &file.stop.stop_flag))
                                                                          : std::nullopt;
    const bool tone_maps = table && table->has_value();
    const QString why_not = table && !tone_maps ? table->failure().text : QString();
    const std::optional<CodecSupport> codecs = info && needs_codecs(*info)
                                                   ? file.features.codecs(file.job.limits, &file.stop.stop_flag)
                                                   : std::nullopt;
    OutputPlan plan = plan_output(info, file.job.max_resolution, tone_maps, why_not, codecs, copy_playable);
    if (tone_maps)
        plan.settings.tone_map_table = **table;
    plan.settings.source_stamp = source_stamp_of(file.job.input, file.job.max_resolution);
    if (plan.settings.copy_picture && !plan.settings.source_stamp.isEmpty())
        plan.settings.source_stamp = copied_stamp(plan.settings.source_stamp);
    return plan;
}

// What the file is made from: the source's probe, where known.
struct SourceFacts {
    const std::optional<VideoInfo> &info;
    double duration() const { return info ? info->duration : 0; }
};

// Why a finished output is not whole against its source (its picture or a
// sound track shorter than the source's, or than where a cut-off source
// ended), or nothing; an output whose index cannot be read is no MP4 of
// ffmpeg's and fails too. Nothing to compare for a source the probe could
// not read.
std::optional<Failure> output_not_whole(const PrivateFolder &folder, const Path &entry, const SourceFacts &source,
                                        const EncodeSettings &settings, const EncoderRun &encoded,
                                        const QList<Mp4Track> &joined_from = {})
{
    if (!source.info)
        return std::nullopt;
    QFile file(folder.tool_path(entry));
    if (!file.open(QIODevice::ReadOnly))
        return Failure{Kind::Output,
                       QCoreApplication::translate("kestrova::FileEncode", "ffmpeg's output could not be read (%1)")
                           .arg(file.errorString())};
    // ffmpeg's MP4 muxer begins every file with its type box; a file that
    // does not (a stand-in's) has no index to judge by, and counts by its
    // size alone, as ever.
    if (file.read(8).mid(4) != "ftyp")
        return std::nullopt;
    const std::optional<QList<Mp4Track>> tracks = mp4_is_whole(file) ? mp4_file_tracks(file) : std::nullopt;
    if (!tracks)
        return Failure{Kind::Output,
                       QCoreApplication::translate("kestrova::FileEncode", "ffmpeg's output is not a whole MP4 file")};
    QList<int> sound;
    if (settings.streams) {
        for (const MappedTrack &track : settings.streams->audio)
            sound.append(track.index);
    }
    // A damaged picture holds what could be decoded of it; a joined one
    // still holds all its pieces and tracks.
    const std::optional<QString> short_by = !joined_from.isEmpty()
                                                ? join_falls_short(*tracks, joined_from)
                                                : (encoded.damaged ? std::nullopt
                                                                   : output_falls_short(*tracks, *source.info, sound,
                                                                                        encoded.ended_at));
    if (!short_by)
        return std::nullopt;
    //: Why a finished file was not kept: %1 says what it lacks ("its picture ends at 1:00 of the source's 2:50")
    return Failure{Kind::Output,
                   QCoreApplication::translate("kestrova::FileEncode", "its output is not whole (%1); it was not kept")
                       .arg(*short_by)};
}

// Encodes into the batch's private folder beside the final name and moves
// the finished file into place; an older file under the final name is
// untouched until the one rename that replaces it. The output's lock says
// who is writing it: another live program's output is left alone. On any
// failure nothing of this file is left.
EncoderRun write_pieced_output(const FileContext &file, const QString &input_argument, const EncodeSettings &settings,
                               const SourceFacts &source, const Path &entry);

EncoderRun write_output(const FileContext &file, const QString &input_argument, const EncodeSettings &settings,
                        const SourceFacts &source, bool pieces_possible, const EncodeSettings *fallback = nullptr)
{
    // Everything in the output's folder goes through its handle
    // (file.folders): the private folder, the lock, what is removed.
    const Path entry = temporary_output(file.job.output).file_name();
    const Expected<PrivateFolder *> made = file.folders.private_folder();
    if (!made)
        return {made.failure(), {}};
    const PrivateFolder *folder = *made;
    if (std::optional<Failure> refused = file.folders.lock_output(output_lock(entry), file.job.output.file_name()))
        return {std::move(refused), {}};
    // What an earlier version of the program left under the hidden name
    // beside the output, now that this lock says nobody is writing it.
    // Removing never follows a link.
    file.folders.place().remove(entry);
    if (pieces_possible)
        return write_pieced_output(file, input_argument, settings, source, entry);
    // Pieces an earlier run kept are of no use to a single pass (the source
    // is short now, or the rules changed).
    PrivateFolder::remove_left_behind(file.folders.place(), resume_folder_name(entry));
    EncoderRun run = run_encoder(file, encode_arguments(input_argument, folder->tool_path(entry), settings), *folder,
                                 entry, source.duration());
    const EncodeSettings *written = &settings;
    if (fallback && run.failure && !file.stop.stop_flag) {
        // A copy that ffmpeg refused (times or headers MP4 cannot hold as
        // they are) is encoded as ever, under the same lock.
        write_line(QCoreApplication::translate("kestrova::FileEncode", "Encoding %1: the copy failed (%2)")
                       .arg(file.job.input.text(), run.failure->text));
        folder->remove(entry);
        run = run_encoder(file, encode_arguments(input_argument, folder->tool_path(entry), *fallback), *folder, entry,
                          source.duration());
        run.fell_back = true;
        written = fallback;
    }
    // Kept all the same when the source is damaged: a cut-off download's
    // first half is all there is. Damage is told only of a finished encode.
    if (run.failure) {
        run.damage.clear();
    } else if (source_went_away(file.job.input)) {
        run.failure =
            Failure{Kind::Source,
                    QCoreApplication::translate("kestrova::FileEncode",
                                                "the source went away while it was encoded; its output was not kept")};
    } else if ((run.failure = output_not_whole(*folder, entry, source, *written, run))) {
        run.damage.clear();
    } else {
        const QString unmarked = mark_text_tracks(*folder, entry, *written);
        if (!unmarked.isEmpty())
            run.damage += (run.damage.isEmpty() ? QString() : QStringLiteral("; ")) + unmarked;
        run.failure = move_into_place(file, *folder, entry);
    }
    if (run.failure)
        folder->remove(entry);
    // The output's lock goes when the file ends (its FileFolders goes).
    return run;
}

// The pieces an earlier run kept of this very source, made by the same
// rules (the stamp says so), each still the piece it recorded, with a run
// left to do; nothing when there are none to take up; why not (Output)
// when there were some that cannot be, or Stopped when stop cut the
// reading short.
Expected<std::optional<ResumeManifest>> pieces_to_take_up(const PrivateFolder &kept, const ResumeManifest &fresh,
                                                          double duration, const std::atomic<bool> *stop)
{
    const std::optional<QByteArray> text = kept.read(Path::from_text(manifest_entry));
    if (!text)
        return std::optional<ResumeManifest>();
    std::optional<ResumeManifest> earlier = read_manifest(*text);
    if (!earlier) {
        return Failure{Kind::Output,
                       text->startsWith("Kestrova pieces 1\n")
                           ? QCoreApplication::translate("kestrova::FileEncode",
                                                         "an earlier version kept them without what proves them")
                           : QCoreApplication::translate("kestrova::FileEncode", "their manifest does not read")};
    }
    // Another source, other rules or another piece length: nothing to say,
    // the file is simply another encode now.
    if (fresh.stamp.isEmpty() || earlier->stamp != fresh.stamp || earlier->piece_ms != fresh.piece_ms
        || earlier->pieces.isEmpty())
        return std::optional<ResumeManifest>();
    // A stream that ends before the probed length ends in its last piece.
    if (!(earlier->end() < duration - fresh.piece_ms / 10000.0))
        return std::optional<ResumeManifest>();
    if (std::optional<Failure> wrong = pieces_do_not_hold(kept, *earlier, stop))
        return std::move(*wrong);
    return earlier;
}

// A long source: its picture in pieces, kept in the output's resume folder
// as each is closed, its other tracks whole beside them, then one stream
// copy joins them into the output, which is moved into place as a single
// pass's is. A run goes on from the pieces an earlier one kept of this very
// source (pieces_to_take_up), else it begins again.
EncoderRun write_pieced_output(const FileContext &file, const QString &input_argument, const EncodeSettings &settings,
                               const SourceFacts &source, const Path &entry)
{
    const double duration = source.duration();
    const Path name = resume_folder_name(entry);
    Expected<std::unique_ptr<PrivateFolder>> opened = PrivateFolder::open_kept(file.folders.place(), name);
    if (!opened)
        return {opened.failure(), {}};
    std::unique_ptr<PrivateFolder> kept = std::move(opened.value());
    const ResumeManifest fresh{settings.source_stamp, file.job.limits.piece_ms, {}};
    ResumeManifest manifest = fresh;
    if (file.job.resume) {
        Expected<std::optional<ResumeManifest>> earlier = pieces_to_take_up(*kept, fresh, duration,
                                                                            &file.stop.stop_flag);
        if (earlier && *earlier)
            manifest = std::move(**earlier);
        else if (file.stop.stop_flag) {
            // STOP while its pieces were being read: they stay for next time.
            EncoderRun stopped{stopped_by_user(), {}};
            stopped.resumable = true;
            return stopped;
        } else if (!earlier && !earlier.failure().text.isEmpty())
            write_line(QCoreApplication::translate("kestrova::FileEncode",
                                                   "Encoding %1: the pieces an earlier run kept were thrown away (%2); "
                                                   "it begins again from 0")
                           .arg(file.job.input.text(), earlier.failure().text),
                       DiagnosticStream::Outcome);
    }
    if (manifest.pieces.isEmpty()) {
        // Nothing of another source, other rules, a run not taken up or
        // whatever else is in the folder (it is the program's own, and
        // owner-only: all of it goes).
        kept->discard();
        Expected<std::unique_ptr<PrivateFolder>> again = PrivateFolder::open_kept(file.folders.place(), name);
        if (!again)
            return {again.failure(), {}};
        kept = std::move(again.value());
    }
    if (const std::optional<QString> error = kept->write(Path::from_text(manifest_entry), manifest_text(manifest)))
        return {Failure{Kind::Unreachable,
                        QCoreApplication::translate("kestrova::FileEncode", "the pieces could not be kept (%1)")
                            .arg(*error)},
                {}};

    const Path list = Path::from_text(QStringLiteral("pieces.csv"));
    const Path tracks = Path::from_text(QStringLiteral("tracks.mp4"));
    kept->remove(list);
    PieceRun run;
    run.from = manifest.end();
    const int kept_count = int(manifest.pieces.size());
    const bool lead_in = run.from > 0;
    // A later run enters the source a second early and cuts there, at the
    // first frame of the piece that comes next (a millisecond before it, as
    // the list gives times to the microsecond): what ffmpeg makes of its
    // first frames after a seek goes into a lead-in that is not kept, and
    // from the cut on every frame is where the first run put it.
    run.seek = lead_in ? std::max(0.0, run.from - 1) : 0;
    if (lead_in)
        run.boundaries.append(run.from - 0.001);
    run.boundaries += piece_boundaries(run.from, duration, file.job.limits.piece_ms / 1000.0);
    run.pieces = kept->tool_path(Path::from_text(piece_pattern(kept_count)));
    run.list = kept->tool_path(list);
    run.tracks = kept->tool_path(tracks);
    if (lead_in) {
        write_line(QCoreApplication::translate("kestrova::FileEncode",
                                               "Encoding %1: going on from %2, where an earlier run stopped")
                       .arg(file.job.input.text(), clock_text(run.from)));
        if (file.reports.resumed && duration > 0)
            file.reports.resumed(std::min(1.0, run.from / duration));
    }
    PieceRecorder recorder(*kept, manifest, list.text(), kept_count, lead_in);
    RunWatch watch;
    watch.written = [&recorder] { recorder.look(); };
    // ffmpeg keeping the source's times counts its positions from where it
    // entered the source; the end of its last piece is where its picture
    // really ended.
    watch.from = run.seek;
    watch.known_end = [&kept, &list]() -> std::optional<double> {
        const std::optional<QByteArray> text = kept->read(list);
        const std::optional<QList<ListedPiece>> listed = text ? read_piece_list(*text) : std::nullopt;
        if (!listed || listed->isEmpty())
            return std::nullopt;
        return listed->last().end;
    };
    EncoderRun encoded = run_encoder(file, pieced_encode_arguments(input_argument, run, settings), *kept,
                                     Path::from_text(piece_entry(kept_count, 0)), duration, watch);
    recorder.finish();
    if (lead_in)
        kept->remove(Path::from_text(piece_entry(kept_count, 0)));
    if (encoded.failure) {
        encoded.damage.clear();
        encoded.resumable = !manifest.pieces.isEmpty();
        return encoded;
    }
    // A run that entered the source by time and found it ending early may
    // have entered it wrongly (a recording whose key frames its demuxer
    // cannot seek to): the whole file is encoded again from 0, which says
    // truly where a cut-off download ends.
    if (lead_in && encoded.ended_at) {
        write_line(QCoreApplication::translate("kestrova::FileEncode",
                                               "Encoding %1: going on from its pieces, the source seemed to end at %2; "
                                               "it is encoded again from 0")
                       .arg(file.job.input.text(), clock_text(*encoded.ended_at)),
                   DiagnosticStream::Outcome);
        kept->discard();
        // The share it went on from is to be done again.
        if (file.reports.resumed)
            file.reports.resumed(0);
        emit file.display.file_progress_changed(0, percent_text(0));
        FileJob again = file.job;
        again.resume = false;
        return write_pieced_output({again, file.folders, file.stop, file.features, file.display, file.reports},
                                   input_argument, settings, source, entry);
    }
    if (const std::optional<Failure> &problem = recorder.problem())
        return {Failure{problem->kind,
                        QCoreApplication::translate("kestrova::FileEncode", "the pieces could not be kept (%1)")
                            .arg(problem->text)},
                {}};
    if (source_went_away(file.job.input)) {
        kept->discard();
        return {Failure{Kind::Source,
                        QCoreApplication::
                            translate("kestrova::FileEncode",
                                      "the source went away while it was encoded; its output was not kept")},
                {}};
    }
    QList<JoinedPiece> pieces;
    for (const KeptPiece &piece : manifest.pieces)
        pieces.append({kept->tool_path(Path::from_text(piece.name)), piece.end});
    const Path join = Path::from_text(QStringLiteral("join.ffconcat"));
    if (const std::optional<QString> error = kept->write(join, join_list(pieces)))
        return {Failure{Kind::Unreachable,
                        QCoreApplication::translate("kestrova::FileEncode", "the pieces could not be joined (%1)")
                            .arg(*error)},
                {}};
    EncoderRun joined = run_encoder(file,
                                    join_arguments(kept->tool_path(join), kept->tool_path(tracks), input_argument,
                                                   source.info ? source.info->start_time : 0, kept->tool_path(entry),
                                                   settings),
                                    *kept, entry, duration, quiet_run());
    // The join must hold all it was given (the pieces' picture, each of
    // the tracks file's tracks); the run that made them, all the source
    // holds.
    if (!joined.failure) {
        QList<Mp4Track> given{{QByteArrayLiteral("vide"), 0, manifest.end()}};
        if (has_tracks(settings.streams.value_or(StreamMap{}))) {
            QFile joined_tracks(kept->tool_path(tracks));
            const std::optional<QList<Mp4Track>> made = joined_tracks.open(QIODevice::ReadOnly)
                                                            ? mp4_file_tracks(joined_tracks)
                                                            : std::nullopt;
            given += made.value_or(QList<Mp4Track>{});
        }
        joined.failure = output_not_whole(*kept, entry, source, settings, encoded, given);
        if (!joined.failure)
            joined.failure = output_not_whole(*kept, entry, source, settings, encoded);
    }
    if (!joined.failure) {
        joined.damage = encoded.damage;
        const QString unmarked = mark_text_tracks(*kept, entry, settings);
        if (!unmarked.isEmpty())
            joined.damage += (joined.damage.isEmpty() ? QString() : QStringLiteral("; ")) + unmarked;
        joined.failure = move_into_place(file, *kept, entry);
        if (!joined.failure) {
            kept->discard();
            return joined;
        }
    }
    // Pieces that would not join (or joined into less than the source) are
    // not tried again; a join cut short (it takes seconds) begins again
    // too, as a later run would not know whether its other tracks are whole.
    joined.damage.clear();
    kept->discard();
    return joined;
}

} // namespace

FileOutcome encode(const FileContext &file)
{
    const QString input_text = file.job.input.text();
    FileOutcome outcome;
    // A file that succeeds can still have several things to tell.
    const auto add_problem = [&outcome](const QString &problem) {
        outcome.warnings += (outcome.warnings.isEmpty() ? QString() : QStringLiteral("; ")) + problem;
    };
    const auto finish = [&](const std::optional<Failure> &failure) {
        if (failure) {
            // What it failed of is all there is to tell of it.
            outcome.failure = failure;
            outcome.warnings.clear();
            outcome.copied = false;
            outcome.video_note.clear();
            write_line(QCoreApplication::translate("kestrova::FileEncode", "Error encoding %1: %2")
                           .arg(input_text, failure->text),
                       DiagnosticStream::Outcome);
        }
        emit file.display.file_progress_changed(0, percent_text(0));
        return outcome;
    };

    // Nothing opens a pipe or a device for reading: ffprobe and ffmpeg would
    // wait on it for ever.
    if (const std::optional<Failure> problem = source_problem(file.job.input))
        return finish(problem);

    ToolPaths tool_paths;
    const QString input_argument = tool_paths.argument(file.job.input);
    if (input_argument.isEmpty())
        return finish(Failure{Kind::Source, QCoreApplication::translate("kestrova::FileEncode",
                                                                        "its name cannot be handed to ffmpeg")});

    const std::optional<VideoInfo> info = file.job.probes
                                              ? file.job.probes->video_info(input_argument)
                                              : get_video_info(input_argument, file.job.limits, &file.stop.stop_flag);
    if (file.stop.stop_flag)
        return finish(stopped_by_user());
    if (!size_measured(info)) {
        write_line(QCoreApplication::translate("kestrova::FileEncode",
                                               "Could not get video info for %1, encoding without scaling")
                       .arg(input_text));
        add_problem(QCoreApplication::translate("kestrova::FileEncode",
                                                "encoded without scaling, because it could not be measured"));
    }
    // The size as soon as it is known: the batch may start more files once
    // it knows what one needs in memory, before this one's plan (which may
    // ask ffmpeg for its lists) is made.
    if (file.reports.sized && size_measured(info))
        file.reports.sized(info->width, info->height);
    const OutputPlan plan = plan_file(file, info, file.job.copy_playable);
    if (!plan.warning.isEmpty()) {
        write_line(QCoreApplication::translate("kestrova::FileEncode", "Encoding %1: %2").arg(input_text, plan.warning),
                   DiagnosticStream::Outcome);
        add_problem(plan.warning);
    }
    const double duration = info ? info->duration : 0;
    if (file.reports.measured)
        file.reports.measured(duration);

    // A long source goes in pieces (with a map of its streams: a source the
    // probe could not read has no known length either), when this ffmpeg
    // can write them.
    // A copy takes seconds, however long the film: it needs no pieces.
    const bool copied = plan.settings.copy_picture;
    if (file.reports.planned && file.job.copy_playable)
        file.reports.planned(copied);
    bool pieces_possible = !copied && plan.settings.streams && duration * 1000 > file.job.limits.long_source_ms
                           && file.job.limits.piece_ms > 0
                           && file.features.can_write_pieces(file.job.limits, &file.stop.stop_flag);
    // A recording whose clock jumps goes in one pass: ffmpeg smooths the
    // jump over in one run, but a run that goes on from pieces enters the
    // source by its times, which after a jump are not the output's.
    if (pieces_possible && times_may_jump(info->format_name)) {
        const Clock clock = source_clock(input_argument, info->picture_index, file.job.limits, &file.stop.stop_flag);
        if (file.stop.stop_flag)
            return finish(stopped_by_user());
        if (clock == Clock::Jumps)
            write_line(QCoreApplication::translate("kestrova::FileEncode",
                                                   "Encoding %1: its times jump (a recording that restarts its clock), "
                                                   "so it is encoded in one pass, and if stopped begins again")
                           .arg(input_text));
        else if (clock == Clock::Unknown)
            write_line(QCoreApplication::translate("kestrova::FileEncode",
                                                   "Encoding %1: its times could not be read to know whether they "
                                                   "jump, so it is encoded in one pass, and if stopped begins again")
                           .arg(input_text));
        pieces_possible = clock == Clock::RunsOn;
    }
    // What a copy falls back on: the picture encoded as ever.
    const std::optional<OutputPlan> encoded = copied ? std::optional(plan_file(file, info, false)) : std::nullopt;
    const EncoderRun run = write_output(file, input_argument, plan.settings, SourceFacts{info}, pieces_possible,
                                        encoded ? &encoded->settings : nullptr);
    outcome.resumable = run.resumable;
    outcome.copied = copied && !run.fell_back;
    outcome.video_note = plan.video_note;
    if (run.fell_back) {
        //: In the closing box's details: ffmpeg could not copy a picture that plays on a TV, so it was encoded
        outcome.video_note = QCoreApplication::translate("kestrova::FileEncode", "encoded: the copy failed");
        if (file.reports.planned)
            file.reports.planned(false);
    }
    if (!run.damage.isEmpty()) {
        write_line(QCoreApplication::translate("kestrova::FileEncode", "Encoding %1: %2").arg(input_text, run.damage),
                   DiagnosticStream::Outcome);
        add_problem(run.damage);
    }
    return finish(run.failure);
}

} // namespace kestrova

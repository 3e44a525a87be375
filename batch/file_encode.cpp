#include "file_encode.h"

#include "batch_state.h"
#include "diagnostics.h"
#include "file_progress.h"
#include "tools/child_process.h"
#include "tools/ffmpeg_tools.h"

#include <QFileInfo>
#include <QProcess>

#include <cmath>
#include <cstdlib>

namespace kestrova {

namespace {

// Grace given to ffmpeg to close its file after a polite stop request.
constexpr int stop_grace_ms = 2000;
constexpr int shutdown_grace_ms = 500;
// Longest the read loop waits for output before it looks at the stop flag.
constexpr int read_slice_ms = 50;

std::optional<int> read_whole(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

ProbeReading parse_probe_output(const QString &output)
{
    const QStringList fields = output.trimmed().split(QLatin1Char(','));
    if (fields.size() < 3)
        return {};
    const std::optional<int> width = read_whole(fields[0]);
    const std::optional<int> height = read_whole(fields[1]);
    if (!width || !height || *width < 0 || *height < 0) {
        return {std::nullopt, QStringLiteral("the size \"%1,%2\" is not two whole numbers")
                                  .arg(fields[0], fields[1])};
    }
    VideoInfo info;
    info.width = *width;
    info.height = *height;
    // Matroska and WebM carry no stream duration ("N/A"): the size is still
    // good, the duration is just unknown, as it is when the field is empty.
    bool ok = false;
    const double duration = fields[2].toDouble(&ok);
    info.duration = ok && std::isfinite(duration) && duration > 0 ? duration : 0;
    if (fields.size() > 3)
        info.rotation = read_whole(fields[3]).value_or(0);
    return {info, {}};
}

QSize displayed_size(const VideoInfo &info)
{
    if (std::abs(info.rotation) % 180 == 90)
        return {info.height, info.width};
    return {info.width, info.height};
}

QSize calculate_scale(int width, int height, int max_res)
{
    int new_width = width;
    int new_height = height;
    if (width >= height) {
        if (height > max_res) {
            const double scale_factor = double(max_res) / height;
            new_height = max_res;
            new_width = int(width * scale_factor);
        }
    } else if (width > max_res) {
        const double scale_factor = double(max_res) / width;
        new_width = max_res;
        new_height = int(height * scale_factor);
    }
    // Odd sides are refused by the encoder, capped or not.
    return {new_width - new_width % 2, new_height - new_height % 2};
}

std::optional<VideoInfo> get_video_info(const QString &path, const std::atomic<bool> *cancel)
{
    const CapturedRun run = run_captured(ffprobe_program, probe_arguments(path), probe_limit_ms, cancel);
    if (!run.started || !run.finished || run.crashed) {
        write_line(QStringLiteral("Error getting video info: %1").arg(
            run.started ? run.error : QStringLiteral("ffprobe could not be started (%1)").arg(run.error)));
        return std::nullopt;
    }
    if (run.exit_code != 0)
        return std::nullopt;
    const ProbeReading reading = parse_probe_output(QString::fromLocal8Bit(run.standard_output));
    if (!reading.error.isEmpty())
        write_line(QStringLiteral("Error getting video info: %1").arg(reading.error));
    return reading.info;
}

namespace {

// Runs the encoder and reads its diagnostic stream until it ends; answers the
// reason for failure, or nothing on success.
std::optional<QString> run_encoder(const QStringList &arguments, const QString &output_path,
                                   double duration, BatchState &state, BatchDisplay &display)
{
    QProcess encoder;
    prepare_child(encoder);
    // Not the program's own stdin: a backgrounded program's ffmpeg would be
    // stopped by the terminal the moment it polls for keys.
    encoder.setStandardInputFile(QProcess::nullDevice());
    encoder.setStandardOutputFile(QProcess::nullDevice());
    encoder.setReadChannel(QProcess::StandardError);
    encoder.start(ffmpeg_program, arguments, QIODevice::ReadOnly);
    if (!encoder.waitForStarted(-1))
        return QStringLiteral("ffmpeg could not be started (%1)").arg(encoder.errorString());

    LineSplitter splitter;
    FileProgress progress(duration);
    QString last_message;
    bool stopped = false;
    const auto offer = [&](const QList<QByteArray> &lines) {
        for (const QByteArray &bytes : lines) {
            if (state.abort_flag) {
                stopped = true;
                return;
            }
            const QString line = QString::fromLocal8Bit(bytes);
            if (const std::optional<double> percent = progress.offer(line)) {
                emit display.file_progress_changed(percent_value(*percent), percent_text(*percent));
                emit display.repaint_requested();
            } else if (!line.isEmpty() && !line.contains(QLatin1String("time="))) {
                last_message = line;
            }
        }
    };
    for (;;) {
        const QByteArray chunk = encoder.readAllStandardError();
        if (!chunk.isEmpty()) {
            offer(splitter.feed(chunk));
            if (stopped)
                break;
            continue;
        }
        if (state.abort_flag) {
            stopped = true;
            break;
        }
        if (encoder.state() == QProcess::NotRunning) {
            offer(splitter.finish());
            break;
        }
        encoder.waitForReadyRead(read_slice_ms);
    }
    if (stopped)
        stop_child(encoder, state.shutting_down ? shutdown_grace_ms : stop_grace_ms);
    else
        encoder.waitForFinished(-1);

    // The same rule for a stopped file: ffmpeg answers a stop request with
    // status 255, so only an encoder that finished before the request
    // reached it counts as a success.
    const QString prefix = stopped ? QStringLiteral("stopped by the user, ") : QString();
    if (encoder.exitStatus() == QProcess::CrashExit)
        return prefix + QStringLiteral("ffmpeg was ended by a signal");
    if (encoder.exitCode() != 0) {
        QString reason = prefix + QStringLiteral("ffmpeg exited with status %1").arg(encoder.exitCode());
        if (!stopped && !last_message.isEmpty())
            reason += QStringLiteral(" (%1)").arg(last_message.trimmed());
        return reason;
    }
    const QFileInfo output(output_path);
    if (!output.isFile() || output.size() <= 0)
        return QStringLiteral("ffmpeg left no output file");
    return std::nullopt;
}

} // namespace

bool encode(const QString &input_path, const QString &output_path, BatchState &state,
            BatchDisplay &display)
{
    const std::optional<VideoInfo> info = get_video_info(input_path, &state.shutting_down);
    double duration = 0;
    std::optional<QSize> target;
    if (!info) {
        write_line(QStringLiteral("Could not get video info for %1, encoding without scaling").arg(input_path));
    } else {
        duration = info->duration;
        const QSize shown = displayed_size(*info);
        target = calculate_scale(shown.width(), shown.height(), state.max_resolution());
    }

    std::optional<QString> failure;
    if (state.abort_flag) {
        // Stopped while probing: the encoder would empty an existing output
        // ("-y") before it could be ended, so it is not started at all.
        failure = QStringLiteral("stopped before the encoder started");
    } else {
        failure = run_encoder(encode_arguments(input_path, output_path, target), output_path,
                              duration, state, display);
    }
    if (failure)
        write_line(QStringLiteral("Error encoding %1: %2").arg(input_path, *failure));

    emit display.file_progress_changed(0, percent_text(0));
    return !failure;
}

} // namespace kestrova

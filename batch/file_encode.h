#pragma once

#include <QSize>
#include <QString>

#include <atomic>
#include <optional>

// One source file into one H.264/AAC MP4: probe it, size it, run the
// encoder, follow its progress and judge the result.

namespace kestrova {

class BatchState;
class BatchDisplay;

struct VideoInfo {
    int width = 0;
    int height = 0;
    double duration = 0;  // seconds; 0 when the source does not say
    int rotation = 0;     // display rotation in degrees, as the probe gives it
};

struct ProbeReading {
    std::optional<VideoInfo> info;
    QString error; // why the output did not read; empty when absent without a reason
};

// Reads the probe's "width,height,duration[,rotation]" answer.
ProbeReading parse_probe_output(const QString &output);

// The picture size as shown: sources stored sideways with a 90/270 degree
// rotation are turned upright by the encoder before any filter sees them.
QSize displayed_size(const VideoInfo &info);

// Caps the shorter side at max_res, keeping the aspect ratio, and keeps both
// sides even, which H.264 with 4:2:0 pixels requires.
QSize calculate_scale(int width, int height, int max_res);

// Probes a file; absent on any failure. A set cancel flag cuts the wait short.
std::optional<VideoInfo> get_video_info(const QString &path,
                                        const std::atomic<bool> *cancel = nullptr);

// Encodes one file; true only when the encoder exited with status 0 and left
// a non-empty file at output_path. Leaves the per-file display at 0%.
bool encode(const QString &input_path, const QString &output_path, BatchState &state,
            BatchDisplay &display);

} // namespace kestrova

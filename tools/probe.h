#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The probe: what the program asks ffprobe about a source, and the reading
// of its JSON answer. Pure functions of plain values.

namespace kestrova {

struct VideoInfo {
    int width = 0;
    int height = 0;
    double duration = 0;   // seconds; 0 when neither the stream nor the container says
    int rotation = 0;      // display rotation in degrees, as the probe gives it
    double frame_rate = 0; // frames per second: the average rate, else the nominal one; 0 unknown
    // Colour and scanning as ffprobe names them ("smpte2084", "bt2020",
    // "tt", ...); empty when the source does not say.
    QString transfer;
    QString primaries;
    QString matrix;
    QString field_order;
};

struct ProbeReading {
    std::optional<VideoInfo> info;
    QString error; // why the answer did not read; empty when absent without a reason
};

// Size, duration, display rotation, frame rates, colour tags and field order
// of the first video stream, and the container's duration (Matroska and WebM
// streams carry none), as JSON.
QStringList probe_arguments(const QString &path);

// Reads ffprobe's JSON answer to probe_arguments. No answer or no video
// stream gives nothing without a reason; a size that is not two whole
// numbers, or text that is not JSON, gives nothing with one.
ProbeReading parse_probe_output(const QByteArray &output);

// "30000/1001" -> 29.97; "0/0", "N/A" or anything else -> 0.
double read_rate(const QString &rate);

} // namespace kestrova

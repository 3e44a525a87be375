#include "output_plan.h"

#include <QList>

#include <cmath>
#include <cstdlib>

namespace kestrova {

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

ToneMap tone_map_for(const VideoInfo &info)
{
    if (info.transfer == QLatin1String("smpte2084"))
        return ToneMap::FromPq;
    if (info.transfer == QLatin1String("arib-std-b67"))
        return ToneMap::FromHlg;
    return ToneMap::None;
}

bool is_interlaced(const VideoInfo &info)
{
    static const QStringList interlaced{QStringLiteral("tt"), QStringLiteral("bb"), QStringLiteral("tb"),
                                        QStringLiteral("bt")};
    return interlaced.contains(info.field_order);
}

std::optional<H264Level> lowest_level(QSize size, double frame_rate)
{
    // ITU-T H.264 Table A-1, from 4.1 (the level every output claimed before
    // it had to be more), with the High profile's bit rate and buffer at
    // 1.25 times the table's.
    static const QList<H264Level> levels{
        {QStringLiteral("4.1"), 245760, 8192, 32768, 62500, 78125},
        {QStringLiteral("4.2"), 522240, 8704, 34816, 62500, 78125},
        {QStringLiteral("5.0"), 589824, 22080, 110400, 168750, 168750},
        {QStringLiteral("5.1"), 983040, 36864, 184320, 300000, 300000},
        {QStringLiteral("5.2"), 2073600, 36864, 184320, 300000, 300000},
        {QStringLiteral("6.0"), 4177920, 139264, 696320, 300000, 300000},
        {QStringLiteral("6.1"), 8355840, 139264, 696320, 600000, 600000},
        {QStringLiteral("6.2"), 16711680, 139264, 696320, 1000000, 1000000},
    };
    const qint64 width_mbs = (qint64(size.width()) + 15) / 16;
    const qint64 height_mbs = (qint64(size.height()) + 15) / 16;
    const qint64 frame_mbs = width_mbs * height_mbs;
    const double rate = frame_rate > 0 ? frame_rate : 60.0;
    for (const H264Level &level : levels) {
        // Neither side may pass the square root of 8 frames' worth (A.3.1).
        const qint64 longest_side = qMax(width_mbs, height_mbs);
        if (frame_mbs <= level.max_frame_macroblocks && longest_side * longest_side <= 8LL * level.max_frame_macroblocks
            && double(frame_mbs) * rate <= double(level.max_macroblocks_per_second)
            && frame_mbs * medium_reference_frames <= level.max_buffer_macroblocks)
            return level;
    }
    return std::nullopt;
}

bool size_measured(const std::optional<VideoInfo> &info)
{
    return info && info->width > 0 && info->height > 0;
}

OutputPlan plan_output(const std::optional<VideoInfo> &info, int max_res, bool can_tone_map, const QString &why_not)
{
    OutputPlan plan;
    if (!size_measured(info))
        return plan;
    const QSize shown = displayed_size(*info);
    const QSize target = calculate_scale(shown.width(), shown.height(), max_res);
    plan.settings.scale = target;
    plan.settings.deinterlace = is_interlaced(*info);
    const ToneMap curve = tone_map_for(*info);
    if (curve != ToneMap::None && !can_tone_map)
        plan.warning = QStringLiteral("HDR picture kept as it is: ") + why_not;
    else
        plan.settings.tone_map = curve;
    const QSize coded = target.width() > 0 && target.height() > 0 ? target : shown;
    if (const std::optional<H264Level> level = lowest_level(coded, info->frame_rate)) {
        plan.settings.level = level->name;
        plan.settings.max_kbits_per_second = level->max_kbits_per_second;
        plan.settings.buffer_kbits = level->max_buffer_kbits;
    }
    return plan;
}

} // namespace kestrova

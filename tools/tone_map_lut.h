#pragma once

#include "ffmpeg_tools.h"

#include <QByteArray>

// HDR to SDR as a 3D look-up table: the conversion that ffmpeg's zscale and
// tonemap filters make in float, worked out here from the curves' own maths
// once a batch, so that ffmpeg's lut3d applies it in one cheap step a pixel
// on every filter thread instead of three float conversions on one.

namespace kestrova {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The tone curve's peak: the source's brightest white against reference
// white (203 cd/m²), 10,000 cd/m² for PQ and the 1,000 cd/m² display HLG is
// graded on. Rounded as the filter chain is given it.
double tone_map_peak(ToneMap curve);

// One colour through the conversion: BT.2020 R'G'B' coded in PQ or HLG
// (each 0..1, full range) to BT.709 R'G'B' for a gamma-2.4 display, 0..1.
// Colours outside BT.709 are clipped to it, component by component.
Rgb tone_map_colour(ToneMap curve, const Rgb &signal);

// The conversion as a table of points³ entries, red fastest, in the
// Adobe/Resolve .cube format lut3d reads.
QByteArray tone_map_cube(ToneMap curve, int points);

// Points per side of the table: 33 is where ffmpeg's tetrahedral
// interpolation stays within a step or two of the curve on all but the most
// saturated colours; 65 reads four times slower and is hardly closer.
inline constexpr int tone_map_points = 33;

} // namespace kestrova

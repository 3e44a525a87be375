#include "tone_map_lut.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrova {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix multiply(const Matrix &a, const Matrix &b)
{
    Matrix m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                m[i][j] += a[i][k] * b[k][j];
    return m;
}

Matrix inverse(const Matrix &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                       - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                       + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r{};
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

// RGB to CIE XYZ for primaries given as xy chromaticities, D65 white.
Matrix rgb_to_xyz(const std::array<std::array<double, 2>, 3> &primaries)
{
    constexpr double white_x = 0.3127, white_y = 0.3290;
    Matrix p{};
    for (int c = 0; c < 3; ++c) {
        const double x = primaries[c][0], y = primaries[c][1];
        p[0][c] = x / y;
        p[1][c] = 1.0;
        p[2][c] = (1 - x - y) / y;
    }
    const std::array<double, 3> white{white_x / white_y, 1.0, (1 - white_x - white_y) / white_y};
    const Matrix inv = inverse(p);
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i)
        s[i] = inv[i][0] * white[0] + inv[i][1] * white[1] + inv[i][2] * white[2];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p[r][c] *= s[c];
    return p;
}

const Matrix &bt2020_to_bt709()
{
    static const Matrix m = multiply(inverse(rgb_to_xyz({{{0.640, 0.330}, {0.300, 0.600}, {0.150, 0.060}}})),
                                     rgb_to_xyz({{{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}}}));
    return m;
}

constexpr double reference_white = 203.0; // cd/m², ITU-R BT.2408

// SMPTE ST 2084: signal to display light, 1.0 = 10,000 cd/m².
double pq_to_light(double e)
{
    constexpr double m1 = 2610.0 / 16384, m2 = 2523.0 / 4096 * 128;
    constexpr double c1 = 3424.0 / 4096, c2 = 2413.0 / 4096 * 32, c3 = 2392.0 / 4096 * 32;
    if (!(e > 0))
        return 0;
    const double p = std::pow(e, 1 / m2);
    return std::pow(std::max(p - c1, 0.0) / (c2 - c3 * p), 1 / m1);
}

// ITU-R BT.2100 HLG: signal to scene light, 0..1.
double hlg_to_scene(double e)
{
    constexpr double a = 0.17883277, b = 1 - 4 * a;
    const double c = 0.5 - a * std::log(4 * a);
    e = std::max(e, 0.0);
    return e <= 0.5 ? e * e / 3 : (std::exp((e - c) / a) + b) / 12;
}

// The Möbius curve of ffmpeg's tonemap filter (its default knee, 0.3):
// identity up to the knee, then a smooth roll-off that lands the peak on 1.
double mobius(double in, double peak)
{
    constexpr double j = 0.3;
    if (in <= j)
        return in;
    const double a = -j * j * (peak - 1) / (j * j - 2 * j + peak);
    const double b = (j * j - 2 * j * peak + peak) / std::max(peak - 1, 1e-6);
    return (b * b + 2 * b * j + j * j) / (b - a) * (in + a) / (in + b);
}

} // namespace

double tone_map_peak(ToneMap curve)
{
    const double nits = curve == ToneMap::FromPq ? 10000.0 : 1000.0;
    return std::round(nits / reference_white * 1e4) / 1e4;
}

namespace {

// Linear BT.709 light after the tone curve, 1.0 at the display's white;
// colours outside BT.709 keep their negative components here.
std::array<double, 3> tone_mapped_light(ToneMap curve, const Rgb &signal)
{
    // Display light, 1.0 at reference white.
    std::array<double, 3> light{};
    if (curve == ToneMap::FromHlg) {
        // The HLG display (BT.2100's OOTF, system gamma 1.2 for a
        // 1,000 cd/m² display): each scene component scaled by the scene
        // luminance to the 0.2.
        const std::array<double, 3> scene{hlg_to_scene(signal.r), hlg_to_scene(signal.g), hlg_to_scene(signal.b)};
        const double luminance = std::max(0.2627 * scene[0] + 0.6780 * scene[1] + 0.0593 * scene[2], 1e-38);
        const double gain = std::pow(luminance, 0.2) * 1000.0 / reference_white;
        for (int c = 0; c < 3; ++c)
            light[c] = scene[c] * gain;
    } else {
        light = {pq_to_light(signal.r), pq_to_light(signal.g), pq_to_light(signal.b)};
        for (double &c : light)
            c *= 10000.0 / reference_white;
    }
    const Matrix &m = bt2020_to_bt709();
    std::array<double, 3> rgb{};
    for (int i = 0; i < 3; ++i)
        rgb[i] = m[i][0] * light[0] + m[i][1] * light[1] + m[i][2] * light[2];
    // The brightest component sets the scale for all three, so hues stay.
    const double signal_peak = std::max({rgb[0], rgb[1], rgb[2], 1e-6});
    const double scale = mobius(signal_peak, tone_map_peak(curve)) / signal_peak;
    for (double &c : rgb)
        c *= scale;
    return rgb;
}

// BT.1886's display gamma, the transfer the output is tagged with;
// colours outside BT.709 are clipped to it.
double display_code(double light)
{
    return light <= 0 ? 0.0 : std::min(1.0, std::pow(light, 1 / 2.4));
}

QByteArray cube_line(double r, double g, double b)
{
    // QByteArray::number is the C locale's always; printf would follow the
    // user's (a comma in German) once Qt has set it.
    return QByteArray::number(r, 'f', 6) + ' ' + QByteArray::number(g, 'f', 6) + ' ' + QByteArray::number(b, 'f', 6)
           + '\n';
}

} // namespace

Rgb tone_map_colour(ToneMap curve, const Rgb &signal)
{
    const std::array<double, 3> light = tone_mapped_light(curve, signal);
    return {display_code(light[0]), display_code(light[1]), display_code(light[2])};
}

QByteArray tone_map_cube(ToneMap curve, int points)
{
    QByteArray cube;
    cube.reserve(points * points * points * 30 + 64);
    cube += "# Kestrova: HDR (BT.2020 ";
    cube += curve == ToneMap::FromPq ? "PQ" : "HLG";
    cube += ") to SDR (BT.709)\nLUT_3D_SIZE " + QByteArray::number(points) + '\n';
    const double step = 1.0 / (points - 1);
    for (int b = 0; b < points; ++b) {
        for (int g = 0; g < points; ++g) {
            for (int r = 0; r < points; ++r) {
                const std::array<double, 3> light = tone_mapped_light(curve, {r * step, g * step, b * step});
                cube += cube_line(display_code(light[0]), display_code(light[1]), display_code(light[2]));
            }
        }
    }
    return cube;
}

} // namespace kestrova

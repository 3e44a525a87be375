// Outputs that look right on an SDR television, through the real window
// with the real tools: HDR sources tone-mapped, interlaced ones
// deinterlaced, a level the stream keeps, and the shooting time kept.
// Sources are a few frames of flat patches or moving test pictures.

#include "support/test_support.h"
#include "support/window_driver.h"
#include "tools/tone_map_lut.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

using namespace kestrova;
using namespace kestrova::testing;
namespace fs = std::filesystem;

namespace {

// One batch through the window; the closing box it ended with.
bool run_batch(const QString &in, const QString &out, ModalAnswerer::Box &box, const QString &maximum = "720")
{
    Window w;
    w.set_folders(in, out);
    w.find<QComboBox>("resolution_list")->setCurrentText(maximum);
    ModalAnswerer answerer;
    w.click("start_button");
    if (!answerer.wait_for_boxes(1, 300000))
        return false;
    box = answerer.boxes()[0];
    return w.wait_until_idle();
}

QByteArray run_real(const QString &tool, const QStringList &args, bool want_error = false)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(real_tool(tool), args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qWarning().noquote() << tool << args.join(' ') << p.readAllStandardError();
    return want_error ? p.readAllStandardError() : p.readAllStandardOutput();
}

// Three patches side by side, 64 pixels each, at the given luma codes.
void make_patches(const QString &path, const QString &format, const QList<int> &codes, const QStringList &tags)
{
    const QString lum =
        QStringLiteral("if(lt(X\\,64)\\,%1\\,if(lt(X\\,128)\\,%2\\,%3))").arg(codes[0]).arg(codes[1]).arg(codes[2]);
    const int grey = format.contains("10") ? 512 : 128;
    make_clip(path,
              QStringLiteral("nullsrc=s=192x64:r=25:d=0.2,format=%1,geq=lum='%2':cb=%3:cr=%3")
                  .arg(format, lum)
                  .arg(grey),
              0, QStringList{"-c:v", "ffv1"} + tags);
}

// The luma of the first frame at the middle of each patch.
QList<int> patch_lumas(const QString &path)
{
    const QByteArray frame = run_real("ffmpeg", {"-v", "error", "-i", path, "-frames:v", "1", "-f", "rawvideo",
                                                 "-pix_fmt", "yuv420p", "-"});
    QList<int> lumas;
    for (const int x : {32, 96, 160})
        lumas << (frame.size() > 32 * 192 + x ? quint8(frame[32 * 192 + x]) : -1);
    return lumas;
}

// ffmpeg's idet over a whole file: frames it judged progressive and all it judged.
std::pair<int, int> progressive_frames(const QString &path)
{
    const QString log = QString::fromUtf8(
        run_real("ffmpeg", {"-v", "info", "-nostats", "-i", path, "-vf", "idet", "-f", "null", "-"}, true));
    const QRegularExpressionMatch m =
        QRegularExpression(
            "Multi frame detection: TFF: *(\\d+) BFF: *(\\d+) Progressive: *(\\d+) Undetermined: *(\\d+)")
            .match(log);
    if (!m.hasMatch())
        return {-1, -1};
    return {m.captured(3).toInt(),
            m.captured(1).toInt() + m.captured(2).toInt() + m.captured(3).toInt() + m.captured(4).toInt()};
}

int frame_count(const QString &path)
{
    return first_stream(QJsonDocument::fromJson(
                            run_real("ffprobe",
                                     {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                      "stream=nb_read_frames,codec_type", "-of", "json", path}))
                            .object(),
                        "video")
        .value("nb_read_frames")
        .toString()
        .toInt();
}

// An image of colours as 16-bit R'G'B' (PPM), a row of steps³ colours:
// every mix of steps levels of each component, red fastest.
QByteArray colour_grid(int steps)
{
    QByteArray ppm = QStringLiteral("P6 %1 %2 65535\n").arg(steps * steps).arg(steps).toLatin1();
    for (int b = 0; b < steps; ++b)
        for (int g = 0; g < steps; ++g)
            for (int r = 0; r < steps; ++r)
                for (const int c : {r, g, b}) {
                    const int v = int(std::lround(65535.0 * c / (steps - 1)));
                    ppm.append(char(v >> 8)).append(char(v & 0xff));
                }
    return ppm;
}

// The image through a filter chain, as float R'G'B' triples.
QList<Rgb> through(const QString &image, const QString &filters)
{
    const QByteArray raw = run_real("ffmpeg", {"-v", "error", "-i", image, "-vf", filters + ",format=gbrpf32le", "-f",
                                               "rawvideo", "-"});
    const qsizetype n = raw.size() / 12;
    const auto plane = [&](int p, qsizetype i) {
        float v;
        std::memcpy(&v, raw.constData() + (p * n + i) * 4, 4);
        return double(v);
    };
    QList<Rgb> colours;
    for (qsizetype i = 0; i < n; ++i)
        colours.append({plane(2, i), plane(0, i), plane(1, i)}); // planes G, B, R
    return colours;
}

} // namespace

class PictureTest : public QObject
{
    Q_OBJECT
private slots:
    void hdr_becomes_sdr_data();
    void hdr_becomes_sdr();
    void without_the_filters_hdr_is_kept_and_said();
    void tone_map_table_agrees_with_the_filter_chain_data();
    void tone_map_table_agrees_with_the_filter_chain();
    void interlaced_becomes_progressive_data();
    void interlaced_becomes_progressive();
    void high_frame_rate_gets_a_level_it_keeps();
    void shooting_time_is_kept();
};

void PictureTest::hdr_becomes_sdr_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QList<int>>("codes"); // black, reference white (203 cd/m²), highlight
    QTest::addColumn<QStringList>("tags");
    const QStringList bt2020{"-color_primaries", "bt2020", "-colorspace", "bt2020nc", "-color_range", "tv"};
    // 10-bit limited range: PQ codes 203 cd/m² as 0.581 and 1000 cd/m² as
    // 0.752; HLG puts reference white at 0.75 and its 1000 cd/m² peak at 1.
    QTest::newRow("PQ (HDR10)") << "yuv420p10le" << QList<int>{64, 573, 723}
                                << bt2020 + QStringList{"-color_trc", "smpte2084"};
    QTest::newRow("HLG (phones)") << "yuv420p10le" << QList<int>{64, 721, 940}
                                  << bt2020 + QStringList{"-color_trc", "arib-std-b67"};
    QTest::newRow("SDR, untouched") << "yuv420p" << QList<int>{16, 126, 235} << QStringList();
}

void PictureTest::hdr_becomes_sdr()
{
    QFETCH(QString, format);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, tags);
    const bool hdr = !tags.isEmpty();
    QTemporaryDir in, out;
    make_patches(in.filePath("patches.mkv"), format, codes, tags);
    ModalAnswerer::Box box;
    QVERIFY(run_batch(in.path(), out.path(), box));
    QVERIFY2(box.text.contains("Successfully encoded: 1\nFailed: 0"), qPrintable(box.text + box.details));
    QCOMPARE(box.details, QString());

    const QString output = out.filePath("patches_encoded.mp4");
    const QList<int> luma = patch_lumas(output);
    const QJsonObject video = first_stream(probe_json(output), "video");
    if (!hdr) {
        // The same picture as before: each patch within a step of its source.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(qAbs(luma[i] - codes[i]) <= 2, qPrintable(QStringLiteral("patch %1: %2").arg(i).arg(luma[i])));
        QVERIFY(!video.contains("color_transfer"));
        return;
    }
    const QString seen =
        QStringLiteral("black %1, reference white %2, highlight %3").arg(luma[0]).arg(luma[1]).arg(luma[2]);
    QVERIFY2(luma[0] >= 16 && luma[0] <= 18, qPrintable(seen));
    QVERIFY2(luma[1] >= 180 && luma[1] <= 235, qPrintable(seen));
    // Highlights brighter still, rolled off to peak white, never wrapped.
    // Peak white itself may come out one step above 235: swscale's
    // conversion from 16-bit R'G'B' rounds it to 235 or 236 (ordered
    // dither), and every television shows both as white.
    QVERIFY2(luma[2] > luma[1] && luma[2] <= 236, qPrintable(seen));
    QCOMPARE(video.value("color_transfer").toString(), QString("bt709"));
    QCOMPARE(video.value("color_primaries").toString(), QString("bt709"));
    QCOMPARE(video.value("color_space").toString(), QString("bt709"));
    QCOMPARE(video.value("color_range").toString(), QString("tv"));
    QCOMPARE(video.value("pix_fmt").toString(), QString("yuv420p"));
}

void PictureTest::without_the_filters_hdr_is_kept_and_said()
{
    // An ffmpeg built without lut3d: its filter list lacks it. It is asked
    // once for the whole batch.
    QTemporaryDir in, out, marks;
    const QStringList pq{"-color_primaries", "bt2020", "-colorspace", "bt2020nc", "-color_trc", "smpte2084"};
    make_patches(in.filePath("a.mkv"), "yuv420p10le", {64, 573, 723}, pq);
    QVERIFY(QFile::copy(in.filePath("a.mkv"), in.filePath("b.mkv")));
    const QByteArray asked = marks.filePath("asked").toUtf8();
    FakeTools tools;
    tools.add("ffmpeg", "if [ \"$2\" = -filters ]; then\n"
                        "  echo x >> '"
                            + asked
                            + "'\n"
                              "  '"
                            + real_tool("ffmpeg").toUtf8()
                            + "' \"$@\" | grep -v lut3d; exit 0\n"
                              "fi\n"
                              "exec '"
                            + real_tool("ffmpeg").toUtf8() + "' \"$@\"");
    ModalAnswerer::Box box;
    QVERIFY(run_batch(in.path(), out.path(), box));
    QVERIFY(box.text.contains("Successfully encoded: 2\nFailed: 0"));
    QStringList details = box.details.split('\n');
    details.sort();
    QCOMPARE(details, QStringList({"a.mkv: HDR picture kept as it is: this ffmpeg cannot tone-map",
                                   "b.mkv: HDR picture kept as it is: this ffmpeg cannot tone-map"}));
    QCOMPARE(read_all(marks.filePath("asked")), QByteArray("x\n"));
    // Encoded as before: the picture and its tags as they were.
    QCOMPARE(first_stream(probe_json(out.filePath("a_encoded.mp4")), "video").value("color_transfer").toString(),
             QString("smpte2084"));
}

void PictureTest::tone_map_table_agrees_with_the_filter_chain_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<QString>("transfer");
    QTest::newRow("PQ") << int(ToneMap::FromPq) << "smpte2084";
    QTest::newRow("HLG") << int(ToneMap::FromHlg) << "arib-std-b67";
}

void PictureTest::tone_map_table_agrees_with_the_filter_chain()
{
    // The program's table against the conversion done step by step by
    // ffmpeg's own filters in float (zimg, with its exact curves):
    // linear light at 1.0 for 203 cd/m², BT.709 primaries, the Möbius
    // roll-off towards the curve's peak, BT.1886 gamma. On every colour both
    // keep inside BT.709, of a grid whose levels fall between the table's
    // points (the table's interpolation is measured too), and through a
    // folder whose name is full of the chain's own syntax.
    QFETCH(int, curve);
    QFETCH(QString, transfer);
    const ToneMap tone_map = ToneMap(curve);
    QTemporaryDir root;
    const QString odd = root.filePath("it's, [odd]; a:b=c\\d");
    QVERIFY(QDir().mkpath(odd));
    const QString image = root.filePath("grid.ppm");
    const int steps = 21;
    write_text(image, colour_grid(steps));
    const QString table = odd + "/table.cube";
    write_text(table, tone_map_cube(tone_map, tone_map_points));

    const QList<Rgb> chain =
        through(image, QStringLiteral("setparams=color_trc=%1:color_primaries=bt2020:colorspace=gbr,format=gbrpf32le,"
                                      "zscale=t=linear:npl=203:agamma=0,format=gbrpf32le,zscale=p=bt709,"
                                      "tonemap=tonemap=mobius:peak=%2:desat=0,zscale=t=bt709")
                           .arg(transfer)
                           .arg(tone_map_peak(tone_map), 0, 'f', 4));
    const QList<Rgb> looked_up = through(image, "format=gbrp16le,lut3d=file=" + filter_option_path(table)
                                                    + ":interp=tetrahedral");
    QCOMPARE(chain.size(), steps * steps * steps);
    QCOMPARE(looked_up.size(), chain.size());

    // Judged in light, against the colour's brightest component (or 1 % of
    // white, near black): a dim component next to bright ones is where the
    // display curve is steepest, and where differences are least seen.
    const auto light_off = [](const Rgb &a, const Rgb &b) {
        const auto light = [](double code) { return std::pow(std::max(code, 0.0), 2.4); };
        const double brightest = std::max({light(b.r), light(b.g), light(b.b), 0.01});
        return std::max({qAbs(light(a.r) - light(b.r)), qAbs(light(a.g) - light(b.g)), qAbs(light(a.b) - light(b.b))})
               / brightest;
    };
    double worst_maths = 0, worst_table = 0, table_code_sum = 0;
    int compared = 0;
    for (int i = 0; i < chain.size(); ++i) {
        const Rgb &c = chain[i];
        if (std::min({c.r, c.g, c.b}) < 0 || std::max({c.r, c.g, c.b}) > 1)
            continue; // outside BT.709: see tone_map_colour
        const double step = 1.0 / (steps - 1);
        const Rgb maths = tone_map_colour(tone_map,
                                          {i % steps * step, i / steps % steps * step, i / (steps * steps) * step});
        const Rgb &t = looked_up[i];
        worst_maths = std::max(worst_maths, light_off(maths, c));
        worst_table = std::max(worst_table, light_off(t, c));
        table_code_sum += std::max({qAbs(t.r - c.r), qAbs(t.g - c.g), qAbs(t.b - c.b)});
        ++compared;
    }
    const QString seen = QStringLiteral("%1 colours; off in light, of the brightest component: the curve by %2 %, "
                                        "the tables by %3 % at worst; the tables by %4 8-bit steps on average")
                             .arg(compared)
                             .arg(worst_maths * 100, 0, 'f', 3)
                             .arg(worst_table * 100, 0, 'f', 3)
                             .arg(table_code_sum / compared * 255, 0, 'f', 2);
    QVERIFY2(compared > 500, qPrintable(seen));
    // zimg picks its curves' code by the processor, and its answer moves
    // with it: within 0.5 % of the maths on the machines this was first
    // measured on, 0.97 % on an AVX2 one (an AMD EPYC, and an emulated
    // Haswell) and 1.02 % with SSE alone (an emulated Nehalem), at bright
    // saturated colours: under one 8-bit step. A wrong curve, reference
    // white or set of primaries is off by several times that.
    QVERIFY2(worst_maths < 0.015, qPrintable(seen));
    QVERIFY2(worst_table < 0.1, qPrintable(seen));
    QVERIFY2(table_code_sum / compared * 255 < 2, qPrintable(seen));
}

void PictureTest::interlaced_becomes_progressive_data()
{
    QTest::addColumn<QString>("weave");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("top");
    QTest::newRow("top field first") << "interleave_top"
                                     << "tff"
                                     << "1";
    QTest::newRow("bottom field first") << "interleave_bottom"
                                        << "bff"
                                        << "0";
}

void PictureTest::interlaced_becomes_progressive()
{
    QFETCH(QString, weave);
    QFETCH(QString, field);
    QFETCH(QString, top);
    // Two moving pictures a field apart woven into each frame, as a camera
    // scanning fields records them: every frame combs.
    QTemporaryDir in, out;
    const QString source = in.filePath("camcorder.mkv");
    make_clip(source, QStringLiteral("testsrc2=s=320x240:r=50:d=1,tinterlace=mode=%1,setfield=%2").arg(weave, field), 0,
              {"-c:v", "mpeg2video", "-flags", "+ilme+ildct", "-top", top, "-q:v", "2"});
    const auto [source_progressive, source_frames] = progressive_frames(source);
    QCOMPARE(source_progressive, 0);

    ModalAnswerer::Box box;
    QVERIFY(run_batch(in.path(), out.path(), box));
    QVERIFY(box.text.contains("Successfully encoded: 1\nFailed: 0"));
    const QString output = out.filePath("camcorder_encoded.mp4");
    const auto [progressive, frames] = progressive_frames(output);
    QVERIFY2(progressive * 4 >= frames * 3,
             qPrintable(QStringLiteral("%1 of %2 progressive").arg(progressive).arg(frames)));
    // One frame out per frame in: rate and duration kept.
    QCOMPARE(frame_count(output), frame_count(source));
}

void PictureTest::high_frame_rate_gets_a_level_it_keeps()
{
    // 1080p60 passes level 4.1's macroblock rate: it must claim 4.2, and the
    // encoder must find nothing to warn about.
    QTemporaryDir in, out, marks;
    make_clip(in.filePath("sixty.mp4"), "testsrc2=s=1920x1080:r=60:d=0.2", 0,
              {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    const QByteArray log = marks.filePath("ffmpeg.log").toUtf8();
    FakeTools tools;
    // The real encoder, its messages kept for the test as they pass.
    tools.add("ffmpeg", "[ \"$1\" = -version ] && exec '" + real_tool("ffmpeg").toUtf8()
                            + "' \"$@\"\n"
                              "'"
                            + real_tool("ffmpeg").toUtf8() + "' \"$@\" 2> '" + log
                            + "'; status=$?\n"
                              "cat '"
                            + log + "' >&2; exit $status");
    ModalAnswerer::Box box;
    QVERIFY(run_batch(in.path(), out.path(), box, "1080"));
    QVERIFY(box.text.contains("Successfully encoded: 1\nFailed: 0"));
    const QJsonObject video = first_stream(probe_json(out.filePath("sixty_encoded.mp4")), "video");
    QCOMPARE(video.value("level").toInt(), 42);
    QCOMPARE(video.value("height").toInt(), 1080);
    const QByteArray messages = read_all(QString::fromUtf8(log));
    QVERIFY(messages.contains("libx264"));
    QVERIFY2(!messages.contains("level limit"), messages.constData());
}

void PictureTest::shooting_time_is_kept()
{
    QTemporaryDir in, out;
    const QString source = in.filePath("phone.mp4");
    make_clip(source, "testsrc2=s=320x180:r=10:d=0.3", 0,
              {"-c:v", "libx264", "-preset", "ultrafast", "-metadata", "creation_time=2021-06-01T10:00:00Z"});
    const fs::path source_path = QFile::encodeName(source).toStdString();
    // Copied off the phone, the file keeps the day it was shot.
    const auto shot = fs::last_write_time(source_path) - std::chrono::hours(24 * 365 * 5);
    fs::last_write_time(source_path, shot);

    ModalAnswerer::Box box;
    QVERIFY(run_batch(in.path(), out.path(), box));
    QVERIFY(box.text.contains("Successfully encoded: 1\nFailed: 0"));
    const QString output = out.filePath("phone_encoded.mp4");
    QVERIFY(fs::last_write_time(QFile::encodeName(output).toStdString()) == shot);
    const QJsonObject tags = probe_json(output).value("format").toObject().value("tags").toObject();
    QCOMPARE(QDateTime::fromString(tags.value("creation_time").toString(), Qt::ISODateWithMs),
             QDateTime(QDate(2021, 6, 1), QTime(10, 0), Qt::UTC));
}

QTEST_MAIN(PictureTest)
#include "test_picture.moc"

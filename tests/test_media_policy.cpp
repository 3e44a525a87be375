// The pure media policy: sizes, probe answers, command lines, names, paths,
// percentages and the reading of the encoder's progress stream.

#include "batch/batch_run.h"
#include "batch/output_names.h"
#include "batch/file_encode.h"
#include "batch/file_progress.h"
#include "batch/job_count.h"
#include "batch/output_plan.h"
#include "batch/resume_pieces.h"
#include "batch/time_left.h"
#include "batch/watch_list.h"
#include "tools/ffmpeg_tools.h"
#include "tools/line_splitter.h"
#include "tools/machine_load.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

#include <functional>

using namespace kestrova;

// QTest::addColumn and QFETCH carry a row's values through QVariant, so a type used as a column
// has to be known to Qt's meta-type system. temporary_output_names_data has a column of this type
// and would not compile without the declaration.
Q_DECLARE_METATYPE(kestrova::Path)
using InfoChange = std::function<void(kestrova::VideoInfo &)>;
// The alias gives the column one name for addColumn, QFETCH and this macro. It lets a row of
// copy_rule_data hold a lambda that changes one thing about an otherwise playable film, so a row
// states its difference and nothing else.
Q_DECLARE_METATYPE(InfoChange)

class MediaPolicyTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests, in the order declared here. A slot whose name ends
    // in _data is not run as a test: it fills the table for the slot of the same name without the
    // ending, which then runs once a row. Rename one of a pair without the other and the test runs
    // without its rows, so that its QFETCH finds no data.
    void size_rule_data();
    void size_rule();
    void probe_reading_data();
    void probe_reading();
    void stream_choice_data();
    void stream_choice();
    void rotation_swaps_sides_data();
    void rotation_swaps_sides();
    void encode_command();
    void piece_boundaries_every_piece_data();
    void piece_boundaries_every_piece();
    void pieced_commands();
    void manifest_lines_data();
    void manifest_lines();
    void piece_lists_and_manifests_data();
    void piece_lists_and_manifests();
    void filter_chain_data();
    void filter_chain();
    void level_rule_data();
    void level_rule();
    void plan_follows_the_source();
    void copy_rule_data();
    void copy_rule();
    void sound_copied_with_the_picture_data();
    void sound_copied_with_the_picture();
    void copy_plan_and_command();
    void probe_reads_what_a_copy_needs();
    void filter_list_reading();
    void clock_jumps_data();
    void clock_jumps();
    void outputs_hold_their_sources_data();
    void outputs_hold_their_sources();
    void time_left_of_a_resumed_file();
    void format_list_reading_data();
    void format_list_reading();
    void codec_list_reading_data();
    void codec_list_reading();
    void codec_support_from_both_lists();
    void channels_aac_takes_data();
    void channels_aac_takes();
    void probe_command_keeps_paths_literal();
    void names_data();
    void names();
    void names_in_any_bytes();
    void temporary_output_names_data();
    void temporary_output_names();
    void output_guard_data();
    void output_guard();
    void encoder_failure_reasons_data();
    void encoder_failure_reasons();
    void percent_text_rounds_half_to_even_data();
    void percent_text_rounds_half_to_even();
    void line_splitting_data();
    void line_splitting();
    void progress_line_data();
    void progress_line();
    void progress_sends_only_changes();
    void damaged_sources_data();
    void damaged_sources();
    void whole_mp4_files_data();
    void whole_mp4_files();
    void text_track_flags_data();
    void text_track_flags();
    void time_left_in_words_data();
    void time_left_in_words();
    void time_left_from_the_speed_so_far();
    void time_left_counts_files_that_failed_before_their_probe();
    void time_left_leaves_out_the_time_paused_data();
    void time_left_leaves_out_the_time_paused();
    void time_left_costs_the_same_for_any_number_of_files();
    void time_left_counts_files_running_at_once();
    void processor_times_read_data();
    void processor_times_read();
    void available_memory_read();
    void files_start_as_the_machine_allows_data();
    void files_start_as_the_machine_allows();
    void the_climb_settles_where_the_machine_is_full_data();
    void the_climb_settles_where_the_machine_is_full();
    void a_shard_fills_its_share_first_data();
    void a_shard_fills_its_share_first();
    void other_work_keeps_what_it_needs_data();
    void other_work_keeps_what_it_needs();
    void the_climb_follows_other_work_data();
    void the_climb_follows_other_work();
    void watch_takes_a_file_once_it_settles_data();
    void watch_takes_a_file_once_it_settles();
    void watch_keeps_writers_while_their_sources_stay();
};

void MediaPolicyTest::size_rule_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("max_res");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("short side within, long side above") << 960 << 540 << 720 << QSize(960, 540);
    QTest::newRow("both within") << 960 << 900 << 1080 << QSize(960, 900);
    QTest::newRow("capped") << 960 << 900 << 720 << QSize(768, 720);
    QTest::newRow("capped 9:8") << 900 << 800 << 720 << QSize(810, 720);
    QTest::newRow("portrait capped") << 800 << 900 << 720 << QSize(720, 810);
    QTest::newRow("square counts as landscape") << 999 << 999 << 720 << QSize(720, 720);
    // 960 x 720/721 is 958.67. The fraction is cut off, not rounded to the nearest: 959 would
    // become 958 through the evening step too, but the row below has a value that tells the steps
    // apart.
    QTest::newRow("truncated") << 960 << 721 << 720 << QSize(958, 720);
    // 963 x 720/721 is 961.66, cut to 961 and then taken down to the even 960. The order matters
    // to the result: the cut comes first and the odd number it leaves is lowered by one, never
    // raised.
    QTest::newRow("truncated then even") << 963 << 721 << 720 << QSize(960, 720);
    QTest::newRow("portrait truncated then even") << 721 << 963 << 720 << QSize(720, 960);
    // The exact answer is 960, since 1192 x 720 / 894 divides evenly. The rule computes the factor
    // 720/894 first, which a double holds slightly too small, so the product lands just under 960,
    // is cut to 959 and evened to 958. Multiplying before dividing would give 960 and fail this
    // row, so the order of the arithmetic is part of the contract.
    QTest::newRow("factor first: 2 below exact") << 1192 << 894 << 720 << QSize(958, 720);
    QTest::newRow("1080p to 720") << 1920 << 1080 << 720 << QSize(1280, 720);
    QTest::newRow("4K to 1080") << 3840 << 2160 << 1080 << QSize(1920, 1080);
    QTest::newRow("phone portrait to 720") << 1080 << 1920 << 720 << QSize(720, 1280);
    // The encoder refuses odd sides with 4:2:0 pixels, capped or not.
    QTest::newRow("odd uncapped at 720") << 801 << 601 << 720 << QSize(800, 600);
    QTest::newRow("odd screen recording at 1080") << 1365 << 767 << 1080 << QSize(1364, 766);
    // 719 is within the 720 cap, so nothing is scaled although 1281 is far above it. Both sides
    // are merely lowered to even numbers, each on its own, which can change the shape by a pixel.
    QTest::newRow("odd long side above") << 1281 << 719 << 720 << QSize(1280, 718);
}

// QSize is compared as a whole, so a row fails when either side is off by one pixel. The rows
// depend on this strictness: several of them differ from the plain rounded result by only 1 or 2.
void MediaPolicyTest::size_rule()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, max_res);
    QFETCH(QSize, expected);
    QCOMPARE(calculate_scale(width, height, max_res), expected);
}

// Three outcomes are told apart by the "present" and "error_line" columns: a video was described,
// there was no video to describe (neither set), or the answer was malformed (an error and no
// video). The columns after these two matter only in rows with "present" true, so the zeros in the
// other rows are placeholders.
void MediaPolicyTest::probe_reading_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("error_line");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("duration");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<double>("frame_rate");
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<QString>("field_order");
    // As ffprobe 5.1 prints them, trimmed to what each row is about.
    QTest::newRow("HDR phone video, variable rate")
        << QByteArray(R"({"programs": [], "streams": [{"width": 3840, "height": 2160, "color_space": "bt2020nc",
               "color_transfer": "arib-std-b67", "color_primaries": "bt2020", "field_order": "progressive",
               "r_frame_rate": "90000/1", "avg_frame_rate": "2997/100", "duration": "12.500000",
               "side_data_list": [{"rotation": -90}]}], "format": {"duration": "12.600000"}})")
        << true << false << 3840 << 2160 << 12.5 << -90 << 29.97 << "arib-std-b67"
        << "progressive";
    // An average rate of 0/0 means nothing was measured, so the nominal r_frame_rate of 25/1 is
    // used. In the row above the average wins instead: 2997/100 gives 29.97 although the nominal
    // rate there is 90000. With no duration on the stream, the container's 4.0 is taken.
    QTest::newRow("Matroska: container's duration, nominal rate only")
        << QByteArray(R"({"streams": [{"width": 1280, "height": 760, "r_frame_rate": "25/1",
               "avg_frame_rate": "0/0"}], "format": {"duration": "4.000000"}})")
        << true << false << 1280 << 760 << 4.0 << 0 << 25.0 << ""
        << "";
    // The Matroska length is where the segment ends on its own clock, so the start has to come
    // off: 18.000 - 9.977 = 8.023 s. Without the subtraction the film would look more than twice
    // as long as it is, and progress and the check for a source cut short would go wrong with it.
    QTest::newRow("Matroska cut from a recording: its segment ends at 18 s on a clock that starts at 10 s")
        << QByteArray(R"({"streams": [{"width": 320, "height": 180, "r_frame_rate": "25/1",
               "tags": {"DURATION": "00:00:18.000000000"}}],
               "format": {"format_name": "matroska,webm", "start_time": "9.977000", "duration": "18.000000"}})")
        << true << false << 320 << 180 << 8.023 << 0 << 25.0 << ""
        << "";
    // The counterpart of the row above: here the stream states 8.0 s itself, and the start time of
    // 11.378667 must not be taken off it. Subtracting would give a negative length.
    QTest::newRow("MPEG-TS: its length, whatever its clock")
        << QByteArray(R"({"streams": [{"width": 320, "height": 180, "duration": "8.000000"}],
               "format": {"format_name": "mpegts", "start_time": "11.378667", "duration": "8.021333"}})")
        << true << false << 320 << 180 << 8.0 << 0 << 0.0 << ""
        << "";
    // "N/A" reads as a length of 0, which stands for not known, and a transfer of "unknown" reads
    // as an empty string. The field order is passed on as ffprobe wrote it, for the plan to judge.
    QTest::newRow("interlaced DVD, N/A durations")
        << QByteArray(R"({"streams": [{"width": 720, "height": 576, "field_order": "tt",
               "avg_frame_rate": "25/1", "duration": "N/A", "color_transfer": "unknown"}],
               "format": {"duration": "N/A"}})")
        << true << false << 720 << 576 << 0.0 << 0 << 25.0 << ""
        << "tt";
    QTest::newRow("several streams: the first") << QByteArray(R"({"streams": [{"width": 960, "height": 540},
               {"width": 320, "height": 180}]})")
                                                << true << false << 960 << 540 << 0.0 << 0 << 0.0 << ""
                                                << "";
    // Values that make no sense in the less important fields do not spoil the reading: a length of
    // -3 and a rotation of "x" both become 0 and no error is raised. Width and height are held to
    // a stricter rule, as the rows further down show.
    QTest::newRow("negative duration, odd rotation")
        << QByteArray(R"({"streams": [{"width": 960, "height": 540, "duration": "-3",
               "side_data_list": [{"rotation": "x"}]}]})")
        << true << false << 960 << 540 << 0.0 << 0 << 0.0 << ""
        << "";
    // An empty answer is treated as the absence of a video, not as a fault, so no error text is
    // expected with it.
    QTest::newRow("empty") << QByteArray() << false << false << 0 << 0 << 0.0 << 0 << 0.0 << ""
                           << "";
    QTest::newRow("no video stream") << QByteArray(R"({"programs": [], "streams": [], "format": {"duration": "3.0"}})")
                                     << false << false << 0 << 0 << 0.0 << 0 << 0.0 << ""
                                     << "";
    // A side that is missing counts as no picture, without an error. A side that is there but
    // unusable, as in the rows below with "wide", -540 or a number too large, is an error.
    QTest::newRow("width only") << QByteArray(R"({"streams": [{"width": 960}]})") << false << false << 0 << 0 << 0.0
                                << 0 << 0.0 << ""
                                << "";
    // The second line looks like a size and a length in a plain comma-separated form. It must not
    // be picked up: anything that is not JSON is an error as a whole.
    QTest::newRow("not JSON") << QByteArray("garbage output\n960,540,1") << false << true << 0 << 0 << 0.0 << 0 << 0.0
                              << ""
                              << "";
    QTest::newRow("width not a number") << QByteArray(R"({"streams": [{"width": "wide", "height": 540}]})") << false
                                        << true << 0 << 0 << 0.0 << 0 << 0.0 << ""
                                        << "";
    QTest::newRow("negative height") << QByteArray(R"({"streams": [{"width": 960, "height": -540}]})") << false << true
                                     << 0 << 0 << 0.0 << 0 << 0.0 << ""
                                     << "";
    // 99999999999 does not fit in a 32-bit int. It has to be refused rather than wrapped into some
    // other width that might look plausible.
    QTest::newRow("huge width") << QByteArray(R"({"streams": [{"width": 99999999999, "height": 540}]})") << false
                                << true << 0 << 0 << 0.0 << 0 << 0.0 << ""
                                << "";
}

// The presence of the video and of the error text are checked separately, because a row can expect
// neither. Only then are the fields looked at one by one, so a failure names the field.
void MediaPolicyTest::probe_reading()
{
    QFETCH(QByteArray, output);
    QFETCH(bool, present);
    QFETCH(bool, error_line);
    const ProbeReading reading = parse_probe_output(output);
    QCOMPARE(reading.info.has_value(), present);
    QCOMPARE(!reading.error.isEmpty(), error_line);
    // Without a video there is nothing to dereference below. The return also keeps the placeholder
    // columns of such rows from being compared.
    if (!present)
        return;
    QTEST(reading.info->width, "width");
    QTEST(reading.info->height, "height");
    QTEST(reading.info->duration, "duration");
    QTEST(reading.info->rotation, "rotation");
    QFETCH(double, frame_rate);
    // The rate comes from dividing the two halves of a fraction, so it is compared within 0.01
    // instead of exactly. The value that was read is printed on failure, as QVERIFY2 would
    // otherwise show only the condition.
    QVERIFY2(qAbs(reading.info->frame_rate - frame_rate) < 0.01, qPrintable(QString::number(reading.info->frame_rate)));
    QTEST(reading.info->transfer, "transfer");
    QTEST(reading.info->field_order, "field_order");
}

// The expected map is written in the notation stream_choice() builds: picture, audio, subtitles
// and cover, separated by bars. Numbers are the source's stream indexes in output order, "-" is an
// empty list, and "to 6" or "to 2" is the number of channels a track is down-mixed to. "none"
// means no map was made at all.
void MediaPolicyTest::stream_choice_data()
{
    // ffprobe's streams (index, kind, codec, flags, tags), then the map as
    // "-map" arguments with each track's flags, and what the user is told.
    // What this ffmpeg decodes and encodes ("decodes" and "encoders" both
    // empty: not known, as when its lists did not come).
    QTest::addColumn<QByteArray>("streams");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("decodes");
    QTest::addColumn<QStringList>("encoders");
    // Wraps a row's streams in the smallest answer the probe reader accepts, so that a row spells
    // out only its streams. The container's length of 1 has no bearing on the choice.
    const auto answer = [](const char *streams) {
        return QByteArray(R"({"streams": [)") + streams + R"(], "format": {"duration": "1"}})";
    };
    const QStringList all_decoders{"h264", "aac", "ac3", "truehd", "pcm_s16le", "subrip", "webvtt", "mjpeg", "gif"};
    const QStringList all_encoders{"libx264", "aac", "mov_text", "mjpeg"};
    // The film is stream 1, as stream 0 is marked as an attached picture although it comes first
    // and is video. Audio track 3 is the source's default, so it moves ahead of track 2 and keeps
    // its title. The font is dropped without a word: the "told" column is empty. Both codec lists
    // are empty, so nothing is refused for want of a decoder.
    QTest::newRow("cover first, default audio last, fonts")
        << answer(R"({"index": 0, "codec_type": "video", "codec_name": "mjpeg", "width": 600, "height": 600,
               "disposition": {"attached_pic": 1}},
              {"index": 1, "codec_type": "video", "codec_name": "h264", "width": 1920, "height": 1080},
              {"index": 2, "codec_type": "audio", "codec_name": "ac3", "tags": {"language": "fra"},
               "disposition": {"default": 0}},
              {"index": 3, "codec_type": "audio", "codec_name": "dts", "tags": {"language": "eng", "title": "Main"},
               "disposition": {"default": 1}},
              {"index": 4, "codec_type": "attachment", "tags": {"mimetype": "font/ttf", "filename": "a.ttf"}})")
        << "1 | 3 default Main, 2 | - | cover 0 as it is"
        << "" << QStringList() << QStringList();
    // Left-out subtitles are grouped by reason, each group with its count and languages. Tracks 1
    // and 3 are pictures and share one message, where the track without a language tag appears as
    // "no language"; teletext gets a message naming its format. The text tracks 2 and 5 stay, and
    // track 2 keeps both its flags.
    QTest::newRow("subtitles of every form")
        << answer(R"({"index": 0, "codec_type": "video", "codec_name": "h264", "width": 720, "height": 576},
              {"index": 1, "codec_type": "subtitle", "codec_name": "dvd_subtitle", "tags": {"language": "eng"}},
              {"index": 2, "codec_type": "subtitle", "codec_name": "subrip", "tags": {"language": "eng"},
               "disposition": {"default": 1, "forced": 1}},
              {"index": 3, "codec_type": "subtitle", "codec_name": "hdmv_pgs_subtitle"},
              {"index": 4, "codec_type": "subtitle", "codec_name": "dvb_teletext", "tags": {"language": "deu"}},
              {"index": 5, "codec_type": "subtitle", "codec_name": "webvtt", "tags": {"language": "fra"}})")
        << "0 | - | 2 default forced, 5 | no cover"
        << "2 picture subtitle tracks (eng, no language) cannot be kept in MP4; 1 subtitle track (deu) in a format "
           "MP4 cannot hold (dvb_teletext)"
        << QStringList() << QStringList();
    // Audio track 2 has no codec name, which is how ffprobe shows a format ffmpeg cannot read.
    // Track 3 then becomes the default though the source marks none. The second film picture is
    // reported, while the BMP attachment is passed over silently. The cover is the attached
    // picture 5, which as a GIF has to be re-encoded.
    QTest::newRow("audio ffmpeg cannot read, a BMP cover, a second picture")
        << answer(R"({"index": 0, "codec_type": "video", "codec_name": "h264", "width": 320, "height": 180},
              {"index": 1, "codec_type": "video", "codec_name": "h264", "width": 320, "height": 180},
              {"index": 2, "codec_type": "audio", "tags": {"language": "jpn"}},
              {"index": 3, "codec_type": "audio", "codec_name": "opus"},
              {"index": 4, "codec_type": "attachment", "codec_name": "bmp",
               "tags": {"mimetype": "image/bmp", "filename": "cover.bmp"}},
              {"index": 5, "codec_type": "video", "codec_name": "gif", "disposition": {"attached_pic": 1}})")
        << "0 | 3 default | - | cover 5 made JPEG"
        << "1 audio track (jpn) that ffmpeg cannot read left out; 1 more video stream left out: the output keeps one picture"
        << QStringList() << QStringList();
    // Without a codec_type on the streams there is nothing to choose by. No map is returned, so
    // the command line names no streams and ffmpeg picks them itself.
    QTest::newRow("no kinds named: ffmpeg's own choice")
        << answer(R"({"width": 320, "height": 180}, {"width": 640, "height": 360})") << "none"
        << "" << QStringList() << QStringList();
    // AAC takes at most 8 channels in a layout it knows; more is down-mixed
    // to 5.1 where ffmpeg knows which channel is which (a layout the source
    // names, or 16 and 24 channels, which ffmpeg takes for its own), a
    // layout AAC refuses to stereo. A 10-channel PCM track in Matroska names
    // no layout: it would fail the whole file, and is left out.
    QTest::newRow("10 channels in no stated order are left out")
        << answer(R"({"index": 0, "codec_type": "video", "codec_name": "h264", "width": 320, "height": 180},
              {"index": 1, "codec_type": "audio", "codec_name": "aac", "channels": 2, "channel_layout": "stereo",
               "tags": {"language": "eng"}},
              {"index": 2, "codec_type": "audio", "codec_name": "pcm_s16le", "channels": 10,
               "tags": {"language": "ger"}})")
        << "0 | 1 default | - | no cover"
        << "1 audio track (ger) left out: AAC cannot carry its 10 channels as they are, and ffmpeg cannot tell "
           "which is which to down-mix them"
        << all_decoders << all_encoders;
    // The raw string needs its own delimiter "j" because the layouts in it end in a bracket
    // followed by a quote, which would close a plain raw string early. The default track 2 comes
    // first. A layout that is named can be mixed down to 6 channels from 10; the four named
    // channels and the "downmix" layout go to stereo. Tracks 6 and 7 fit as they are and carry no
    // "to".
    QTest::newRow("channels AAC cannot carry are down-mixed")
        << answer(R"j({"index": 0, "codec_type": "video", "codec_name": "h264", "width": 320, "height": 180},
              {"index": 1, "codec_type": "audio", "codec_name": "pcm_s16le", "channels": 10,
               "channel_layout": "10 channels (FL+FR+FC+LFE+BL+BR+TFL+TFR+TBL+TBR)", "tags": {"language": "eng"}},
              {"index": 2, "codec_type": "audio", "codec_name": "pcm_s16le", "channels": 24, "tags": {"language": "jpn"},
               "disposition": {"default": 1}},
              {"index": 3, "codec_type": "audio", "codec_name": "pcm_s16le", "channels": 4,
               "channel_layout": "4 channels (FL+FR+TFL+TFR)", "tags": {"language": "fra"}},
              {"index": 4, "codec_type": "audio", "codec_name": "pcm_s16le", "channels": 2, "channel_layout": "downmix"},
              {"index": 5, "codec_type": "audio", "codec_name": "pcm_s16le", "channels": 16},
              {"index": 6, "codec_type": "audio", "codec_name": "ac3", "channels": 6, "channel_layout": "5.1(side)"},
              {"index": 7, "codec_type": "audio", "codec_name": "pcm_s16le", "channels": 8})j")
        << "0 | 2 default to 6, 1 to 6, 3 to 2, 4 to 2, 5 to 6, 6, 7 | - | no cover"
        << "3 audio tracks (eng, jpn, no language) down-mixed to 5.1: AAC cannot carry their channels as they are; "
           "2 audio tracks (fra, no language) down-mixed to stereo: AAC cannot carry their channels as they are"
        << QStringList() << QStringList();
    // The decoder list lacks truehd, webvtt and gif, so those three streams go and each reason is
    // told. The default audio track is among them, and track 2 inherits the default flag so that
    // the output still has one.
    QTest::newRow("what this ffmpeg cannot decode is left out")
        << answer(R"({"index": 0, "codec_type": "video", "codec_name": "h264", "width": 320, "height": 180},
              {"index": 1, "codec_type": "audio", "codec_name": "truehd", "channels": 8, "channel_layout": "7.1",
               "tags": {"language": "eng"}, "disposition": {"default": 1}},
              {"index": 2, "codec_type": "audio", "codec_name": "aac", "channels": 2, "tags": {"language": "fra"}},
              {"index": 3, "codec_type": "subtitle", "codec_name": "subrip", "tags": {"language": "eng"}},
              {"index": 4, "codec_type": "subtitle", "codec_name": "webvtt", "tags": {"language": "fra"}},
              {"index": 5, "codec_type": "video", "codec_name": "gif", "disposition": {"attached_pic": 1}})")
        << "0 | 2 default | 3 | no cover"
        << "1 subtitle track (fra) that ffmpeg cannot read left out; 1 audio track (eng) that ffmpeg cannot read left "
           "out; the attached picture gif is in a format ffmpeg cannot take as a cover"
        << QStringList{"h264", "aac", "subrip", "mjpeg"} << all_encoders;
    // Two encoders are missing. Without mov_text no subtitle can be written, so both text tracks
    // are dropped even though they can be decoded. Without mjpeg the GIF cannot be turned into a
    // JPEG, so the choice falls to picture 5, which is a JPEG already and only needs copying.
    QTest::newRow("no MP4 text or JPEG encoder: no subtitles, covers only as they are")
        << answer(R"({"index": 0, "codec_type": "video", "codec_name": "h264", "width": 320, "height": 180},
              {"index": 1, "codec_type": "audio", "codec_name": "aac", "channels": 2},
              {"index": 2, "codec_type": "subtitle", "codec_name": "subrip", "tags": {"language": "eng"}},
              {"index": 3, "codec_type": "subtitle", "codec_name": "ass", "tags": {"language": "fra"}},
              {"index": 4, "codec_type": "video", "codec_name": "gif", "disposition": {"attached_pic": 1}},
              {"index": 5, "codec_type": "video", "codec_name": "mjpeg", "disposition": {"attached_pic": 1}})")
        << "0 | 1 default | - | cover 5 as it is"
        << "2 subtitle tracks (eng, fra) left out: this ffmpeg cannot write MP4 text"
        << all_decoders + QStringList{"ass"} << QStringList{"libx264", "aac"};
}

// The choice is turned into one line of text and compared with the row's. That keeps a row
// readable, and a failure shows the whole map instead of a single field.
void MediaPolicyTest::stream_choice()
{
    QFETCH(QByteArray, streams);
    QFETCH(QString, map);
    QFETCH(QString, told);
    QFETCH(QStringList, decodes);
    QFETCH(QStringList, encoders);
    const ProbeReading reading = parse_probe_output(streams);
    QVERIFY(reading.info);
    std::optional<CodecSupport> codecs;
    // Both lists empty means the codecs are not known, and the optional stays unset. Passing an
    // empty CodecSupport instead would say that ffmpeg can decode and encode nothing, which is a
    // different question.
    if (!decodes.isEmpty() || !encoders.isEmpty())
        codecs = CodecSupport{QSet<QString>(decodes.begin(), decodes.end()),
                              QSet<QString>(encoders.begin(), encoders.end())};
    const StreamChoice choice = choose_streams(*reading.info, codecs);
    // Writes one track list in the notation of the rows. The channels are shown only above 0, as 0
    // means the track keeps the channels it has.
    const auto tracks = [](const QList<MappedTrack> &list) {
        QStringList shown;
        for (const MappedTrack &t : list)
            shown << (QString::number(t.index) + (t.is_default ? " default" : "") + (t.forced ? " forced" : "")
                      + (t.title.isEmpty() ? "" : " " + t.title)
                      + (t.channels > 0 ? QString(" to %1").arg(t.channels) : QString()));
        return shown.isEmpty() ? QString("-") : shown.join(", ");
    };
    // The cover is written with its stream index and whether it is copied or made into a JPEG. The
    // index is dereferenced only once it is known to be set.
    const QString shown = !choice.map ? QString("none")
                                      : QString("%1 | %2 | %3 | %4")
                                            .arg(choice.map->picture)
                                            .arg(tracks(choice.map->audio), tracks(choice.map->subtitles),
                                                 !choice.map->cover
                                                     ? QString("no cover")
                                                     : QString("cover %1 %2")
                                                           .arg(*choice.map->cover)
                                                           .arg(choice.map->cover_as_is ? "as it is" : "made JPEG"));
    QCOMPARE(shown, map);
    QCOMPARE(choice.left_out, told);
    // The picture the size rule is given is the film, never its cover.
    if (choice.map)
        QCOMPARE(reading.info->picture_index, choice.map->picture);
}

// A quarter turn in either direction swaps the sides, while 0 and 180 leave them. Negative angles
// matter because ffprobe reports those too, as the phone video with -90 in probe_reading_data
// shows.
void MediaPolicyTest::rotation_swaps_sides_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("none") << 0 << QSize(1920, 1080);
    QTest::newRow("90") << 90 << QSize(1080, 1920);
    QTest::newRow("-90") << -90 << QSize(1080, 1920);
    QTest::newRow("180") << 180 << QSize(1920, 1080);
    QTest::newRow("270") << 270 << QSize(1080, 1920);
    QTest::newRow("-270") << -270 << QSize(1080, 1920);
}

// Only the size and the rotation are filled in. The stored sides stay as they are in the info;
// displayed_size() answers with the sides as a viewer sees them.
void MediaPolicyTest::rotation_swaps_sides()
{
    QFETCH(int, rotation);
    QFETCH(QSize, shown);
    VideoInfo info;
    info.width = 1920;
    info.height = 1080;
    info.rotation = rotation;
    QCOMPARE(displayed_size(info), shown);
}

// Builds three commands from one settings object, changing it between them. Each change has to be
// undone before the next part, which is why the stream map is reset and the scale, level and rate
// are cleared below.
void MediaPolicyTest::encode_command()
{
    // The input first, the output last with its container named (its
    // temporary name does not say it), the scale filter only for a real size.
    EncodeSettings settings;
    settings.scale = QSize(1280, 720);
    settings.level = "4.1";
    settings.max_kbits_per_second = 62500;
    settings.buffer_kbits = 78125;
    const QStringList scaled = encode_arguments("/in/a b.mkv", "/out/.a b_encoded.mp4.part", settings);
    // ffmpeg applies an option to the next file named, so options for the output have to stand
    // after the input. The check on the first five arguments pins that order, not just their
    // presence.
    QCOMPARE(scaled.mid(0, 5), QStringList({"-y", "-i", "/in/a b.mkv", "-vf", "scale=1280:720"}));
    QCOMPARE(scaled.mid(scaled.size() - 5),
             QStringList({"-movflags", "+faststart", "-f", "mp4", "/out/.a b_encoded.mp4.part"}));
    // Gives the argument that follows an option. If the option is missing, indexOf() returns -1
    // and the lookup falls on the first argument, "-y", so the comparison still fails and says
    // something odd rather than crashing.
    const auto after = [&](const QString &option) { return scaled.value(scaled.indexOf(option) + 1); };
    QCOMPARE(after("-level"), QString("4.1"));
    QCOMPARE(after("-maxrate"), QString("62500k"));
    QCOMPARE(after("-bufsize"), QString("78125k"));
    QCOMPARE(after("-map_metadata"), QString("0"));
    // An SDR picture keeps its own colour tags.
    QVERIFY(!scaled.contains("-color_trc"));

    // A down-mixed track is told its channels; the others keep theirs.
    StreamMap map;
    // The fields of a track are its source index, default, forced, title and the channels to mix
    // down to. The second track is source stream 2 but the second audio track of the output, so
    // its options are numbered a:1. The first has 0 channels, meaning unchanged, and must get no
    // "-ac".
    map.audio = {MappedTrack{1, true, false, {}, 0}, MappedTrack{2, false, false, {}, 6}};
    settings.streams = map;
    const QStringList mapped = encode_arguments("/in/a.mkv", "/out/a_encoded.mp4", settings);
    QCOMPARE(mapped.mid(mapped.indexOf("-disposition:a:1"), 4), QStringList({"-disposition:a:1", "0", "-ac:a:1", "6"}));
    QVERIFY(!mapped.contains("-ac:a:0"));
    settings.streams.reset();

    // A width of 0 is no real size, although the optional is set. The filter has to be left out
    // then, as do the level and the rate when they are empty or 0, so that the encoder decides for
    // itself.
    settings.scale = QSize(0, 720);
    settings.level.clear();
    settings.max_kbits_per_second = 0;
    const QStringList bare = encode_arguments("/in/a.mp4", "/out/a_encoded.mp4", settings);
    QVERIFY(!bare.contains("-vf") && !bare.contains("-level") && !bare.contains("-maxrate"));
}

// Boundaries are the multiples of the piece length, here 60 s, that lie after the given time and
// leave enough before the end. At 185 s the boundary at 180 is dropped, as 5 s would be left,
// while at 200 s it stays with 20 s left. The boundaries are in source time, not counted from
// where the run begins.
void MediaPolicyTest::piece_boundaries_every_piece_data()
{
    QTest::addColumn<double>("after");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QList<double>>("boundaries");
    QTest::newRow("from the start") << 0.0 << 200.0 << QList<double>{60, 120, 180};
    // A boundary right at the end, or a sliver before it, makes no piece.
    QTest::newRow("no sliver at the end") << 0.0 << 185.0 << QList<double>{60, 120};
    QTest::newRow("none within a tenth of the end") << 0.0 << 125.0 << QList<double>{60};
    // A later run begins at the frame after a boundary: the next is the one after.
    QTest::newRow("after a kept piece") << 120.04 << 300.0 << QList<double>{180, 240};
    // 120 is only a thousandth of a second ahead and would make a piece of next to nothing. It is
    // treated as already reached, so the list begins at 180, the same as from 120.04.
    QTest::newRow("just short of a boundary") << 119.999 << 300.0 << QList<double>{180, 240};
    // The next multiple after 241 is 300, which is the end itself. The list is empty and the rest
    // becomes one last piece.
    QTest::newRow("in the last piece") << 241.0 << 300.0 << QList<double>{};
}

void MediaPolicyTest::piece_boundaries_every_piece()
{
    QFETCH(double, after);
    QFETCH(double, duration);
    QTEST(piece_boundaries(after, duration, 60), "boundaries");
}

// Follows one film through the three kinds of command that make it in pieces: the first run, a run
// that goes on after an interruption, and the join. The same settings and stream map serve all
// three, and the run is modified step by step, so the order of the blocks matters.
void MediaPolicyTest::pieced_commands()
{
    EncodeSettings settings;
    settings.scale = QSize(1280, 720);
    settings.level = "4.1";
    settings.max_kbits_per_second = 62500;
    settings.buffer_kbits = 78125;
    // The stamp ties an output to the source and settings it was made from. It is expected in the
    // join's command and must be absent from the first run's, since the pieces are not the
    // finished output.
    settings.source_stamp = "Kestrova source: a.mkv; 1 bytes; modified 2; max 720; policy 3";
    StreamMap map;
    map.picture = 0;
    map.audio = {MappedTrack{2, true, false, "Main", 2}, MappedTrack{1, false, false, {}, 0}};
    map.subtitles = {MappedTrack{3, false, true, {}, 0}};
    map.cover = 4;
    map.cover_as_is = false;
    settings.streams = map;
    // Like the helper in encode_command(), with a start position. A missing option gives the first
    // argument of the list, so a comparison with a real value fails. It returns the first match,
    // which is why the tracks part of a command is cut out below before it is asked about.
    const auto value_after = [](const QStringList &args, const QString &option, qsizetype from = 0) {
        return args.value(args.indexOf(option, from) + 1);
    };

    // The first run: one input; the picture into numbered pieces cut at the
    // boundaries, where key frames are forced; the other tracks into a file
    // of their own, encoded as a single pass encodes them.
    PieceRun run;
    run.boundaries = {60, 120};
    run.pieces = "/r/r0-%05d.mp4";
    run.list = "/r/pieces.csv";
    run.tracks = "/r/tracks.mp4";
    const QStringList first = pieced_encode_arguments("/in/a.mkv", run, settings);
    QCOMPARE(first.mid(0, 3), QStringList({"-y", "-i", "/in/a.mkv"}));
    // One opening of the source feeds both outputs of the first run. A resumed run needs a second
    // one, checked further down.
    QCOMPARE(first.count("-i"), 1);
    QVERIFY(!first.contains("-ss") && !first.contains("-copyts"));
    // The two lists must be equal. The segment muxer can cut only at a key frame, so a boundary
    // without a forced key frame would be cut at a later one and the piece would not end where it
    // was planned.
    QCOMPARE(value_after(first, "-force_key_frames:v:0"), QString("60,120"));
    QCOMPARE(value_after(first, "-segment_times"), QString("60,120"));
    QCOMPARE(value_after(first, "-f"), QString("segment"));
    QCOMPARE(value_after(first, "-segment_list"), QString("/r/pieces.csv"));
    // The picture's options name their stream, as in "-level:v:0", instead of applying to video in
    // general. The plain form used for a command without a stream map must not appear beside it.
    QVERIFY(!first.contains("-level"));
    QCOMPARE(value_after(first, "-level:v:0"), QString("4.1"));
    QCOMPARE(value_after(first, "-maxrate:v:0"), QString("62500k"));
    QCOMPARE(value_after(first, "-filter:v:0"), QString("scale=1280:720"));
    // The pattern is the name of the first output. Whatever follows it on the command line belongs
    // to the second output, and that is how the test splits the two.
    const qsizetype pieces_at = first.indexOf("/r/r0-%05d.mp4");
    QVERIFY(pieces_at > 0);
    // The other tracks: mapped after the pieces, with their flags and the
    // down-mix; the cover is that file's first video stream.
    const QStringList tracks = first.mid(pieces_at + 1);
    QCOMPARE(tracks.mid(0, 8), QStringList({"-map", "0:2", "-map", "0:1", "-map", "0:3", "-map", "0:4"}));
    QCOMPARE(value_after(tracks, "-c:a"), QString("aac"));
    // The numbering is that of the tracks file: source stream 2 is its first audio track, so its 2
    // channels are asked for as a:0. The map's order, 2 before 1, is kept.
    QCOMPARE(value_after(tracks, "-ac:a:0"), QString("2"));
    QCOMPARE(value_after(tracks, "-disposition:s:0"), QString("forced"));
    // The map says the cover is not taken as it is, so it is encoded to JPEG here. Since the
    // film's picture is not in this file, the cover is its video stream 0; in the join it becomes
    // number 1.
    QCOMPARE(value_after(tracks, "-c:v:0"), QString("mjpeg"));
    QCOMPARE(value_after(tracks, "-disposition:v:0"), QString("attached_pic"));
    QCOMPARE(tracks.mid(tracks.size() - 3), QStringList({"-f", "mp4", "/r/tracks.mp4"}));
    // Moving the index to the front and writing the stamp are left to the join. Nor does the first
    // run throw anything away, so no "null" output is expected.
    QVERIFY(!first.contains("-movflags") && !first.contains("keywords=" + settings.source_stamp));
    QVERIFY(!first.contains("null"));

    // A later run enters the source a little before the end of the last
    // piece kept, keeps the source's times, cuts a lead-in off there, reads
    // the other tracks whole from a second opening of the source, and
    // throws away the same tracks where it entered (so that ffmpeg takes
    // the same start for the source's times).
    run.from = 120.04;
    // The seek lies a second before the point where the kept pieces end. The extra stretch is
    // decoded but not wanted: the boundary 120.039, just before the first new frame at 120.04,
    // cuts it into a piece of its own.
    run.seek = 119.04;
    run.boundaries = {120.039, 180};
    run.pieces = "/r/r2-%05d.mp4";
    const QStringList later = pieced_encode_arguments("/in/a.mkv", run, settings);
    QCOMPARE(later.mid(0, 9),
             QStringList({"-y", "-copyts", "-start_at_zero", "-ss", "119.04", "-i", "/in/a.mkv", "-i", "/in/a.mkv"}));
    // The lead-in's boundary is given both as a cut and as a key frame, like the real ones.
    // Otherwise the first wanted piece could not begin exactly at its first new frame.
    QCOMPARE(value_after(later, "-segment_times"), QString("120.039,180"));
    QCOMPARE(value_after(later, "-force_key_frames:v:0"), QString("120.039,180"));
    // The tracks are mapped from input 1, the second opening, which has no seek and so delivers
    // them whole. Taken from input 0 they would begin at 119.04 and lack everything before it.
    const qsizetype later_tracks = later.indexOf("/r/r2-%05d.mp4") + 1;
    QCOMPARE(later.mid(later_tracks, 2), QStringList({"-map", "1:2"}));
    // A third output follows the tracks file. It maps the same four streams from input 0, the
    // opening that was sought into, and copies them to the null muxer, so they are read without
    // being encoded or kept.
    const qsizetype thrown = later.indexOf("/r/tracks.mp4") + 1;
    QCOMPARE(later.mid(thrown), QStringList({"-map", "0:2", "-map", "0:1", "-map", "0:3", "-map", "0:4", "-c", "copy",
                                             "-f", "null", "-"}));

    // The join: pieces, tracks and the source (for its tags and chapters
    // only, moved by its start as a single pass moves them), every input at
    // its own times, everything copied, flags and names again, the stamp,
    // the index at the front.
    const QStringList join = join_arguments("/r/join.ffconcat", "/r/tracks.mp4", "/in/a.mkv", 1.4, "/r/out.part",
                                            settings);
    QCOMPARE(join.mid(0, 14), QStringList({"-y", "-copyts", "-f", "concat", "-safe", "0", "-i", "/r/join.ffconcat",
                                           "-i", "/r/tracks.mp4", "-itsoffset", "-1.4", "-i", "/in/a.mkv"}));
    // Picks the values given to "-map" by their form. Input 0 is the list of pieces and gives the
    // picture; input 1 is the tracks file and gives two audio tracks, a subtitle and the cover.
    // The source, input 2, gives no stream at all.
    QCOMPARE(join.filter(QRegularExpression("^[0-9]:")), QStringList({"0:v:0", "1:a:0", "1:a:1", "1:s:0", "1:v:0"}));
    QCOMPARE(value_after(join, "-c"), QString("copy"));
    // The channels were mixed down and the sound encoded when the tracks file was made. Asking for
    // either again would contradict the copying.
    QVERIFY(!join.contains("-ac:a:0") && !join.contains("-c:a"));
    QCOMPARE(value_after(join, "-disposition:a:0"), QString("default"));
    QCOMPARE(value_after(join, "-metadata:s:a:0"), QString("handler_name=Main"));
    // The cover is the second video stream here, after the film, where it was the first one in the
    // tracks file. The flag has to follow the new number or the film itself would be marked as a
    // cover.
    QCOMPARE(value_after(join, "-disposition:v:1"), QString("attached_pic"));
    // Tags and chapters come from input 2, the source, because neither the pieces nor the tracks
    // file is their origin. The number depends on how many inputs stand before it, as the last
    // lines of this test show.
    QCOMPARE(value_after(join, "-map_metadata"), QString("2"));
    QCOMPARE(value_after(join, "-map_chapters"), QString("2"));
    // The lookup wants the bare option. The option with a stream in its name, used for the track's
    // handler name, is a different argument and does not match.
    QCOMPARE(value_after(join, "-metadata"), "keywords=" + settings.source_stamp);
    QCOMPARE(join.mid(join.size() - 5), QStringList({"-movflags", "+faststart", "-f", "mp4", "/r/out.part"}));

    // A source with nothing but its picture: no tracks file anywhere.
    settings.streams = StreamMap{};
    // The run still has its seek and its later boundaries, so this is a resumed run. With no other
    // tracks there is nothing to read whole and nothing to throw away, and the second opening of
    // the source disappears along with the tracks file.
    const QStringList alone = pieced_encode_arguments("/in/a.mkv", run, settings);
    QVERIFY(!alone.contains("/r/tracks.mp4") && !alone.contains("null"));
    QCOMPARE(alone.count("-i"), 1);
    const QStringList bare = join_arguments("/r/join.ffconcat", "/r/tracks.mp4", "/in/a.mkv", 0, "/r/out.part",
                                            settings);
    // A start of 0 needs no shift, so "-itsoffset" is left out. With the tracks file gone the
    // source moves up from input 2 to input 1, and the tags must be taken from there.
    QVERIFY(!bare.contains("/r/tracks.mp4") && !bare.contains("-itsoffset"));
    QCOMPARE(value_after(bare, "-map_metadata"), QString("1"));
}

// A line holds the word piece, its end in seconds, its file name, its size in bytes, its frames,
// its length and a digest. Each refused row breaks one rule and keeps the rest valid, so that it
// is that rule which refuses it. One bad line makes the whole manifest unreadable.
void MediaPolicyTest::manifest_lines_data()
{
    QTest::addColumn<QByteArray>("pieces");
    QTest::addColumn<bool>("reads");
    // The digest is 64 characters long and made of hexadecimal digits; "c" is one. A later row
    // uses 64 times "z", which has the right length but is not hexadecimal, so a check of the
    // length alone would let it through.
    const QByteArray digest(64, 'c');
    const QByteArray first = "piece 60.000000 r0-00000.mp4 1000 1500 60.000000 " + digest + "\n";
    QTest::newRow("whole") << first + "piece 120.000000 r0-00001.mp4 900 1500 60.000000 " + digest + "\n" << true;
    QTest::newRow("an end that is no number") << "piece nan r0-00000.mp4 1000 1500 60 " + digest + "\n" << false;
    // Text such as nan and inf can be read as a floating point number, and nan slips through
    // comparisons like "less than the one before" because they are false for it. Both have to be
    // refused by name of what they are: not finite.
    QTest::newRow("an end past every number") << "piece inf r0-00000.mp4 1000 1500 60 " + digest + "\n" << false;
    QTest::newRow("an end before the one before") << first + "piece 50.000000 r0-00001.mp4 900 1500 60 " + digest + "\n"
                                                  << false;
    // The ends rise from 60 to 120 as they should, so only the repeated file name is wrong. Read
    // as valid, the same piece would be joined in twice.
    QTest::newRow("a piece named twice") << first + "piece 120 r0-00000.mp4 1000 1500 60 " + digest + "\n" << false;
    // A name is accepted only in the form the program gives its pieces. This one would lead out of
    // the folder of the pieces.
    QTest::newRow("a name not of ours") << "piece 60 ../x.mp4 1000 1500 60 " + digest + "\n" << false;
    QTest::newRow("no digest") << QByteArray("piece 60 r0-00000.mp4 1000 1500 60\n") << false;
    QTest::newRow("a digest that is not one") << "piece 60 r0-00000.mp4 1000 1500 60 " + QByteArray(64, 'z') + "\n"
                                              << false;
    // The numbers after the name are bytes and then frames. A piece with 0 in either place holds
    // nothing and must not be taken for finished work.
    QTest::newRow("no frames") << "piece 60 r0-00000.mp4 1000 0 60 " + digest + "\n" << false;
    QTest::newRow("no bytes") << "piece 60 r0-00000.mp4 0 1500 60 " + digest + "\n" << false;
    QTest::newRow("a length that is no number") << "piece 60 r0-00000.mp4 1000 1500 nan " + digest + "\n" << false;
}

// The three head lines are fixed and valid: the format with its version, the stamp and the piece
// length in milliseconds. The rows vary only what follows them.
void MediaPolicyTest::manifest_lines()
{
    QFETCH(QByteArray, pieces);
    QFETCH(bool, reads);
    const QByteArray text = "Kestrova pieces 2\nstamp Kestrova source: a.mkv\npiece_ms 60000\n" + pieces;
    QCOMPARE(read_manifest(text).has_value(), reads);
    // A manifest of the version that kept no proof begins again.
    QVERIFY(!read_manifest(QByteArray(text).replace("pieces 2", "pieces 1")));
}

// The list is the one ffmpeg's segment muxer writes: name, start and end for each piece it has
// closed. A list that cannot be read differs from an empty one: "reads" is false for the first and
// true, with no names, for the second.
void MediaPolicyTest::piece_lists_and_manifests_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("ends");
    QTest::newRow("two pieces") << QByteArray("r0-00000.mp4,0.000000,60.000000\nr0-00001.mp4,60.000000,"
                                              "120.040000\n")
                                << true << QStringList{"r0-00000.mp4", "r0-00001.mp4"} << QList<double>{60, 120.04};
    // The run may stop before the first piece is closed. That is a good list without entries, and
    // the resume starts from 0.
    QTest::newRow("nothing closed yet") << QByteArray() << true << QStringList{} << QList<double>{};
    // The two times are the last two fields, whatever comes before them is the name. Splitting at
    // the first comma would take "b.mp4" for the start time.
    QTest::newRow("a comma in a name") << QByteArray("a,b.mp4,0,1\n") << true << QStringList{"a,b.mp4"}
                                       << QList<double>{1};
    QTest::newRow("not a list") << QByteArray("r0-00000.mp4\n") << false << QStringList{} << QList<double>{};
    QTest::newRow("ends before it starts") << QByteArray("p.mp4,5,4\n") << false << QStringList{} << QList<double>{};
    // The start of 5 is a number and the end is not. A check that only refuses an end below its
    // start would pass this, since nan compares as neither below nor above.
    QTest::newRow("an end that is no number")
        << QByteArray("p.mp4,5,nan\n") << false << QStringList{} << QList<double>{};
}

// Goes on from the list to the two texts made out of it: the manifest, which has to read back the
// same, and the list for ffmpeg's concat demuxer.
void MediaPolicyTest::piece_lists_and_manifests()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, reads);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, ends);
    const std::optional<QList<ListedPiece>> pieces = read_piece_list(list);
    QCOMPARE(pieces.has_value(), reads);
    // A list that could not be read has no pieces to put into a manifest. The expectation that it
    // does not read has just been checked.
    if (!pieces)
        return;
    QStringList read_names;
    QList<double> read_ends;
    for (const ListedPiece &piece : *pieces) {
        read_names << piece.name;
        read_ends << piece.end;
    }
    QCOMPARE(read_names, names);
    QCOMPARE(read_ends, ends);

    // The manifest reads back as written, and only pieces named as this
    // program names them, each ending after the one before, read at all.
    ResumeManifest manifest{"Kestrova source: a.mkv; 1 bytes", 60000, {}};
    // The proof of each piece is invented but well formed: 1000 bytes, 1500 frames, 60 s and 64
    // hexadecimal digits. Only the names and ends come from the row, so those decide whether the
    // manifest reads.
    for (const ListedPiece &piece : *pieces)
        manifest.pieces.append({piece.name, piece.end, {1000, 1500, 60, QByteArray(64, 'a')}});
    const std::optional<ResumeManifest> again = read_manifest(manifest_text(manifest));
    // The row with "a,b.mp4" is a good list, yet its name is not one this program gives, so its
    // manifest must be refused. The comparison with piece_entry(0, 0) tells the two cases apart
    // without another column.
    const bool in_place = names.isEmpty() || names.first() == piece_entry(0, 0);
    QCOMPARE(again.has_value(), in_place);
    if (again) {
        QCOMPARE(again->stamp, manifest.stamp);
        QCOMPARE(again->piece_ms, 60000);
        // The end of a manifest is the end of its last piece, or 0 when it has none: 120.04 for
        // the two pieces of the first row. This is the time a later run continues from.
        QCOMPARE(again->end(), ends.isEmpty() ? 0.0 : ends.last());
    }
    QVERIFY(!read_manifest(manifest_text(manifest).chopped(1)));    // cut short
    QVERIFY(!read_manifest("stamp x\n" + manifest_text(manifest))); // not this program's

    // The join puts each piece where the one before ended.
    QList<JoinedPiece> joined;
    // The folder has an apostrophe in its name so that the quoting is tried. Inside the single
    // quotes of the concat list it has to be written as a closing quote, an escaped one and an
    // opening one.
    for (const ListedPiece &piece : *pieces)
        joined.append({"/r/it's/" + piece.name, piece.end});
    const QByteArray text = join_list(joined);
    QVERIFY(text.startsWith("ffconcat version 1.0\n"));
    // The first piece is given a duration of 60, its end less the start at 0, so that the second
    // begins exactly there. The last piece gets none, as nothing follows it.
    if (joined.size() == 2) {
        QCOMPARE(text, QByteArray("ffconcat version 1.0\nfile '/r/it'\\''s/r0-00000.mp4'\nduration 60\n"
                                  "file '/r/it'\\''s/r0-00001.mp4'\n"));
    }
}

// The order of the steps is what is tested here: fields first, then the size, then the
// tone-mapping through the table, and the pixel format last. The enum is held as an int in its
// column because it is not declared to Qt's meta-type system.
void MediaPolicyTest::filter_chain_data()
{
    QTest::addColumn<bool>("deinterlace");
    QTest::addColumn<int>("tone_map");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("chain");
    // The tail shared by the HDR rows. The frame goes to 16-bit RGB for the table, since that
    // works on RGB values, and returns as BT.709 in limited range and 8-bit 4:2:0.
    const QString table = ",format=gbrp16le,lut3d=file=/tmp/k/pq.cube:interp=tetrahedral,"
                          "scale=flags=fast_bilinear:out_color_matrix=bt709:out_range=tv,format=yuv420p";
    const QString bwdif = "bwdif=mode=send_frame:parity=auto:deint=interlaced";
    QTest::newRow("plain") << false << int(ToneMap::None) << QSize(1280, 720) << "scale=1280:720";
    QTest::newRow("interlaced") << true << int(ToneMap::None) << QSize(1280, 720) << bwdif + ",scale=1280:720";
    // HDR is sized first, in its own curve, and tone-mapped at the output's size.
    QTest::newRow("PQ, smaller") << false << int(ToneMap::FromPq) << QSize(1280, 720)
                                 << "scale=w=1280:h=720:in_color_matrix=bt2020" + table;
    // A size of 0 by 0 asks for no resizing, but the scale step cannot be dropped as it is for
    // SDR. It still states that the input uses the BT.2020 matrix, which the conversion to RGB has
    // to know.
    QTest::newRow("PQ, same size") << false << int(ToneMap::FromPq) << QSize(0, 0)
                                   << "scale=flags=fast_bilinear:in_color_matrix=bt2020" + table;
    // Fields are joined before anything else touches the frame.
    QTest::newRow("interlaced HLG") << true << int(ToneMap::FromHlg) << QSize(1280, 720)
                                    << bwdif + ",scale=w=1280:h=720:in_color_matrix=bt2020" + table;
}

// The table's path is set for SDR rows too. Their expected chains show that it is ignored unless
// tone-mapping is on.
void MediaPolicyTest::filter_chain()
{
    QFETCH(bool, deinterlace);
    QFETCH(int, tone_map);
    QFETCH(QSize, size);
    EncodeSettings settings;
    settings.scale = size;
    settings.deinterlace = deinterlace;
    settings.tone_map = ToneMap(tone_map);
    settings.tone_map_table = "/tmp/k/pq.cube";
    QTEST(video_filters(settings), "chain");
    // The chain is tested alone above, then the full command is built to see that the colour tags
    // go with it. The eight arguments are compared in one stretch, so their order is fixed as
    // well.
    const QStringList args = encode_arguments("/a.mkv", "/b.mp4", settings);
    // A tone-mapped picture says it is BT.709 now.
    QCOMPARE(args.contains("-color_trc"), settings.tone_map != ToneMap::None);
    if (settings.tone_map != ToneMap::None)
        QCOMPARE(args.mid(args.indexOf("-color_primaries"), 8),
                 QStringList({"-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace", "bt709",
                              "-color_range", "tv"}));
}

// The level follows from the macroblocks, 16x16 pixels each, in a frame and in a second. 1920x1080
// is 120 x 68 = 8160 blocks, at 29.97 about 244,600 a second, just within level 4.1's 245,760. The
// rate is the level's limit times 1.25 for the High profile: 50,000 x 1.25 = 62,500 kbit/s, with a
// buffer of 78,125.
void MediaPolicyTest::level_rule_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("max_rate");
    QTest::addColumn<int>("buffer");
    // A lower level would hold this picture too. The rule gives 4.1 all the same, so 720p and
    // 1080p at 30 frames share one setting.
    QTest::newRow("720p30") << QSize(1280, 720) << 30.0 << "4.1" << 62500 << 78125;
    QTest::newRow("720p60") << QSize(1280, 720) << 60.0 << "4.1" << 62500 << 78125;
    QTest::newRow("1080p30") << QSize(1920, 1080) << 29.97 << "4.1" << 62500 << 78125;
    // The doubled rate needs about 489,000 macroblocks a second, twice what 4.1 allows, and 4.2
    // holds 522,240. The bit rate and the buffer stay the same between these two levels.
    QTest::newRow("1080p60") << QSize(1920, 1080) << 59.94 << "4.2" << 62500 << 78125;
    QTest::newRow("2160x3840 capped to 1080x1920, 30") << QSize(1080, 1920) << 30.0 << "4.1" << 62500 << 78125;
    // The size decides here, not the rate: 160 x 68 = 10,880 macroblocks a frame are more than the
    // 8,704 of level 4.2. At 60 frames, in the next row, the 652,800 a second also pass what 5.0
    // allows, so 5.1 is needed.
    QTest::newRow("2560x1080p30") << QSize(2560, 1080) << 30.0 << "5.0" << 168750 << 168750;
    QTest::newRow("2560x1080p60") << QSize(2560, 1080) << 60.0 << "5.1" << 300000 << 300000;
    QTest::newRow("1080p240 slow motion") << QSize(1920, 1080) << 240.0 << "5.2" << 300000 << 300000;
    // A rate of 0 means the probe could not tell. Assuming 60 errs on the high side: a level that
    // turns out higher than needed still describes the stream, while one that is too low would
    // not.
    QTest::newRow("unknown rate: taken as 60") << QSize(1920, 1080) << 0.0 << "4.2" << 62500 << 78125;
    // 68 x 1055 macroblocks at 100 frames a second: only 6.1 holds it, whose
    // High-profile rate is 480,000 x 1.25.
    QTest::newRow("16880x1080p100 panorama") << QSize(16880, 1080) << 100.0 << "6.1" << 600000 << 600000;
    QTest::newRow("a size the probe could not read") << QSize(0, 0) << 30.0 << "" << 0 << 0;
    // The frame is 2,500 macroblocks tall. Levels limit the length of a side as well as the area,
    // and no level allows this one. The level and both rates are left empty, so nothing is passed
    // to the encoder.
    QTest::newRow("a panorama beyond every level") << QSize(1080, 40000) << 30.0 << "" << 0 << 0;
}

// The size goes in through a whole plan instead of a call to the level rule alone, so the level is
// judged on the picture as it will be written. The third argument says that ffmpeg has the
// tone-mapping filters; it plays no part for these infos, which name no HDR curve.
void MediaPolicyTest::level_rule()
{
    QFETCH(QSize, size);
    QFETCH(double, rate);
    VideoInfo info;
    info.width = size.width();
    info.height = size.height();
    info.frame_rate = rate;
    // 1080 caps nothing in these sizes, so the level is judged on them.
    const OutputPlan plan = plan_output(info, 1080, true);
    QTEST(plan.settings.level, "level");
    QTEST(plan.settings.max_kbits_per_second, "max_rate");
    QTEST(plan.settings.buffer_kbits, "buffer");
}

// Checks the decisions the plan makes from what the probe found: tone-mapping, deinterlacing and
// what to do when nothing was measured. Each decision is looked at in the settings that the
// command line is built from.
void MediaPolicyTest::plan_follows_the_source()
{
    VideoInfo hdr;
    hdr.width = 3840;
    hdr.height = 2160;
    hdr.frame_rate = 30;
    // This is ffprobe's name for the PQ curve, and it is the transfer that marks the picture as
    // HDR. The field order is set to progressive so that deinterlacing is ruled out and the plan
    // is about the colours alone.
    hdr.transfer = "smpte2084";
    hdr.field_order = "progressive";
    OutputPlan plan = plan_output(hdr, 1080, true);
    QCOMPARE(plan.settings.tone_map, ToneMap::FromPq);
    QCOMPARE(plan.settings.scale, QSize(1920, 1080));
    QVERIFY(!plan.settings.deinterlace);
    QVERIFY(plan.warning.isEmpty());
    // Without the filters the picture is kept, and the user told.
    plan = plan_output(hdr, 1080, false);
    QCOMPARE(plan.settings.tone_map, ToneMap::None);
    QCOMPARE(plan.warning, QString("HDR picture kept as it is: this ffmpeg cannot tone-map"));

    VideoInfo dvd;
    dvd.width = 720;
    dvd.height = 576;
    // All four orders in which ffprobe describes two fields count as interlaced, whichever field
    // is stored or shown first. An order that is empty or unknown counts as progressive, as the
    // loop after this one shows.
    for (const char *order : {"tt", "bb", "tb", "bt"}) {
        dvd.field_order = order;
        QVERIFY2(plan_output(dvd, 720, true).settings.deinterlace, order);
    }
    for (const char *order : {"progressive", "", "unknown"}) {
        dvd.field_order = order;
        QVERIFY2(!plan_output(dvd, 720, true).settings.deinterlace, order);
    }
    // Nothing measured: the picture as it is, the level left to the encoder.
    plan = plan_output(std::nullopt, 720, true);
    // Three things have to be absent together: a scale that was never worked out, a level, and a
    // rate. The command for such a plan carries none of those options.
    QVERIFY(!plan.settings.scale && plan.settings.level.isEmpty() && plan.settings.max_kbits_per_second == 0);
}

namespace {

// A film that plays on any television: H.264 High at level 4.0, 1080p at
// 30 frames, 8 Mbit/s, 8-bit 4:2:0, progressive, BT.709, square pixels.
VideoInfo playable_film()
{
    VideoInfo info;
    info.width = 1920;
    info.height = 1080;
    info.frame_rate = 30;
    info.codec = "h264";
    info.profile = "High";
    info.pixel_format = "yuv420p";
    // Levels are held as ten times their number, the way ffprobe reports them, so 40 is level 4.0.
    info.level = 40;
    info.bit_rate = 8000000;
    info.field_order = "progressive";
    info.transfer = "bt709";
    info.primaries = "bt709";
    info.matrix = "bt709";
    info.sample_aspect_ratio = "1:1";
    info.duration = 60;
    // The plan can copy only streams that a map names, and the map is built from this list.
    // Without it the film would be encoded although its picture meets the conditions, which
    // copy_plan_and_command() tries.
    StreamInfo picture;
    picture.index = 0;
    picture.kind = StreamInfo::Kind::Video;
    picture.codec = "h264";
    info.streams = {picture};
    info.picture_index = 0;
    return info;
}

} // namespace

// Each row changes the playable film in one respect and lists the sentences the user would read
// for what fails. An empty list means the picture may be copied. Since the rest of the film stays
// playable, a missing or extra sentence points at the rule that was touched.
void MediaPolicyTest::copy_rule_data()
{
    QTest::addColumn<InfoChange>("change");
    QTest::addColumn<int>("max_res");
    QTest::addColumn<QStringList>("missed"); // empty: copied
    // The maximum comes last with a default of 1080, so only rows about the size limit need to
    // name it. The column order differs from the argument order: the maximum is streamed before
    // the list.
    const auto row = [](const char *name, InfoChange change, QStringList missed, int max_res = 1080) {
        QTest::newRow(name) << change << max_res << missed;
    };
    const auto none = [](VideoInfo &) {};
    row("playable: H.264 High 4.0 1080p30", none, {});
    // The codec.
    row("HEVC", [](VideoInfo &i) { i.codec = "hevc", i.profile = "Main"; }, {"the picture is HEVC, not H.264"});
    row("MPEG-4 Part 2", [](VideoInfo &i) { i.codec = "mpeg4"; }, {"the picture is MPEG-4 Part 2, not H.264"});
    // The profile.
    row("Main", [](VideoInfo &i) { i.profile = "Main"; }, {});
    row("Constrained Baseline", [](VideoInfo &i) { i.profile = "Constrained Baseline"; }, {});
    row("Baseline (not constrained)", [](VideoInfo &i) { i.profile = "Baseline"; },
        {"profile Baseline is not Constrained Baseline, Main or High"});
    // The pixels are the ordinary 8-bit 4:2:0, but the profile allows more than that. It is
    // refused by its name, without looking at what the stream happens to use.
    row("High 4:4:4 Predictive in 4:2:0", [](VideoInfo &i) { i.profile = "High 4:4:4 Predictive"; },
        {"profile High 4:4:4 Predictive is not Constrained Baseline, Main or High"});
    row("profile unknown", [](VideoInfo &i) { i.profile.clear(); },
        {"profile ? is not Constrained Baseline, Main or High"});
    // Bit depth and chroma.
    row("full-range 4:2:0 (a phone's yuvj420p)", [](VideoInfo &i) { i.pixel_format = "yuvj420p"; }, {});
    row("4:2:2", [](VideoInfo &i) { i.pixel_format = "yuv422p"; }, {"its pixels (yuv422p) are not 8-bit 4:2:0"});
    // Two conditions fail at once, and both are listed in the order they are checked. The order is
    // compared as well.
    row("10-bit: High 10 and its pixels", [](VideoInfo &i) { i.profile = "High 10", i.pixel_format = "yuv420p10le"; },
        {"profile High 10 is not Constrained Baseline, Main or High", "its pixels (yuv420p10le) are not 8-bit 4:2:0"});
    // The level: what the program's own rule gives, or lower.
    row("level 4.1 at 1080p30", [](VideoInfo &i) { i.level = 41; }, {});
    row("level 4.2 at 1080p30: above the rule's 4.1", [](VideoInfo &i) { i.level = 42; }, {"level 4.2 is above 4.1"});
    // The permitted level moves with the picture: at 60 frames the program's own rule gives 4.2,
    // so a film marked 4.2 passes here and is refused at 30 frames in the row above.
    row("level 4.2 at 1080p60", [](VideoInfo &i) { i.level = 42, i.frame_rate = 60; }, {});
    row("level 4.2 at 1080p50", [](VideoInfo &i) { i.level = 42, i.frame_rate = 50; }, {});
    row("level 5.0 at 1080p60", [](VideoInfo &i) { i.level = 50, i.frame_rate = 60; }, {"level 5.0 is above 4.2"});
    row("level 5.1 at 1080p30", [](VideoInfo &i) { i.level = 51; }, {"level 5.1 is above 4.1"});
    row("level 3.1 at 720p30", [](VideoInfo &i) { i.width = 1280, i.height = 720, i.level = 31; }, {});
    // ffprobe reports level 1b as 9, below level 1.0's 10. The small size and the 100 kbit/s are
    // needed to keep within so low a level; the film's usual 8 Mbit/s would fail the bit rate rule
    // instead.
    row("level 1b", [](VideoInfo &i) { i.width = 176, i.height = 144, i.level = 9, i.bit_rate = 100000; }, {});
    // 0 stands for a level the probe did not give. The picture is refused, because without a level
    // neither its size nor its bit rate can be held against a limit.
    row("level not marked", [](VideoInfo &i) { i.level = 0; }, {"its level is not marked"});
    // Marked 4.1 but 1080p at 120: no level a television decodes holds it.
    row("1080p120 marked 4.1", [](VideoInfo &i) { i.level = 41, i.frame_rate = 120; },
        {"its size and frame rate need level 5.1, above 4.2"});
    // Only the width changes, the rate stays at 30. 10,880 macroblocks a frame need level 5.0, so
    // the mark of 4.0 cannot be right. The message speaks of what the picture needs, not of what
    // it claims.
    row("2560x1080 marked 4.0", [](VideoInfo &i) { i.width = 2560; },
        {"its size and frame rate need level 5.0, above 4.2"});
    // The bit rate within the marked level's (High: 1.25 times Table A-1's).
    row("High 4.1 at 62.5 Mbit/s", [](VideoInfo &i) { i.level = 41, i.bit_rate = 62500000; }, {});
    // Level 4.1 allows 50 Mbit/s, times 1.25 for High: 62.5. The limit itself passes, as the row
    // above shows, and 62.6 does not.
    row("High 4.1 at 62.6 Mbit/s: lies about its level", [](VideoInfo &i) { i.level = 41, i.bit_rate = 62600000; },
        {"bit rate 62.6 Mbit/s is above level 4.1's 62.5 Mbit/s"});
    // 20 Mbit/s for level 4.0 times 1.25 is exactly 25, which is still allowed.
    row("High 4.0 at 25 Mbit/s", [](VideoInfo &i) { i.bit_rate = 25000000; }, {});
    row("High 4.0 at 30 Mbit/s: lies about its level", [](VideoInfo &i) { i.bit_rate = 30000000; },
        {"bit rate 30 Mbit/s is above level 4.0's 25 Mbit/s"});
    // Main gets no factor of 1.25, so the same level ends at 20 Mbit/s. A rate of 21 would pass as
    // High and fails as Main.
    row("Main 4.0 at 20 Mbit/s", [](VideoInfo &i) { i.profile = "Main", i.bit_rate = 20000000; }, {});
    row("Main 4.0 at 21 Mbit/s", [](VideoInfo &i) { i.profile = "Main", i.bit_rate = 21000000; },
        {"bit rate 21 Mbit/s is above level 4.0's 20 Mbit/s"});
    // The picture is made small so that level 3.0 holds its size. What is left to fail is the
    // rate: 12 against the 10 Mbit/s that level allows without the High profile's factor.
    row("Constrained Baseline 3.0 at 12 Mbit/s",
        [](VideoInfo &i) {
            i.profile = "Constrained Baseline", i.width = 640, i.height = 480, i.level = 30, i.bit_rate = 12000000;
        },
        {"bit rate 12 Mbit/s is above level 3.0's 10 Mbit/s"});
    // An unknown rate is a reason to encode. An unmarked field order, unmarked colours and an
    // unmarked pixel shape, tried in later rows, are not: those are taken to be the common case.
    row("bit rate unknown", [](VideoInfo &i) { i.bit_rate = 0; }, {"its bit rate is not known"});
    // Scanning.
    row("field order unmarked", [](VideoInfo &i) { i.field_order.clear(); }, {});
    row("interlaced, top first", [](VideoInfo &i) { i.field_order = "tt"; }, {"it is interlaced"});
    row("interlaced, bottom first", [](VideoInfo &i) { i.field_order = "bb"; }, {"it is interlaced"});
    // Colour.
    row("colour unmarked", [](VideoInfo &i) { i.transfer.clear(), i.primaries.clear(), i.matrix.clear(); }, {});
    row("SDR BT.601 (a DVD's)", [](VideoInfo &i) { i.transfer = i.primaries = i.matrix = "smpte170m"; }, {});
    // The primaries and the matrix are BT.2020 here too, but one sentence is expected, not two.
    // HDR is the stronger statement and stands in for the one about the colours.
    row("PQ", [](VideoInfo &i) { i.transfer = "smpte2084", i.primaries = "bt2020", i.matrix = "bt2020nc"; },
        {"it is HDR (PQ)"});
    row("HLG", [](VideoInfo &i) { i.transfer = "arib-std-b67"; }, {"it is HDR (HLG)"});
    row("BT.2020 primaries, SDR curve", [](VideoInfo &i) { i.primaries = "bt2020"; }, {"its colours are BT.2020"});
    row("BT.2020 matrix alone", [](VideoInfo &i) { i.matrix = "bt2020nc"; }, {"its colours are BT.2020"});
    // This transfer is an SDR curve, so the picture is not called HDR. It still belongs to BT.2020
    // and is refused for its colours, even with the primaries and the matrix of BT.709.
    row("BT.2020 10-bit curve", [](VideoInfo &i) { i.transfer = "bt2020-10"; }, {"its colours are BT.2020"});
    // Rotation.
    row("turned 90", [](VideoInfo &i) { i.rotation = 90; }, {"it is stored turned by 90 degrees"});
    // The message gives the angle without its sign, so a turn either way reads the same.
    row("turned -90", [](VideoInfo &i) { i.rotation = -90; }, {"it is stored turned by 90 degrees"});
    row("turned 180", [](VideoInfo &i) { i.rotation = 180; }, {"it is stored turned by 180 degrees"});
    // Pixel shape.
    row("square pixels unmarked", [](VideoInfo &i) { i.sample_aspect_ratio.clear(); }, {});
    // 0:1 is how ffprobe writes a shape that was not stated. It counts as square, like an empty
    // one.
    row("pixel shape 0:1 (unknown)", [](VideoInfo &i) { i.sample_aspect_ratio = "0:1"; }, {});
    row("anamorphic 4:3", [](VideoInfo &i) { i.sample_aspect_ratio = "4:3"; }, {"its pixels are not square (4:3)"});
    // The maximum.
    row("1080p at 720", none, {"its shorter side (1080) is above 720"}, 720);
    row(
        "720p at 720", [](VideoInfo &i) { i.width = 1280, i.height = 720; }, {}, 720);
    // The shorter side is compared with the maximum, whichever way the picture stands. At 1080
    // this portrait passes although it is 1920 tall.
    row("portrait 1080x1920 at 1080", [](VideoInfo &i) { i.width = 1080, i.height = 1920; }, {});
    row(
        "portrait 1080x1920 at 720", [](VideoInfo &i) { i.width = 1080, i.height = 1920; },
        {"its shorter side (1080) is above 720"}, 720);
}

// The verdict has a flag and a list of reasons, and the two must agree: the picture is copied
// exactly when nothing is missed. Testing both keeps a caller who reads only one of them right.
void MediaPolicyTest::copy_rule()
{
    QFETCH(InfoChange, change);
    QFETCH(int, max_res);
    QFETCH(QStringList, missed);
    VideoInfo info = playable_film();
    change(info);
    const PictureCopy verdict = picture_copy(info, max_res);
    QCOMPARE(verdict.missed, missed);
    QCOMPARE(verdict.copy, missed.isEmpty());
}

// Sound is copied when it is AAC with the LC profile and, going by the rows, up to 5.1: 1, 2 and 6
// channels pass and 8 do not. A profile that is not known counts against copying, since it could
// be one of the HE profiles refused here.
void MediaPolicyTest::sound_copied_with_the_picture_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("copied");
    QTest::newRow("AAC-LC stereo") << "aac"
                                   << "LC" << 2 << true;
    QTest::newRow("AAC-LC mono") << "aac"
                                 << "LC" << 1 << true;
    QTest::newRow("AAC-LC 5.1") << "aac"
                                << "LC" << 6 << true;
    QTest::newRow("AAC-LC 7.1") << "aac"
                                << "LC" << 8 << false;
    QTest::newRow("HE-AAC") << "aac"
                            << "HE-AAC" << 2 << false;
    QTest::newRow("HE-AACv2") << "aac"
                              << "HE-AACv2" << 2 << false;
    QTest::newRow("AAC, profile unknown") << "aac"
                                          << "" << 2 << false;
    QTest::newRow("AC-3") << "ac3"
                          << "" << 6 << false;
    QTest::newRow("MP3") << "mp3"
                         << "" << 2 << false;
}

// The rule for one track is checked alone and then through a plan, so a plan that forgot to ask
// the rule would be noticed.
void MediaPolicyTest::sound_copied_with_the_picture()
{
    QFETCH(QString, codec);
    QFETCH(QString, profile);
    QFETCH(int, channels);
    QFETCH(bool, copied);
    StreamInfo stream;
    stream.kind = StreamInfo::Kind::Audio;
    stream.codec = codec;
    stream.profile = profile;
    stream.channels = channels;
    QCOMPARE(audio_copies(stream), copied);
    // In a plan, with the picture copied.
    VideoInfo info = playable_film();
    stream.index = 1;
    info.streams.append(stream);
    // The last argument asks for copying where possible; it is off by default, as
    // copy_plan_and_command() shows. The empty third-last and the unset codec list leave the other
    // choices as they are.
    const OutputPlan plan = plan_output(info, 1080, true, {}, std::nullopt, true);
    QVERIFY(plan.settings.copy_picture);
    QCOMPARE(plan.settings.streams->audio.size(), 1);
    QCOMPARE(plan.settings.streams->audio.first().copy, copied);
    // The picture is copied in each of these rows, whatever the sound does. The note mentions the
    // sound only when it had to be encoded.
    QCOMPARE(plan.video_note, copied
                                  ? QString("picture copied as it was (H.264 High, level 4.0)")
                                  : QString("picture copied as it was (H.264 High, level 4.0); sound encoded to AAC"));
}

// Takes the same film through several plans: copying off, copying on, then with one and with two
// conditions missed. The info is changed on the way and not put back, so the later parts build on
// the earlier ones.
void MediaPolicyTest::copy_plan_and_command()
{
    VideoInfo info = playable_film();
    StreamInfo sound;
    sound.index = 1;
    sound.kind = StreamInfo::Kind::Audio;
    sound.codec = "aac";
    sound.profile = "LC";
    sound.channels = 2;
    // The commentary starts as a copy of the AAC track, so its profile still says LC. Only its
    // codec differs, and that is enough to have it encoded.
    StreamInfo commentary = sound;
    commentary.index = 2;
    commentary.codec = "ac3";
    info.streams << sound << commentary;

    // Off, as the program always was: encoded, however playable.
    OutputPlan plan = plan_output(info, 1080, true);
    QVERIFY(!plan.settings.copy_picture);
    QVERIFY(plan.video_note.isEmpty());
    QCOMPARE(plan.settings.level, QString("4.1"));
    QStringList args = encode_arguments("/in/a.mkv", "/out/a.mp4", plan.settings);
    QVERIFY(args.contains("libx264") && !args.contains("copy"));

    // On: the picture and the AAC-LC track copied, the AC-3 one encoded;
    // nothing that shapes a picture is asked for.
    plan = plan_output(info, 1080, true, {}, std::nullopt, true);
    QVERIFY(plan.settings.copy_picture);
    // A copied picture cannot be resized, deinterlaced or given a level, so the plan must leave
    // those settings empty. ffmpeg refuses a filter on a stream that is copied.
    QVERIFY(!plan.settings.scale && plan.settings.level.isEmpty() && !plan.settings.deinterlace);
    args = encode_arguments("/in/a.mkv", "/out/a.mp4", plan.settings);
    QCOMPARE(args.mid(args.indexOf("-c:v:0"), 2), QStringList({"-c:v:0", "copy"}));
    for (const char *option : {"libx264", "-filter:v:0", "-level:v:0", "-pix_fmt:v:0", "-crf:v:0", "-profile:v:0"})
        QVERIFY2(!args.contains(option), option);
    // The kind's encoder first, then the copied track's own: ffmpeg takes
    // the later, more particular one.
    const qsizetype aac = args.indexOf("-c:a");
    QVERIFY(aac >= 0 && args.indexOf("-c:a:0") > aac);
    QCOMPARE(args.value(args.indexOf("-c:a:0") + 1), QString("copy"));
    // The AC-3 track has no codec option of its own and so falls under the "-c:a" for audio in
    // general, which encodes it to AAC.
    QVERIFY(!args.contains("-c:a:1"));
    QCOMPARE(args.mid(args.indexOf("-movflags"), 2), QStringList({"-movflags", "+faststart"}));
    QCOMPARE(args.value(args.indexOf("-map_metadata") + 1), QString("0"));

    // One condition missed: encoded, and which is told.
    info.level = 51;
    plan = plan_output(info, 1080, true, {}, std::nullopt, true);
    QVERIFY(!plan.settings.copy_picture);
    QCOMPARE(plan.settings.level, QString("4.1"));
    QCOMPARE(plan.video_note, QString("encoded: level 5.1 is above 4.1"));
    // The sound could still be copied by its own rule. It is encoded together with the picture: a
    // track is marked for copying only in a plan that copies the picture.
    QVERIFY(!plan.settings.streams->audio.first().copy);
    // Two: encoded, nothing said (it was never near).
    info.rotation = 90;
    // The level is still 51 from the step before, so the turn is the second failure. The note is
    // meant for a source that missed by a single condition, and here it stays empty.
    QVERIFY(plan_output(info, 1080, true, {}, std::nullopt, true).video_note.isEmpty());

    // A probe that named no stream kinds gives no map to copy by.
    VideoInfo bare = playable_film();
    // The stream list and the picture's index are cleared together, as when the probe names no
    // kinds. The picture's own fields still meet the conditions, so it is the missing map that
    // stops the copying.
    bare.streams.clear();
    bare.picture_index = -1;
    QVERIFY(!plan_output(bare, 1080, true, {}, std::nullopt, true).settings.copy_picture);
    QVERIFY(!plan_output(std::nullopt, 1080, true, {}, std::nullopt, true).settings.copy_picture);

    // The stamp of a copy is not the stamp of an encode.
    const QString stamp = source_stamp(Path::from_text("a.mkv"), 10, 20, 1080);
    // The copy's stamp extends the encode's instead of replacing it. The shared beginning
    // identifies the source, and the difference keeps an output that was copied from passing for
    // one that was encoded.
    QVERIFY(copied_stamp(stamp).startsWith(stamp) && copied_stamp(stamp) != stamp);
}

// The fields that picture_copy() judges have to come out of the probe's answer in the form it
// expects. The first answer is carried through to the verdict, which ties the two together.
void MediaPolicyTest::probe_reads_what_a_copy_needs()
{
    // As ffprobe 5.1 prints a Matroska film: no stream bit rate, so the
    // file's is taken; and an MP4 one with its own.
    const QByteArray matroska(R"({"streams": [{"index": 0, "codec_name": "h264", "profile": "High",
        "codec_type": "video", "width": 1920, "height": 1080, "sample_aspect_ratio": "1:1", "pix_fmt": "yuv420p",
        "level": 40, "field_order": "progressive", "avg_frame_rate": "30/1"},
        {"index": 1, "codec_name": "aac", "profile": "LC", "codec_type": "audio", "channels": 2}],
        "format": {"duration": "60.0", "bit_rate": "8123456"}})");
    std::optional<VideoInfo> info = parse_probe_output(matroska).info;
    QVERIFY(info);
    QCOMPARE(info->codec, QString("h264"));
    QCOMPARE(info->profile, QString("High"));
    QCOMPARE(info->pixel_format, QString("yuv420p"));
    QCOMPARE(info->level, 40);
    QCOMPARE(info->bit_rate, qint64(8123456));
    QCOMPARE(info->sample_aspect_ratio, QString("1:1"));
    // value() returns an empty stream when there is no second one, so a reading that lost the
    // audio track fails the comparison here instead of reading past the list.
    QCOMPARE(info->streams.value(1).profile, QString("LC"));
    QVERIFY(picture_copy(*info, 1080).copy);

    // Three fields carry ffprobe's ways of saying it does not know or knows better. A level of -99
    // becomes 0, a pixel shape of "N/A" becomes empty, and the stream's own 5,000,000 bit/s is
    // preferred to the file's 9,000,000, which also counts the other streams.
    const QByteArray mp4(R"({"streams": [{"codec_name": "h264", "codec_type": "video", "width": 1280, "height": 720,
        "level": -99, "bit_rate": "5000000", "sample_aspect_ratio": "N/A"}], "format": {"bit_rate": "9000000"}})");
    info = parse_probe_output(mp4).info;
    QVERIFY(info);
    QCOMPARE(info->level, 0);
    QCOMPARE(info->bit_rate, qint64(5000000));
    QCOMPARE(info->sample_aspect_ratio, QString());
}

// The required names are all needed: renaming one of them in the listing makes the answer no. The
// replacement has the same length, so the columns stay in place and the name is the one thing that
// changed. An empty answer, as when ffmpeg did not run, counts as no.
void MediaPolicyTest::filter_list_reading()
{
    const QByteArray answer =
        "Filters:\n  T.. = Timeline support\n  ------\n"
        " TSC bwdif             V->V       Deinterlace the input image.\n"
        " TSC lut3d             V->V       Adjust colors using a 3D LUT.\n"
        " .SC zscale            V->V       Apply resizing, colorspace and bit depth conversion.\n";
    QVERIFY(lists_filters(answer, tone_map_filters()));
    QVERIFY(!lists_filters(QByteArray(answer).replace("lut3d", "lut3e"), tone_map_filters()));
    QVERIFY(!lists_filters("", tone_map_filters()));
}

// The expected value is an optional: true or false when the times could be read, nothing when the
// answer is not a list of times. Small steps and forward gaps of some seconds belong to ordinary
// recordings; steps back and very long leaps do not.
void MediaPolicyTest::clock_jumps_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("times");
    QTest::addColumn<std::optional<bool>>("jumps");
    QTest::newRow("steady") << "mpegts" << QByteArray("11.400000,\n\n11.440000,\n11.480000,\n") << std::optional(false);
    // Packets without a time are passed over, and the comparison goes on between the times that
    // are there: 3600.0 and 3600.04.
    QTest::newRow("packets without a time")
        << "flv" << QByteArray("N/A\n3600.0\nN/A\n3600.04\n") << std::optional(false);
    // From 1.04 to 6.04 nothing arrived. The clock is still right, so this is not a jump.
    QTest::newRow("a gap of 5 s (a recording that lost its signal)")
        << "mpegts" << QByteArray("1.0\n1.04\n6.04\n6.08\n") << std::optional(false);
    // From 14.96 to 4871.4 are 4856 s, about 81 minutes. So long a step is taken for a change of
    // the clock.
    QTest::newRow("81 minutes on") << "mpegts" << QByteArray("14.96\n4871.4\n4871.44\n") << std::optional(true);
    QTest::newRow("a clock that restarts") << "flv" << QByteArray("120.0\n120.04\n0.0\n0.04\n") << std::optional(true);
    // From 5.04 to 4.54 the clock goes back half a second, and that is enough. The tolerance is
    // far narrower backwards than forwards.
    QTest::newRow("a step back of half a second")
        << "mpegts" << QByteArray("5.0\n5.04\n4.54\n4.58\n") << std::optional(true);
    QTest::newRow("not a list") << "mpegts" << QByteArray("frame\n") << std::optional<bool>();
}

// Reading a file packet by packet takes time, so times_may_jump() picks the containers where it is
// worthwhile. The row's container is checked first, as its times would not be asked for otherwise.
void MediaPolicyTest::clock_jumps()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, times);
    QFETCH(std::optional<bool>, jumps);
    QVERIFY(times_may_jump(format));
    QCOMPARE(times_jump(times), jumps);
    // Only such containers are read packet by packet.
    QVERIFY(!times_may_jump("matroska,webm") && !times_may_jump("mov,mp4,m4a,3gp,3g2,mj2"));
    // Both are further containers that do need the reading. The first must match by its own name
    // and not merely as a beginning of "mpegts".
    QVERIFY(times_may_jump("mpeg") && times_may_jump("live_flv"));
}

// The source is 170 s long in these rows. What an output is held to depends on what is known: the
// length of each stream if there is one, else the container's, and in place of these the point
// where a damaged source ended.
void MediaPolicyTest::outputs_hold_their_sources_data()
{
    QTest::addColumn<QList<Mp4Track>>("output");
    QTest::addColumn<double>("picture_length"); // the source picture's own; 0 unknown
    QTest::addColumn<double>("sound_length");   // the source sound's own; 0 unknown
    QTest::addColumn<std::optional<double>>("ended_at");
    QTest::addColumn<bool>("whole");
    // Makes a picture at 25 frames a second and sound in AAC packets of 1024 samples at 48 kHz,
    // the sample counts matching the lengths: 170 s give 4,250 and 7,968. That keeps the count and
    // the length of a track from contradicting each other.
    const auto tracks = [](double picture, double sound) {
        return QList<Mp4Track>{{"vide", qint64(picture * 25), picture}, {"soun", qint64(sound * 48000 / 1024), sound}};
    };
    QTest::newRow("as long as the source") << tracks(170, 170) << 170.0 << 170.0 << std::optional<double>() << true;
    // 0.04 s is one frame at 25 a second. An output may miss that much without counting as short.
    QTest::newRow("a frame short") << tracks(169.96, 170) << 170.0 << 170.0 << std::optional<double>() << true;
    QTest::newRow("60 s of picture in 170 s of sound")
        << tracks(60, 170) << 170.0 << 170.0 << std::optional<double>() << false;
    QTest::newRow("the sound cut short") << tracks(170, 120) << 170.0 << 170.0 << std::optional<double>() << false;
    // The streams claim 170 s, but the source stopped at 62.02. The 62 s of output are measured
    // against that, so a damaged file that was encoded as far as it goes counts as complete.
    QTest::newRow("a cut-off download, held to where it ends")
        << tracks(62, 62) << 170.0 << 170.0 << std::optional<double>(62.02) << true;
    QTest::newRow("a phone's last frame held 0.4 s")
        << tracks(169.6, 170) << 170.0 << 170.0 << std::optional<double>() << true;
    // Without the streams' lengths the container's is its longest stream's,
    // which may be the sound's: a concert whose picture ends first is
    // whole, and the join's own check finds pieces that were lost.
    QTest::newRow("only the container's length: sound running on past the picture")
        << tracks(60, 170) << 0.0 << 0.0 << std::optional<double>() << true;
    // The longest track ends at 60 s of the container's 170. No stream of the source can account
    // for the rest, so this is short, in contrast to the row above where the sound fills the
    // length.
    QTest::newRow("only the container's length: every track short")
        << tracks(60, 60) << 0.0 << 0.0 << std::optional<double>() << false;
    // The sound is as long as it should be. An output without a picture track is refused all the
    // same.
    QTest::newRow("no picture") << QList<Mp4Track>{{"soun", 7968, 170}} << 170.0 << 170.0 << std::optional<double>()
                                << false;
}

// The row's lengths go into the streams, while the container's 170 stays fixed. A length of 0 in a
// stream means not known, and that makes the check fall back to the container.
void MediaPolicyTest::outputs_hold_their_sources()
{
    QFETCH(QList<Mp4Track>, output);
    QFETCH(double, picture_length);
    QFETCH(double, sound_length);
    QFETCH(std::optional<double>, ended_at);
    QFETCH(bool, whole);
    VideoInfo source;
    source.duration = 170;
    source.picture_index = 0;
    StreamInfo picture;
    picture.index = 0;
    picture.kind = StreamInfo::Kind::Video;
    picture.duration = picture_length;
    StreamInfo sound;
    sound.index = 1;
    sound.kind = StreamInfo::Kind::Audio;
    sound.duration = sound_length;
    source.streams = {picture, sound};
    // The list {1} names the source's sound by its stream index, the track the output was meant to
    // carry. The answer is empty for a complete output and otherwise a text that says what is
    // lacking.
    const std::optional<QString> short_by = output_falls_short(output, source, {1}, ended_at);
    QVERIFY2(short_by.has_value() != whole, qPrintable(short_by.value_or("whole")));
    // A join must hold what it was given in the same way.
    const QList<Mp4Track> given{{"vide", 0, ended_at.value_or(170)}, {"soun", 100, ended_at.value_or(170)}};
    // The rows without stream lengths are left out, because the two checks differ there by
    // intention. 60 s of picture against sound of 170 pass the check against the source, while a
    // join that was given 170 s of picture must not.
    if (sound_length > 0)
        QCOMPARE(join_falls_short(output, given).has_value(), !whole);
}

void MediaPolicyTest::time_left_of_a_resumed_file()
{
    // Two files of 100 s; the first goes on from 40 % and reaches 70 % in
    // 30 s: 30 s of media in 30 s, so 30 s of it and 100 s of the next
    // are left, not what its jump to 40 % would make of the speed.
    TimeLeft left(2);
    // The arguments are the file's place in the batch, its length in seconds and the time in
    // milliseconds. The resume is told after the start and before the first progress, so that the
    // 40 % are known not to be this run's work.
    left.file_started(0, 100, 0);
    left.file_resumed(0, 0.4);
    left.file_progressed(0, 0.7);
    const std::optional<double> seconds = left.seconds_left(30000);
    QVERIFY(seconds);
    // (0.7 - 0.4) x 100 s are 30 s of media in 30 s, a speed of 1, with 30 + 100 s to go. Counting
    // the first 40 % as work done would make it 70 s in 30 s and give about 56 instead.
    QCOMPARE(qRound(*seconds), 130);
    // And a resumed file's own progress is told from where it began.
    FileProgress progress(100, 40);
    // ffmpeg counts a resumed run's time from its beginning, so 10 s on top of the 40 already kept
    // are 50 of 100. The second value, reached(), is the same point in seconds of the source.
    QCOMPARE(progress.offer("frame= 1 time=00:00:10.00 bitrate="), std::optional<double>(50));
    QCOMPARE(progress.reached(), std::optional<double>(50));
}

// Encoding in pieces needs the segment and the MP4 muxer and the concat demuxer. Each row takes
// one of them away, or shows it in a form that does not count, and one missing is enough for a no.
void MediaPolicyTest::format_list_reading_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("pieces");
    // As ffmpeg 5.1 lists them: flags in two columns, then the names.
    const QByteArray whole = "File formats:\n D. = Demuxing supported\n .E = Muxing supported\n --\n"
                             " D  concat          Virtual concatenation script\n"
                             " DE matroska,webm   Matroska / WebM\n"
                             " D  mov,mp4,m4a,3gp,3g2,mj2 QuickTime / MOV\n"
                             "  E mp4             MP4 (MPEG-4 Part 14)\n"
                             "  E segment         segment\n"
                             "  E stream_segment,ssegment streaming segment muxer\n";
    QTest::newRow("a full build") << whole << true;
    // A build made with a chosen few muxers.
    QTest::newRow("no segment muxer") << QByteArray(whole).replace("  E segment ", "  E segmenx ") << false;
    // The streaming muxer also goes by the name ssegment. The line of the plain one is altered
    // here and that one left, so a search for the text "segment" anywhere in the listing would be
    // fooled.
    QTest::newRow("only the streaming one") << QByteArray(whole).replace("  E segment  ", "  E ssegmen  ") << false;
    QTest::newRow("no concat demuxer") << QByteArray(whole).replace(" D  concat", " D  concax") << false;
    // The name is there, but with D, for reading, in place of E. The flag in its column has to be
    // looked at as well.
    QTest::newRow("segment only read") << QByteArray(whole).replace("  E segment", " D  segment") << false;
    QTest::newRow("no MP4 muxer") << QByteArray(whole).replace("  E mp4 ", "  E mp3 ") << false;
    // The legend explains the flags in lines that look much like entries, so reading starts after
    // the line of dashes. Without that line nothing counts, even if the right names are present.
    QTest::newRow("names before the legend's end") << QByteArray("  E segment\n  E mp4\n D  concat\n") << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void MediaPolicyTest::format_list_reading()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, pieces);
    QCOMPARE(can_write_pieces(answer), pieces);
}

namespace {

// The heads of ffmpeg 5.1's lists, as it prints them, with a few of their lines.
const QByteArray legend =
    "\n V..... = Video\n A..... = Audio\n S..... = Subtitle\n .F.... = Frame-level multithreading\n"
    " ..S... = Slice-level multithreading\n ...X.. = Codec is experimental\n"
    " ....B. = Supports draw_horiz_band\n .....D = Supports direct rendering method 1\n ------\n";
// Several decoders here go by a name other than their codec's: dca decodes dts, pgssub decodes
// hdmv_pgs_subtitle. ffprobe reports the codec, so that is the name to look for, and it stands in
// the note "(codec ...)" at the end of the line.
const QByteArray decoders_listed =
    "Decoders:" + legend
    + " VFS..D h264                 H.264 / AVC / MPEG-4 AVC / MPEG-4 part 10\n"
      " A....D aac                  AAC (Advanced Audio Coding)\n"
      " A....D dca                  DCA (DTS Coherent Acoustics) (codec dts)\n"
      " A....D mp3float             MP3 (MPEG audio layer 3) (codec mp3)\n"
      " S..... pgssub               HDMV Presentation Graphic Stream subtitles (codec hdmv_pgs_subtitle)\n"
      " S..... srt                  SubRip subtitle (codec subrip)\n";
// The encoders are used by their own names on the command line, so for libx264 both the name and
// the codec h264 have to be read.
const QByteArray encoders_listed =
    "Encoders:" + legend
    + " V....D libx264              libx264 H.264 / AVC / MPEG-4 AVC / MPEG-4 part 10 (codec h264)\n"
      " VFS... mjpeg                MJPEG (Motion JPEG)\n"
      " A..... aac                  AAC (Advanced Audio Coding)\n"
      " S..... mov_text             3GPP Timed Text subtitle\n";

} // namespace

void MediaPolicyTest::codec_list_reading_data()
{
    // A list, then what is read of it: kind, name and codec of each line.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("read");
    // Where no "(codec ...)" follows, the name is also the codec. Other brackets do not count:
    // "(Advanced Audio Coding)" leaves aac as it is.
    QTest::newRow("decoders, some named otherwise than their codec")
        << decoders_listed
        << "V h264 h264 | A aac aac | A dca dts | A mp3float mp3 | S pgssub hdmv_pgs_subtitle | S srt subrip";
    QTest::newRow("encoders") << encoders_listed << "V libx264 h264 | V mjpeg mjpeg | A aac aac | S mov_text mov_text";
    QTest::newRow("the filter list is not one")
        << QByteArray("Filters:\n  T.. = Timeline support\n  ------\n"
                      " TSC bwdif             V->V       Deinterlace the input image.\n")
        << "";
    // The head and the flags are there but the line of dashes is cut off, so no entry has begun.
    // Otherwise the legend's own lines could be read as codecs.
    QTest::newRow("lines before the dashes are the legend")
        << "Decoders:" + legend.left(legend.indexOf(" ------")) << "";
    // Three lines to pass judgement on: a kind other than video, audio and subtitle is skipped, a
    // line with flags and no name is skipped, and brackets at the end that do not begin with the
    // word codec are part of the description.
    QTest::newRow("an unknown kind, a short line, a long description")
        << "Decoders:" + legend + " D..... data  Data\n A....D\n A....D wmav2  Windows Media Audio 2 (2) (x)\n"
        << "A wmav2 wmav2";
    QTest::newRow("nothing") << QByteArray() << "";
}

// An unreadable listing gives an empty list, so the joined text is empty too. There is no separate
// error, and codec_support() below has to treat an empty reading as no answer.
void MediaPolicyTest::codec_list_reading()
{
    QFETCH(QByteArray, answer);
    QStringList read;
    for (const ListedCodec &codec : read_codec_list(answer))
        read << QString("%1 %2 %3").arg(codec.kind).arg(codec.name, codec.codec);
    QTEST(read.join(" | "), "read");
}

void MediaPolicyTest::codec_support_from_both_lists()
{
    const std::optional<CodecSupport> support = codec_support(decoders_listed, encoders_listed);
    QVERIFY(support);
    // Codecs by the names ffprobe gives them, encoders by their own.
    for (const char *codec : {"h264", "aac", "dts", "mp3", "hdmv_pgs_subtitle", "subrip"})
        QVERIFY2(support->decodes.contains(codec), codec);
    // The decoder's own name dca must not get into the set, which is asked with ffprobe's names.
    // The second check is for a codec that the listing lacks.
    QVERIFY(!support->decodes.contains("dca") && !support->decodes.contains("truehd"));
    QVERIFY(writes_mp4_text(*support) && writes_jpeg_cover(*support) && support->encoders.contains("libx264"));
    // Either list missing is no answer.
    QVERIFY(!codec_support(decoders_listed, "usage: ffmpeg"));
    // An answer made from one list would claim that ffmpeg can decode nothing, and the tracks
    // would be left out. With no answer the choice is made as if the codecs were not known.
    QVERIFY(!codec_support({}, encoders_listed));
}

void MediaPolicyTest::channels_aac_takes_data()
{
    // As ffprobe 5.1 names a track's layout, its channels, whether ffmpeg
    // knows which channel is which, and whether its AAC encoder takes the
    // track as it is (measured with ffmpeg 5.1.9 on every standard layout,
    // and on PCM in Matroska, which states no layout, of 1 to 24 channels).
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("aac");
    QTest::newRow("mono") << "mono" << 1 << true << true;
    QTest::newRow("5.1(side)") << "5.1(side)" << 6 << true << true;
    QTest::newRow("7.1") << "7.1" << 8 << true << true;
    QTest::newRow("hexadecagonal") << "hexadecagonal" << 16 << true << true;
    // ffmpeg knows the two channels of this layout but its AAC encoder refuses them. Known and
    // taken are separate questions: known and not taken means the track can be mixed down.
    QTest::newRow("downmix") << "downmix" << 2 << true << false;
    QTest::newRow("22.2") << "22.2" << 24 << true << false;
    QTest::newRow("5.1.4, named channels") << "10 channels (FL+FR+FC+LFE+BL+BR+TFL+TFR+TBL+TBR)" << 10 << true << false;
    QTest::newRow("4 named channels") << "4 channels (FL+FR+TFL+TFR)" << 4 << true << false;
    QTest::newRow("2, no order stated") << "" << 2 << true << true;
    QTest::newRow("8, no order stated") << "" << 8 << true << true;
    // Up to 8 channels without a layout get a usual order from ffmpeg, for 9 and 10 there is none.
    // Not known and not taken together mean that the track cannot even be mixed down, so it is
    // left out.
    QTest::newRow("9, no order stated") << "" << 9 << false << false;
    QTest::newRow("10, no order stated") << "" << 10 << false << false;
    QTest::newRow("16, no order stated") << "" << 16 << true << true;
    // The 24 channels are taken for 22.2. Their order is therefore known, and the AAC encoder's
    // refusal can be met with a down-mix.
    QTest::newRow("24, no order stated: 22.2") << "" << 24 << true << false;
    // When the probe gives no number of channels, nothing speaks against the track. It counts as
    // taken, so it is neither mixed down nor dropped on a guess.
    QTest::newRow("not said at all") << "" << 0 << false << true;
    QTest::newRow("a layout of another kind") << "ambisonic 1" << 4 << false << false;
}

void MediaPolicyTest::channels_aac_takes()
{
    QFETCH(QString, layout);
    QFETCH(int, channels);
    QTEST(channels_are_known(layout, channels), "known");
    QTEST(aac_takes(layout, channels), "aac");
}

// An absolute path is passed unchanged, as nothing in front of its first slash can be mistaken. A
// relative one gets "file:" in front, which makes ffmpeg read the rest as a plain name.
void MediaPolicyTest::probe_command_keeps_paths_literal()
{
    QCOMPARE(probe_arguments("/v/-x.mp4").last(), QString("/v/-x.mp4"));
    // A relative path could read as an option or a protocol.
    QCOMPARE(probe_arguments("-x.mp4").last(), QString("file:-x.mp4"));
    // Without the prefix ffmpeg would read "concat:a|b.mp4" as a request to join two files. The
    // same care is taken for the output, checked on the next line.
    QCOMPARE(encode_arguments("concat:a|b.mp4", "o.mp4", {}).mid(1, 2), QStringList({"-i", "file:concat:a|b.mp4"}));
    QCOMPARE(encode_arguments("a.mp4", "o.mp4", {}).last(), QString("file:o.mp4"));
}

// Two questions are asked of each name: whether its ending is taken for a video, and what its
// output would be called. The second has an answer even for names that are refused, since the two
// functions do not depend on each other.
void MediaPolicyTest::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("output");
    // The ending is compared without regard to case, and only the last one is replaced, so the
    // inner dot and the spelling of the rest are kept.
    QTest::newRow("two dots, upper case") << "Clip.Final.MOV" << true << "Clip.Final_encoded.mp4";
    QTest::newRow("mp4") << "party.mp4" << true << "party_encoded.mp4";
    QTest::newRow("webm") << "movie.webm" << true << "movie_encoded.mp4";
    // The name consists of nothing but the ending. It still counts as a video, and since a name
    // that begins with its only dot has no part before it, the whole is kept in front of the
    // addition.
    QTest::newRow("only the ending") << ".mp4" << true << ".mp4_encoded.mp4";
    QTest::newRow("hidden") << ".hidden.mkv" << true << ".hidden_encoded.mp4";
    QTest::newRow("text") << "notes.txt" << false << "notes_encoded.mp4";
    QTest::newRow("mpg") << "clip.mpg" << false << "clip_encoded.mp4";
    // The last ending decides, and ".part" is not a video's. This matters for the program's own
    // unfinished outputs, which are named this way.
    QTest::newRow("ending not last") << "clip.mp4.part" << false << "clip.mp4_encoded.mp4";
    QTest::newRow("no dot") << "mp4" << false << "mp4_encoded.mp4";
}

void MediaPolicyTest::names()
{
    QFETCH(QString, name);
    QTEST(is_supported(name), "taken");
    QTEST(output_name(Path::from_text(name)).text(), "output");
}

void MediaPolicyTest::names_in_any_bytes()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16: every name is exact text");
#else
    // "café.mp4" as written by an old Latin-1 system: not UTF-8.
    const Path name{std::filesystem::path("caf\xe9.mp4")};
    QVERIFY(!name.text_is_exact());
    // The text is for showing and has the replacement character U+FFFD where the byte 0xE9 could
    // not be read. Turned back into a path it would name another file, which is what
    // text_is_exact() warns of.
    QCOMPARE(name.text(), QString("caf\uFFFD.mp4"));
    QVERIFY(is_supported(name.text()));
    // The output's name is made from the bytes and not from the text, so 0xE9 comes through. Built
    // from the text it would carry the replacement character instead.
    QCOMPARE(output_name(name).native().native(), std::string("caf\xe9_encoded.mp4"));
    // Accents alone are no problem: the same letter written in UTF-8 is exact.
    QVERIFY(Path::from_text("été.mp4").text_is_exact());
#endif
}

// The temporary name is the output's with a dot in front and ".part" behind, in the same folder.
// That lets the finished file take its final name by a rename within one folder.
void MediaPolicyTest::temporary_output_names_data()
{
    QTest::addColumn<Path>("output");
    QTest::addColumn<QString>("temporary");
    QTest::newRow("plain") << Path::from_text("/out/clip_encoded.mp4") << "/out/.clip_encoded.mp4.part";
    QTest::newRow("accents") << Path::from_text("/out/été_encoded.mp4") << "/out/.été_encoded.mp4.part";
#ifndef Q_OS_WIN
    // The byte that is not UTF-8 is written as %E9. ffmpeg is given the name as text, so the
    // temporary name must survive the conversion even though the final one does not. The row is
    // left out on Windows, where names are UTF-16.
    QTest::newRow("not UTF-8") << Path(std::filesystem::path("/out/caf\xe9_encoded.mp4"))
                               << "/out/.caf%E9_encoded.mp4.part";
#endif
}

// The separators are normalised so that the rows can be written with slashes on every platform.
void MediaPolicyTest::temporary_output_names()
{
    QFETCH(Path, output);
    QFETCH(QString, temporary);
    const Path made = temporary_output(output);
    QCOMPARE(QDir::fromNativeSeparators(made.text()), temporary);
    // Handed to ffmpeg as text, hidden, and never taken for a video.
    QVERIFY(made.text_is_exact());
    QVERIFY(made.file_name().text().startsWith('.'));
    // The folder being encoded may also be the one outputs go to. The ending ".part" keeps a
    // half-written file from being picked up as a source.
    QVERIFY(!is_supported(made.text()));
}

// The guard refuses an output name for one of two reasons: an earlier file of the batch took it,
// or it is itself a source. The steps run in order on one guard, so a row tells a small history.
// What counts as the same name depends on the drive's treatment of case.
void MediaPolicyTest::output_guard_data()
{
    // Steps: "claim NAME ok|earlier|source" or "release NAME" (the file that
    // claimed it failed). Sources sit in the input folder.
    QTest::addColumn<bool>("ignores_case");
    QTest::addColumn<bool>("into_input_folder");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("steps");
    const QStringList clip{"clip.mkv", "clip.mp4"};
    QTest::newRow("a success keeps its name")
        << false << false << clip << QStringList{"claim clip_encoded.mp4 ok", "claim clip_encoded.mp4 earlier"};
    // The name is free again after the release and goes to the second file. That claim succeeds in
    // turn and keeps the name, as the third one finds out.
    QTest::newRow("a failure leaves its name to the next file")
        << false << false << clip
        << QStringList{"claim clip_encoded.mp4 ok", "release clip_encoded.mp4", "claim clip_encoded.mp4 ok",
                       "claim clip_encoded.mp4 earlier"};
    QTest::newRow("case-folding drive: one file")
        << true << false << QStringList{"Clip.mkv", "clip.mov"}
        << QStringList{"claim Clip_encoded.mp4 ok", "claim clip_encoded.mp4 earlier"};
    // The name is released in one spelling and claimed in the other. The guard must therefore keep
    // names in a folded form, or the second claim would still be refused.
    QTest::newRow("case-folding drive: a failure frees both spellings")
        << true << false << QStringList{"Clip.mkv", "clip.mov"}
        << QStringList{"claim Clip_encoded.mp4 ok", "release Clip_encoded.mp4", "claim clip_encoded.mp4 ok"};
    QTest::newRow("case-keeping drive: two files")
        << false << false << QStringList{"Clip.mkv", "clip.mov"}
        << QStringList{"claim Clip_encoded.mp4 ok", "claim clip_encoded.mp4 ok"};
    QTest::newRow("onto a source, same spelling")
        << false << true << QStringList{"a.mkv", "a_encoded.mp4"} << QStringList{"claim a_encoded.mp4 source"};
    // The release in the middle is for a name that was never granted. It must not make the
    // source's name available: the second claim is refused for the same reason as the first.
    QTest::newRow("onto a source, case-folding drive")
        << true << true << QStringList{"a.mkv", "A_ENCODED.MP4"}
        << QStringList{"claim a_encoded.mp4 source", "release a_encoded.mp4", "claim a_encoded.mp4 source"};
    // On a drive that keeps case apart, A_ENCODED.MP4 and a_encoded.mp4 are two files, so the
    // output does the source no harm and the claim is granted.
    QTest::newRow("beside a source, case-keeping drive")
        << false << true << QStringList{"a.mkv", "A_ENCODED.MP4"} << QStringList{"claim a_encoded.mp4 ok"};
    // Beyond ASCII: the same rule the shards use (caseless_name).
    QTest::newRow("case-folding drive: Ñu and ñu are one")
        << true << false << QStringList{"Ñu.mkv", "ñu.mov"}
        << QStringList{"claim Ñu_encoded.mp4 ok", "claim ñu_encoded.mp4 earlier"};
    // Here lower-casing is not enough: ß and SS become equal only under full case folding, which
    // can change the length of a name.
    QTest::newRow("case-folding drive: ß and SS are one")
        << true << false << QStringList{"Straße.mkv", "STRASSE.mov"}
        << QStringList{"claim Straße_encoded.mp4 ok", "claim STRASSE_encoded.mp4 earlier"};
    // The letter é is one code point in the first name and an e with a combining accent in the
    // second. Folding case does not make them equal, so the names have to be normalised as well.
    QTest::newRow("case-folding drive: é composed and decomposed are one")
        << true << false << QStringList{"café.mkv", "cafe\u0301.mov"}
        << QStringList{"claim café_encoded.mp4 ok", "claim cafe\u0301_encoded.mp4 earlier"};
    QTest::newRow("onto a source, case-folding drive, beyond ASCII")
        << true << true << QStringList{"straße.mkv", "STRASSE_ENCODED.MP4"}
        << QStringList{"claim straße_encoded.mp4 source"};
    QTest::newRow("case-keeping drive: ß and SS are two")
        << false << false << QStringList{"Straße.mkv", "STRASSE.mov"}
        << QStringList{"claim Straße_encoded.mp4 ok", "claim STRASSE_encoded.mp4 ok"};
}

void MediaPolicyTest::output_guard()
{
    QFETCH(bool, ignores_case);
    QFETCH(bool, into_input_folder);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, steps);
    // Real folders are needed because the guard compares folders and not just names. They are
    // separate unless the row sends the outputs into the input folder.
    QTemporaryDir in, out;
    const Path input = Path::from_text(in.path());
    const Path output = into_input_folder ? input : Path::from_text(out.path());
    QList<Path> names;
    for (const QString &name : sources)
        names.append(Path::from_text(name));
    // The drive's answer is given, so no FAT stick is needed; which folders
    // are asked is what the guard may write a probe file into.
    QList<Path> asked;
    // The answer about the drive comes from a callback and each call is recorded. The result is
    // optional for drives that cannot be asked; these rows always give an answer.
    OutputGuard guard(input, names, [&](const Path &folder) -> std::optional<bool> {
        asked.append(folder);
        return ignores_case;
    });
    for (const QString &step : steps) {
        const QStringList words = step.split(' ');
        const Path path = output / Path::from_text(words[1]);
        // A release has no expected result and therefore two words instead of three. Going on to
        // the next step here keeps words[2] from being read where there is none.
        if (words[0] == "release") {
            guard.release(path);
            continue;
        }
        // The refusal is the sentence shown to the user; an empty optional means the name was
        // granted and is now taken. The three outcomes in a row correspond to granted and to the
        // two sentences.
        const std::optional<QString> refusal = guard.claim(path);
        if (words[2] == "ok")
            QVERIFY2(!refusal, qPrintable(step + ": " + refusal.value_or(QString())));
        else if (words[2] == "earlier")
            QCOMPARE(refusal.value_or(QString()),
                     "would overwrite " + words[1] + ", which an earlier file of this batch wrote");
        else
            QCOMPARE(refusal.value_or(QString()), "would overwrite " + words[1] + ", which this batch also encodes");
    }
    // Asked once, and only of the folder outputs go to.
    QCOMPARE(asked.size(), 1);
    // The folders are compared by key, since the same folder can be written in more than one way.
    QCOMPARE(folder_key(asked[0]), folder_key(output));
}

// The reason is a plain sentence with ffmpeg's own words in brackets. The same system message can
// mean different things, so the file it is about decides: "No such file or directory" on the
// output's path is about the output folder.
void MediaPolicyTest::encoder_failure_reasons_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("reason");
    // This has to be the same path that encoder_failure_reasons() passes, because messages are
    // recognised as being about the output by finding it in them.
    const QString out = "/out/.a_encoded.mp4.part";
    // The cause is repeated in several lines, the first without a path. It is reported once, and
    // the closing "Conversion failed!" plays no part.
    QTest::newRow("full drive") << QStringList{"Output #0, mp4, to '" + out + "':",
                                               "av_interleaved_write_frame(): No space left on device",
                                               "Error writing trailer of " + out + ": No space left on device",
                                               "Error closing file " + out + ": No space left on device",
                                               "Conversion failed!"}
                                << "no space left on the output drive (No space left on device)";
    QTest::newRow("read-only folder") << QStringList{"  Stream #0:0: Video: h264", out + ": Read-only file system"}
                                      << "the output folder is missing or not writable (Read-only file system)";
    QTest::newRow("folder gone") << QStringList{out + ": No such file or directory"}
                                 << "the output folder is missing or not writable (No such file or directory)";
    // The first line is a detail from the demuxer, which few users could make sense of. The line
    // that names the file carries the general reason, and that one is quoted.
    QTest::newRow("not a video") << QStringList{"[mov,mp4,m4a,3gp,3g2,mj2 @ 0x5] moov atom not found",
                                                "/in/a.mp4: Invalid data found when processing input"}
                                 << "not a video ffmpeg can read (Invalid data found when processing input)";
    QTest::newRow("source unreadable") << QStringList{"/in/a.mp4: Permission denied"}
                                       << "the source cannot be read (Permission denied)";
    // Nothing here matches a known cause, so the status is given together with the last line that
    // says something. "Conversion failed!" comes after it but explains nothing.
    QTest::newRow("other, last telling line") << QStringList{"Unknown encoder 'libx264'", "Conversion failed!"}
                                              << "ffmpeg exited with status 1 (Unknown encoder 'libx264')";
    // ffmpeg 5.1 on a film with a 10-channel PCM track: the encoder's
    // refusal comes first, then its closing noise.
    QTest::newRow("channels AAC cannot carry")
        << QStringList{"[aac @ 0x55d68cae92c0] Unsupported channel layout \"10 channels\"",
                       "[aac @ 0x55d68cae92c0] Qavg: nan",
                       "Error initializing output stream 0:2 -- Error while opening encoder for output stream #0:2 - "
                       "maybe incorrect parameters such as bit_rate, rate, width or height",
                       "[aac @ 0x55d68cae71c0] Qavg: 108.000",
                       "[aac @ 0x55d68cae71c0] 2 frames left in the queue on closing",
                       "Conversion failed!"}
        << "an audio track's channels cannot be encoded as AAC (Unsupported channel layout \"10 channels\")";
    // The decoder's absence is told as a problem of a track, which is more use to the reader than
    // the exit status. The message is quoted in full, including the stream's number.
    QTest::newRow("no decoder") << QStringList{"Decoder (codec none) not found for input stream #0:2"}
                                << "a track is in a format this ffmpeg cannot decode (Decoder (codec none) not found "
                                   "for input stream #0:2)";
    // The lines that an encoder prints while closing come after the real error. Taking simply the
    // last line but one would quote the frames left in its queue.
    QTest::newRow("an encoder's closing noise is not the reason")
        << QStringList{"Error initializing output stream 0:1 -- Error while opening encoder for output stream #0:1",
                       "[aac @ 0x1] Qavg: 108.000", "[aac @ 0x1] 2 frames left in the queue on closing",
                       "Conversion failed!"}
        << "ffmpeg exited with status 1 (Error initializing output stream 0:1 -- Error while opening encoder for "
           "output stream #0:1)";
    // When the generic line is all there is, it is quoted after all, which is better than nothing.
    // With no lines at all, in the next row, the brackets go too.
    QTest::newRow("only the generic line")
        << QStringList{"Conversion failed!"} << "ffmpeg exited with status 1 (Conversion failed!)";
    QTest::newRow("silent") << QStringList{} << "ffmpeg exited with status 1";
}

void MediaPolicyTest::encoder_failure_reasons()
{
    QFETCH(QStringList, messages);
    QFETCH(QString, reason);
    QCOMPARE(encoder_failure(1, messages, "/out/.a_encoded.mp4.part"), reason);
}

void MediaPolicyTest::percent_text_rounds_half_to_even_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 of 8") << 1.0 / 8 * 100 << "12%";
    QTest::newRow("3 of 8") << 3.0 / 8 * 100 << "38%";
    QTest::newRow("5 of 8") << 5.0 / 8 * 100 << "62%";
    QTest::newRow("1 of 3") << 1.0 / 3 * 100 << "33%";
    QTest::newRow("2 of 3") << 2.0 / 3 * 100 << "67%";
    QTest::newRow("1 of 40") << 1.0 / 40 * 100 << "2%";
    QTest::newRow("13.5") << 13.5 << "14%";
    QTest::newRow("just below half") << 49.999 << "50%";
    QTest::newRow("zero") << 0.0 << "0%";
    QTest::newRow("full") << 100.0 << "100%";
}

void MediaPolicyTest::percent_text_rounds_half_to_even()
{
    QFETCH(double, percent);
    QFETCH(QString, text);
    QCOMPARE(percent_text(percent), text);
    // The number and the text must agree, as both may be shown for the same file. The text without
    // its percent sign is the number expected.
    QCOMPARE(percent_value(percent), text.chopped(1).toInt());
}

// A line ends at LF, at CR or at CR LF, and the input can be cut anywhere, even between the two
// characters of one break. Each row gives the chunks as they arrive and the lines that must come
// out regardless of the cuts.
void MediaPolicyTest::line_splitting_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;
    QTest::newRow("LF") << L{"a\nb\n"} << L{"a", "b"};
    QTest::newRow("lone CR, as ffmpeg's progress") << L{"a\rb\r"} << L{"a", "b"};
    QTest::newRow("CR LF is one break") << L{"a\r\nb"} << L{"a", "b"};
    // The line is complete at the CR, before it is known whether an LF follows. The splitter has
    // to remember the CR and swallow an LF at the start of the next chunk, or an empty line would
    // appear.
    QTest::newRow("CR LF across chunks") << L{"a\r", "\nb\n"} << L{"a", "b"};
    // An empty chunk in between must not make it forget the CR.
    QTest::newRow("CR LF across an empty chunk") << L{"a\r", "", "\nb"} << L{"a", "b"};
    QTest::newRow("CR then text across chunks") << L{"a\r", "b"} << L{"a", "b"};
    QTest::newRow("line across chunks") << L{"fr", "ame=1 ti", "me=00:00:01.00\r"} << L{"frame=1 time=00:00:01.00"};
    // Two CR LF and one LF are three breaks with nothing before them, hence three empty lines.
    // Skipping empty lines would hide what the rows above test.
    QTest::newRow("empty lines kept") << L{"\r\n\r\n", "\n"} << L{"", "", ""};
    QTest::newRow("unfinished last line") << L{"a\nb"} << L{"a", "b"};
    QTest::newRow("nothing") << L{} << L{};
}

// The lines from feed() and from finish() are put in one list, because a row does not care when a
// line was handed out. finish() gives the text after the last break, as ffmpeg may stop without
// one.
void MediaPolicyTest::line_splitting()
{
    QFETCH(QList<QByteArray>, chunks);
    LineSplitter splitter;
    QList<QByteArray> lines;
    for (const QByteArray &chunk : chunks)
        lines += splitter.feed(chunk);
    lines += splitter.finish();
    QTEST(lines, "lines");
}

// The percentage is the time in the line over the film's length: 90.5 of 181 s is 50 %. An empty
// text means that the line changes nothing, either because it has no usable time or because there
// is no length to divide by.
void MediaPolicyTest::progress_line_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("text"); // empty: the displays stay as they are
    QTest::newRow("half") << "frame=  10 fps=0.0 size=1kB time=00:01:30.50 bitrate=1k" << 181.0 << "50%";
    // Five minutes are more than the 181 s the source was said to last. The share is held at 100,
    // as lengths in containers are not exact.
    QTest::newRow("past the end") << "time=00:05:00.00" << 181.0 << "100%";
    QTest::newRow("hours") << "time=01:00:00.00" << 7200.0 << "50%";
    QTest::newRow("no fraction") << "time=00:00:05" << 10.0 << "50%";
    QTest::newRow("bare point") << "time=00:00:05." << 10.0 << "50%";
    // 1.25 of 10 s is 12.5 %, and this shows as 12 because the text rounds halves to the even
    // number.
    QTest::newRow("half to even") << "time=00:00:01.25" << 10.0 << "12%";
    // ffmpeg can print a time below zero at the start. It is ignored, and not read as 0.04 by
    // skipping the sign.
    QTest::newRow("negative") << "time=-00:00:00.04" << 10.0 << "";
    QTest::newRow("N/A") << "size=N/A time=N/A bitrate=N/A" << 10.0 << "";
    QTest::newRow("no duration") << "time=00:00:05.00" << 0.0 << "";
    QTest::newRow("not a progress line") << "Stream #0:0: Video: h264" << 10.0 << "";
}

// A fresh object is used for each line, so nothing was reported before and the line is judged
// alone. What repeated lines do is the matter of the next test.
void MediaPolicyTest::progress_line()
{
    QFETCH(QString, line);
    QFETCH(double, duration);
    QFETCH(QString, text);
    FileProgress progress(duration);
    const std::optional<double> percent = progress.offer(line);
    QCOMPARE(percent ? percent_text(*percent) : QString(), text);
}

// Seven lines give three reports. 0 % is not news, 1.01 s of 10 shows as 10 % like the 1.00 before
// it, and the garbage has no time. 11 s is held at 100 %, which was already reported. Without this
// the displays would be redrawn for each line ffmpeg prints.
void MediaPolicyTest::progress_sends_only_changes()
{
    FileProgress progress(10);
    QStringList shown;
    for (const char *line : {"time=00:00:00.00", "time=00:00:01.00", "time=00:00:01.01", "garbage", "time=00:00:02.00",
                             "time=00:00:10.00", "time=00:00:11.00"}) {
        if (const std::optional<double> percent = progress.offer(line))
            shown << percent_text(*percent);
    }
    QCOMPARE(shown, QStringList({"10%", "20%", "100%"}));
}

void MediaPolicyTest::damaged_sources_data()
{
    // ffmpeg's messages as it prints them, and what the user is told.
    QTest::addColumn<double>("duration");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("warning");
    // The demuxer says this when the file stops in the middle of its structure. It is proof of an
    // early end even where the times hardly show one.
    const QString premature = "[matroska,webm @ 0x5614bf0fe900] File ended prematurely";
    const QString decode_error = "Error while decoding stream #0:1: Invalid data found when processing input";
    const QString corrupt_frame = "clip.mkv: corrupt decoded frame in stream 0";
    const QString ends = "the source ends early, at %1 (an incomplete download or a damaged file?)";
    QTest::newRow("whole") << 10.023 << QStringList{"frame=  250 fps=0.0 q=-1.0 Lsize=  611kB time=00:00:10.00"}
                           << QString();
    // The encode stopped at 5.00 of 10.023 s. Both times are shown in whole minutes and seconds
    // with the fraction dropped, so 10.023 reads 0:10.
    QTest::newRow("a download cut in half")
        << 10.023 << QStringList{"frame=  126 q=-1.0 time=00:00:05.00 bitrate=", premature} << ends.arg("0:05 of 0:10");
    // Some formats just stop without an error, so the time alone has to give it away. 299.96 s is
    // shown as 4:59, not rounded to 5:00.
    QTest::newRow("cut short without a word from the demuxer")
        << 600.0 << QStringList{"size= 1kB time=00:04:59.96 bitrate="} << ends.arg("4:59 of 10:00");
    // Only 0.063 s are missing, which would pass without a message, but the demuxer's line settles
    // it.
    QTest::newRow("the demuxer's word with a hair missing")
        << 10.023 << QStringList{"time=00:00:09.96 bitrate=", premature} << ends.arg("0:09 of 0:10");
    // 0.9 s are missing and nothing was said. A difference below a second is within what
    // containers get wrong about their length.
    QTest::newRow("within a second of the end, no word") << 10.5 << QStringList{"time=00:00:09.60"} << QString();
    QTest::newRow("an hour-long recording cut short")
        << 7261.4 << QStringList{"time=01:02:03.50", premature} << ends.arg("1:02:03 of 2:01:01");
    // Without a length there is no "of" to compare with, and the sentence names just the place
    // where it stopped.
    QTest::newRow("no duration, the demuxer's word")
        << 0.0 << QStringList{"time=00:00:05.00", premature} << ends.arg("0:05");
    // Ten errors are the point from which a warning is given; nine are let go, as a few broken
    // packets are common. The nine mix both forms in which ffmpeg reports an error, so both have
    // to be counted to reach ten.
    QStringList nine, ten;
    for (int i = 0; i < 9; ++i)
        nine << (i % 2 ? decode_error : corrupt_frame);
    ten = nine;
    ten << decode_error;
    // The operator << appends to the list itself. That does not disturb the other list, because
    // ten was copied from nine before this line.
    QTest::newRow("a few decoding errors") << 4.0 << (nine << "time=00:00:04.00") << QString();
    QTest::newRow("many decoding errors")
        << 4.0 << (ten << "time=00:00:04.00")
        << "the source has 10 decoding errors; parts of the picture or sound may be damaged";
    // The list ten already ends with the time of 4.00 s added by the row above, and 2.00 s follows
    // it here. The expected sentence names 0:02, the time told last and not the furthest.
    QStringList both = ten;
    both << "time=00:00:02.00" << premature;
    QTest::newRow("both") << 4.0 << both
                          << ends.arg("0:02 of 0:04")
                                 + "; the source has 10 decoding errors; parts of the picture or sound may be "
                                   "damaged";
}

// The lines are passed to three readers in turn, as they serve different ends: the time reached,
// the demuxer's word and the count of errors. One mention of an early end is enough, so the flag
// stays set once it is.
void MediaPolicyTest::damaged_sources()
{
    QFETCH(double, duration);
    QFETCH(QStringList, lines);
    FileProgress progress(duration);
    bool ended_early = false;
    int errors = 0;
    for (const QString &line : lines) {
        progress.offer(line);
        ended_early = ended_early || says_ended_early(line);
        errors += says_decoding_error(line) ? 1 : 0;
    }
    QTEST(source_damage(duration, progress.reached(), ended_early, errors), "warning");
}

// The wording gets coarser as the time grows, so that it does not flicker: steps of five seconds
// below a minute, then whole minutes. 42 becomes 40, and 0.4 is raised to 5 instead of reading 0.
void MediaPolicyTest::time_left_in_words_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("words");
    QTest::newRow("a moment") << 0.4 << "About 5 seconds left";
    QTest::newRow("seconds, to five") << 42.0 << "About 40 seconds left";
    // 58 rounded to five seconds is 60, and that has to come out as a minute rather than as "60
    // seconds".
    QTest::newRow("nearly a minute") << 58.0 << "About 1 minute left";
    QTest::newRow("a minute and a half") << 89.0 << "About 1 minute left";
    QTest::newRow("minutes") << 12 * 60 + 20.0 << "About 12 minutes left";
    // 59 minutes and 40 seconds round to 60 minutes, which must carry over into "1 hour". The unit
    // is chosen after rounding, not before.
    QTest::newRow("nearly an hour") << 59 * 60 + 40.0 << "About 1 hour left";
    QTest::newRow("hours and minutes") << 3600 + 5 * 60 + 10.0 << "About 1 hour 5 minutes left";
    // Two hours and 50 seconds round to 2 hours 1 minute. The singular of the minute and the
    // plural of the hours are chosen independently.
    QTest::newRow("hours") << 2 * 3600 + 50.0 << "About 2 hours 1 minute left";
}

// No estimate gives no text at all, so a caller may show the result without asking first.
void MediaPolicyTest::time_left_in_words()
{
    QFETCH(double, seconds);
    QTEST(time_left_text(seconds), "words");
    QCOMPARE(time_left_text(std::nullopt), QString());
}

void MediaPolicyTest::time_left_from_the_speed_so_far()
{
    // Three files of 60, 120 and an unknown number of seconds of media,
    // coded at twice real time.
    TimeLeft left(3);
    left.file_started(0, 60, 0);
    left.file_progressed(0.05);
    QVERIFY(!left.seconds_left(1500)); // too soon to say
    // Progress without a file number belongs to the file that is running, which is enough when
    // files go one after another. The calls with a number serve files that run at once.
    left.file_progressed(0.5);
    // 30 of 180 media seconds in 15 s (the two files not yet probed count as
    // the one that was): 150 to go at 2x.
    QCOMPARE(left.seconds_left(15000).value(), 75.0);
    left.file_finished();
    // The first file counts in full when it is finished, even though 0.5 was the last progress
    // told for it: 60 s of media done, 30 s after the start.
    left.file_started(1, 120, 30000);
    left.file_progressed(0.5);
    // 120 of 270 done in 60 s; the third counts as the average of the two known.
    QCOMPARE(left.seconds_left(60000).value(), 75.0);
    // A file without a duration weighs like the others did.
    left.file_finished();
    left.file_started(2, 0, 90000);
    left.file_progressed(0.5);
    // The third file weighs 90, the average of 60 and 120. 180 + 45 = 225 of 270 are done in 135
    // s, so the last 45 take 45 x 135 / 225 = 27 s.
    QCOMPARE(left.seconds_left(135000).value(), 27.0);
}

void MediaPolicyTest::time_left_counts_files_that_failed_before_their_probe()
{
    // Three files; the first, 60 media seconds, took 30 s. The second fails
    // before its probe could weigh it: it counts as done, at the average.
    TimeLeft left(3);
    left.file_started(0, 0, 0);
    // The length arrives after the start, when the probe is done. It replaces the 0 that
    // file_started() was given, which stands for not known.
    left.file_measured(60);
    left.file_progressed(1);
    left.file_finished();
    left.file_started(1, 0, 30000);
    left.file_finished();
    // The average is 60, from the one file that was measured, so the batch weighs 180. The failed
    // file counts as 60 done without having taken time: 120 in 30 s leave 60 at four times real
    // time, 15 s.
    QCOMPARE(left.seconds_left(30000).value(), 15.0);
    left.file_started(2, 0, 30000);
    // Starting the third file changes nothing by itself. It weighed the average while it waited
    // and goes on doing so, as its length is still not known.
    QCOMPARE(left.seconds_left(30000).value(), 15.0);
}

void MediaPolicyTest::time_left_leaves_out_the_time_paused_data()
{
    // Two files of 60 media seconds; half of the first is done at 2x when
    // the report comes, however long the batch was paused on the way.
    QTest::addColumn<QList<qint64>>("pauses_before_the_start");
    // The expected 45 s follow from 30 of 120 media seconds done in 15 s of work, leaving 90 at
    // twice real time. The rows that were paused reach the same figure because the pauses come off
    // the clock: 615 - 600 s, and 25 - 4 - 6 s.
    QTest::addColumn<QList<qint64>>("pauses");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<double>("seconds"); // negative: nothing said yet
    QTest::newRow("never paused") << QList<qint64>{} << QList<qint64>{} << qint64(15000) << 45.0;
    QTest::newRow("paused once") << QList<qint64>{} << QList<qint64>{600000} << qint64(615000) << 45.0;
    QTest::newRow("paused twice") << QList<qint64>{} << QList<qint64>{4000, 6000} << qint64(25000) << 45.0;
    // This pause ended before the first file started, so it is not contained in the 15 s since
    // then. Taking it off as well would leave less than nothing.
    QTest::newRow("a pause before the start is no part of it")
        << QList<qint64>{30000} << QList<qint64>{} << qint64(15000) << 45.0;
    // The first seconds of encoding, not of waiting, settle the estimate.
    QTest::newRow("not settled after a pause") << QList<qint64>{} << QList<qint64>{10000} << qint64(14000) << -1.0;
}

// The pauses are told before the start or after it, which is all the difference there is:
// paused_for() gets only a length, so it has to judge by whether a file has started.
void MediaPolicyTest::time_left_leaves_out_the_time_paused()
{
    QFETCH(QList<qint64>, pauses_before_the_start);
    QFETCH(QList<qint64>, pauses);
    QFETCH(qint64, now);
    QFETCH(double, seconds);
    TimeLeft left(2);
    for (const qint64 pause : pauses_before_the_start)
        left.paused_for(pause);
    left.file_started(0, 60, 0);
    for (const qint64 pause : pauses)
        left.paused_for(pause);
    left.file_progressed(0.5);
    const std::optional<double> said = left.seconds_left(now);
    // A negative value in the row stands for no estimate yet. In the other rows value_or(-1) makes
    // a missing estimate fail the comparison instead of throwing.
    if (seconds < 0)
        QVERIFY(!said);
    else
        QCOMPARE(said.value_or(-1), seconds);
}

namespace {

// A number that counts every step of arithmetic or comparison done on it.
struct Counted {
    // One counter for the whole type, so the steps of temporaries are included. It is never reset
    // by itself: steps_per_report() does that before each batch.
    static inline qint64 steps = 0;
    double v = 0;
    Counted() = default;
    // The conversions in both directions are explicit. If they were not, the compiler could turn a
    // Counted into a double in the middle of an expression, and the arithmetic there would go
    // uncounted.
    explicit Counted(double x)
        : v(x)
    {
    }
    explicit operator double() const { return v; }
    // The comma operator counts the step and then yields the result, which keeps each operator in
    // one expression. They are friends that take both sides by value, so either side is treated
    // alike.
    friend Counted operator+(Counted a, Counted b) { return ++steps, Counted(a.v + b.v); }
    friend Counted operator-(Counted a, Counted b) { return ++steps, Counted(a.v - b.v); }
    friend Counted operator*(Counted a, Counted b) { return ++steps, Counted(a.v * b.v); }
    friend Counted operator/(Counted a, Counted b) { return ++steps, Counted(a.v / b.v); }
    Counted &operator+=(Counted b) { return ++steps, v += b.v, *this; }
    Counted &operator-=(Counted b) { return ++steps, v -= b.v, *this; }
    friend bool operator>(Counted a, Counted b) { return ++steps, a.v > b.v; }
};

// A whole batch of the given size, every other file probed, ten reports a
// file; the steps per report, over the batch and over its last file.
std::pair<double, double> steps_per_report(int files)
{
    // The class under test is a template on its number type. The same code that runs with double
    // in the program runs here with the counting type, so what is measured is its real work.
    BasicTimeLeft<Counted> left(files);
    qint64 now = 0;
    qint64 reports = 0;
    Counted::steps = 0;
    qint64 last_file_steps = 0;
    for (int i = 0; i < files; ++i) {
        // The batch is mixed on purpose: even files have lengths from 30 to 36 s, odd ones start
        // with none. Half of those, with a remainder of 1 by four, are measured at once and the
        // rest never, so averages are needed throughout.
        left.file_started(i, i % 2 ? 0 : 30 + i % 7, now);
        if (i % 4 == 1)
            left.file_measured(20);
        // Taken after the start of the file, so the count for the last file holds its ten reports
        // alone. The total over the batch includes the starts and finishes as well.
        const qint64 before = Counted::steps;
        for (int step = 1; step <= 10; ++step) {
            // A second passes with each report. The estimate is asked for each time, as a display
            // would, because the cost of the asking is part of what is measured.
            now += 1000;
            left.file_progressed(step / 10.0);
            // All but the first few seconds' reports give an estimate.
            if (!left.seconds_left(now) && now > BasicTimeLeft<Counted>::settling_ms)
                qFatal("no estimate at file %d", i);
            ++reports;
        }
        // Overwritten for each file, so the last one's figure remains. That is the worst case for
        // work that grows with the number of files already done.
        last_file_steps = Counted::steps - before;
        left.file_finished();
    }
    return {double(Counted::steps) / double(reports), double(last_file_steps) / 10.0};
}

} // namespace

void MediaPolicyTest::time_left_costs_the_same_for_any_number_of_files()
{
    // A report that walked the files (their durations, to weigh those not
    // yet probed) would cost a hundred times more at 10,000 files than at
    // 100, and a batch's own time would grow with the square of its size.
    const auto [small_batch, small_last] = steps_per_report(100);
    const auto [large_batch, large_last] = steps_per_report(10000);
    // If no step were counted, the comparisons below would hold for any code. This makes sure that
    // the counting type was really used.
    QVERIFY(small_batch > 0);
    // A margin of 5 % is left for the first few reports, which do less work and weigh more in the
    // small batch.
    QVERIFY2(large_batch <= small_batch * 1.05,
             qPrintable(
                 QStringLiteral("%1 steps a report at 10,000 files, %2 at 100").arg(large_batch).arg(small_batch)));
    QVERIFY2(large_last <= small_last * 1.05,
             qPrintable(QStringLiteral("%1 steps a report on the last of 10,000 files, %2 of 100")
                            .arg(large_last)
                            .arg(small_last)));
}

namespace {

// An MP4 box: its 32-bit size (given, or its real one), type and body.
QByteArray box(const char *type, int body_size, qint64 size = -1)
{
    // The size counts the 8 bytes of its own field and the type. A given size is written in place
    // of the true one, so that a box can say 0 or something impossible while its body stays as it
    // is.
    const quint32 declared = quint32(size >= 0 ? size : 8 + body_size);
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((declared >> shift) & 0xff));
    return bytes + QByteArray(type, 4) + QByteArray(body_size, 'x');
}

} // namespace

// An MP4 file is whole when its boxes follow each other to the end of the file and both the index
// (moov) and the media (mdat) are among them. Their order does not matter. Only the sizes and
// types are read, so the bodies can be filler.
void MediaPolicyTest::whole_mp4_files_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("whole");
    const QByteArray ftyp = box("ftyp", 24), moov = box("moov", 100);
    QTest::newRow("index at the front") << ftyp + moov + box("mdat", 500) << true;
    QTest::newRow("index at the end") << ftyp + box("mdat", 500) + moov << true;
    // 300 of the box's 508 bytes are left, while its header still says 508. This is what an
    // interrupted copy looks like with the index at the front: it plays, up to the cut.
    QTest::newRow("cut short in the media") << ftyp + moov + box("mdat", 500).left(300) << false;
    // Five bytes are less than a header. They must count as damage and not as a tidy end of the
    // file.
    QTest::newRow("cut inside a header") << ftyp + moov + box("mdat", 500).left(5) << false;
    QTest::newRow("no media") << ftyp + moov << false;
    QTest::newRow("no index") << ftyp + box("mdat", 500) << false;
    // A size of 0 means that the box reaches to the end of the file. Such a file cannot be checked
    // for a cut, and it is accepted.
    QTest::newRow("media to the end (size 0)") << ftyp + moov + box("mdat", 500, 0) << true;
    // A size of 1 announces a 64-bit size after the type. That is 0x110 = 272 bytes, of which 16
    // are the longer header, hence 256 bytes of body. Files with more than 4 GiB of media need
    // this form.
    QByteArray large = QByteArray::fromHex("00000001") + "mdat" + QByteArray::fromHex("0000000000000110");
    large += QByteArray(0x110 - 16, 'x');
    QTest::newRow("64-bit size") << ftyp + moov + large << true;
    // 4 is less than the header's own 8 bytes. Stepping on by such a size would go backwards
    // within the box or never get on.
    QTest::newRow("a size below its header") << ftyp + moov + box("mdat", 500, 4) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

// The check reads from a device, so the buffer stands in for a file and no disk is touched. An
// empty file opens without trouble and is then found not to be whole.
void MediaPolicyTest::whole_mp4_files()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, whole);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(mp4_is_whole(buffer), whole);
}

namespace {

// MP4 stores its numbers with the highest byte first. The width is given because the boxes below
// need fields of 2, 4 and 8 bytes.
QByteArray big_endian(quint64 value, int bytes)
{
    QByteArray out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
    return out;
}

// Boxes nest by putting the bytes of one into the content of another. As the size is taken from
// the content, it is right at each depth, and the tests that want a wrong one change it
// afterwards.
QByteArray box_of(const char *type, const QByteArray &content)
{
    return big_endian(8 + quint64(content.size()), 4) + QByteArray(type, 4) + content;
}

// The entry of a timed text track: six reserved bytes, the data reference's number, then the four
// bytes of display flags that the test is about. The 26 zeros fill the place of the box, style and
// font fields that follow.
QByteArray tx3g(quint32 display_flags)
{
    return box_of("tx3g", QByteArray(6, '\0') + big_endian(1, 2) + big_endian(display_flags, 4) + QByteArray(26, '\0'));
}

// A track as ffmpeg's muxer lays it out; the boxes its flags do not depend
// on are filler of their usual size.
QByteArray track(const char *handler, quint8 flags, const QByteArray &entry, int version = 0)
{
    // The header starts with a version byte and three bytes of flags, of which only the last is
    // used here. Version 1 holds times in 64 bits and is 12 bytes longer, 96 instead of 84. The
    // flags lie at the same place in both.
    const QByteArray header = box_of("tkhd", QByteArray(1, char(version)) + QByteArray(2, '\0')
                                                 + QByteArray(1, char(flags)) + QByteArray(version ? 92 : 80, '\0'));
    // The handler's type, four letters after eight bytes, tells what kind of track it is. The name
    // has 15 letters; a length of 16 takes the closing zero byte with it.
    const QByteArray handler_box = box_of("hdlr", QByteArray(8, '\0') + QByteArray(handler, 4) + QByteArray(12, '\0')
                                                      + QByteArray("SubtitleHandler", 16));
    // The sample description is a version, the number of entries, here 1, and the entry itself. A
    // reader has to get through trak, mdia, minf, stbl and stsd to find the display flags.
    const QByteArray table = box_of("stbl", box_of("stsd", big_endian(0, 4) + big_endian(1, 4) + entry)
                                                + box_of("stts", big_endian(0, 8)));
    const QByteArray information = box_of("minf", box_of("nmhd", big_endian(0, 4))
                                                      + box_of("dinf", QByteArray(28, '\0')) + table);
    return box_of("trak", header + box_of("edts", QByteArray(28, '\0'))
                              + box_of("mdia", box_of("mdhd", QByteArray(24, '\0')) + handler_box + information));
}

// The movie header in front and the user data behind are boxes to step over. The header is 108
// bytes with its own 8, so the first track begins 116 bytes into the index.
QByteArray index_of(const QByteArray &tracks)
{
    return box_of("moov", box_of("mvhd", QByteArray(100, '\0')) + tracks + box_of("udta", QByteArray(40, '\0')));
}

} // namespace

void MediaPolicyTest::text_track_flags_data()
{
    // An MP4 index, where it lies in the file, and each text track's flags
    // as found ("3 0x0": the track header's flags, the tx3g entry's display
    // flags, "-" for a track without one), or "unreadable".
    QTest::addColumn<QByteArray>("index");
    // The index is read into memory without the rest of the file, so its place in the file is
    // passed along. The offsets reported are then positions in the file, and that is what a patch
    // needs.
    QTest::addColumn<qint64>("at");
    QTest::addColumn<QString>("found");
    const QByteArray video = track("vide", 3, box_of("avc1", QByteArray(78, '\0')));
    const QByteArray sound = track("soun", 3, box_of("mp4a", QByteArray(28, '\0')));
    // ffmpeg writes chapters as a track of handler "text", while subtitles have "sbtl". It must
    // not be listed, or its flags would be changed with the subtitles'.
    const QByteArray chapters = track("text", 2, box_of("text", QByteArray(60, '\0')));
    // Two tracks are found among five, in file order. The second one's 0x20 is a display flag that
    // has nothing to do with forcing, and it is there to show that patching leaves it alone.
    QTest::newRow("two text tracks among the picture, the sound and the chapters")
        << index_of(video + sound + track("sbtl", 3, tx3g(0)) + track("sbtl", 2, tx3g(0x20)) + chapters) << qint64(32)
        << "3 0x0 | 2 0x20";
    // The offset of the flags has to hold for the longer header, and both top bits of the display
    // flags are set already. With the track off and forced, one of the two wishes tried below
    // needs no change at all.
    QTest::newRow("a version 1 track header, already forced")
        << index_of(video + track("sbtl", 1, tx3g(0xc0000000), 1)) << qint64(4096) << "1 0xc0000000";
    // WebVTT in MP4 has no display flags. The track is listed with its header flags, and a
    // negative offset marks the absence of the others.
    QTest::newRow("a text track with another sample entry")
        << index_of(track("sbtl", 3, box_of("wvtt", QByteArray(8, '\0')))) << qint64(0) << "3 -";
    QTest::newRow("no text track") << index_of(video + sound) << qint64(32) << "";
    const QByteArray text = track("sbtl", 3, tx3g(0));
    // Rewrites the finished track with the longer header: the first 8 bytes come off and 16 take
    // their place, so the size grows by 8. The positions of everything inside move by the same 8
    // bytes.
    const QByteArray large = big_endian(1, 4) + "trak" + big_endian(16 + text.size() - 8, 8) + text.mid(8);
    QTest::newRow("a 64-bit size") << index_of(large) << qint64(32) << "3 0x0";
    QTest::newRow("cut short") << index_of(video + text).chopped(50) << qint64(32) << "unreadable";
    QByteArray overlong = index_of(text);
    // The track's size field is the first thing after the index's own 8 bytes and the 108 of the
    // movie header. Only this number changes, the bytes around it stay valid.
    overlong.replace(8 + 108, 4, big_endian(text.size() + 4, 4)); // the track claims more than the index holds
    QTest::newRow("a track past the end of the index") << overlong << qint64(32) << "unreadable";
    // The handler says that this is a text track, so its flags are wanted, but there is no table
    // to find them in. The index counts as unreadable as a whole, and no partial list is given.
    QTest::newRow("a text track without its sample table") << index_of(
        box_of("trak", box_of("tkhd", QByteArray(84, '\0'))
                           + box_of("mdia", box_of("hdlr", QByteArray(8, '\0') + "sbtl" + QByteArray(13, '\0')))))
                                                           << qint64(32) << "unreadable";
    QTest::newRow("not an index") << box_of("mdat", QByteArray(100, 'x')) << qint64(32) << "unreadable";
    QTest::newRow("nothing") << QByteArray() << qint64(0) << "unreadable";
}

// Three things are checked in turn: what was found, that the offsets point at those values in the
// file, and that the patches made from them do what was asked and nothing else.
void MediaPolicyTest::text_track_flags()
{
    QFETCH(QByteArray, index);
    QFETCH(qint64, at);
    QFETCH(QString, found);
    const std::optional<QList<Mp4TextTrack>> tracks = mp4_text_tracks(index, at);
    QStringList shown;
    for (const Mp4TextTrack &t : tracks.value_or(QList<Mp4TextTrack>{}))
        shown << QString("%1 %2")
                     .arg(t.track_flags)
                     .arg(t.display_flags_at < 0 ? "-" : "0x" + QString::number(t.display_flags, 16));
    // An index without text tracks and one that cannot be read both show nothing, so the second is
    // spelled out. The optional is what tells them apart.
    QCOMPARE(tracks ? shown.join(" | ") : QString("unreadable"), found);
    if (!tracks)
        return;
    // The offsets are where the file holds those values.
    const QByteArray file = QByteArray(at, 'f') + index;
    // Reads four bytes with the highest first. Each goes through quint8, because a plain char may
    // be signed and would fill the upper bits for values from 0x80.
    const auto display_at = [](const QByteArray &bytes, qint64 offset) {
        quint32 value = 0;
        for (qint64 i = offset; i < offset + 4; ++i)
            value = value << 8 | quint8(bytes[i]);
        return value;
    };
    for (const Mp4TextTrack &t : *tracks) {
        QCOMPARE(quint8(file[t.track_flags_at]), t.track_flags);
        if (t.display_flags_at >= 0)
            QCOMPARE(display_at(file, t.display_flags_at), t.display_flags);
    }
    // Hidden and forced, then shown and not forced: the patches touch
    // those bits alone, and the file then reads as wanted.
    for (const bool show : {false, true}) {
        // The two wishes are opposites of each other, shown against forced, and each pass starts
        // again from the unpatched file. Both directions of both flags are tried that way.
        const QList<TextTrackFlags> wanted(tracks->size(), TextTrackFlags{show, !show});
        QByteArray patched = file;
        for (const Mp4Patch &patch : text_track_patches(*tracks, wanted)) {
            // The track's flag needs one byte and the display flags four. Replacing the same
            // number of bytes keeps the file's length, so the later patches and the media offsets
            // in the index stay right.
            QVERIFY(patch.bytes.size() == 1 || patch.bytes.size() == 4);
            patched.replace(patch.at, patch.bytes.size(), patch.bytes);
        }
        const std::optional<QList<Mp4TextTrack>> again = mp4_text_tracks(patched.mid(at), at);
        QVERIFY(again && again->size() == tracks->size());
        for (qsizetype i = 0; i < tracks->size(); ++i) {
            const Mp4TextTrack &before = (*tracks)[i], &after = (*again)[i];
            // The lowest bit of the header's flags says whether the track is on. The next line
            // makes sure that the others, such as the 2 in a value of 3, are as before.
            QCOMPARE(bool(after.track_flags & 1), show);
            QCOMPARE(after.track_flags & ~1, before.track_flags & ~1);
            if (before.display_flags_at >= 0) {
                // Forced means that the two highest bits are set. The check asks for both
                // together, and the line after it compares the remaining 30 bits with those
                // before, among them the 0x20 of the second row.
                QCOMPARE((after.display_flags & 0xc0000000u) == 0xc0000000u, !show);
                QCOMPARE(after.display_flags & ~0xc0000000u, before.display_flags & ~0xc0000000u);
            }
        }
        // Once as wanted, there is nothing more to write.
        QVERIFY(text_track_patches(*again, wanted).isEmpty());
    }
}

void MediaPolicyTest::time_left_counts_files_running_at_once()
{
    // Four files of 60 media seconds, two at once: after 20 s the first is
    // done and the second half done, 90 media seconds in 20 s; 150 to go.
    TimeLeft left(4);
    left.file_started(0, 60, 0);
    left.file_started(1, 60, 0);
    // With several files running, each report says which file it is about. Without the number it
    // could not be told whose share has moved.
    left.file_progressed(0, 0.5);
    left.file_progressed(1, 0.25);
    // 30 + 15 = 45 of 240 media seconds are done after 10 s. The speed is that of both files
    // together, so the remaining 195 take 10 x 195 / 45 s, a little over 43.
    QCOMPARE(left.seconds_left(10000).value(), 10000 / 1000.0 * (240 - 45) / 45);
    left.file_finished(0);
    left.file_progressed(1, 0.5);
    // The third file starts without a length and weighs 60 like the others, so the total remains
    // 240.
    left.file_started(2, 0, 20000);
    QCOMPARE(left.seconds_left(20000).value(), 20 * 150 / 90.0);
    // The one that ended first is not counted again when a later one ends.
    left.file_finished(1);
    // Saying twice that a file has ended must not count it twice. Done would then be 180 instead
    // of 120, and the estimate 20 x 60 / 180, under 7 s, instead of 20.
    left.file_finished(1);
    QCOMPARE(left.seconds_left(20000).value(), 20 * 120 / 120.0);
}

void MediaPolicyTest::processor_times_read_data()
{
    // The line "cpu" is the sum over the processors and the numbered lines give each one. The
    // fields are user, nice, system, idle, iowait, irq, softirq and steal, then two for guests. In
    // this sample the two processors add up to the first line, so both ways of reading must agree.
    const QByteArray stat = "cpu  400 10 100 1000 50 5 5 0 0 0\n"
                            "cpu0 100 5 50 600 25 2 3 0 0 0\n"
                            "cpu1 300 5 50 400 25 3 2 0 0 0\n"
                            "intr 12345 0 0\n"
                            "ctxt 999\n";
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::vector<int>>("cpus");
    QTest::addColumn<qint64>("busy"); // -1: nothing read
    QTest::addColumn<qint64>("idle");
    // Idle is idle plus iowait; busy the rest but guest (counted in user).
    QTest::newRow("the whole machine") << stat << std::vector<int>{} << qint64(520) << qint64(1050);
    // Processor 1 alone: 300 + 5 + 50 + 3 + 2 = 360 busy, 400 + 25 = 425 idle. A process confined
    // to some processors has to judge by those, as it cannot use the others however idle they are.
    QTest::newRow("one processor allowed") << stat << std::vector<int>{1} << qint64(360) << qint64(425);
    QTest::newRow("both allowed") << stat << std::vector<int>{0, 1} << qint64(520) << qint64(1050);
    // One of the two is there and could be counted. Nothing is returned all the same, since half
    // an answer would look like a machine with less to do.
    QTest::newRow("a processor with no line") << stat << std::vector<int>{0, 7} << qint64(-1) << qint64(-1);
    QTest::newRow("a short line") << QByteArray("cpu 1 2 3\n") << std::vector<int>{} << qint64(-1) << qint64(-1);
    QTest::newRow("not numbers") << QByteArray("cpu a b c d e f g h\n") << std::vector<int>{} << qint64(-1)
                                 << qint64(-1);
    QTest::newRow("empty") << QByteArray() << std::vector<int>{} << qint64(-1) << qint64(-1);
}

void MediaPolicyTest::processor_times_read()
{
    QFETCH(QByteArray, text);
    QFETCH(std::vector<int>, cpus);
    QFETCH(qint64, busy);
    QFETCH(qint64, idle);
    const std::optional<CpuTimes> read = read_cpu_times(text, cpus);
    // A busy time of -1 in the row means that nothing should be read. The values are not compared
    // then, as there are none.
    if (busy < 0) {
        QVERIFY(!read);
        return;
    }
    QVERIFY(read);
    QCOMPARE(qint64(read->busy), busy);
    QCOMPARE(qint64(read->idle), idle);
}

void MediaPolicyTest::available_memory_read()
{
    // The number is in units of 1024 bytes. The available memory is wanted and not the free, which
    // leaves out what the system can take back from its caches; without the line there is no
    // answer rather than the free figure.
    QCOMPARE(read_available_memory("MemTotal:  16000000 kB\nMemFree:    100 kB\nMemAvailable:    2048 kB\n"),
             std::optional<qint64>(2048 * 1024));
    QCOMPARE(read_available_memory("MemTotal:  16000000 kB\nMemFree:    100 kB\n"), std::nullopt);
    QCOMPARE(read_available_memory("MemAvailable: lots kB\n"), std::nullopt);
    // Between two samples: the idle share, nothing when no time passed or
    // the counters went back.
    QCOMPARE(idle_share({100, 100}, {150, 250}), std::optional<double>(0.75));
    QCOMPARE(idle_share({100, 100}, {100, 100}), std::nullopt);
    QCOMPARE(idle_share({100, 100}, {90, 200}), std::nullopt);
    // A 4K source needs more than a 1080p one, which needs more than 480x270.
    QVERIFY(encode_memory(3840, 2160) > encode_memory(1920, 1080));
    QVERIFY(encode_memory(1920, 1080) > encode_memory(480, 270));
    // A size that could not be read is taken for 1080p, a common one. Taken as it stands it would
    // need next to no memory, and too many files would start.
    QCOMPARE(encode_memory(0, 0), encode_memory(1920, 1080));
}

// A row describes one moment and the step expected from it: how many files to start, and whether
// the number reached has to come down. A setting above 0 fixes the number of files; 0 leaves it to
// the rules about processors, memory and other work.
void MediaPolicyTest::files_start_as_the_machine_allows_data()
{
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("settling");
    QTest::addColumn<double>("idle"); // share; negative: the system did not say
    QTest::addColumn<qint64>("measured_ms");
    QTest::addColumn<qint64>("free_mib"); // negative: not known
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("step_back");
    QTest::addColumn<bool>("known");    // a picture measured
    QTest::addColumn<double>("files");  // processors the files use; negative: not known
    QTest::addColumn<double>("lately"); // the most processors other work kept busy lately; negative: not known
    const qint64 window = idle_window_ms;
    const qint64 plenty = 16 * 1024;
    // The first file always starts, whatever the machine says.
    QTest::newRow("nothing running") << 0 << 2 << 0 << 0 << 0 << 0.0 << qint64(0) << qint64(1) << 1 << false << true
                                     << -1.0 << -1.0;
    QTest::newRow("nothing running, setting 1")
        << 1 << 2 << 0 << 0 << 0 << 0.0 << qint64(0) << qint64(1) << 1 << false << true << -1.0 << -1.0;
    // A setting is the user's word.
    QTest::newRow("setting 1") << 1 << 8 << 1 << 1 << 0 << 1.0 << window << plenty << 0 << false << true << -1.0
                               << -1.0;
    // Two more are started to make three, although nothing is idle and there is hardly any memory.
    // The measurements count only when the program chooses the number itself.
    QTest::newRow("setting 3, 1 running")
        << 3 << 2 << 1 << 1 << 1 << 0.0 << qint64(0) << qint64(1) << 2 << false << true << -1.0 << -1.0;
    QTest::newRow("setting 3, 3 running")
        << 3 << 64 << 3 << 3 << 0 << 1.0 << window << plenty << 0 << false << true << -1.0 << -1.0;
    // An idle machine: one small clip keeps 1.5 of 15 processors busy, so
    // nine more start at once; on 2 processors one more.
    QTest::newRow("idle machine") << 0 << 15 << 1 << 1 << 0 << 0.9 << window << plenty << 9 << false << true << -1.0
                                  << -1.0;
    // 0.8 of 2 processors are idle and the one file keeps 1.2 busy. There is not quite room for a
    // second of its kind, and it is started nonetheless, because the rest would lie idle.
    QTest::newRow("idle machine, 2 processors")
        << 0 << 2 << 1 << 1 << 0 << 0.4 << window << plenty << 1 << false << true << -1.0 << -1.0;
    // The single file hardly shows in the load, so by the measure there is room for a great many.
    // The number of processors is the limit: 4 - 1 = 3.
    QTest::newRow("never more than processors")
        << 0 << 4 << 1 << 1 << 0 << 1.0 << window << plenty << 3 << false << true << -1.0 << -1.0;
    QTest::newRow("all processors running")
        << 0 << 2 << 2 << 2 << 0 << 1.0 << window << plenty << 0 << false << true << -1.0 << -1.0;
    // A film fills 12 of 16: the 4 idle take one more.
    QTest::newRow("a film, room for one")
        << 0 << 16 << 1 << 1 << 0 << 0.25 << window << plenty << 1 << false << true << -1.0 << -1.0;
    // A machine busy with other work: all its busy time counts as the
    // files', so no more start than idle processors, at least one.
    QTest::newRow("busy machine, half idle")
        << 0 << 16 << 1 << 1 << 0 << 0.45 << window << plenty << 1 << false << true << -1.0 << -1.0;
    // 12 processors are busy with 4 files, 3 for each. The 4 idle ones have room for one and a
    // part, and 2 are started.
    QTest::newRow("busy machine, 4 files")
        << 0 << 16 << 4 << 4 << 0 << 0.25 << window << plenty << 2 << false << true << -1.0 << -1.0;
    // With the files' own load known, other work's processors are left to
    // it: 7.5 busy with it leave 8, and clips each under a processor fill
    // only those.
    QTest::newRow("busy machine, the files' load known")
        << 0 << 16 << 1 << 1 << 0 << 0.45 << window << plenty << 5 << false << true << 1.3 << -1.0;
    // 1.6 processors are idle, so 14.4 are busy, 6.8 of them with the files. The other 7.6 are
    // other work's, which leaves 8, and 8 files are running already. The idle share alone would
    // have let one more start.
    QTest::newRow("busy machine, at what other work leaves")
        << 0 << 16 << 8 << 8 << 0 << 0.1 << window << plenty << 0 << false << true << 6.8 << -1.0;
    // Other work seen lately keeps its processors, also once the files
    // crowding in beside it leave it less.
    QTest::newRow("other work seen lately")
        << 0 << 16 << 8 << 8 << 0 << 0.1 << window << plenty << 0 << false << true << 9.4 << 7.6;
    // The load of the one file is so small that the idle processors could take 20 of them. The
    // result stops at 14, which makes 15 files on 15 processors.
    QTest::newRow("idle machine, the files' load known")
        << 0 << 15 << 1 << 1 << 0 << 0.95 << window << plenty << 14 << false << true << 0.7 << -1.0;
    QTest::newRow("busy") << 0 << 2 << 1 << 1 << 0 << 0.1 << window << plenty << 0 << false << true << -1.0 << -1.0;
    // Watched too briefly, or not at all: nothing is known yet.
    QTest::newRow("idle, not long enough")
        << 0 << 15 << 1 << 1 << 0 << 0.9 << window - 1 << plenty << 0 << false << true << -1.0 << -1.0;
    // Until a source has been measured its need of memory is a guess, so the climb waits even on
    // an idle machine.
    QTest::newRow("no picture measured yet")
        << 0 << 15 << 1 << 1 << 0 << 0.9 << window << plenty << 0 << false << false << -1.0 << -1.0;
    // When the system gives no idle share, the number stays where it is. Starting more without
    // being able to see the effect would be blind.
    QTest::newRow("the system does not say")
        << 0 << 15 << 1 << 1 << 0 << -1.0 << window << plenty << 0 << false << true << -1.0 << -1.0;
    // Memory short: 1.5 GiB spare holds five 1080p encodes, counting the
    // one still settling as yet to take its memory.
    QTest::newRow("memory short") << 0 << 15 << 1 << 1 << 0 << 0.9 << window << qint64(2048) << 5 << false << true
                                  << -1.0 << -1.0;
    // An encode that has just started has not yet taken the memory it will need. It is set aside
    // for it, so of the five that fit only four may start.
    QTest::newRow("memory short, one settling")
        << 0 << 15 << 1 << 1 << 1 << 0.9 << window << qint64(2048) << 4 << false << true << -1.0 << -1.0;
    // The processors are nearly idle, but 600 MiB are too little for another encode on top of the
    // reserve that is kept free.
    QTest::newRow("no memory for one more")
        << 0 << 16 << 1 << 1 << 0 << 0.9 << window << qint64(600) << 0 << false << true << -1.0 << -1.0;
    // The system does not say how much memory there is, and then it sets no limit: 14.4 idle
    // processors at 1.6 a file give 9.
    QTest::newRow("memory not known") << 0 << 16 << 1 << 1 << 0 << 0.9 << window << qint64(-1) << 9 << false << true
                                      << -1.0 << -1.0;
    // Files ending mid-climb are replaced at once, without another watch,
    // while the processors have room.
    QTest::newRow("replacing one that ended")
        << 0 << 4 << 2 << 3 << 0 << 0.0 << qint64(0) << plenty << 1 << false << true << -1.0 << -1.0;
    // Ten were reached before and 7 are left. Three are started at once, as that number was found
    // to fit; going beyond it would need a new watch.
    QTest::newRow("replacing three") << 0 << 15 << 7 << 10 << 0 << 0.1 << window << plenty << 3 << false << true << -1.0
                                     << -1.0;
    // The memory is checked for a replacement too. The one that ended has given its memory back,
    // but it may have gone elsewhere.
    QTest::newRow("replacing, no memory")
        << 0 << 4 << 2 << 3 << 0 << 0.0 << qint64(0) << qint64(600) << 0 << false << true << -1.0 << -1.0;
    // ... up to what other work leaves: the number was reached before it came.
    QTest::newRow("replacing beside other work")
        << 0 << 15 << 6 << 10 << 0 << 0.3 << window << plenty << 2 << false << true << 3.5 << 7.0;
    // Small files saturating the processors by themselves are replaced:
    // the gaps between them are idle time.
    QTest::newRow("small files, ended while saturated")
        << 0 << 15 << 13 << 15 << 0 << 0.01 << window << plenty << 2 << false << true << 14.8 << 0.1;
    // Like the row above, but with 4 of 15 processors wanted by other work. That leaves 11, and 11
    // are running, so nothing starts and the number reached is given up.
    QTest::newRow("small files, ended while saturated beside other work")
        << 0 << 15 << 11 << 13 << 0 << 0.01 << window << plenty << 0 << true << true << 10.8 << 4.0;
    // ... but not into saturated processors: the number reached comes down.
    QTest::newRow("ended while saturated")
        << 0 << 15 << 5 << 6 << 0 << 0.01 << window << plenty << 0 << true << true << -1.0 << -1.0;
}

// The row's negative numbers are turned into unset optionals, so that not known and zero remain
// different for next_step(). An idle share of 0 is a machine working to its limit, not one that
// stayed silent.
void MediaPolicyTest::files_start_as_the_machine_allows()
{
    QFETCH(int, jobs);
    QFETCH(int, cores);
    QFETCH(int, running);
    QFETCH(int, reached);
    QFETCH(int, settling);
    QFETCH(double, idle);
    QFETCH(qint64, measured_ms);
    QFETCH(qint64, free_mib);
    QFETCH(bool, known);
    QFETCH(double, files);
    QFETCH(double, lately);
    JobsView view;
    view.jobs = jobs;
    view.cores = cores;
    view.running = running;
    view.reached = reached;
    view.settling = settling;
    view.picture_known = known;
    if (idle >= 0)
        view.idle_share = idle;
    view.measured_ms = measured_ms;
    if (files >= 0)
        view.files_cores = files;
    if (lately >= 0)
        view.others_lately = lately;
    if (free_mib >= 0)
        view.free_memory = free_mib * 1024 * 1024;
    // The rows about memory are reckoned with the need of a 1080p encode. Their figures in MiB
    // hold only for this size.
    view.memory_per_encode = encode_memory(1920, 1080);
    const JobsStep step = next_step(view);
    QTEST(step.start, "start");
    QTEST(step.step_back, "step_back");
}

// The tests above look at one step; this one takes the steps one after another on a machine that
// is simulated. The rows say where the climb should come to rest and how many rounds of watching
// it may take.
void MediaPolicyTest::the_climb_settles_where_the_machine_is_full_data()
{
    // A machine whose files each keep load processors busy, beside other
    // work keeping others busy; each watch sees what is left idle.
    QTest::addColumn<int>("cores");
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("others");
    QTest::addColumn<int>("free_mib");
    QTest::addColumn<int>("width"); // of every source
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("settled"); // files running at the end
    QTest::addColumn<int>("watches"); // at most this many to get there
    QTest::addColumn<bool>("own_load_known");
    // Twelve clips of 1.3 processors ask for 15.6 of 15, while eleven ask for 14.3 and leave
    // something over. The climb is expected to arrive there in two watches and not one file at a
    // time.
    QTest::newRow("small clips, 15 idle processors") << 15 << 1.3 << 0.0 << 16384 << 480 << 1000 << 12 << 2 << false;
    QTest::newRow("small clips, 2 processors") << 2 << 1.3 << 0.0 << 16384 << 480 << 1000 << 2 << 1 << false;
    // Other work holds 8 of 16. Six clips use 7.8 of the other 8. Their own load is not known
    // here, so the busy time is put down to them and the climb is slower, with up to 8 watches.
    QTest::newRow("small clips, half the machine busy") << 16 << 1.3 << 8.0 << 16384 << 480 << 1000 << 6 << 8 << false;
    // Clips each under a processor beside a loop on each of half the
    // processors: their own load known, they take only the other half.
    QTest::newRow("small clips beside other work, own load known")
        << 15 << 0.55 << 7.0 << 16384 << 480 << 1000 << 8 << 2 << true;
    QTest::newRow("small clips, 15 idle processors, own load known")
        << 15 << 1.3 << 0.0 << 16384 << 480 << 1000 << 12 << 2 << true;
    // Two films use 12 of 15 processors and the third is started into the 3 that remain. It asks
    // for more than that, and then the machine is full.
    QTest::newRow("films, 15 processors") << 15 << 6.0 << 0.0 << 16384 << 1920 << 1000 << 3 << 2 << false;
    QTest::newRow("films, 2 processors") << 2 << 6.0 << 0.0 << 16384 << 1920 << 1000 << 1 << 0 << false;
    QTest::newRow("4K, memory short") << 64 << 4.0 << 0.0 << 2048 << 3840 << 1000 << 3 << 1 << false;
    // There are just five files, fewer than the processors would take. The climb ends because
    // nothing is left to start.
    QTest::newRow("files ending mid-climb") << 15 << 1.3 << 0.0 << 16384 << 480 << 5 << 5 << 1 << false;
}

// One round is one watch. The load is worked out from the files running, next_step() is asked, and
// what it says is done before the next round. The number of rounds, 40, is well above what the
// rows allow, so a climb that never rests would be seen.
void MediaPolicyTest::the_climb_settles_where_the_machine_is_full()
{
    QFETCH(int, cores);
    QFETCH(double, load);
    QFETCH(double, others);
    QFETCH(int, free_mib);
    QFETCH(int, width);
    QFETCH(int, files);
    QFETCH(int, settled);
    QFETCH(int, watches);
    QFETCH(bool, own_load_known);
    const qint64 per_encode = encode_memory(width, width * 9 / 16);
    JobsView view;
    view.cores = cores;
    view.memory_per_encode = per_encode;
    view.picture_known = true;
    int left = files;
    int watched = 0;
    int at_settled = -1;
    for (int round = 0; round < 40; ++round) {
        // The files and the other work may ask for more than there is, but a machine cannot be
        // more than fully busy.
        const double busy = std::min<double>(cores, others + view.running * load);
        view.idle_share = (cores - busy) / cores;
        // Nothing has been watched in the first round. The first file starts regardless, and from
        // then on each round is a full window.
        view.measured_ms = round == 0 ? 0 : idle_window_ms;
        // As Linux tells it; elsewhere all the busy time counts as theirs.
        if (own_load_known)
            view.files_cores = std::min<double>(view.running * load, cores - std::min<double>(cores, others));
        // Each running encode has taken its memory.
        view.free_memory = qint64(free_mib) * 1024 * 1024 - view.running * per_encode;
        const JobsStep step = next_step(view);
        if (step.step_back)
            view.reached = view.running;
        // The step is a permission and not an order: when fewer files are left, fewer start.
        const int starting = std::min(step.start, left);
        left -= starting;
        view.running += starting;
        view.reached = std::max(view.reached, view.running);
        // Never more at once than the processors, nor than memory holds,
        // nor (beside other work) than the idle processors.
        QVERIFY(view.running <= cores);
        // The reserve has to stay free on top of what the files take. A single file is exempt,
        // because one is always allowed to run whatever the memory.
        QVERIFY(qint64(view.running) * per_encode + memory_reserve <= qint64(free_mib) * 1024 * 1024
                || view.running == 1);
        // With other work present the files may take as many processors as that leaves, counted as
        // one file each. The row with 8 of 16 busy allows 8 this way and settles at 6.
        QVERIFY(others == 0 || view.running <= int(cores - others));
        if (round > 0 && starting > 0)
            watched = round;
        // Remembers the first round with the expected number. Together with the check on the final
        // number it shows that the climb really passed through it and stayed.
        if (view.running == settled && at_settled < 0)
            at_settled = round;
    }
    QCOMPARE(view.running, settled);
    QVERIFY2(watched <= watches, qPrintable(QString::number(watched)));
    QVERIFY(at_settled >= 0);
}

// Several copies of the program can share the work on one machine. Before they know of each
// other's load, each takes its part of the room: 14 by 2 are 7, 14 by 3 are 4 with the remainder
// left.
void MediaPolicyTest::a_shard_fills_its_share_first_data()
{
    // One clip running on 15 idle processors: 14 idle.
    QTest::addColumn<int>("shards");
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("start");
    QTest::newRow("no shards") << 1 << 1 << 14;
    // Shards started together each see the machine idle at first.
    QTest::newRow("1 of 2, the first step") << 2 << 1 << 7;
    QTest::newRow("1 of 3, the first step") << 3 << 1 << 4;
    // Later the other shards' files show as other work.
    QTest::newRow("1 of 2, later") << 2 << 2 << 13;
}

// The number reached equals the number running, so no replacement is due and what starts is the
// climb alone. A number reached of 1 is what marks the first step.
void MediaPolicyTest::a_shard_fills_its_share_first()
{
    QFETCH(int, shards);
    QFETCH(int, reached);
    JobsView view;
    view.cores = 15;
    view.shards = shards;
    view.running = reached;
    view.reached = reached;
    view.picture_known = true;
    // Each clip keeps 0.9 of a processor busy. The same figure is given as the files' own load,
    // and so nothing remains that could be taken for other work.
    view.idle_share = (15.0 - 0.9 * reached) / 15;
    view.measured_ms = idle_window_ms;
    view.files_cores = 0.9 * reached;
    view.others_lately = 0.0;
    QTEST(next_step(view).start, "start");
}

// What other work uses is not the same as what it wants, once the files compete with it. The idle
// processors tell which of the two was measured: with about two or more of them idle the measure
// is believed in both directions, below that only when it is clearly higher.
void MediaPolicyTest::other_work_keeps_what_it_needs_data()
{
    QTest::addColumn<double>("kept"); // negative: nothing kept yet
    QTest::addColumn<double>("measured");
    QTest::addColumn<double>("idle"); // processors idle while it was measured
    QTest::addColumn<double>("now");
    // There is nothing to compare the first measure with, so it is taken although the machine was
    // nearly full.
    QTest::newRow("the first measure") << -1.0 << 3.2 << 0.1 << 3.2;
    // With room on the processors other work got all it asked.
    QTest::newRow("room: the measure stands, lower") << 7.0 << 2.0 << 4.0 << 2.0;
    QTest::newRow("room: the measure stands, higher") << 2.0 << 7.0 << 2.5 << 7.0;
    // Under two processors idle the files' threads still took turns on its.
    QTest::newRow("nearly saturated: lower is what it got") << 7.0 << 6.4 << 0.6 << 7.0;
    // The idle 1.2 comes from the moments between one clip's end and the next one's start. It is
    // no sign that other work had all the room it wanted, so the 7.0 stay.
    QTest::newRow("gaps between clips: lower is what it got") << 7.0 << 5.9 << 1.2 << 7.0;
    // 0.3 more than before is within the error of the measurement. Following it would let the kept
    // value creep upwards, as it cannot come down while the machine is crowded.
    QTest::newRow("crowded: a little higher is the measure's noise") << 4.4 << 4.7 << 0.4 << 4.4;
    // Saturated, it got less than it asks: only a higher measure counts.
    QTest::newRow("saturated: lower is what it got") << 7.0 << 4.6 << 0.0 << 7.0;
    // 2.5 more is beyond any such error. Work that gets 6.5 on a full machine wants at least that
    // much.
    QTest::newRow("saturated: higher counts") << 4.0 << 6.5 << 0.2 << 6.5;
}

void MediaPolicyTest::other_work_keeps_what_it_needs()
{
    QFETCH(double, kept);
    QFETCH(double, measured);
    QFETCH(double, idle);
    QFETCH(double, now);
    // A negative value in the row stands for nothing kept so far and is passed as an unset
    // optional.
    QCOMPARE(others_kept(kept < 0 ? std::nullopt : std::optional(kept), measured, idle), now);
}

// Unlike the simulation before, files end here and other work comes and goes, so the number never
// quite rests. The rows therefore give a range for the end and not one number. With 7 of 15
// processors asked by other work the upper bound is 8.
void MediaPolicyTest::the_climb_follows_other_work_data()
{
    // Small clips, each keeping load processors busy if it can, their own
    // load known (as on Linux), beside other work that comes at round
    // "arrives" and goes at round "leaves" (-1: stays), asking for "others"
    // processors. Where the two ask more than the processors, each gets its
    // share of them. Files end, "ending" a round, and are replaced.
    QTest::addColumn<int>("cores");
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("others");
    QTest::addColumn<int>("arrives");
    QTest::addColumn<int>("leaves");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("least"); // files running at the end, at least
    QTest::addColumn<int>("most");  // and at most
    // The gaps of files ending show as idle, and small files alone on the
    // machine are replaced into saturated processors: the number goes
    // above what the processors hold, up to a file a processor.
    QTest::newRow("idle machine") << 15 << 1.3 << 0.0 << 0 << -1 << 2 << 11 << 15;
    QTest::newRow("busy from the start") << 15 << 1.3 << 7.0 << 0 << -1 << 2 << 5 << 8;
    // A build that ends gives its processors back.
    QTest::newRow("a build that ends") << 15 << 1.3 << 7.0 << 0 << 20 << 2 << 11 << 15;
    // Other work that comes once the files fill the machine gets less than
    // it asks; the files leave it its processors as they end.
    QTest::newRow("a build that comes") << 15 << 1.3 << 7.0 << 20 << -1 << 2 << 5 << 8;
    // Each clip takes just over half a processor, so more than 8 of them would seem to fit. They
    // would take turns with the build on its processors, and the bound stays at one file for each
    // processor left.
    QTest::newRow("a build that comes, clips under a processor") << 15 << 0.55 << 7.0 << 20 << -1 << 2 << 5 << 8;
    // The build takes one of the two processors from round 10 to 29 and is gone for the last 30
    // rounds. One file always remains running, and the second may be back by the end.
    QTest::newRow("2 processors, a build that comes and goes") << 2 << 1.3 << 1.0 << 10 << 30 << 1 << 1 << 2;
}

void MediaPolicyTest::the_climb_follows_other_work()
{
    QFETCH(int, cores);
    QFETCH(double, load);
    QFETCH(double, others);
    QFETCH(int, arrives);
    QFETCH(int, leaves);
    QFETCH(int, ending);
    QFETCH(int, least);
    QFETCH(int, most);
    JobsView view;
    view.cores = cores;
    view.memory_per_encode = encode_memory(480, 270);
    view.free_memory = qint64(16) * 1024 * 1024 * 1024;
    view.picture_known = true;
    std::optional<double> kept;
    int at_end = 0;
    for (int round = 0; round < 60; ++round) {
        // Other work asks from the round it arrives until the one before it leaves; -1 for the end
        // means that it stays.
        const double asked = round >= arrives && (leaves < 0 || round < leaves) ? others : 0;
        const double wanted = asked + view.running * load;
        // When more is asked than there is, everyone gets the same fraction. Twelve clips at 1.3
        // and a build of 7 ask for 22.6 of 15, so the share is 0.66: the clips get 10.4 and the
        // build 4.6. The program sees the 4.6 and has to remember that 7 were wanted.
        const double share = wanted > cores ? cores / wanted : 1;
        const double files = view.running * load * share;
        const double busy = std::min<double>(cores, wanted);
        view.idle_share = (cores - busy) / cores;
        view.measured_ms = round == 0 ? 0 : idle_window_ms;
        view.files_cores = files;
        // There is no measurement in the first round to learn from. Later the figure goes through
        // others_kept() with the processors that were idle, as the previous test describes, and
        // the result carries over from round to round.
        if (round > 0) {
            // The batch measures other work as the busy time beyond its files'.
            if (const std::optional<double> measured = other_cores(view))
                kept = others_kept(kept, *measured, cores - busy);
        }
        view.others_lately = kept;
        // As the batch asks again at once after starting files (the
        // watch's samples stay until the number reached changes).
        for (;;) {
            const JobsStep step = next_step(view);
            if (step.step_back)
                view.reached = view.running;
            // Ends the asking when no more files may start. The step back above still counts: a
            // number given up without a start is remembered for the next round.
            if (step.start == 0)
                break;
            // Worked out before the numbers change. Replacing files that ended does not go beyond
            // what was reached, so the question is asked again with the same measurements; a climb
            // makes them stale and ends the round.
            const bool climbed = view.running + step.start > view.reached;
            view.running += step.start;
            view.reached = std::max(view.reached, view.running);
            // A new number reached is watched afresh.
            if (climbed)
                break;
        }
        QVERIFY(view.running <= cores);
        // Noted before files are taken away again, so the number compared at the end is the one
        // after the last decision.
        at_end = view.running;
        // Files end between watches.
        view.running = std::max(1, view.running - ending);
    }
    // The number in the message is the one running at the end, without which a failure would only
    // say that it lies outside the range.
    QVERIFY2(at_end >= least && at_end <= most, qPrintable(QString::number(at_end)));
}

// A file that is being copied grows, so it is taken only when its size has stayed the same for the
// settle time. The clock starts at the look that first saw the present size. Once taken, a file is
// left alone until it changes or disappears.
void MediaPolicyTest::watch_takes_a_file_once_it_settles_data()
{
    // Each look: "seconds name=size ... -> taken ...". A file's time does
    // not move in these: only its size, as a copy's does.
    QTest::addColumn<int>("settle");
    QTest::addColumn<QStringList>("looks");
    // 59 s are too short and 60 are enough. At 120 and 900 the file is still there unchanged and
    // must not be handed out again.
    QTest::newRow("taken once settled, and once only")
        << 60 << QStringList{"0 a=1 ->", "59 a=1 ->", "60 a=1 -> a", "120 a=1 ->", "900 a=1 ->"};
    // The size changes at 30 and at 60, and each change starts the clock afresh. The 60 s count
    // from the last one, so the file is ready at 120 and not at 60.
    QTest::newRow("a copy under way waits until it stops growing")
        << 60 << QStringList{"0 a=1 ->", "30 a=2 ->", "60 a=3 ->", "119 a=3 ->", "120 a=3 -> a"};
    QTest::newRow("changed after it was taken (or failed): taken again")
        << 60 << QStringList{"0 a=1 ->", "60 a=1 -> a", "70 a=2 ->", "129 a=2 ->", "130 a=2 -> a"};
    // The file is not in the list at 70 and is forgotten with that. When it returns it has the
    // same size as before, yet it has to settle and is taken as a new one.
    QTest::newRow("gone, then back: new again")
        << 60 << QStringList{"0 a=1 ->", "60 a=1 -> a", "70 ->", "80 a=1 ->", "140 a=1 -> a"};
    // With a settle time of 0 the first look is enough. Two files that are ready together come in
    // the order they were listed, b before a, and are not sorted.
    QTest::newRow("no settle time: taken at the first look, in listing order")
        << 0 << QStringList{"0 b=1 a=1 -> b a", "1 b=1 a=1 ->", "2 b=1 a=1 c=1 -> c"};
    QTest::newRow("each file by its own clock")
        << 60 << QStringList{"0 a=1 ->", "30 a=1 b=1 ->", "60 a=1 b=1 -> a", "90 a=1 b=1 -> b"};
}

// One list is carried through the looks of a row, as the program does with a folder. The times are
// in seconds in the rows and in milliseconds for the list.
void MediaPolicyTest::watch_takes_a_file_once_it_settles()
{
    QFETCH(int, settle);
    QFETCH(QStringList, looks);
    WatchList list(settle * 1000);
    for (const QString &look : std::as_const(looks)) {
        // The part before the arrow holds the time first and then the files; the part after it,
        // the names taken. An empty folder leaves just the time, and mid(1) is then empty.
        const QStringList seen = look.section(QStringLiteral(" ->"), 0, 0).split(' ', Qt::SkipEmptyParts);
        const QString expected = look.section(QStringLiteral("->"), 1).trimmed();
        QList<SeenFile> files;
        for (const QString &file : seen.mid(1))
            files.append({Path::from_text(file.section('=', 0, 0)), {file.section('=', 1).toLongLong(), 0}});
        QStringList taken;
        // The names are joined in the order they are returned, so the comparison also covers the
        // order.
        for (const Path &name : list.look(files, seen[0].toLongLong() * 1000))
            taken << name.text();
        QVERIFY2(taken.join(' ') == expected, qPrintable(look + ": took " + taken.join(' ')));
    }
    // Only what the folder holds is kept.
    QCOMPARE(list.size(), qsizetype(looks.last().section(QStringLiteral(" ->"), 0, 0).count('=')));
}

// An output is written under a name that several sources can share: a.mkv and a.mp4 both lead to
// a_encoded.mp4. The list remembers which source wrote it for as long as that source is in the
// folder.
void MediaPolicyTest::watch_keeps_writers_while_their_sources_stay()
{
    WatchList list(60000);
    const Path a = Path::from_text("a.mkv"), b = Path::from_text("a.mp4"), output = Path::from_text("a_encoded.mp4");
    list.look({{a, {1, 0}}}, 0);
    // The next look is due when the waiting file settles, not later.
    QCOMPARE(list.next_settled(10000), std::optional<qint64>(60000));
    QCOMPARE(list.look({{a, {1, 0}}}, 60000), QList<Path>{a});
    // The one file has been taken and nothing else is waiting, so there is no time to wake up for.
    // A time in the past here would have the caller look again at once, without end.
    QCOMPARE(list.next_settled(60000), std::nullopt);
    // Told when the output is finished. From here on the list can answer whose it is, and the
    // second source cannot overwrite it.
    list.wrote(a, output);
    QCOMPARE(list.writer_of(output)->text(), QStringLiteral("a.mkv"));
    // Another source of the same output comes: the first still owns it.
    list.look({{a, {1, 0}}, {b, {1, 0}}}, 70000);
    QCOMPARE(list.writer_of(output)->text(), QStringLiteral("a.mkv"));
    // Its source gone, the output is nobody's.
    list.look({{b, {1, 0}}}, 80000);
    // a.mkv is missing from the last look, so its claim goes with it. b is still there, but it
    // never wrote the output and does not inherit it.
    QCOMPARE(list.writer_of(output), std::nullopt);
}

// Makes a main() with a QCoreApplication and no GUI, so the tests run on a machine without a
// display. The class is declared in this source file and not in a header, so its meta-object code
// has to be included after it.
QTEST_GUILESS_MAIN(MediaPolicyTest)
#include "test_media_policy.moc"

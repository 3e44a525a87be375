/*
 * Turns the program's arguments into a CliRequest, which holds either the options of a batch or a
 * text to print with its exit status. parse_cli declares the options to Qt's parser, answers help
 * and version, then checks the values one after another, and the first that does not fit ends the
 * call with a usage error. parse_shard and parse_seconds only say whether a text fits, by an empty
 * optional, and leave the wording of the error to parse_cli. Nothing is printed here, and no state
 * is kept between calls.
 */
#include "cli_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace kestrova {

// Splits at the slash and takes the pair only if both halves are whole numbers in range. The shard
// counts from 1, so "5/5" is the last of five and "0/5" is refused.
std::optional<std::pair<int, int>> parse_shard(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    // "2" splits into one part and "1/2/3" into three. "2/" does give two parts, but its empty
    // second half fails as a number below.
    if (parts.size() != 2)
        return std::nullopt;
    bool shard_ok = false;
    bool shards_ok = false;
    const int shard = parts[0].toInt(&shard_ok);
    const int shards = parts[1].toInt(&shards_ok);
    // The ok flags come first because a failed toInt gives 0, which says nothing about what was
    // typed. "6/5" passes both flags and falls at the last test.
    if (!shard_ok || !shards_ok || shards < 1 || shard < 1 || shard > shards)
        return std::nullopt;
    return std::pair{shard, shards};
}

// Reads seconds, fractions included, and gives whole milliseconds, the unit in which CliOptions
// and BatchOptions keep their waits.
std::optional<qint64> parse_seconds(const QString &text, bool zero_ok)
{
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    // A week is more than any copy takes to settle or any poll should wait.
    if (!ok || !(seconds >= 0) || seconds > 7 * 24 * 3600 || (!zero_ok && seconds * 1000 < 1))
        return std::nullopt;
    // Adding a half before the cast rounds to the nearest millisecond, where the cast alone would
    // cut: 0.0126 becomes 12.6, then 13.1, then 13.
    return qint64(seconds * 1000 + 0.5);
}

// The order of the checks decides which answer the user gets: the parser's own errors, then help,
// version, the number of folders, and each option's value. Options are filled as the checks pass,
// but they reach the caller only from the last line, so a half-filled set is never returned.
CliRequest parse_cli(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::
            translate("kestrova-cli",
                      "Re-encodes every video file of INPUT_FOLDER (with -r, of its subfolders too) into an MP4\n"
                      "file in OUTPUT_FOLDER that plays on televisions and computers, as the Kestrova window does."));
    // A word after a single dash is one long option: "-max 720" means "--max 720". It also means
    // short options cannot be bundled, as "-rq" is looked up as an option named "rq".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The "1080|720" is only what the help shows as the value's name. The parser takes any text
    // here, and the check on the value comes further down.
    const QCommandLineOption
        max({QStringLiteral("m"), QStringLiteral("max")},
            QCoreApplication::translate("kestrova-cli",
                                        "The most lines the shorter side keeps: 1080 (the default) or 720."),
            QStringLiteral("1080|720"), QStringLiteral("1080"));
    const QCommandLineOption
        skip_done(QStringLiteral("skip-done"),
                  QCoreApplication::translate("kestrova-cli",
                                              "Leave out a source whose output is already complete and "
                                              "made from it as it is now, for the same maximum (its time, "
                                              "stamp and length)."));
    const QCommandLineOption
        shard(QStringLiteral("shard"),
              QCoreApplication::translate("kestrova-cli",
                                          "Take only the sources whose names fall to shard K of N, so that N "
                                          "machines or processes share one folder."),
              QStringLiteral("K/N"));
    const QCommandLineOption
        recursive({QStringLiteral("r"), QStringLiteral("recursive")},
                  QCoreApplication::translate("kestrova-cli",
                                              "Take the subfolders too (not hidden ones, nor links to "
                                              "folders), each output in the same subfolder of OUTPUT_FOLDER."));
    const QCommandLineOption
        copy_playable(QStringLiteral("copy-playable"),
                      QCoreApplication::translate("kestrova-cli",
                                                  "Copy video that already plays on a TV (H.264 at a level TVs "
                                                  "decode, 8-bit 4:2:0, SDR, within the maximum) as it is, "
                                                  "rather than encode it again; AAC sound too."));
    const QCommandLineOption
        watch(QStringLiteral("watch"),
              QCoreApplication::translate("kestrova-cli",
                                          "Keep going once the folder is done: encode each new or changed "
                                          "video file once it has stopped changing, until stopped (Ctrl+C, "
                                          "SIGTERM). Files already converted are left out, as with "
                                          "--skip-done."));
    // The default given here is what value() returns when the option is absent, so the same
    // parsing below serves both cases. Only isSet() tells whether the user typed it.
    const QCommandLineOption
        settle(QStringLiteral("settle"),
               QCoreApplication::translate("kestrova-cli",
                                           "With --watch: how long a file must stay unchanged before it is "
                                           "taken (default 60), so that a copy under way is never taken "
                                           "half-written."),
               QStringLiteral("SECONDS"), QStringLiteral("60"));
    const QCommandLineOption
        poll(QStringLiteral("poll"),
             QCoreApplication::translate("kestrova-cli",
                                         "With --watch: how often the folder is looked at (default 30); "
                                         "network drives send no word of changes."),
             QStringLiteral("SECONDS"), QStringLiteral("30"));
    // No default value: without this option, when_done keeps the Nothing that CliOptions starts
    // with.
    const QCommandLineOption
        when_done(QStringLiteral("when-done"),
                  QCoreApplication::translate("kestrova-cli",
                                              "Once the batch has ended by itself (not stopped), put the "
                                              "machine to sleep or shut it down, after a countdown on "
                                              "standard error that Ctrl+C cancels."),
                  QStringLiteral("sleep|shutdown"));
    const QCommandLineOption
        when_done_after(QStringLiteral("when-done-after"),
                        QCoreApplication::translate("kestrova-cli", "With --when-done: the countdown (default 60)."),
                        QStringLiteral("SECONDS"), QStringLiteral("60"));
    const QCommandLineOption
        jobs(QStringLiteral("jobs"),
             QCoreApplication::translate("kestrova-cli",
                                         "How many files are encoded at once: auto (the default) starts "
                                         "another while the processors have time to spare and memory "
                                         "for it; 1 is one after another."),
             QStringLiteral("N|auto"), QStringLiteral("auto"));
    const QCommandLineOption
        json(QStringLiteral("json"),
             QCoreApplication::translate("kestrova-cli",
                                         "Write one JSON object a line, for schedulers and dashboards."));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QCoreApplication::translate("kestrova-cli",
                                                               "Say nothing while the batch runs: only its summary."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("kestrova-cli", "Show this help."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("kestrova-cli", "Show the version."));
    // An option left out of this list would be unknown to parse(). The help lists them in this
    // order.
    parser.addOptions({max, recursive, skip_done, copy_playable, shard, watch, settle, poll, jobs, when_done,
                       when_done_after, json, quiet, help, version});
    // Positional arguments are declared for the help text only; parse() does not count them, so
    // their number is checked below.
    parser.addPositionalArgument(QStringLiteral("INPUT_FOLDER"),
                                 QCoreApplication::translate("kestrova-cli", "The folder of videos to encode."));
    parser.addPositionalArgument(QStringLiteral("OUTPUT_FOLDER"),
                                 QCoreApplication::translate("kestrova-cli",
                                                             "Where the MP4 files go (made if missing)."));

    //: %1 is one of the usage errors below; --help and kestrova-cli stay as they are
    const auto usage_error = [](const QString &message) {
        // No options and exit_usage: the caller has a text to print and no batch to run.
        return CliRequest{std::nullopt,
                          QCoreApplication::
                              translate("kestrova-cli",
                                        "kestrova-cli: %1\nTry 'kestrova-cli --help' for more information.")
                                  .arg(message),
                          exit_usage};
    };
    // parse(), unlike process(), neither prints nor exits, which leaves both to the caller. It
    // fails on an unknown option or a missing value, and does so before help is looked at: "--help
    // --nonsense" gives the error.
    if (!parser.parse(args))
        return usage_error(parser.errorText());
    // Help and version come before the folders are counted, so that they work without any.
    if (parser.isSet(help))
        return {std::nullopt,
                parser.helpText()
                    //: The end of kestrova-cli --help: lines of at most 80 characters
                    + QCoreApplication::
                        translate("kestrova-cli",
                                  "\n"
                                  "Exit status: 0 every file encoded, 1 some failed or the report could not be\n"
                                  "written, 2 bad usage or a folder that cannot be read, 3 ffmpeg or ffprobe not\n"
                                  "found, 130 interrupted (Ctrl+C; SIGTERM and SIGHUP stop it too, and it ends by\n"
                                  "the signal, as a shell expects; so does --watch, which runs until stopped).\n"),
                exit_all_encoded};
    if (parser.isSet(version))
        return {std::nullopt, QStringLiteral("kestrova-cli %1").arg(QCoreApplication::applicationVersion()),
                exit_all_encoded};

    CliOptions options;
    const QStringList folders = parser.positionalArguments();
    if (folders.size() != 2)
        return usage_error(
            folders.size() < 2
                ? QCoreApplication::translate("kestrova-cli", "an input folder and an output folder are needed")
                : QCoreApplication::translate("kestrova-cli", "only an input folder and an output folder are taken"));
    options.input = folders[0];
    options.output = folders[1];
    const QString maximum = parser.value(max);
    // Compared as text, so "0720" and "1080p" are refused, and toInt() below has only two texts it
    // can meet.
    if (maximum != QLatin1String("1080") && maximum != QLatin1String("720"))
        return usage_error(QCoreApplication::translate("kestrova-cli", "--max is 1080 or 720, not '%1'").arg(maximum));
    options.max_resolution = maximum.toInt();
    if (parser.isSet(shard)) {
        const auto parsed = parse_shard(parser.value(shard));
        if (!parsed)
            return usage_error(QCoreApplication::translate("kestrova-cli", "--shard is K/N with 1 <= K <= N, not '%1'")
                                   .arg(parser.value(shard)));
        options.batch.shard = parsed->first;
        options.batch.shards = parsed->second;
    }
    options.batch.watch = parser.isSet(watch);
    // Asks isSet() rather than the values, since both have defaults: "--settle 60" without --watch
    // is an error although it changes nothing.
    if ((parser.isSet(settle) || parser.isSet(poll)) && !options.batch.watch)
        return usage_error(QCoreApplication::translate("kestrova-cli", "--settle and --poll go with --watch"));
    // Runs without --watch too, on the default "60", which gives 60000. Zero is taken here, but
    // not for the poll below.
    const auto settle_ms = parse_seconds(parser.value(settle), true);
    if (!settle_ms)
        return usage_error(QCoreApplication::translate("kestrova-cli", "--settle is a number of seconds, not '%1'")
                               .arg(parser.value(settle)));
    const auto poll_ms = parse_seconds(parser.value(poll), false);
    if (!poll_ms)
        return usage_error(
            QCoreApplication::translate("kestrova-cli", "--poll is a number of seconds above 0, not '%1'")
                .arg(parser.value(poll)));
    options.batch.settle_ms = *settle_ms;
    options.batch.poll_ms = *poll_ms;
    // With "auto", batch.jobs keeps the value BatchOptions starts with.
    if (const QString value = parser.value(jobs); value != QLatin1String("auto")) {
        bool number = false;
        // A failed conversion writes 0 into the options, which goes no further, as the error
        // returned below carries none of them.
        options.batch.jobs = value.toInt(&number);
        if (!number || options.batch.jobs < 1 || options.batch.jobs > 1024)
            return usage_error(
                QCoreApplication::translate("kestrova-cli", "--jobs is auto or a number from 1 to 1024, not '%1'")
                    .arg(value));
    }
    if (parser.isSet(when_done)) {
        const auto choice = parse_when_done(parser.value(when_done));
        if (!choice)
            return usage_error(QCoreApplication::translate("kestrova-cli", "--when-done is sleep or shutdown, not '%1'")
                                   .arg(parser.value(when_done)));
        options.when_done = *choice;
    }
    // Must follow the reading of --when-done above, as it tests the parsed choice. The countdown
    // is for a batch that ends by itself, which a watch does not.
    if (options.when_done != WhenDone::Nothing && options.batch.watch)
        return usage_error(
            QCoreApplication::translate("kestrova-cli",
                                        "--when-done does not go with --watch, which runs until stopped"));
    if (parser.isSet(when_done_after) && !parser.isSet(when_done))
        return usage_error(QCoreApplication::translate("kestrova-cli", "--when-done-after goes with --when-done"));
    // Zero is taken. CliBatch rounds the wait up to whole seconds for its countdown, so 0.5 is
    // kept as 500 and counted as 1.
    const auto when_done_ms = parse_seconds(parser.value(when_done_after), true);
    if (!when_done_ms)
        return usage_error(
            QCoreApplication::translate("kestrova-cli", "--when-done-after is a number of seconds, not '%1'")
                .arg(parser.value(when_done_after)));
    options.when_done_ms = *when_done_ms;
    // Holds only what was typed: with --watch alone it stays false, and CliReport writes skip_done
    // as true in its batch_start event by itself.
    options.batch.skip_done = parser.isSet(skip_done);
    options.batch.recursive = parser.isSet(recursive);
    options.batch.copy_playable = parser.isSet(copy_playable);
    options.json = parser.isSet(json);
    options.quiet = parser.isSet(quiet);
    // The one return with options in it, which is how the caller knows there is a batch to run.
    return {options, QString(), exit_all_encoded};
}

} // namespace kestrova

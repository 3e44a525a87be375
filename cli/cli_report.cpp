#include "cli_report.h"

#include "batch/batch_run.h"
#include "batch/batch_summary.h"
#include "batch/output_names.h"
#include "tools/diagnostics.h"

#include "tools/ui_language.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cerrno>
#include <cmath>
#include <utility>

namespace kestrova {

namespace {

// JSON text cannot hold bytes that are not UTF-8: a name with such bytes
// reads with U+FFFD in "name", and its exact bytes follow in base64.
void add_exact_name(QJsonObject &event, const QByteArray &exact_name)
{
    // An empty exact_name means that the text in "name" already stands for the file, so no second
    // key is written.
    if (!exact_name.isEmpty())
        event.insert(QStringLiteral("name_bytes"), QString::fromLatin1(exact_name.toBase64()));
}

// Spells one byte as the shell's $'...' quoting reads it: by letter where there is one, otherwise
// as a backslash and three octal digits, so 0x1b becomes \033 and 0xff becomes \377.
QString escaped_byte(quint8 byte)
{
    switch (byte) {
    case '\a':
        return QStringLiteral("\\a");
    case '\b':
        return QStringLiteral("\\b");
    case '\t':
        return QStringLiteral("\\t");
    case '\n':
        return QStringLiteral("\\n");
    case '\v':
        return QStringLiteral("\\v");
    case '\f':
        return QStringLiteral("\\f");
    case '\r':
        return QStringLiteral("\\r");
    default:
        return QStringLiteral("\\%1").arg(uint(byte), 3, 8, QLatin1Char('0'));
    }
}

} // namespace

// A name without control characters or invalid bytes comes back unchanged, spaces and quotes
// included. Otherwise the whole name is quoted for a shell, in alternating runs: a, newline, b
// becomes 'a'$'\n''b', which can be pasted to reach the file and cannot move the cursor or break
// the line.
QString shown_name(const QString &name, const QByteArray &exact_name)
{
    const QByteArray bytes = exact_name.isEmpty() ? name.toUtf8() : exact_name;
    // Runs of plain characters and runs of bytes to spell out, in order.
    QString result, plain, spelled;
    bool quoted = false;
    // Inside single quotes a shell takes everything literally but the quote itself, so a quote
    // closes the run, is written as \' and opens it again: it's becomes 'it'\''s'.
    const auto flush_plain = [&] {
        if (!plain.isEmpty())
            result += QLatin1Char('\'') + plain.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
        plain.clear();
    };
    const auto flush_spelled = [&] {
        if (!spelled.isEmpty())
            result += QStringLiteral("$'") + spelled + QLatin1Char('\'');
        spelled.clear();
    };
    for (qsizetype at = 0; at < bytes.size();) {
        // A length of 0 stands for a byte that begins no valid UTF-8 sequence. That byte is
        // spelled out alone and the loop moves on by one, so it always advances.
        const int length = utf8_sequence_length(bytes, at);
        const QString character = length > 0 ? QString::fromUtf8(bytes.mid(at, length)) : QString();
        const char16_t u = character.isEmpty() ? 0 : character.at(0).unicode();
        // Besides the ASCII controls and DEL this catches U+0080 to U+009F, which some terminals
        // obey as well. A character beyond U+FFFF is judged by its first surrogate, which lies
        // outside these ranges.
        const bool control = length == 0 || u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f);
        if (control) {
            quoted = true;
            flush_plain();
            // Each byte of the character is spelled, not its code point: U+0085 is the bytes c2 85
            // and becomes \302\205.
            for (int i = 0; i < std::max(length, 1); ++i)
                spelled += escaped_byte(quint8(bytes[at + i]));
            at += std::max(length, 1);
        } else {
            flush_spelled();
            plain += character;
            at += length;
        }
    }
    if (!quoted)
        return name;
    // Each branch of the loop flushes the other kind of run before adding to its own, so at most
    // one of the two still holds text here.
    flush_plain();
    flush_spelled();
    return result;
}

// Splits before escaping, so that the line breaks of the text stay real ones and only the controls
// within a line are handed to escape_controls.
QString shown_lines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = escape_controls(line);
    return lines.join(QLatin1Char('\n'));
}

namespace {

// These words are the "outcome" values of the JSON file_end event, so programs reading the stream
// depend on them.
QString result_name(BatchDisplay::FileResult result)
{
    switch (result) {
    case BatchDisplay::FileResult::Encoded:
        return QStringLiteral("encoded");
    case BatchDisplay::FileResult::Failed:
        return QStringLiteral("failed");
    case BatchDisplay::FileResult::AlreadyDone:
        return QStringLiteral("already_done");
    case BatchDisplay::FileResult::Stopped:
        return QStringLiteral("stopped");
    }
    return {};
}

// A count or a percentage in the plain report, in the locale's digits
// (Arabic-Indic under most Arabic locales). No group separators: "1234/2000"
// is a position in a list, and reads the same in every language.
QString plain_number(int n)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(n);
}

// A progress report at most this often in JSON: dashboards want a pulse,
// not a flood.
constexpr qint64 json_progress_ms = 500;

} // namespace

// The result is always width + 2 characters long. 33 percent of 20 is 6.6, rounded to 7 '#' and 13
// '-'. The bounds keep both repeat counts from going negative when percent is below 0 or above
// 100.
QString text_bar(double percent, int width)
{
    const int filled = qBound(0, int(std::lround(percent / 100.0 * width)), width);
    return QLatin1Char('[') + QString(filled, QLatin1Char('#')) + QString(width - filled, QLatin1Char('-'))
           + QLatin1Char(']');
}

QString live_line(int number, int total, const QString &name, int percent, int overall_percent,
                  const QString &time_left, int columns)
{
    const QString head = QStringLiteral("[%1/%2] ").arg(plain_number(number), plain_number(total));
    //: The live line on a terminal, after "[3/10] name": %1 is the bar, %2 the file's percentage, %3 the batch's
    QString tail = QCoreApplication::translate("kestrova-cli", " %1 %2%  %3% done")
                       .arg(text_bar(percent, 20))
                       .arg(plain_number(percent), 3)
                       .arg(plain_number(overall_percent));
    if (!time_left.isEmpty())
        tail += QStringLiteral(", ") + time_left;
    // The name gives way first; what is left of it keeps its start.
    const int room = qMax(8, columns - 1 - int(head.size()) - int(tail.size()));
    QString shown = name;
    if (shown.size() > room)
        shown = shown.left(room - 1) + QChar(0x2026);
    return (head + shown + tail).left(qMax(1, columns - 1));
}

QString live_line(const QList<LiveFile> &files, int total, int overall_percent, const QString &time_left, int columns)
{
    QList<LiveFile> named = files;
    for (LiveFile &file : named) {
        if (file.copying)
            //: The live line's name of a file whose picture is copied as it is, not encoded: %1 is its name
            file.name = QCoreApplication::translate("kestrova-cli", "Copying %1").arg(file.name);
    }
    if (named.size() == 1) {
        const LiveFile &file = named.first();
        return live_line(file.number, total, file.name, file.percent, overall_percent, time_left, columns);
    }
    QString tail = QStringLiteral(" %1% done").arg(overall_percent);
    if (!time_left.isEmpty())
        tail += QStringLiteral(", ") + time_left;
    QStringList heads, ends;
    int fixed = int(tail.size());
    for (const LiveFile &file : named) {
        heads << QStringLiteral("[%1/%2] ").arg(file.number).arg(total);
        ends << QStringLiteral(" %1% ").arg(file.percent);
        fixed += int(heads.last().size() + ends.last().size());
    }
    // The names give way first, evenly; what is left of each keeps its start.
    const int room = qMax(4, (columns - 1 - fixed) / int(named.size()));
    QString line;
    for (qsizetype k = 0; k < named.size(); ++k) {
        QString shown = named[k].name;
        if (shown.size() > room)
            shown = shown.left(room - 1) + QChar(0x2026);
        line += heads[k] + shown + ends[k];
    }
    return (line + tail.mid(1)).left(qMax(1, columns - 1));
}

CliReport::CliReport(const CliOptions &options, BatchDisplay &display, std::FILE *out, bool terminal)
    : options_(options)
    , out_(out)
    , terminal_(terminal && !options.json)
{
    connect(&display, &BatchDisplay::batch_started, this, &CliReport::batch_started);
    connect(&display, &BatchDisplay::file_started, this, &CliReport::file_started);
    connect(&display, &BatchDisplay::file_progressed, this, &CliReport::file_progress);
    connect(&display, &BatchDisplay::overall_changed, this, &CliReport::overall);
    connect(&display, &BatchDisplay::file_finished, this, &CliReport::file_finished);
    connect(&display, &BatchDisplay::file_planned, this, &CliReport::file_planned);
}

// Flushes after every text, so that a reader on a pipe gets each line at once and a failure shows
// at the write that caused it. After the first failure later calls do nothing, and stream_closed
// is emitted once.
void CliReport::write(const QString &text)
{
    if (closed_)
        return;
    // UTF-8 everywhere, as docs/cli-json.md promises: on Windows too, where
    // the local code page would turn most names into question marks.
    const QByteArray bytes = text.toUtf8();
    // A pipe whose reader has gone fails here (SIGPIPE is ignored), as
    // does a full disk under a redirected log.
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out_) != size_t(bytes.size())
        || std::fflush(out_) != 0) {
        // errno was zeroed before the write, so a value here belongs to this failure; EIO stands
        // in when the library set none.
        write_error_ = errno != 0 ? errno : EIO;
        // Set before the signal goes out, so that a slot which leads back into write() returns at
        // once.
        closed_ = true;
        std::clearerr(out_);
        emit stream_closed();
    }
}

void CliReport::json(const QJsonObject &object)
{
    // Compact JSON has no line breaks, and those inside strings are escaped, so one object is
    // exactly one line.
    write(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
}

void CliReport::clear_live_line()
{
    // exchange resets the flag as it reads it, so the line is erased once and nothing is written
    // when none is shown.
    if (std::exchange(live_shown_, false))
        write(QStringLiteral("\r\x1b[K"));
}

void CliReport::draw_live_line()
{
    if (!terminal_ || options_.quiet || running_.empty())
        return;
    const int columns = qEnvironmentVariableIntValue("COLUMNS") > 0 ? qEnvironmentVariableIntValue("COLUMNS") : 80;
    QList<LiveFile> files;
    for (const auto &[number, file] : running_) {
        files.append(file.live);
        files.last().copying = file.video == QLatin1String("copied");
    }
    write(QStringLiteral("\r\x1b[K") + live_line(files, total_, int(std::floor(overall_ * 100)), time_left_, columns));
    live_shown_ = true;
}

void CliReport::batch_started(int files)
{
    total_ = files;
    if (options_.json) {
        QJsonObject start{{QStringLiteral("event"), QStringLiteral("batch_start")},
                          {QStringLiteral("input"), options_.input},
                          {QStringLiteral("output"), options_.output},
                          {QStringLiteral("max"), options_.max_resolution},
                          {QStringLiteral("files"), files},
                          {QStringLiteral("skip_done"), options_.batch.skip_done},
                          {QStringLiteral("recursive"), options_.batch.recursive},
                          {QStringLiteral("copy_playable"), options_.batch.copy_playable}};
        if (options_.batch.watch) {
            // The files come as they settle: "files" is 0 at the start.
            start.insert(QStringLiteral("watch"), true);
            start.insert(QStringLiteral("settle"), double(options_.batch.settle_ms) / 1000);
            start.insert(QStringLiteral("poll"), double(options_.batch.poll_ms) / 1000);
            start.insert(QStringLiteral("skip_done"), true);
        }
        if (options_.batch.shards > 1)
            start.insert(QStringLiteral("shard"),
                         QStringLiteral("%1/%2").arg(options_.batch.shard).arg(options_.batch.shards));
        json(start);
    }
}

void CliReport::file_started(int number, int total, const QString &name, const QByteArray &exact_name)
{
    total_ = total;
    running_[number] = {{number, shown_name(name, exact_name), 0}, {}, {}};
    if (options_.json) {
        QJsonObject event{{QStringLiteral("event"), QStringLiteral("file_start")},
                          {QStringLiteral("number"), number},
                          {QStringLiteral("total"), total},
                          {QStringLiteral("name"), name}};
        add_exact_name(event, exact_name);
        json(event);
    } else if (terminal_) {
        draw_live_line();
    } else if (!options_.quiet) {
        //: The report: file %1 of %2 begins; %3 is its name
        write(QCoreApplication::translate("kestrova-cli", "Encoding %1/%2: %3")
                  .arg(plain_number(number))
                  .arg(plain_number(total))
                  .arg(embedded_name(running_[number].live.name))
              + QLatin1Char('\n'));
    }
}

void CliReport::file_progress(int number, int value)
{
    // 0 is the display's reset as a file ends; no file reports it.
    const auto file = running_.find(number);
    if (file == running_.end() || value == 0)
        return;
    file->second.live.percent = value;
    if (options_.json && !options_.quiet) {
        QElapsedTimer &since = file->second.since_progress;
        if (since.isValid() && since.elapsed() < json_progress_ms)
            return;
        since.start();
        QJsonObject event{{QStringLiteral("event"), QStringLiteral("progress")},
                          {QStringLiteral("number"), number},
                          {QStringLiteral("percent"), value},
                          {QStringLiteral("overall"), std::round(overall_ * 1000) / 1000},
                          {QStringLiteral("time_left"), time_left_}};
        if (!file->second.video.isEmpty())
            event.insert(QStringLiteral("video"), file->second.video);
        json(event);
    } else {
        draw_live_line();
    }
}

void CliReport::overall(double fraction, const QString &time_left)
{
    // JSON gets no event of its own for this; the values go out with the next progress event.
    overall_ = fraction;
    time_left_ = time_left;
    draw_live_line();
}

void CliReport::file_planned(int number, bool copied)
{
    const auto file = running_.find(number);
    if (file == running_.end())
        return;
    file->second.video = copied ? QStringLiteral("copied") : QStringLiteral("encoded");
    if (terminal_) {
        draw_live_line();
    } else if (copied && !options_.json && !options_.quiet) {
        //: The report: file %1 of %2, named %3, already plays on a TV: its picture is copied, not encoded
        write(QCoreApplication::translate("kestrova-cli", "Copying %1/%2: %3")
                  .arg(plain_number(number))
                  .arg(plain_number(total_))
                  .arg(embedded_name(file->second.live.name))
              + QLatin1Char('\n'));
    }
}

void CliReport::file_finished(int number, const QString &name, BatchDisplay::FileResult result, const QString &problem,
                              const QByteArray &exact_name)
{
    QString video;
    if (const auto file = running_.find(number); file != running_.end())
        video = file->second.video;
    const bool copied = video == QLatin1String("copied");
    running_.erase(number); // no live line for it any more
    const QString shown = shown_name(name, exact_name);
    if (result == BatchDisplay::FileResult::Stopped)
        stopped_file_ = shown;
    if (options_.json) {
        QJsonObject event{{QStringLiteral("event"), QStringLiteral("file_end")},
                          {QStringLiteral("number"), number},
                          {QStringLiteral("name"), name},
                          {QStringLiteral("outcome"), result_name(result)},
                          {QStringLiteral("reason"), problem}};
        if (!video.isEmpty())
            event.insert(QStringLiteral("video"), video);
        add_exact_name(event, exact_name);
        json(event);
        return;
    }
    clear_live_line();
    if (options_.quiet)
        return;
    QString line;
    switch (result) {
    case BatchDisplay::FileResult::Encoded:
        if (copied)
            //: The report: file %1 of %2, named %3, is done, its picture copied as it was
            line = QCoreApplication::translate("kestrova-cli", "Copied %1/%2: %3");
        else
            //: The report: file %1 of %2, named %3, is encoded
            line = QCoreApplication::translate("kestrova-cli", "Encoded %1/%2: %3");
        line = line.arg(plain_number(number)).arg(plain_number(total_)).arg(embedded_name(shown));
        if (!problem.isEmpty()) {
            //: After "Encoded 1/2: name": %1 is a warning about the output
            line += QCoreApplication::translate("kestrova-cli", " (%1)").arg(escape_controls(problem));
        }
        break;
    case BatchDisplay::FileResult::Failed:
        //: The report: file %1 of %2, named %3, failed; %4 is why
        line = QCoreApplication::translate("kestrova-cli", "Failed %1/%2: %3: %4")
                   .arg(plain_number(number))
                   .arg(plain_number(total_))
                   .arg(embedded_name(shown), escape_controls(problem));
        break;
    case BatchDisplay::FileResult::AlreadyDone:
        //: The report: file %1 of %2, named %3, has an output an earlier run finished, kept as it is
        line = QCoreApplication::translate("kestrova-cli", "Already done %1/%2: %3")
                   .arg(plain_number(number))
                   .arg(plain_number(total_))
                   .arg(embedded_name(shown));
        break;
    case BatchDisplay::FileResult::Stopped:
        //: The report: file %1 of %2, named %3, was cut short by a stop
        line = QCoreApplication::translate("kestrova-cli", "Stopped %1/%2: %3")
                   .arg(plain_number(number))
                   .arg(plain_number(total_))
                   .arg(embedded_name(shown));
        break;
    }
    write(line + QLatin1Char('\n'));
    // The files still running, if several ran at once.
    draw_live_line();
}

int CliReport::finish(const BatchSummary &summary, bool interrupted)
{
    clear_live_line();
    int status = exit_all_encoded;
    QString outcome = QStringLiteral("complete");
    if (summary.outcome == BatchDisplay::Outcome::CouldNotStart) {
        status = exit_usage;
        outcome = QStringLiteral("unreadable");
    } else if (interrupted) {
        status = exit_interrupted;
        outcome = QStringLiteral("interrupted");
    } else if (summary.outcome == BatchDisplay::Outcome::Stopped) {
        status = exit_interrupted;
        outcome = QStringLiteral("stopped");
    } else if (summary.outcome == BatchDisplay::Outcome::NothingToDo) {
        outcome = QStringLiteral("no_videos");
    } else if (summary.failed > 0) {
        status = exit_some_failed;
    }
    if (options_.json) {
        json({{QStringLiteral("event"), QStringLiteral("batch_end")},
              {QStringLiteral("outcome"), outcome},
              {QStringLiteral("encoded"), summary.encoded},
              {QStringLiteral("failed"), summary.failed},
              {QStringLiteral("already_done"), summary.already_done},
              {QStringLiteral("copied"), summary.copied},
              {QStringLiteral("message"), closing_text(summary)},
              {QStringLiteral("exit_status"), status}});
        return status;
    }
    if (summary.outcome == BatchDisplay::Outcome::CouldNotStart)
        return status; // the batch's own line on standard error has said why
    // The closing box, as the window shows it, and each file that failed
    // or came out with a warning, with its reason.
    // Every name in it shown safely: the files' quoted as in the lines
    // above, the output folder's too, control characters elsewhere spelled.
    QString summary_text = closing_text(
                               summary, [](const QString &folder) { return shown_name(folder); }, escape_controls)
                           + QLatin1Char('\n');
    if (!summary.details.isEmpty()) {
        //: The heading of the report's list of files that failed or came out with a warning
        summary_text += QLatin1Char('\n') + QCoreApplication::translate("kestrova-cli", "Failures and warnings:")
                        + QLatin1Char('\n');
        // A file's line names it as the lines above do.
        for (const DetailLine &detail : summary.details)
            summary_text += QStringLiteral("  ")
                            + (detail.name.isEmpty() ? escape_controls(detail.text)
                                                     : shown_name(detail.name, detail.exact_name) + QStringLiteral(": ")
                                                           + escape_controls(detail.text))
                            + QLatin1Char('\n');
    }
    // What became of the file under way: cut short, or (the signal came
    // while it was being put in place, or between files) finished and kept.
    if (interrupted && !stopped_file_.isEmpty())
        summary_text += QLatin1Char('\n')
                        //: The report's end after Ctrl+C: %1 is the name of the file that was being encoded
                        + QCoreApplication::translate("kestrova-cli", "Interrupted: %1 was stopped and left no output.")
                              .arg(embedded_name(stopped_file_))
                        + QLatin1Char('\n');
    else if (interrupted)
        summary_text +=
            QLatin1Char('\n')
            + QCoreApplication::translate("kestrova-cli",
                                          "Interrupted: no file was cut short; every file finished is kept.")
            + QLatin1Char('\n');
    write((options_.quiet ? QString() : QStringLiteral("\n")) + summary_text);
    return status;
}

} // namespace kestrova

#pragma once

#include "batch/batch_state.h"
#include "batch/batch_summary.h"
#include "cli_options.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdio>
#include <map>

// What kestrova-cli writes while a batch runs and when it ends, from the
// same display requests the window carries out:
// - on a terminal, one live line for the running file (its name, a bar,
//   its percent, the batch's share and the time left), or for each of the
//   files running at once (name and percent), redrawn in place, and one
//   line as each file ends;
// - elsewhere (a pipe, a log file), plain lines, one per event, with no
//   escape codes;
// - with --json, one JSON object a line (docs/cli-json.md);
// - and last the closing box's counts with each failure and warning.

namespace kestrova {

// "[#########-----------]" for a percentage, width characters inside.
QString text_bar(double percent, int width);

// The live line, cut to fit columns: "[3/10] clip.mkv [####------]  40%  ·  25% done, About 2 minutes left".
QString live_line(int number, int total, const QString &name, int percent, int overall_percent,
                  const QString &time_left, int columns);

// A file under way, as the live line shows it.
struct LiveFile {
    int number = 0;
    QString name;
    int percent = 0;
    bool copying = false; // its picture is copied as it is: "Copying name"
};
// The live line of several files encoded at once, cut to fit columns, each
// file with its own percentage: "[3/10] a.mkv 40%  [4/10] b.mkv 12%  25% done, About 2 minutes left";
// the names share what room there is. One file: live_line's own line.
QString live_line(const QList<LiveFile> &files, int total, int overall_percent, const QString &time_left, int columns);

// A name as plain output shows it: as it is, unless it holds control
// characters or bytes that are not UTF-8; then quoted as GNU ls quotes it,
// runs of such bytes spelled in $'...' and the rest in '...':
// "a\x1b[31m.mp4" -> 'a'$'\033''[31m.mp4'. So no byte of a name can move
// the cursor, retitle the terminal or hide itself, and the quoted form is
// the name's exact bytes to a shell. exact_name: the name's own bytes when
// its text is not exact, else nothing.
QString shown_name(const QString &name, const QByteArray &exact_name = {});

// Text of several lines with the control characters of each line spelled
// out (escape_controls), its line breaks kept.
QString shown_lines(const QString &text);

class CliReport : public QObject
{
    Q_OBJECT
public:
    // Reports on display, writing to out; terminal: out is a terminal.
    CliReport(const CliOptions &options, BatchDisplay &display, std::FILE *out, bool terminal);

    // The batch has ended: its summary written, and the exit status it
    // earns. interrupted: a signal stopped it.
    int finish(const BatchSummary &summary, bool interrupted);
    // Whether a write to out failed: its reader went away (`| head`), or
    // the drive under a redirected report is full or failing.
    bool closed() const { return closed_; }
    // The error of that write (errno): EPIPE when the reader went away.
    int write_error() const { return write_error_; }

signals:
    // The first write that failed: nobody reads the report any more.
    void stream_closed();

private:
    void batch_started(int files);
    void file_started(int number, int total, const QString &name, const QByteArray &exact_name);
    void file_progress(int number, int value);
    void overall(double fraction, const QString &time_left);
    void file_finished(int number, const QString &name, BatchDisplay::FileResult result, const QString &problem,
                       const QByteArray &exact_name);
    void file_planned(int number, bool copied);

    void write(const QString &text);
    void json(const QJsonObject &object);
    void draw_live_line();
    void clear_live_line();

    CliOptions options_;
    std::FILE *out_;
    bool terminal_;
    bool closed_ = false;
    int write_error_ = 0;
    bool live_shown_ = false;
    // The running files (several at once, by number) and the batch as last
    // told; each file's JSON progress is sent at most so often.
    struct Running {
        LiveFile live;
        QElapsedTimer since_progress;
        // With copying chosen, once planned: "copied" or "encoded".
        QString video;
    };
    std::map<int, Running> running_;
    int total_ = 0;
    double overall_ = 0;
    QString time_left_;
    QString stopped_file_; // the file a stop cut short, if any
};

} // namespace kestrova

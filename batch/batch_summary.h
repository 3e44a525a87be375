#pragma once

#include "batch_state.h"
#include "tools/failure.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// How a batch ended, as values: what the window's closing box, its desktop
// notice, the command line's summary, its JSON and its exit status are all
// made from. Nothing reads a box's words back for a count or an outcome.

namespace kestrova {

// One file of the batch, as it ended.
struct FileSummary {
    int number = 0; // from 1, in batch order
    QString name;   // for display, relative to the input folder
    // The name's own bytes when its text is not exact (a POSIX name that is
    // not UTF-8), else nothing.
    QByteArray exact_name;
    BatchDisplay::FileResult result = BatchDisplay::FileResult::Encoded;
    // Why it failed or was cut short; nothing for a file encoded or done.
    std::optional<Failure> failure;
    // What went wrong although it was encoded (a source that ends early).
    QString warning;
    // Its picture was copied as it was, not encoded.
    bool copied = false;
};

// A line of the closing box's details: of file number (from 1), named as
// the box shows it and by its own bytes, or of the batch itself (number 0,
// no name: a folder that could not be read, what was left out). Whoever
// shows a file's line another way (kestrova-cli quotes odd names) has the
// name and the text apart, so it never has to pick a line's words apart.
struct DetailLine {
    int number = 0;
    QString name;
    QByteArray exact_name;
    QString text;
    // As the box shows it: "clip.mkv: the reason", or the text alone.
    QString line() const { return name.isEmpty() ? text : name + QStringLiteral(": ") + text; }
};

struct BatchSummary {
    BatchDisplay::Outcome outcome = BatchDisplay::Outcome::Complete;
    int encoded = 0;
    int failed = 0; // stopped files too: the box counts every file begun
    int already_done = 0;
    int copied = 0; // of the encoded, those whose picture was copied
    // Every file begun, in batch order (a watch keeps the latest only).
    QList<FileSummary> files;
    // Long files whose finished pieces are kept: the next START goes on.
    QStringList can_resume;
    // The output folder as it was when the batch ended (it may be changed
    // mid-batch).
    QString output_folder;
    // The closing box's details: one line per file or folder the user
    // should hear about, in batch order.
    QList<DetailLine> details;
    // A batch that could not start: the input folder and the system's words.
    QString input_folder;
    QString unreadable;
};

// The closing box's title ("Complete!", "Stopped", ...), in the user's language.
QString closing_title(const BatchSummary &summary);
// Its kind: an error for a batch that could not start.
BatchDisplay::MessageKind closing_kind(const BatchSummary &summary);
// Its text. shown_folder and shown_name (each as it is when empty) show the
// output folder and the names of files that can resume, for a reader that
// must see them another way (kestrova-cli quotes what a terminal would
// take for its own).
QString closing_text(const BatchSummary &summary, const std::function<QString(const QString &)> &shown_folder = {},
                     const std::function<QString(const QString &)> &shown_name = {});
// Its details, one line each.
QString closing_details(const BatchSummary &summary);

} // namespace kestrova

Q_DECLARE_METATYPE(kestrova::BatchSummary)

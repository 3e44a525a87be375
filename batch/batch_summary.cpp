#include "batch_summary.h"

#include "batch_run.h"
#include "source_listing.h"
#include "tools/ui_language.h"

#include <QCoreApplication>

namespace kestrova {

namespace {

QString as_it_is(const std::function<QString(const QString &)> &shown, const QString &text)
{
    return shown ? shown(text) : text;
}

} // namespace

QString closing_title(const BatchSummary &summary)
{
    switch (summary.outcome) {
    case BatchDisplay::Outcome::Complete:
        //: The title of the closing box
        return QCoreApplication::translate("kestrova::BatchRun", "Complete!");
    case BatchDisplay::Outcome::Stopped:
        //: The title of the box after STOP
        return QCoreApplication::translate("kestrova::BatchRun", "Stopped");
    case BatchDisplay::Outcome::NothingToDo:
        //: The title of the box when the input folder holds no video
        return QCoreApplication::translate("kestrova::BatchRun", "No Videos Found");
    case BatchDisplay::Outcome::CouldNotStart:
        //: The title of the box when the input folder cannot be listed
        return QCoreApplication::translate("kestrova::BatchRun", "Cannot Read Input Folder");
    }
    return {};
}

BatchDisplay::MessageKind closing_kind(const BatchSummary &summary)
{
    return summary.outcome == BatchDisplay::Outcome::CouldNotStart ? BatchDisplay::MessageKind::Error
                                                                   : BatchDisplay::MessageKind::Information;
}

QString closing_text(const BatchSummary &summary, const std::function<QString(const QString &)> &shown_folder,
                     const std::function<QString(const QString &)> &shown_name)
{
    if (summary.outcome == BatchDisplay::Outcome::NothingToDo) {
        //: The box when the input folder holds no video: %1 is the list of file name endings (".mp4, .mov, ...")
        return QCoreApplication::translate("kestrova::BatchRun",
                                           "No supported video files found.\n\nSupported formats: %1")
            .arg(SUPPORTED.join(QStringLiteral(", ")));
    }
    if (summary.outcome == BatchDisplay::Outcome::CouldNotStart) {
        //: The box when the input folder cannot be listed: %1 is the folder, %2 the system's reason
        return QCoreApplication::translate("kestrova::BatchRun", "The input folder cannot be read:\n\n%1\n\n%2")
            .arg(embedded_name(summary.input_folder), summary.unreadable);
    }
    const bool stopped = summary.outcome == BatchDisplay::Outcome::Stopped;
    // Sources an earlier run finished are counted apart, and only where
    // they were looked for.
    //: A line of the closing box, under "Failed: %2": how many sources an earlier run had finished
    QString done_line = summary.already_done > 0
                            ? QCoreApplication::translate("kestrova::BatchRun", "\nAlready done: %1")
                                  .arg(summary.already_done)
                            : QString();
    if (summary.copied > 0)
        //: A line of the closing box, under "Failed: %2": how many of the files encoded had their picture
        //: copied as it was, since it already played on a TV
        done_line.prepend(
            QCoreApplication::translate("kestrova::BatchRun", "\nCopied as it was: %1").arg(summary.copied));
    // Long files stopped with pieces kept, which the next START goes on from.
    if (stopped) {
        for (const QString &file : summary.can_resume) {
            //: A line of the box after STOP, one per long file whose finished pieces are kept: the next START
            //: goes on from where it stopped; %1 is the file's name
            done_line += QCoreApplication::translate("kestrova::BatchRun", "\nCan resume: %1")
                             .arg(embedded_name(as_it_is(shown_name, file)));
        }
        //: The box after STOP: %1 files were encoded, %2 failed
        return QCoreApplication::translate("kestrova::BatchRun", "Encoding stopped.\n\nCompleted: %1\nFailed: %2")
                   .arg(summary.encoded)
                   .arg(summary.failed)
               + done_line;
    }
    //: The closing box: %1 files were encoded, %2 failed; %3 is an "Already done" line or nothing
    const QString counts =
        QCoreApplication::translate("kestrova::BatchRun",
                                    "All videos processed!\n\nSuccessfully encoded: %1\nFailed: %2%3")
            .arg(summary.encoded)
            .arg(summary.failed)
            .arg(done_line);
    return counts + QStringLiteral("\n\n") + output_folder_line(as_it_is(shown_folder, summary.output_folder));
}

QString closing_details(const BatchSummary &summary)
{
    QStringList lines;
    for (const DetailLine &detail : summary.details)
        lines.append(detail.line());
    return lines.join(QLatin1Char('\n'));
}

} // namespace kestrova

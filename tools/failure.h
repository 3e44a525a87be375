#pragma once

#include <QString>

// Why something did not come about: a kind the program decides by, and the
// reason in the user's words, which is only ever shown. Nothing compares the
// text: a reworded or translated reason changes no behaviour.

namespace kestrova {

struct Failure {
    enum class Kind {
        // STOP, a signal or the program closing cut it short: no fault of
        // the file's, and nothing to report as one.
        Stopped,
        // ffmpeg or ffprobe could not be started, or is not the tool.
        ToolMissing,
        // The tool ran and failed on this file; text says what it said.
        ToolFailed,
        // A folder or file could not be reached, read or written.
        Unreachable,
        // Another writer, or another output of this batch, holds the name.
        Clash,
        // The source cannot give an output (no picture, damaged, cut short).
        Source,
        // The output was made but is not whole, or could not be put in place;
        // or what an earlier run kept of it (its pieces) is not what it was.
        Output,
    };
    Kind kind = Kind::ToolFailed;
    QString text;

    bool stopped() const { return kind == Kind::Stopped; }
};

} // namespace kestrova

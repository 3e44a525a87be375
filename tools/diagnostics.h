#pragma once

#include <QString>

#include <functional>

// The program's few diagnostic lines: one line per failure, on standard
// output (or standard error for a folder that cannot be listed).

namespace kestrova {

// Output: a line for standard output. Error: one for standard error.
// Outcome: a line for standard output that tells how one file ended and
// why ("Error encoding a.mkv: ..."); a program with a report of its own on
// standard output tells that there, once, and drops these (see below).
enum class DiagnosticStream { Output, Error, Outcome };

void write_line(const QString &line, DiagnosticStream stream = DiagnosticStream::Output);

// Where the lines meant for standard output go: kestrova-cli keeps its
// standard output for its own report (or JSON), so they go to standard
// error there, or nowhere when it is asked to be quiet. Outcome lines go
// to standard output only (Standard): elsewhere the report says the same.
enum class OutputLines { Standard, ToError, Silent };
void set_output_lines(OutputLines where);

// Text with every control character (C0, DEL, C1) spelled as the octal
// escapes of its UTF-8 bytes ("\033"), so that no name in it can move a
// terminal's cursor or retitle its window.
QString escape_controls(const QString &text);

// Lets a test see every line as it is written; an empty function stops that.
void set_line_observer(std::function<void(const QString &)> observer);

} // namespace kestrova

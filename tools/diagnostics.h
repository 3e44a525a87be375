#pragma once

#include <QString>

#include <functional>

// The program's few diagnostic lines: one line per failure, on standard
// output (or standard error for a folder that cannot be listed).

namespace kestrova {

enum class DiagnosticStream { Output, Error };

void write_line(const QString &line, DiagnosticStream stream = DiagnosticStream::Output);

// Where the lines meant for standard output go: kestrova-cli keeps its
// standard output for its own report (or JSON), so they go to standard
// error there, or nowhere when it is asked to be quiet.
enum class OutputLines { Standard, ToError, Silent };
void set_output_lines(OutputLines where);

// Lets a test see every line as it is written; an empty function stops that.
void set_line_observer(std::function<void(const QString &)> observer);

} // namespace kestrova

#pragma once

#include <QString>

#include <functional>

// The program's few diagnostic lines: one line per failure, on standard
// output (or standard error for a folder that cannot be listed).

namespace kestrova {

enum class DiagnosticStream { Output, Error };

void write_line(const QString &line, DiagnosticStream stream = DiagnosticStream::Output);

// Lets a test see every line as it is written; an empty function stops that.
void set_line_observer(std::function<void(const QString &)> observer);

} // namespace kestrova

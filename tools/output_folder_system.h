#pragma once

#include "output_folder.h"
#include "path.h"

#include <QByteArray>
#include <QString>

// What the output folder's shared part (output_folder.cpp: the locks' rules)
// asks of each system's half (output_folder_posix.cpp, output_folder_win.cpp).
// Only those three files include it.

namespace kestrova::output_folder_system {

// A lock found under a name.
struct FoundLock {
    bool there = false;
    bool link = false; // not a file: never judged, never removed
    QByteArray contents;
    qint64 modified_ms = 0;
};

// Whether the process pid (running program, when the lock names it) still
// runs on this machine.
bool process_running(qint64 pid, const QString &program);
// What the name holds, without following a link.
FoundLock look_at_lock(const OutputFolder &folder, const Path &name);
// Removes a dead lock, if it is still the one judged dead and its writer
// does not hold it after all.
bool remove_if_unchanged(const OutputFolder &folder, const Path &name, const FoundLock &judged);

} // namespace kestrova::output_folder_system

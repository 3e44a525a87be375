#pragma once

#include "path.h"

#include <QString>

#include <functional>
#include <optional>

// What the program needs from the drives beyond reading and renaming: that
// a finished file reaches the disk before it becomes visible, and the
// system's own words for what failed. (What the batch does inside an output
// folder goes through its handle: output_folder.h.)

namespace kestrova {

// Writes a file's data and size to the drive (fsync, FlushFileBuffers), so
// that a power cut after a later rename cannot leave an empty or torn file
// under the new name. When it fails, what failed in plain words, to follow
// "the finished file": "could not be opened to write it to the drive
// (Access is denied.)".
std::optional<QString> flush_file(const Path &file);

#ifndef Q_OS_WIN
// The same for a file already open (its descriptor): the observer is told
// path, which names it for the record only.
std::optional<QString> flush_open_file(int descriptor, const Path &path);
// flush_folder for a folder already open (its descriptor), named path for
// the record only.
void flush_open_folder(int descriptor, const Path &path);
#endif

// Whether path is a symbolic link, or on Windows any reparse point (a
// junction too): a folder reached so may lead out of a tree, or round it.
bool is_link(const Path &path);

// Writes a folder's entries to the drive, so that a rename in it survives a
// power cut. Does nothing where the platform offers no such call (Windows
// commits the rename with the file's metadata).
void flush_folder(const Path &folder);

// Told of every flush, with the path flushed, before it happens: a test hook
// to see that the data is made durable before the rename that publishes it.
using FlushObserver = std::function<void(const Path &)>;
void set_flush_observer(FlushObserver observer);
// Tells the observer of a flush about to happen: each system's flushes
// call it first.
void tell_flush_observer(const Path &path);

// Moves a finished file onto its final name in one step, replacing an older
// file there; the reason in plain words when it cannot: on Windows an older
// output that a player holds open, one marked read-only, or a folder with
// the output's name each have their own.
std::optional<QString> replace_file(const Path &from, const Path &to);

// The longest file name, in the platform's units (bytes on POSIX, UTF-16 code
// units on Windows), that every drive the program meets accepts.
inline constexpr int name_limit = 255;

#ifdef Q_OS_WIN
// Windows' own words for an error code ("Access is denied."), with the code.
QString windows_error_text(unsigned long error);
#endif

} // namespace kestrova

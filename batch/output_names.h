#pragma once

#include "tools/path.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>

// Everything about what an output is called: its final name, the hidden name
// it is written under until complete, the lock that says whose that file is,
// and the guard that keeps a batch from writing over its own files.

namespace kestrova {

// What every output's name ends in.
inline constexpr std::string_view output_ending = "_encoded.mp4";

// "Clip.Final.MOV" -> "Clip.Final_encoded.mp4"; leading dots never start an
// extension, so ".mp4" -> ".mp4_encoded.mp4". Works on the name's own
// bytes, so an output keeps a source name that is not valid UTF-8.
Path output_name(const Path &name);

// The hidden name that stands for an output while it is being written,
// ending in ".part", so no batch takes it for a video. The file itself is
// written under this name inside the batch's private folder (in the
// output's own folder, so the final move is one rename on one file system);
// beside the output the name is that of the output's lock (see below) and
// of what earlier versions, which wrote there, may have left. A name that
// would pass the drive's limit (with room for the lock's ending) becomes a
// hash of the output's name, the same on every run so a later batch finds it.
Path temporary_output(const Path &output);

// The lock a program holds while it owns an output's temporary file (or its
// private folder): beside it, named after it.
Path output_lock(const Path &temporary);

// A folder as the file system tells folders apart: resolved through links.
std::filesystem::path folder_key(const Path &folder);

// A name's (or a relative path's) bytes, the same on every system: its own
// on POSIX, its UTF-8 form on Windows with "/" between folders.
QByteArray name_bytes(const Path &name);

// The length of the UTF-8 sequence that starts at bytes[at], or 0 when no
// valid one does (a byte that is not UTF-8, a sequence cut short).
int utf8_sequence_length(const QByteArray &bytes, qsizetype at);

// A name as a drive that ignores case compares it: two names are one file
// there when their keys are equal. The key is the name's bytes (name_bytes)
// in Unicode Normalization Form C, then Unicode's full case folding, then
// in Form C again, as UTF-8: "Ñu" and "ñu" are one, so are "Straße" and
// "STRASSE", and an "é" typed as one character and as "e" with a combining
// accent (macOS writes names so). Drives differ in how far they go (an ext4
// folder that ignores case folds fully, Windows and FAT compare upper-case
// forms letter by letter, some keep the two forms of "é" apart); this is
// the widest common rule, and the cost of going further than the drive is a
// rare refusal of two names it would have kept apart, never a file written
// over. Bytes that are not UTF-8 are kept as they are. The same on every
// machine and system: Unicode 14's tables, as Qt 6.4 holds them and the
// table of full foldings in output_names.cpp adds to them.
QByteArray caseless_name(const Path &name);

// Keeps a batch from destroying its own files: an output may not land on a
// source of the batch, nor on an output an earlier file of the batch wrote
// ("clip.mp4" and "clip.mkv" both make "clip_encoded.mp4"). Two names are
// the same file when the drive says so: on a FAT stick "Clip_encoded.mp4"
// and "clip_encoded.mp4" are one file, on an ext4 disk two.
class OutputGuard
{
public:
    // Whether a folder's drive takes names differing only in case for one
    // file; nothing when it cannot tell (the folder cannot be written to).
    using IgnoresCase = std::function<std::optional<bool>(const Path &folder)>;

    // names: the batch's sources, relative to input_folder (in it, or in
    // its subfolders). The drive is asked about output folders only, once
    // each per batch, and only when a name is claimed there.
    OutputGuard(const Path &input_folder, const QList<Path> &names, IgnoresCase ignores_case);

    // Why output_path must not be written, or nothing: the name is then
    // taken for this file until it is released. The drive is asked through
    // asked when given (the file under way, which can look at its own
    // folder), else through the guard's own.
    std::optional<QString> claim(const Path &output_path, const IgnoresCase &asked = {});
    // The file that claimed output_path failed and wrote nothing there: a
    // later file of the batch may have the name.
    void release(const Path &output_path, const IgnoresCase &asked = {});

private:
    struct Key {
        std::filesystem::path folder;
        std::filesystem::path name; // case-folded where the folder's drive ignores case
    };
    Key key(const Path &path, const IgnoresCase &asked);
    bool ignores_case(const std::filesystem::path &folder, const IgnoresCase &asked);

    IgnoresCase ask_;
    Path input_folder_;
    QList<Path> source_names_;
    // The sources' names by the folder they are in, made on the first claim;
    // and, for each folder an output lands in, those names as its drive
    // compares them, made on the first claim there.
    std::optional<std::map<std::filesystem::path, QList<Path>>> source_folders_;
    std::map<std::filesystem::path, std::set<std::filesystem::path>> sources_;
    // Names claimed, by folder: a batch of 10,000 files into one folder
    // keeps the folder's path once, not once a file.
    std::map<std::filesystem::path, std::set<std::filesystem::path>> outputs_;
    std::map<std::filesystem::path, bool> ignores_case_;
};

} // namespace kestrova

#pragma once

#include "tools/expected.h"
#include "tools/path.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which entries of the input folder a batch takes: the names taken as
// video, a folder and its tree listed, a shard's share, and where each
// source's output goes.

namespace kestrova {

class BatchDisplay;
struct BatchOptions;

// Name endings taken as video, in the order the "No Videos Found" box lists them.
inline const QStringList SUPPORTED = {
    QStringLiteral(".mp4"), QStringLiteral(".mov"), QStringLiteral(".mkv"), QStringLiteral(".avi"),
    QStringLiteral(".m4v"), QStringLiteral(".flv"), QStringLiteral(".wmv"), QStringLiteral(".webm"),
};

bool is_supported(const QString &name);

// The hash that decides a source's shard, the same on every machine, system
// and run: 64-bit FNV-1a of caseless_name (output_names.h) of the source's
// output path relative to the input folder ("Season 1/e01_encoded.mp4"),
// then MurmurHash3's 64-bit finaliser (fmix64) so that names differing in
// one character spread evenly.
quint64 shard_hash(const Path &source);
// Whether name is one of shard's (1 to shards) sources: shard_hash modulo
// shards, plus 1. The hash of its output's name, not its place in the
// listing, decides, so machines listing a folder in different orders still
// agree, and two sources that would write one output ("clip.mp4",
// "Clip.mkv", "ñu.mov" and "Ñu.mkv": one file on a drive that ignores
// case) fall to one shard, where the output guard refuses the second with
// its reason.
bool in_shard(const Path &name, int shard, int shards);

// The entry names of a folder in listing order (hidden ones too), or the
// reason it could not be listed.
struct FolderListing {
    QList<Path> names;
    QString error;
};
FolderListing list_folder(const Path &folder);

// A folder and its subfolders: every entry that is not a folder, as a path
// relative to folder ("Season 1/e01.mkv"); the folder's own entries first,
// in listing order, then each subfolder's the same way, depth first,
// subfolders by name. Never entered: hidden folders (".name"), folders
// reached through a link or a junction, and skip (the output folder when it
// lies inside). A subfolder that cannot be read is told in unreadable
// ("Season 2: the folder cannot be read (Permission denied)") and the walk
// goes on; error says why folder itself could not be listed.
struct TreeListing {
    QList<Path> names;
    QStringList unreadable;
    QString error;
};
TreeListing list_tree(const Path &folder, const Path &skip);

// Where a source (relative to the input folder) is written, relative to the
// output folder: the same subfolder, the output's name.
Path relative_output(const Path &source);

// What a batch takes: the sources, relative to the input folder, and the
// subfolders it could not read.
struct Sources {
    QList<Path> names;
    QStringList unreadable;
    // AppleDouble files left out (a Mac's "._" companions of its files).
    int companions = 0;
};

// The input folder's sources as options take them (a tree or one folder,
// a shard's share), without the Mac companions and this program's own
// outputs beside their sources. Nothing when the input folder itself
// cannot be listed (Unreachable, with the system's reason): on the
// batch's first look the batch then has ended, and said so through display.
// Look::Again: a watch's later look, which says nothing itself: a folder
// that cannot be read then (a network share gone for a while) is looked at
// again at the next poll, and the watch tells of unreadable subfolders only
// when they change.
enum class Look { First, Again };
Expected<Sources> list_sources(const Path &input_folder, const Path &output_folder, const BatchOptions &options,
                               BatchDisplay &display, Look look = Look::First);

// What the closing box's details say of the companions left out, or nothing.
QString companions_line(int companions);

} // namespace kestrova

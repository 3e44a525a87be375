#include "source_listing.h"

#include "batch_run.h"
#include "batch_state.h"
#include "output_names.h"
#include "tools/diagnostics.h"
#include "tools/file_system.h"
#include "tools/ui_language.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

namespace kestrova {

namespace {

namespace fs = std::filesystem;

// With the outputs written beside the sources, a second run lists the first
// run's outputs too: "clip_encoded.mp4" beside "clip.mkv" is not a video of
// the user's but this program's own output of it, and is left out.
QList<Path> without_own_outputs(const QList<Path> &names, const Path &input_folder, const Path &output_folder,
                                bool quiet = false)
{
    if (folder_key(input_folder) != folder_key(output_folder))
        return names;
    std::set<fs::path> outputs;
    for (const Path &name : names)
        outputs.insert(relative_output(name).native());
    QList<Path> sources;
    for (const Path &name : names) {
        if (!outputs.count(name.native()))
            sources.append(name);
        else if (!quiet)
            //: A log line: %1 is a file of the input folder left out, since an earlier run made it from another file
            write_line(QCoreApplication::translate("kestrova::SourceListing",
                                                   "Not encoding %1: it is the output of another file of this folder")
                           .arg((input_folder / name).text()));
    }
    return sources;
}

} // namespace

bool is_supported(const QString &name)
{
    for (const QString &ending : SUPPORTED) {
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace {

// 64-bit FNV-1a of the bytes, then MurmurHash3's 64-bit finaliser: FNV-1a's
// low bits follow the low bits of each byte alone, so without the finaliser
// names differing in one letter ("clip_a", "clip_e", "clip_i"...) fell to
// one shard of 4 whenever those letters agree in their two lowest bits.
quint64 mixed_hash(const QByteArray &bytes)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= quint64(static_cast<unsigned char>(c));
        hash *= 1099511628211ULL;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return hash;
}

} // namespace

quint64 shard_hash(const Path &source)
{
    // The output's name as a drive that ignores case compares it (FAT,
    // exFAT, SMB shares, Windows, macOS): "Ñu.mkv" and "ñu.mp4" write one
    // file there, so they must fall to one shard.
    return mixed_hash(caseless_name(relative_output(source)));
}

bool in_shard(const Path &name, int shard, int shards)
{
    if (shards <= 1)
        return true;
    return int(shard_hash(name) % quint64(shards)) == shard - 1;
}

FolderListing list_folder(const Path &folder)
{
    // Names are kept as the file system gives them: on POSIX they are bytes,
    // and not always UTF-8.
    FolderListing listing;
    std::error_code error;
    fs::directory_iterator it(folder.native(), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        listing.names.append(Path(it->path().filename()));
    if (error) {
        listing.names.clear();
        listing.error = QString::fromLocal8Bit(error.message());
    }
    return listing;
}

Path relative_output(const Path &source)
{
    const Path folder = source.parent();
    const Path name = output_name(source.file_name());
    return folder.native().empty() ? name : folder / name;
}

namespace {

// Names in byte order (UTF-8 on Windows), the same on every system.
bool by_name(const Path &a, const Path &b)
{
    return name_bytes(a.file_name()) < name_bytes(b.file_name());
}

// Walks one folder of the tree: its entries, then its subfolders by name.
void walk(const Path &root, const Path &relative, const fs::path &skip_key, TreeListing &tree)
{
    const Path here = relative.native().empty() ? root : root / relative;
    std::error_code error;
    fs::directory_iterator it(here.native(), error);
    std::vector<Path> files, subfolders;
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const Path name(it->path().filename());
        const Path path = relative.native().empty() ? name : relative / name;
        std::error_code ignored;
        // Real folders are walked; a link to one is an entry like any other
        // (it fails as "not a regular file" if it has a video's name).
        if (it->is_directory(ignored) && !is_link(here / name)) {
            subfolders.push_back(path);
            continue;
        }
        files.push_back(path);
    }
    if (error) {
        const QString why = QString::fromLocal8Bit(error.message());
        if (relative.native().empty()) {
            tree.error = why;
            return;
        }
        tree.unreadable.append(
            QCoreApplication::translate("kestrova::SourceListing", "%1: the folder cannot be read (%2)")
                .arg(relative.text(), why));
        return;
    }
    // A subfolder's entries by name: of two sources of one output
    // ("a/x.mkv", "a/x.mp4") the first is encoded and the guard refuses the
    // second, so which is first must not depend on the file system's order.
    // The top level keeps the listing order, as without subfolders.
    if (!relative.native().empty())
        std::sort(files.begin(), files.end(), by_name);
    for (Path &file : files)
        tree.names.append(std::move(file));
    std::sort(subfolders.begin(), subfolders.end(), by_name);
    for (const Path &subfolder : subfolders) {
        // Hidden folders hold other programs' things (.git, .thumbnails,
        // this program's own work folders); the output folder inside the
        // input holds this batch's outputs.
        if (subfolder.file_name().native().native().front() == '.')
            continue;
        if (folder_key(root / subfolder) == skip_key)
            continue;
        walk(root, subfolder, skip_key, tree);
    }
}

} // namespace

TreeListing list_tree(const Path &folder, const Path &skip)
{
    TreeListing tree;
    walk(folder, Path(), folder_key(skip), tree);
    return tree;
}

namespace {

// A Mac's companion of a file ("._clip.mp4" beside "clip.mp4"): the Finder's
// data of clip.mp4, which macOS writes as an AppleDouble file on a drive
// that has no place of its own for it (FAT, exFAT, SMB and NFS shares). It
// has a video's name but is no video: a file whose name starts with "._"
// and whose content starts with AppleDouble's magic number, 00 05 16 07. A
// real video with such a name is still taken.
bool is_mac_companion(const Path &folder, const Path &name)
{
    const auto file = name.file_name().native().native();
    if (file.size() < 2 || file[0] != '.' || file[1] != '_')
        return false;
    const fs::path path = (folder / name).native();
    std::error_code error;
    // Only a regular file is opened: a pipe of that name would hold the
    // listing up.
    if (!fs::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, sizeof magic) && magic[0] == '\x00' && magic[1] == '\x05' && magic[2] == '\x16'
           && magic[3] == '\x07';
}

} // namespace

QString companions_line(int companions)
{
    if (companions == 0)
        return {};
    //: A line of the closing box's details: %n files whose names begin with "._" (made by a Mac beside each file)
    //: were not taken as videos
    return counted_text("kestrova::BatchRun", "Left out %n Mac companion files (._ names)", nullptr, companions);
}

Expected<Sources> list_sources(const Path &input_folder, const Path &output_folder, const BatchOptions &options,
                               BatchDisplay &display, Look look)
{
    const bool again = look == Look::Again;
    Sources sources;
    QList<Path> entries;
    QString error;
    if (options.recursive) {
        TreeListing tree = list_tree(input_folder, output_folder);
        entries = std::move(tree.names);
        error = tree.error;
        sources.unreadable = std::move(tree.unreadable);
        if (!again) {
            for (const QString &line : std::as_const(sources.unreadable))
                //: A log line: %1 is a subfolder that could not be read, and why
                write_line(QCoreApplication::translate("kestrova::SourceListing", "Not listed: %1").arg(line));
        }
    } else {
        FolderListing listing = list_folder(input_folder);
        entries = std::move(listing.names);
        error = listing.error;
    }
    if (!error.isEmpty() && again)
        return Failure{Failure::Kind::Unreachable, error};
    if (!error.isEmpty()) {
        //: A line on standard error: %1 is the input folder, %2 the system's own words
        write_line(QCoreApplication::translate("kestrova::SourceListing", "Cannot list the input folder %1: %2")
                       .arg(input_folder.text(), error),
                   DiagnosticStream::Error);
        //: The status line when the input folder cannot be listed
        emit display.status_changed(
            QCoreApplication::translate("kestrova::BatchRun", "Not started: the input folder cannot be read."));
        BatchSummary summary;
        summary.outcome = BatchDisplay::Outcome::CouldNotStart;
        summary.input_folder = input_folder.text();
        summary.unreadable = error;
        tell_end(display, summary);
        return Failure{Failure::Kind::Unreachable, error};
    }
    QList<Path> names;
    for (const Path &name : std::as_const(entries)) {
        if (!is_supported(name.file_name().text()))
            continue;
        if (is_mac_companion(input_folder, name))
            ++sources.companions;
        else
            names.append(name);
    }
    names = without_own_outputs(names, input_folder, output_folder, again);
    if (options.shards > 1) {
        for (const Path &name : std::as_const(names)) {
            if (in_shard(name, options.shard, options.shards))
                sources.names.append(name);
        }
    } else {
        sources.names = std::move(names);
    }
    return sources;
}

} // namespace kestrova

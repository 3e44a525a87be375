#pragma once

#include <QString>

#include <filesystem>
#include <memory>

class QTemporaryDir;

// A file-system path as the system itself names it: bytes on POSIX, UTF-16
// on Windows. A POSIX name need not be valid UTF-8 (old disks, Samba
// shares), and Qt's QString form of such a name is lossy: the bad bytes
// become U+FFFD and no longer open the file. So names taken from a folder
// listing stay Paths, and become text only for display or where text_is_exact().

namespace kestrova {

class Path
{
public:
    Path() = default;
    explicit Path(std::filesystem::path native)
        : native_(std::move(native))
    {
    }
    // A path Qt handed over (a chooser's answer): always exact.
    static Path from_text(const QString &text);

    const std::filesystem::path &native() const { return native_; }

    // For display; bytes that do not decode show as U+FFFD.
    QString text() const;
    // text() names this same file, so Qt and child processes can be given it.
    bool text_is_exact() const;

    // This folder joined with a name, with one separator between them.
    Path operator/(const Path &name) const { return Path(native_ / name.native_); }
    Path file_name() const { return Path(native_.filename()); }
    Path parent() const { return Path(native_.parent_path()); }

    friend bool operator==(const Path &, const Path &) = default;

private:
    std::filesystem::path native_;
};

// Paths the tools can open whatever bytes the real name holds: an exact path
// passes as text; any other is reached through a link with a plain name in
// a private folder, made on first need and removed with this object.
class ToolPaths
{
public:
    ToolPaths();
    ~ToolPaths();
    // A path to hand to ffmpeg or ffprobe for source; empty when no link
    // could be made.
    QString argument(const Path &source);

private:
    std::unique_ptr<QTemporaryDir> links_;
    int made_ = 0;
};

} // namespace kestrova

#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The batch: which entries of the input folder are taken, what each output
// is called, and the worker body that encodes them one after another.

namespace kestrova {

class BatchState;
class BatchDisplay;

// Name endings taken as video, in the order the "No Videos Found" box lists them.
inline const QStringList SUPPORTED = {
    QStringLiteral(".mp4"), QStringLiteral(".mov"), QStringLiteral(".mkv"), QStringLiteral(".avi"),
    QStringLiteral(".m4v"), QStringLiteral(".flv"), QStringLiteral(".wmv"), QStringLiteral(".webm"),
};

bool is_supported(const QString &name);

// "Clip.Final.MOV" -> "Clip.Final_encoded.mp4"; leading dots never start an
// extension, so ".mp4" -> ".mp4_encoded.mp4".
QString output_name(const QString &name);

// folder + separator + name, without doubling a separator the folder ends with.
QString join_path(const QString &folder, const QString &name);

// The text after the last separator; empty for a path ending in one.
QString last_component(const QString &path);

// Keeps a batch from destroying its own files: an output may not land on a
// source of the batch, nor on an output an earlier file already wrote
// ("clip.mp4" and "clip.mkv" both make "clip_encoded.mp4").
class OutputGuard
{
public:
    OutputGuard(const QString &input_folder, const QStringList &names);
    // Why output_path must not be written, or nothing (the path is then taken).
    std::optional<QString> claim(const QString &input_path, const QString &output_path);

private:
    QSet<QString> sources_;
    QSet<QString> outputs_;
};

// The entry names of a folder in listing order (hidden ones too), or the
// reason it could not be listed.
struct FolderListing {
    QStringList names;
    QString error;
};
FolderListing list_folder(const QString &folder);

// The worker body: lists the input folder, encodes each supported file and
// reports through display. Returns when the batch has ended.
void process(BatchState &state, BatchDisplay &display);

} // namespace kestrova

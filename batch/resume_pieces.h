#pragma once

#include "tools/expected.h"
#include "tools/ffmpeg_tools.h"
#include "tools/path.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// What a long file keeps between runs so that an encode cut short (STOP, a
// close, a kill, a machine that lost power) goes on from its last piece:
// the pieces of its picture, each on the drive once it is closed, and a
// manifest of them, in a folder of its own beside the output (named after
// the output's temporary name). The output's lock guards it as it guards
// the temporary file: only the program writing that output touches it.

namespace kestrova {

class PrivateFolder;

// ".Trip_encoded.mp4.part" -> ".Trip_encoded.mp4.resume".
Path resume_folder_name(const Path &temporary);

// The manifest's own name in the folder, and the names of the pieces of
// the run that begins with n pieces kept, numbered from 0 ("r2-%05d.mp4",
// "r2-00000.mp4").
inline const QString manifest_entry = QStringLiteral("manifest");
QString piece_pattern(int kept);
QString piece_entry(int kept, int number);

// What a kept piece must still be for a later run to take it up: its size
// in bytes, its picture's frames and length (from its own index), and a
// digest (SHA-256) of its bytes. A piece cut short by a drive that lost
// power, one copied back in part, or another clip put in its place, fails
// one of them.
struct PieceProof {
    qint64 size = 0;
    qint64 frames = 0;
    double length = 0;
    QByteArray digest; // hexadecimal
    bool operator==(const PieceProof &) const = default;
};
// A piece on the drive measured; why not (Output) when it is no whole MP4
// with one picture track, or Stopped when stop was set.
Expected<PieceProof> prove_piece(QIODevice &file, const std::atomic<bool> *stop = nullptr);

// A piece the manifest keeps: ffmpeg's name and end for it, and its proof.
struct KeptPiece {
    QString name;
    double end = 0;
    PieceProof proof;
};

// Which source the pieces are of and how they were made (the output's
// stamp: the source's name, size and time, the maximum, the encoding
// rules), how long a piece is, and each piece kept, in order.
struct ResumeManifest {
    QString stamp;
    int piece_ms = 0;
    QList<KeptPiece> pieces;
    // Where the kept pieces end: where a later run begins.
    double end() const { return pieces.isEmpty() ? 0 : pieces.last().end; }
};
QByteArray manifest_text(const ResumeManifest &manifest);
// Nothing when the text is not a manifest this program wrote: its heading,
// and every piece with a name of the program's own form, named once, its
// end finite and after the one before, its proof complete.
std::optional<ResumeManifest> read_manifest(const QByteArray &text);

// Why the pieces a manifest keeps cannot be taken up as they are on the
// drive, in plain words; nothing when every one is there, whole and the
// very piece recorded, and each piece's length spans the time from the
// end of the one before to its own (to a frame).
// Of kind Output; Stopped when stop was set (STOP) before all were read.
std::optional<Failure> pieces_do_not_hold(const PrivateFolder &folder, const ResumeManifest &manifest,
                                          const std::atomic<bool> *stop = nullptr);

// Follows ffmpeg's list of closed pieces while it runs: a piece it lists is
// kept (its data on the drive, then the manifest rewritten in one step)
// once the file is whole, so that nothing the manifest names can be a
// piece cut short by a crash. The flushes run on a thread of the
// recorder's own: a slow drive never holds up the reading of ffmpeg's
// messages, which would hold up ffmpeg.
class PieceRecorder
{
public:
    // The run's pieces (piece_entry(kept, ...)); with a lead-in, its first
    // piece holds only the frames before where it goes on, and is not kept.
    PieceRecorder(const PrivateFolder &folder, ResumeManifest &manifest, const QString &list_entry, int kept,
                  bool lead_in);
    // finish()es.
    ~PieceRecorder();
    PieceRecorder(const PieceRecorder &) = delete;
    PieceRecorder &operator=(const PieceRecorder &) = delete;
    // Asks for a look at the list; returns at once.
    void look();
    // Looks a last time, once ffmpeg has ended, and waits for it; the
    // manifest is then the caller's again.
    void finish();
    // Why a piece could not be kept (Unreachable: its data or the manifest
    // could not be written), once one could not (after finish); nothing
    // while every piece listed was kept.
    const std::optional<Failure> &problem() const { return problem_; }

private:
    void keep_new_pieces();
    void work();

    const PrivateFolder &folder_;
    ResumeManifest &manifest_;
    QString list_entry_;
    int kept_ = 0;
    int listed_ = 0; // how many of the run's listed pieces were taken (or passed over)
    std::optional<Failure> problem_;
    std::mutex lock_;
    std::condition_variable asked_;
    bool look_asked_ = false;
    bool ending_ = false;
    std::thread thread_;
};

} // namespace kestrova

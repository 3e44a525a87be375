/*
 * Keeps the finished pieces of a long encode so that a later run can go on from them, and checks
 * them before they are used again. PieceRecorder works on a thread of its own: each pass reads the
 * list of pieces, proves and flushes the new ones, adds them to the manifest and rewrites it in
 * the folder. A later run parses that text with read_manifest and gives the result to
 * pieces_do_not_hold, which proves each file again and compares it with the record. Both sides
 * rest on prove_piece, so a piece is measured the same way when kept and when checked.
 */
#include "resume_pieces.h"

#include "tools/private_folder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace kestrova {

namespace {

// Version 1 kept no proof of its pieces: such a folder begins again.
const QByteArray manifest_heading = "Kestrova pieces 2\n";

// Names read from a manifest are later opened inside the folder. The pattern allows no slash or
// "..", so a name cannot lead out of it.
bool is_piece_name(const QString &name)
{
    static const QRegularExpression named(QStringLiteral("^r[0-9]+-[0-9]{5}\\.mp4$"));
    return named.match(name).hasMatch();
}

} // namespace

// The structure is checked before the bytes are hashed, so a file still being written is refused
// without reading it all through. The caller opens the file, and its position is moved.
Expected<PieceProof> prove_piece(QIODevice &file, const std::atomic<bool> *stop)
{
    const auto failed = [](const QString &text) { return Failure{Failure::Kind::Output, text}; };
    if (!mp4_is_whole(file))
        return failed(QCoreApplication::translate("kestrova::FileEncode", "not a whole MP4 file"));
    const std::optional<QList<Mp4Track>> tracks = mp4_file_tracks(file);
    // At least one sample is required because pieces_do_not_hold divides the length by the frame
    // count.
    if (!tracks || tracks->size() != 1 || tracks->first().handler != "vide" || tracks->first().samples <= 0)
        return failed(QCoreApplication::translate("kestrova::FileEncode", "not one picture track"));
    PieceProof proof;
    proof.size = file.size();
    proof.frames = tracks->first().samples;
    proof.length = tracks->first().length;
    // In blocks, looking at STOP between them: a long film's pieces on a
    // slow drive take a while to read.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The checks above read from the same device, and the digest has to cover the file from its
    // first byte.
    if (!file.seek(0))
        return failed(QCoreApplication::translate("kestrova::FileEncode", "unreadable"));
    for (;;) {
        if (stop && *stop)
            return Failure{Failure::Kind::Stopped, {}};
        const QByteArray block = file.read(4 << 20);
        if (block.isEmpty())
            break;
        hash.addData(block);
    }
    // An empty block comes from a read error as well as from the end; only at the end does the
    // position equal the size.
    if (file.pos() != file.size())
        return failed(QCoreApplication::translate("kestrova::FileEncode", "unreadable"));
    proof.digest = hash.result().toHex();
    return proof;
}

// "film.mp4.part" gives "film.mp4.resume"; a name without ".part" just has ".resume" added.
Path resume_folder_name(const Path &temporary)
{
    QString name = temporary.file_name().text();
    if (name.endsWith(QLatin1String(".part")))
        name.chop(5);
    return Path::from_text(name + QStringLiteral(".resume"));
}

// For kept 2 this is "r2-%05d.mp4": the one arg() call fills %1 and leaves %05d for the piece's
// number. piece_entry and is_piece_name must change along with it.
QString piece_pattern(int kept)
{
    return QStringLiteral("r%1-%05d.mp4").arg(kept);
}

// piece_entry(2, 7) is "r2-00007.mp4".
QString piece_entry(int kept, int number)
{
    return QStringLiteral("r%1-%2.mp4").arg(kept).arg(number, 5, 10, QLatin1Char('0'));
}

// read_manifest splits a piece line at its spaces and expects these six words in this order. The
// stamp runs to the end of its line, so it may hold spaces but no line break.
QByteArray manifest_text(const ResumeManifest &manifest)
{
    QByteArray text = manifest_heading;
    text += "stamp " + manifest.stamp.toUtf8() + '\n';
    text += "piece_ms " + QByteArray::number(manifest.piece_ms) + '\n';
    for (const KeptPiece &piece : manifest.pieces)
        text += "piece " + QByteArray::number(piece.end, 'f', 6) + ' ' + piece.name.toUtf8() + ' '
                + QByteArray::number(piece.proof.size) + ' ' + QByteArray::number(piece.proof.frames) + ' '
                + QByteArray::number(piece.proof.length, 'f', 6) + ' ' + piece.proof.digest + '\n';
    return text;
}

std::optional<ResumeManifest> read_manifest(const QByteArray &text)
{
    // The last line must end in a line break, so a text cut off in the middle of a line is
    // refused.
    if (!text.startsWith(manifest_heading) || !text.endsWith('\n'))
        return std::nullopt;
    ResumeManifest manifest;
    bool stamped = false;
    // The final line break is dropped first; otherwise split would give an empty last line, which
    // is refused below as unknown.
    for (const QByteArray &line : text.mid(manifest_heading.size()).chopped(1).split('\n')) {
        if (line.startsWith("stamp ")) {
            manifest.stamp = QString::fromUtf8(line.mid(6));
            stamped = true;
        } else if (line.startsWith("piece_ms ")) {
            bool read = false;
            manifest.piece_ms = line.mid(9).toInt(&read);
            if (!read)
                return std::nullopt;
        } else if (line.startsWith("piece ")) {
            const QList<QByteArray> words = line.mid(6).split(' ');
            if (words.size() != 6)
                return std::nullopt;
            KeptPiece piece;
            bool end_read = false, size_read = false, frames_read = false, length_read = false;
            piece.end = words[0].toDouble(&end_read);
            piece.name = QString::fromUtf8(words[1]);
            piece.proof.size = words[2].toLongLong(&size_read);
            piece.proof.frames = words[3].toLongLong(&frames_read);
            piece.proof.length = words[4].toDouble(&length_read);
            piece.proof.digest = words[5];
            static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
            // Each piece has a name of this program's, used once, and ends
            // after the one before; "nan" and "inf" read as numbers.
            const bool named_once = is_piece_name(piece.name)
                                    && std::none_of(manifest.pieces.cbegin(), manifest.pieces.cend(),
                                                    [&](const KeptPiece &kept) { return kept.name == piece.name; });
            if (!end_read || !std::isfinite(piece.end) || piece.end <= manifest.end() || !named_once || !size_read
                || piece.proof.size <= 0 || !frames_read || piece.proof.frames <= 0 || !length_read
                || !std::isfinite(piece.proof.length) || piece.proof.length <= 0
                || !digest.match(QString::fromLatin1(piece.proof.digest)).hasMatch())
                return std::nullopt;
            manifest.pieces.append(piece);
        } else {
            return std::nullopt;
        }
    }
    // An empty stamp still counts as one, hence the flag. A manifest that lists no pieces yet is
    // accepted.
    if (!stamped || manifest.piece_ms <= 0)
        return std::nullopt;
    return manifest;
}

// Returns nothing when every piece holds, otherwise the first thing found wrong. It reads every
// piece whole, so it takes as long as the drive needs for that.
std::optional<Failure> pieces_do_not_hold(const PrivateFolder &folder, const ResumeManifest &manifest,
                                          const std::atomic<bool> *stop)
{
    double before = 0;
    for (const KeptPiece &piece : manifest.pieces) {
        //: Why the pieces of a long file kept by an earlier run were thrown away: %1 names one, %2 says what is wrong with it
        const auto wrong = [&](const QString &why) {
            return Failure{Failure::Kind::Output,
                           QCoreApplication::translate("kestrova::FileEncode", "%1: %2").arg(piece.name, why)};
        };
        QFile file(folder.tool_path(Path::from_text(piece.name)));
        if (!file.open(QIODevice::ReadOnly))
            return wrong(QCoreApplication::translate("kestrova::FileEncode", "missing"));
        const Expected<PieceProof> proof = prove_piece(file, stop);
        // Looked at before the proof's own failure: a stopped proof fails with no text, and would
        // otherwise be reported as a bad piece.
        if (stop && *stop)
            return Failure{Failure::Kind::Stopped, {}};
        if (!proof)
            return wrong(proof.failure().text);
        if (proof->size != piece.proof.size)
            return wrong(QCoreApplication::translate("kestrova::FileEncode", "%1 bytes, not the %2 recorded")
                             .arg(proof->size)
                             .arg(piece.proof.size));
        // The manifest holds lengths to six decimals, so a length read back can differ slightly
        // from the one measured.
        if (proof->frames != piece.proof.frames || std::abs(proof->length - piece.proof.length) > 1e-5)
            return wrong(QCoreApplication::translate("kestrova::FileEncode", "other frames than recorded"));
        if (proof->digest != piece.proof.digest)
            return wrong(QCoreApplication::translate("kestrova::FileEncode", "other bytes than recorded"));
        // A piece spans the time from where the one before ended to its own
        // end: an end moved in the manifest would put its frames elsewhere.
        // The first begins where the picture does, within a frame of 0.
        const double frame = proof->length / double(proof->frames);
        // For 250 frames lasting 10 s, a frame is 0.04 s and the tolerance 0.062 s: after a piece
        // ending at 10.0, an end of 20.05 passes and 20.1 does not.
        if (std::abs((piece.end - before) - proof->length) > 1.5 * frame + 0.002)
            return wrong(QCoreApplication::translate("kestrova::FileEncode", "its end is not where its frames end"));
        // The recorded end is carried on, not a sum of measured lengths, so small differences do
        // not add up over many pieces.
        before = piece.end;
    }
    return std::nullopt;
}

PieceRecorder::PieceRecorder(const PrivateFolder &folder, ResumeManifest &manifest, const QString &list_entry, int kept,
                             bool lead_in)
    : folder_(folder)
    , manifest_(manifest)
    , list_entry_(list_entry)
    , kept_(kept)
    , listed_(lead_in ? -1 : 0)
    , thread_([this] { work(); })
{
}

PieceRecorder::~PieceRecorder()
{
    finish();
}

// Only sets a flag and wakes the thread, so the caller never waits for a proof. Several calls
// before the thread wakes become one pass, which loses nothing because a pass reads the whole
// list.
void PieceRecorder::look()
{
    {
        std::lock_guard hold(lock_);
        look_asked_ = true;
    }
    asked_.notify_one();
}

// Returns once a last pass has ended. The thread changes manifest_ and problem_ without holding
// lock_, so others may read them only after this. A second call, such as the destructor's, finds
// nothing to join.
void PieceRecorder::finish()
{
    {
        std::lock_guard hold(lock_);
        ending_ = true;
    }
    asked_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void PieceRecorder::work()
{
    std::unique_lock hold(lock_);
    for (;;) {
        // In slices: a lost wake-up (batch_run.cpp says where one was
        // seen) must not keep a finished encode waiting for its pieces.
        asked_.wait_for(hold, std::chrono::milliseconds(50), [this] { return look_asked_ || ending_; });
        if (!look_asked_ && !ending_)
            continue;
        // Both flags are read under the lock and before the pass, so a look() or finish() that
        // arrives during the pass brings another one.
        const bool last = ending_;
        look_asked_ = false;
        hold.unlock();
        keep_new_pieces();
        if (last)
            return;
        hold.lock();
    }
}

// Stops at the first piece that is not ready, so the manifest never has a gap. listed_ then stays
// where it was, and the next pass tries the same piece again.
void PieceRecorder::keep_new_pieces()
{
    // After a failed flush or write nothing more is kept.
    if (problem_)
        return;
    const std::optional<QByteArray> list = folder_.read(Path::from_text(list_entry_));
    if (!list)
        return;
    const std::optional<QList<ListedPiece>> listed = read_piece_list(*list);
    if (!listed)
        return;
    bool added = false;
    // The list names the run's pieces in order: those already taken are
    // passed over, and so is a lead-in (listed_ starts at -1 for it).
    for (qsizetype at = std::max(0, listed_); at < listed->size(); ++at) {
        const ListedPiece &piece = (*listed)[at];
        // The place in the list is the piece's number: with kept_ 3, the entry at index 2 must be
        // "r3-00002.mp4".
        if (piece.name != piece_entry(kept_, int(at)))
            break;
        if (listed_ < 0) {
            listed_ = 1;
            continue;
        }
        if (piece.end <= manifest_.end())
            break;
        // ffmpeg lists a piece as it closes it: it is kept once its file is
        // whole (its index written after its media), on the drive.
        const Path entry = Path::from_text(piece.name);
        QFile file(folder_.tool_path(entry));
        if (!file.open(QIODevice::ReadOnly))
            break;
        // No stop flag is passed, so a proof begun here runs to its end even when the batch is
        // being stopped.
        const Expected<PieceProof> proof = prove_piece(file);
        if (!proof)
            break;
        file.close();
        // Flushed before the manifest names it, so that the manifest does not vouch for bytes that
        // have not reached the drive.
        if (const std::optional<QString> error = folder_.flush(entry)) {
            problem_ = Failure{Failure::Kind::Unreachable,
                               QCoreApplication::translate("kestrova::FileEncode", "a piece %1").arg(*error)};
            break;
        }
        manifest_.pieces.append({piece.name, piece.end, *proof});
        listed_ = int(at) + 1;
        added = true;
    }
    if (!added)
        return;
    // Written once per pass, with all the pieces it added, including those taken before a later
    // one failed to flush.
    if (const std::optional<QString> error = folder_.write(Path::from_text(manifest_entry), manifest_text(manifest_)))
        problem_ = Failure{Failure::Kind::Unreachable, *error};
}

} // namespace kestrova

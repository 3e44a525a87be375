#include "resume_pieces.h"

#include "tools/private_folder.h"

#include <algorithm>
#include <chrono>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace kestrova {

namespace {

const QByteArray manifest_heading = "Kestrova pieces 1\n";

} // namespace

Path resume_folder_name(const Path &temporary)
{
    QString name = temporary.file_name().text();
    if (name.endsWith(QLatin1String(".part")))
        name.chop(5);
    return Path::from_text(name + QStringLiteral(".resume"));
}

QString piece_pattern(int kept)
{
    return QStringLiteral("r%1-%05d.mp4").arg(kept);
}

QString piece_entry(int kept, int number)
{
    return QStringLiteral("r%1-%2.mp4").arg(kept).arg(number, 5, 10, QLatin1Char('0'));
}

QByteArray manifest_text(const ResumeManifest &manifest)
{
    QByteArray text = manifest_heading;
    text += "stamp " + manifest.stamp.toUtf8() + '\n';
    text += "piece_ms " + QByteArray::number(manifest.piece_ms) + '\n';
    for (const ListedPiece &piece : manifest.pieces)
        text += "piece " + QByteArray::number(piece.end, 'f', 6) + ' ' + piece.name.toUtf8() + '\n';
    return text;
}

std::optional<ResumeManifest> read_manifest(const QByteArray &text)
{
    if (!text.startsWith(manifest_heading) || !text.endsWith('\n'))
        return std::nullopt;
    ResumeManifest manifest;
    bool stamped = false;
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
            bool read = false;
            const double end = words.size() == 2 ? words[0].toDouble(&read) : 0;
            // Each piece has a name of this program's, and ends after the one before.
            static const QRegularExpression named(QStringLiteral("^r[0-9]+-[0-9]{5}\\.mp4$"));
            const QString name = words.size() == 2 ? QString::fromUtf8(words[1]) : QString();
            if (!read || !named.match(name).hasMatch() || end <= manifest.end())
                return std::nullopt;
            manifest.pieces.append({name, end});
        } else {
            return std::nullopt;
        }
    }
    if (!stamped || manifest.piece_ms <= 0)
        return std::nullopt;
    return manifest;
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

void PieceRecorder::look()
{
    {
        std::lock_guard hold(lock_);
        look_asked_ = true;
    }
    asked_.notify_one();
}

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
        const bool last = ending_;
        look_asked_ = false;
        hold.unlock();
        keep_new_pieces();
        if (last)
            return;
        hold.lock();
    }
}

void PieceRecorder::keep_new_pieces()
{
    if (!problem_.isEmpty())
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
        if (!file.open(QIODevice::ReadOnly) || !mp4_is_whole(file))
            break;
        file.close();
        if (const std::optional<QString> error = folder_.flush(entry)) {
            problem_ = QCoreApplication::translate("kestrova::FileEncode", "a piece %1").arg(*error);
            break;
        }
        manifest_.pieces.append(piece);
        listed_ = int(at) + 1;
        added = true;
    }
    if (!added)
        return;
    if (const std::optional<QString> error = folder_.write(Path::from_text(manifest_entry), manifest_text(manifest_)))
        problem_ = *error;
}

} // namespace kestrova

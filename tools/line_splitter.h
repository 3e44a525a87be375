#pragma once

#include <QByteArray>
#include <QList>

namespace kestrova {

// Splits a byte stream into lines at LF, at a lone CR and at CR LF, across
// chunk boundaries: ffmpeg ends its progress lines with a bare CR.
class LineSplitter
{
public:
    // The complete lines in chunk; an unfinished last piece is kept.
    QList<QByteArray> feed(const QByteArray &chunk);
    // The kept piece, once the stream has ended (empty list if none).
    QList<QByteArray> finish();

private:
    QByteArray pending_;
    bool last_was_cr_ = false; // a CR ended the previous chunk: a leading LF belongs to it
};

} // namespace kestrova

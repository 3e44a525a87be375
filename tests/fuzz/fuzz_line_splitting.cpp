// The encoder's diagnostic stream, cut into chunks anywhere: no byte but
// the line ends may be lost, added or moved, wherever the chunks break.

#include "tools/line_splitter.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray stream(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    // The first byte says where the two chunk breaks fall.
    const qsizetype first = stream.isEmpty() ? 0 : data[0] % (stream.size() + 1);
    const qsizetype second = first + (stream.size() - first) / 2;
    kestrova::LineSplitter splitter;
    QList<QByteArray> lines = splitter.feed(stream.left(first));
    lines += splitter.feed(stream.mid(first, second - first));
    lines += splitter.feed(stream.mid(second));
    lines += splitter.finish();

    QByteArray kept;
    for (const QByteArray &line : lines) {
        if (line.contains('\r') || line.contains('\n'))
            std::abort();
        kept += line;
    }
    QByteArray expected = stream;
    expected.replace('\r', QByteArray()).replace('\n', QByteArray());
    if (kept != expected)
        std::abort();
    // One line per line end, plus an unfinished last piece.
    qsizetype ends = 0;
    for (qsizetype i = 0; i < stream.size(); ++i) {
        if (stream[i] == '\n' || (stream[i] == '\r' && (i + 1 == stream.size() || stream[i + 1] != '\n')))
            ++ends;
    }
    const bool unfinished = !stream.isEmpty() && stream.back() != '\n' && stream.back() != '\r';
    if (lines.size() != ends + (unfinished ? 1 : 0))
        std::abort();
    return 0;
}

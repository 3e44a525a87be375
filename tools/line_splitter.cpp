/*
 * Cuts a byte stream into lines without their terminators, carrying an unfinished piece and a
 * trailing CR from one feed to the next; finish hands over the rest and resets both.
 */
#include "line_splitter.h"

namespace kestrova {

QList<QByteArray> LineSplitter::feed(const QByteArray &chunk)
{
    QList<QByteArray> lines;
    // Returning here keeps last_was_cr_ for the next chunk that has bytes.
    if (chunk.isEmpty())
        return lines;
    qsizetype start = 0;
    // After "a\r" gave "a", the chunk "\nb\n" starts at 1 and gives "b" alone, without an empty
    // line before it.
    if (last_was_cr_ && chunk.startsWith('\n'))
        start = 1;
    last_was_cr_ = false;
    for (qsizetype i = start; i < chunk.size(); ++i) {
        const char c = chunk.at(i);
        if (c != '\n' && c != '\r')
            continue;
        pending_.append(chunk.constData() + start, i - start);
        lines.append(pending_);
        pending_.clear();
        if (c == '\r') {
            if (i + 1 == chunk.size())
                last_was_cr_ = true;
            else if (chunk.at(i + 1) == '\n')
                ++i;
        }
        start = i + 1;
    }
    pending_.append(chunk.constData() + start, chunk.size() - start);
    return lines;
}

QList<QByteArray> LineSplitter::finish()
{
    QList<QByteArray> lines;
    if (!pending_.isEmpty())
        lines.append(pending_);
    pending_.clear();
    last_was_cr_ = false;
    return lines;
}

} // namespace kestrova
